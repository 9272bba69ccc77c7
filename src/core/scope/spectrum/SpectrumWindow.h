#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace wavetrak {

// The window a frame's samples are weighed with before the transform.
enum class SpectrumWindow { Rectangular, Hann, FlatTop, BlackmanHarris };

// "rectangular", "hann", "flattop", "blackman-harris"; nothing for another name.
std::optional<SpectrumWindow> SpectrumWindowNamed(std::string_view name);
std::string_view SpectrumWindowName(SpectrumWindow window);

// The window's weights over n samples (periodic: the weight after the last would be the
// first), with what they do to a level: a sine's peak is scaled by the coherent gain (the
// mean weight), and noise is gathered over the equivalent noise bandwidth in bins.
struct WindowWeights {
    std::vector<double> weights;
    double coherentGain = 1;
    double noiseBandwidthBins = 1;
    // Bins either side of a line that its main lobe covers.
    std::size_t mainLobeBins = 1;
};

WindowWeights WeightsOf(SpectrumWindow window, std::size_t n);

// How a bin reads a sine offsetBins away from it, as a share of how it reads one on it:
// 1 at 0, falling over the main lobe (the shape of a long window's lobe).
double WindowResponse(SpectrumWindow window, double offsetBins);

}  // namespace wavetrak
