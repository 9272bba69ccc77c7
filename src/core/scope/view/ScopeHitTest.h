#pragma once

#include <cstdint>
#include <optional>

#include "scope/frame/ScopeDisplayState.h"

namespace wavetrak {

// Values of CursorState::DragTarget.
enum DragTargetValue : std::uint8_t {
    DragTriggerPosition = 0,
    DragTriggerLevel = 1,
    DragCh1 = 2,
    DragCh2 = 3,
    DragMath = 4,
    DragCursorTarget = 6,
};

// Values of CursorState::CursorType.
enum CursorTypeValue : std::uint8_t {
    CursorNone = 0,
    CursorTime = 1,
    CursorVoltage = 2,
    CursorPair = 3,
};

// The marker a left press at (x, y) grabs. The tests run in a fixed order and a later
// hit wins over an earlier one; hidden markers can be grabbed too.
std::optional<DragTargetValue> HitMarker(const ScopeDisplayState& display, std::int32_t x,
                                         std::int32_t y);

// The cursor (0 first, 1 second) a left press grabs by the cursor type; the second wins
// when both are hit. The type "None" grabs nothing.
std::optional<std::uint8_t> HitCursor(const CursorState& cursors, std::int32_t x, std::int32_t y);

}  // namespace wavetrak
