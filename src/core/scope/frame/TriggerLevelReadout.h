#pragma once

#include <optional>
#include <string>

#include "base/ScopeFrame.h"

namespace wavetrak {

// The trigger level readout (CT2) of a frame, by its trigger source. A trigger on EXT
// also rewrites the frame's TrigLevel from the instrument's 0..1000 scale onto the
// position scale 125..325, as every load does. Nothing for a source beyond the table:
// the readout then keeps its previous text.
std::optional<std::string> TakeTriggerLevelReadout(TScopeFrame& frame);
// Whether TakeTriggerLevelReadout rewrites the frame's level.
bool ReadoutRewritesLevel(const TScopeFrame& frame);

}  // namespace wavetrak
