#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/ScopeFrame.h"
#include "scope/mask/MaskBand.h"

namespace wavetrak {

// Where a frame first left its mask: the lowest point index, CH1 before CH2 at one index.
struct MaskFailure {
    int channel = 1;
    std::size_t point = 0;
    std::optional<double> seconds;  // from the trigger point; none for a damaged time base
    double volts = 0;
    MaskLimits limits;
};

struct MaskResult {
    bool passed = true;
    std::optional<MaskFailure> firstFailure;  // set when not passed
};

// Tests each shown channel of the frame at each point the mask has a band for. A hidden
// channel, or one whose volts per division is damaged, is not tested.
MaskResult TestMask(const TScopeFrame& frame, const MaskBand& mask);

// "PASS", or "FAIL CH1 point 123 at -0.00254 s: 1.48 V outside -0.2..0.6 V".
std::string MaskResultText(const MaskResult& result);

// The trend log's field: "pass", "fail", or empty for a frame that was not tested.
std::string MaskTrendField(const std::optional<MaskResult>& result);

}  // namespace wavetrak
