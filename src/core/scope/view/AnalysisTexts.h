#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/ScopeFrame.h"
#include "scope/mask/MaskTest.h"
#include "scope/measure/Measurements.h"

namespace wavetrak {

// "REF  CH1 PP 2.00V FREQ 1.000KHz  CH2 PP 1.00V FREQ 500.0Hz  (REF CH1 2 V ...)": the
// reference's main measurements, and its own scales when the live frame shows others.
std::string ReferenceLine(const ParameterLabels& reference, const std::string& scaleNote);

// The nine measurements of each reference channel, a line each: "REF CH1: PP 2.00V, RMS ...".
std::string ReferenceDetails(const ParameterLabels& reference);

// "Mask: 12 passed, 3 failed; first FAIL CH1 point 123 at ...": the counts of a run and
// the first frame that failed, or with nothing tested yet
// "Mask: 0 passed, 0 failed".
std::string MaskLine(std::uint64_t passed, std::uint64_t failed,
                     const std::optional<MaskResult>& firstFailed);

}  // namespace wavetrak
