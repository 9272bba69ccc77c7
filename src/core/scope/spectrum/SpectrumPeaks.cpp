#include "scope/spectrum/SpectrumPeaks.h"

#include <algorithm>
#include <cmath>

namespace wavetrak {
namespace {

constexpr int OffsetSteps = 20;

// The offset 0..0.5 of a line from its bin at which the window would make the larger
// neighbour read `ratio` of the bin: the bin reads the line at the offset, the neighbour
// at one bin less it. The ratio grows with the offset, so halving the interval finds it.
double OffsetForRatio(SpectrumWindow window, double ratio) {
    // A line on its bin, or closer than the window can tell.
    if (ratio <= WindowResponse(window, 1) + 1e-9) return 0;
    double low = 0, high = 0.5;
    for (int step = 0; step < OffsetSteps; ++step) {
        const double offset = (low + high) / 2;
        const double at = WindowResponse(window, 1 - offset) / WindowResponse(window, offset);
        (at < ratio ? low : high) = offset;
    }
    return (low + high) / 2;
}

// The line under a bin that is higher than its neighbours: its offset from the ratio of
// the larger neighbour to the bin, its level the bin's over the window's response there.
SpectrumLine Interpolated(const Spectrum& spectrum, std::size_t bin) {
    SpectrumLine line{spectrum.FrequencyOf(bin), spectrum.rms[bin], bin};
    if (bin == 0 || bin + 1 >= spectrum.rms.size() || !(spectrum.rms[bin] > 0)) return line;
    const double below = spectrum.rms[bin - 1];
    const double above = spectrum.rms[bin + 1];
    const double ratio = std::min(std::max(below, above) / spectrum.rms[bin], 1.0);
    const double offset = OffsetForRatio(spectrum.window, ratio);
    line.frequency =
        (static_cast<double>(bin) + (above > below ? offset : -offset)) * spectrum.binWidth;
    line.rms = spectrum.rms[bin] / WindowResponse(spectrum.window, offset);
    return line;
}

std::size_t StrongestBin(const Spectrum& spectrum, std::size_t from, std::size_t to) {
    std::size_t best = from;
    for (std::size_t k = from; k <= to && k < spectrum.rms.size(); ++k) {
        if (spectrum.rms[k] > spectrum.rms[best]) best = k;
    }
    return best;
}

// The line at a harmonic's frequency: the strongest bin beside it when its line lies within
// half a bin of the frequency; otherwise nothing stands out there (noise, or no harmonic),
// and the harmonic reads the nearest bin at its own frequency rather than a noise bump
// beside it.
SpectrumLine HarmonicLine(const Spectrum& spectrum, double frequency) {
    const double position = frequency / spectrum.binWidth;
    const auto nearest = static_cast<std::size_t>(std::lround(position));
    const std::size_t bin = StrongestBin(spectrum, nearest > 0 ? nearest - 1 : 0, nearest + 1);
    const SpectrumLine line = Interpolated(spectrum, bin);
    if (std::fabs(line.frequency - frequency) <= spectrum.binWidth / 2) return line;
    const std::size_t at = std::min(nearest, spectrum.rms.size() - 1);
    const double offset = std::fabs(position - static_cast<double>(nearest));
    return {frequency, spectrum.rms[at] / WindowResponse(spectrum.window, offset), at};
}

}  // namespace

SpectrumPeaks FindPeaks(const Spectrum& spectrum) {
    SpectrumPeaks peaks;
    const std::size_t first = spectrum.mainLobeBins;
    if (spectrum.rms.size() <= first + 1 || !(spectrum.binWidth > 0)) return peaks;
    const std::size_t last = spectrum.rms.size() - 1;
    peaks.peak = Interpolated(spectrum, StrongestBin(spectrum, first, last));
    const double fundamental = peaks.peak->frequency;
    double squares = 0;
    for (int order = 2; order <= HighestHarmonic; ++order) {
        const double frequency = order * fundamental;
        if (frequency > spectrum.highestFrequency) break;
        Harmonic harmonic{order, HarmonicLine(spectrum, frequency)};
        squares += harmonic.line.rms * harmonic.line.rms;
        peaks.harmonics.push_back(harmonic);
    }
    if (!peaks.harmonics.empty() && peaks.peak->rms > 0) {
        peaks.thdPercent = 100 * std::sqrt(squares) / peaks.peak->rms;
    }
    return peaks;
}

}  // namespace wavetrak
