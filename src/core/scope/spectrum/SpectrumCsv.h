#pragma once

#include <string>

#include "scope/spectrum/Spectrum.h"
#include "scope/spectrum/SpectrumUnit.h"

namespace wavetrak {

// The spectrum as CSV: "frequency (Hz),CH1 (dBV)", then one line a bin from 0 Hz to the
// highest frequency, each line ended by a line feed.
std::string SpectrumCsv(const Spectrum& spectrum, SpectrumSource source, const SpectrumUnit& unit);

// A level as the CSV and the readouts write it: decibels to 0.0001, volts to 9 digits.
std::string LevelText(double level, const SpectrumUnit& unit);
// A frequency in hertz to 9 digits.
std::string FrequencyText(double hertz);

}  // namespace wavetrak
