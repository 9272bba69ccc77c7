#pragma once

#include <cstdint>
#include <optional>

#include "base/ScopeFrame.h"

namespace wavetrak {

// Whether the maths mode subtracts the reference (CH1 - REF, CH2 - REF).
bool MathUsesReference(std::uint8_t mode);

// The maths trace of CH1 - REF or CH2 - REF: the channel less the reference's same channel
// at the live scales (the reference moves with the channel's drag, so the displayed
// position cancels), on the maths trace's zero sample as the
// other modes are. Where the reference has no point, it counts as 0 V, so the channel
// shows alone. Returns the maths marker position (also in MathPos, low 16 bits); for any
// other mode clears MathData and returns nothing.
std::optional<std::int32_t> ComputeReferenceMathTrace(TScopeFrame& frame,
                                                      const TScopeFrame& reference);

}  // namespace wavetrak
