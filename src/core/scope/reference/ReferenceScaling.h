#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "base/ScopeFrame.h"

namespace wavetrak {

// A reference is a frame kept with its own settings; the live window shows it at the live
// frame's scales. Channel numbers are 1 and 2.

// One value per live point; none where the reference has nothing to show there.
using ReferencePoints = std::array<std::optional<double>, TracePoints>;

// The reference point that lies at the time of live point liveIndex, both counted from the
// trigger point (the screen's centre column): the nearest one, none when that time lies
// outside the reference's trace. Times per point in any one unit, both positive.
std::optional<std::size_t> ReferenceIndexAt(std::size_t liveIndex, double livePointTime,
                                            double referencePointTime);

// The reference channel's volts (at the probe tip) at the times of the live points. None
// everywhere when a time base of either frame or the reference's volts per division is
// damaged.
ReferencePoints ReferenceVolts(const TScopeFrame& reference, const TScopeFrame& live, int channel);

// The same as sample codes of the live channel, at its volts per division, probe and
// position, so they draw and subtract as that channel's own samples (fractional, unclamped).
ReferencePoints ReferenceCodes(const TScopeFrame& reference, const TScopeFrame& live, int channel);

// Whether the reference was taken at other scales than the live frame shows: its time
// base or a channel's volts per division or probe differs.
bool ReferenceScalesDiffer(const TScopeFrame& reference, const TScopeFrame& live);

// "REF CH1 2 V  CH2 500 mV  2 ms": the reference's own scales, for a note beside the
// screen; empty when they are the live frame's.
std::string ReferenceScaleNote(const TScopeFrame& reference, const TScopeFrame& live);

}  // namespace wavetrak
