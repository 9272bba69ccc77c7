#include "scope/spectrum/Spectrum.h"

#include <kissfft/kissfft.hh>

#include <cmath>
#include <numbers>

namespace wavetrak {

struct SpectrumAnalyser::Plan {
    Plan(std::size_t n, SpectrumWindow w) : length(n), window(w), fft(n, false) {
        weights = WeightsOf(w, n);
    }
    std::size_t length;
    SpectrumWindow window;
    kissfft<double> fft;
    WindowWeights weights;
};

SpectrumAnalyser::SpectrumAnalyser() = default;
SpectrumAnalyser::~SpectrumAnalyser() = default;

const SpectrumAnalyser::Plan& SpectrumAnalyser::PlanFor(std::size_t n, SpectrumWindow window) {
    if (!plan_ || plan_->length != n || plan_->window != window) {
        plan_ = std::make_unique<Plan>(n, window);
    }
    return *plan_;
}

Spectrum SpectrumAnalyser::Transform(const SpectrumSamples& samples, SpectrumWindow window) {
    Spectrum spectrum;
    spectrum.window = window;
    const std::size_t n = samples.volts.size();
    if (n < 2 || !(samples.sampleRate > 0)) return spectrum;
    const Plan& plan = PlanFor(n, window);
    in_.resize(n);
    out_.resize(n);
    for (std::size_t i = 0; i < n; ++i) in_[i] = samples.volts[i] * plan.weights.weights[i];
    plan.fft.transform(in_.data(), out_.data());

    // A line of peak A at bin k gives |X[k]| = A n g / 2 (g the coherent gain); its RMS is
    // A / sqrt 2. The 0 Hz bin and, for an even length, the last bin hold no pair of
    // mirrored lines, so they are not doubled.
    const std::size_t bins = n / 2 + 1;
    const double scale = 1.0 / (static_cast<double>(n) * plan.weights.coherentGain);
    spectrum.rms.resize(bins);
    for (std::size_t k = 0; k < bins; ++k) {
        const bool unpaired = k == 0 || 2 * k == n;
        spectrum.rms[k] = std::abs(out_[k]) * scale * (unpaired ? 1.0 : std::numbers::sqrt2);
    }
    spectrum.binWidth = samples.sampleRate / static_cast<double>(n);
    spectrum.resolutionBandwidth = plan.weights.noiseBandwidthBins * spectrum.binWidth;
    spectrum.highestFrequency = spectrum.FrequencyOf(bins - 1);
    spectrum.mainLobeBins = plan.weights.mainLobeBins;
    return spectrum;
}

}  // namespace wavetrak
