#pragma once

#include <cstdint>

namespace wavetrak {

// The cursors of a scope window and the drag in progress.
struct CursorState {
    std::uint8_t CursorType = 0;  // 0 None, 1 Time, 2 Voltage, 3 Pair
    std::int32_t CursorX1 = 100;
    std::int32_t CursorX2 = 200;
    std::int32_t CursorY1 = 50;
    std::int32_t CursorY2 = 150;
    bool Dragging = false;
    std::uint8_t DragTarget =
        0;  // 0 trigger position, 1 trigger level, 2 CH1, 3 CH2, 4 maths, 6 cursor
    std::uint8_t DragCursor = 0;  // 0 first cursor, 1 second
    // Where a dragged trigger marker stands on the screen; the trigger position or level
    // itself changes only at the release.
    std::int32_t DraggedTriggerValue = 0;
    bool operator==(const CursorState&) const = default;
};

// Selected index of a scale selector; NoSelection when the list has none selected.
inline constexpr int NoSelection = -1;

// What a scope window shows of its frame, besides the frame itself. Kept apart from
// the frame so the renderer and the window's model share one description.
struct ScopeDisplayState {
    std::uint8_t GridStyle = 0;  // 0 BOARD, 1 CROSS, 2 FULL
    std::int32_t TriggerPosition = 0;
    std::int32_t TriggerLevel = 0;
    std::int32_t Ch1Position = 0;
    std::int32_t Ch2Position = 0;
    std::int32_t MathPosition = 0;
    // Selected volts-per-division index of the CH1 and CH2 selectors and the selected
    // time-per-division index; each indexes the tables of the frame texts directly.
    int Ch1VoltSelection = NoSelection;
    int Ch2VoltSelection = NoSelection;
    int TimeSelection = NoSelection;
    CursorState Cursors;
    bool operator==(const ScopeDisplayState&) const = default;
};

}  // namespace wavetrak
