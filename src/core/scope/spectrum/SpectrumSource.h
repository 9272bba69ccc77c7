#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ScopeFrame.h"

namespace wavetrak {

// The trace a spectrum is taken of.
enum class SpectrumSource { Ch1, Ch2, Math };

// "1", "2", "math"; nothing for another name.
std::optional<SpectrumSource> SpectrumSourceNamed(std::string_view name);
// "CH1", "CH2", "MATH".
std::string_view SpectrumSourceText(SpectrumSource source);

// A trace's samples in volts at the probe tip, evenly spaced at the sample rate.
struct SpectrumSamples {
    std::vector<double> volts;
    double sampleRate = 0;  // per second
};

// The samples, or why there are none: the channel is off, the maths is off, or the
// frame's time base or volts per division is not one the scales know.
struct SpectrumSamplesResult {
    std::optional<SpectrumSamples> samples;
    std::string refusal;
};

// The frame's own 500 points, 50 a division of its time base; at 0.25 us a division the
// instrument sends 250 samples and each fills two points, so the samples are every second
// point at half the rate.
SpectrumSamplesResult SamplesOf(const TScopeFrame& frame, SpectrumSource source);

}  // namespace wavetrak
