#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "scope/spectrum/Spectrum.h"

namespace wavetrak {

// A line of the spectrum: its frequency found between the bins and its level.
struct SpectrumLine {
    double frequency = 0;  // Hz
    double rms = 0;        // volts
    std::size_t bin = 0;   // the bin nearest to it
};

struct Harmonic {
    int order = 0;  // 2 for twice the fundamental, ...
    SpectrumLine line;
};

// The strongest line, its harmonics 2..5 that lie below the highest frequency, and their
// total distortion (the harmonics' RMS over the fundamental's).
struct SpectrumPeaks {
    std::optional<SpectrumLine> peak;
    std::vector<Harmonic> harmonics;
    std::optional<double> thdPercent;
};

inline constexpr int HighestHarmonic = 5;

// The bins on the window's main lobe round 0 Hz hold the trace's mean and are not a line.
SpectrumPeaks FindPeaks(const Spectrum& spectrum);

}  // namespace wavetrak
