#include "scope/spectrum/SpectrumWindow.h"

#include <array>
#include <cmath>
#include <numbers>

namespace wavetrak {
namespace {

// Each window is a sum of cosines: w[i] = a0 - a1 cos(x) + a2 cos(2x) - ..., x = 2 pi i / n.
struct CosineSum {
    SpectrumWindow window;
    std::string_view name;
    std::array<double, 5> terms;
    std::size_t mainLobeBins;
};

constexpr std::array<CosineSum, 4> Windows{{
    {SpectrumWindow::Rectangular, "rectangular", {1, 0, 0, 0, 0}, 1},
    {SpectrumWindow::Hann, "hann", {0.5, 0.5, 0, 0, 0}, 2},
    // The flat-top of five terms: its top is flat within 0.01 dB over a bin, so a line
    // between two bins still reads its level.
    {SpectrumWindow::FlatTop,
     "flattop",
     {0.21557895, 0.41663158, 0.277263158, 0.083578947, 0.006947368},
     5},
    {SpectrumWindow::BlackmanHarris, "blackman-harris", {0.35875, 0.48829, 0.14128, 0.01168, 0}, 4},
}};

const CosineSum& SumOf(SpectrumWindow window) {
    for (const CosineSum& sum : Windows) {
        if (sum.window == window) return sum;
    }
    return Windows[0];
}

double Sinc(double x) {
    if (x == 0) return 1;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

}  // namespace

// The window's cosines shift the rectangle's sinc by whole bins: each term adds two
// copies of half its weight, and the alternating signs of the terms cancel those of the
// shifted sincs.
double WindowResponse(SpectrumWindow window, double offsetBins) {
    const CosineSum& sum = SumOf(window);
    double response = sum.terms[0] * Sinc(offsetBins);
    for (std::size_t m = 1; m < sum.terms.size(); ++m) {
        const auto shift = static_cast<double>(m);
        response += sum.terms[m] / 2 * (Sinc(offsetBins - shift) + Sinc(offsetBins + shift));
    }
    return std::fabs(response) / sum.terms[0];
}

std::optional<SpectrumWindow> SpectrumWindowNamed(std::string_view name) {
    for (const CosineSum& sum : Windows) {
        if (sum.name == name) return sum.window;
    }
    return std::nullopt;
}

std::string_view SpectrumWindowName(SpectrumWindow window) {
    return SumOf(window).name;
}

WindowWeights WeightsOf(SpectrumWindow window, std::size_t n) {
    const CosineSum& sum = SumOf(window);
    WindowWeights out;
    out.mainLobeBins = sum.mainLobeBins;
    out.weights.resize(n);
    double total = 0, squares = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        double w = 0, sign = 1;
        for (std::size_t k = 0; k < sum.terms.size(); ++k, sign = -sign) {
            w += sign * sum.terms[k] * std::cos(static_cast<double>(k) * x);
        }
        out.weights[i] = w;
        total += w;
        squares += w * w;
    }
    if (n > 0 && total != 0) {
        out.coherentGain = total / static_cast<double>(n);
        out.noiseBandwidthBins = static_cast<double>(n) * squares / (total * total);
    }
    return out;
}

}  // namespace wavetrak
