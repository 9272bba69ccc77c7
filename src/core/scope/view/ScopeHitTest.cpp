/*
 * Finds what a left press grabs, working in screen coordinates. Marker positions are converted
 * from the display state to pixels and compared with the pointer through Near, while cursors are
 * compared directly, along the axes their type uses. Both tests run to the end and overwrite
 * earlier hits.
 */
#include "scope/view/ScopeHitTest.h"

#include "scope/render/ScreenGeometry.h"

namespace wavetrak {
namespace {

// Strictly within reach on both sides; in 64 bits so a far pointer cannot overflow.
bool Near(std::int32_t value, std::int32_t centre, std::int32_t reach) {
    const std::int64_t distance = std::int64_t{value} - centre;
    // Both ends are excluded: a reach of 4 accepts distances from -3 to 3.
    return distance > -reach && distance < reach;
}

}  // namespace

std::optional<DragTargetValue> HitMarker(const ScopeDisplayState& display, std::int32_t x,
                                         std::int32_t y) {
    std::optional<DragTargetValue> hit;
    // The trigger position is grabbed only above the plot, the trigger level only to the right of
    // it.
    if (Near(x, TrigPosToX(display.TriggerPosition), 4) && y < PlotTop) hit = DragTriggerPosition;
    if (x > PlotRight && Near(y, LevelToY(display.TriggerLevel), 4)) hit = DragTriggerLevel;
    if (x < 18) {
        // Where these markers overlap, maths wins over channel 2, and channel 2 over channel 1.
        if (Near(y, PositionToY(display.Ch1Position), 6)) hit = DragCh1;
        if (Near(y, PositionToY(display.Ch2Position), 6)) hit = DragCh2;
        if (Near(y, PositionToY(display.MathPosition), 6)) hit = DragMath;
    }
    return hit;
}

std::optional<std::uint8_t> HitCursor(const CursorState& cursors, std::int32_t x, std::int32_t y) {
    // A time cursor ignores y and a voltage cursor ignores x; a pair must be near in both, so only
    // its crossing is grabbed.
    auto hits = [&](std::int32_t cx, std::int32_t cy) {
        switch (cursors.CursorType) {
            case CursorTime:
                return Near(x, cx, 3);
            case CursorVoltage:
                return Near(y, cy, 3);
            case CursorPair:
                return Near(x, cx, 3) && Near(y, cy, 3);
            default:
                return false;
        }
    };
    std::optional<std::uint8_t> hit;
    if (hits(cursors.CursorX1, cursors.CursorY1)) hit = 0;
    if (hits(cursors.CursorX2, cursors.CursorY2)) hit = 1;
    return hit;
}

}  // namespace wavetrak
