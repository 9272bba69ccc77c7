#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "base/ScopeFrame.h"

namespace wavetrak {

// The limits one point of a channel must keep, in volts at the probe tip.
struct MaskLimits {
    double lower = 0;
    double upper = 0;
};

// A tolerance mask: per channel (CH1, CH2) and live point, the band the trace must stay
// in; a point without a band is not tested.
struct MaskBand {
    std::array<std::array<std::optional<MaskLimits>, TracePoints>, 2> channels;
};

struct MaskTolerance {
    double volts = 0;    // above and below the reference
    double seconds = 0;  // before and after each point
};

// The envelope of the reference at the live frame's scales: for each live point the lowest
// and highest reference value within the time tolerance either side, widened by the volts
// tolerance. A hidden reference channel gives no band; negative tolerances count as 0.
MaskBand ReferenceMask(const TScopeFrame& reference, const TScopeFrame& live,
                       MaskTolerance tolerance);

// Whether the frame carries the instrument's own pass/fail limits: some point of the
// upper or lower limit trace is set.
bool HasInstrumentLimits(const TScopeFrame& frame);

// The instrument's pass/fail limits as a band for one channel (1 or 2), read as that
// channel's sample codes: each point whose upper limit is not below its lower one. None
// when the frame has no limits or the channel's volts per division is damaged.
std::optional<MaskBand> InstrumentLimitMask(const TScopeFrame& frame, int channel);

}  // namespace wavetrak
