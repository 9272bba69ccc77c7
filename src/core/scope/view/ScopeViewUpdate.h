#pragma once

#include <cstdint>
#include <optional>

namespace wavetrak {

// What the window must redraw after an operation of its view model, as flags. The
// renderer's steps run in the order of the flags below.
enum ScopeRedraw : unsigned {
    RedrawNothing = 0,
    // Render the whole scene and copy it to the screen.
    RedrawFull = 1u << 0,
    // Render the scene without cursors into the bitmap; do not copy it yet.
    RedrawSceneWithoutCursors = 1u << 1,
    // Margin strips: the trigger level marker at ScopeViewUpdate::shownTriggerLevel
    // (only drawn for a CH1 or CH2 trigger), the channel markers, the trigger position
    // marker at ScopeViewUpdate::shownTriggerPosition.
    RedrawTriggerLevelMark = 1u << 2,
    RedrawChannelMarks = 1u << 3,
    RedrawTriggerPosMark = 1u << 4,
    // Copy the bitmap to the screen.
    RedrawCopyBitmap = 1u << 5,
    // Draw the cursors straight onto the screen over the copied bitmap, and show the
    // cursor readouts.
    RedrawCursorsDirect = 1u << 6,
    // Open the popup menu at the pressed point.
    RedrawPopupMenu = 1u << 7,
};

inline constexpr ScopeRedraw operator|(ScopeRedraw a, ScopeRedraw b) {
    return static_cast<ScopeRedraw>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

inline constexpr bool HasRedraw(ScopeRedraw set, ScopeRedraw flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// Which of the window's texts, lists and choices an operation changed, as flags, so the
// window refills only those. The window sets them without running its own change
// handlers: they report the model's state, not a choice of the user.
enum ScopeChange : unsigned {
    ChangedNothing = 0,
    ChangedSettingsReadouts = 1u << 0,  // the "Scope Information" texts
    ChangedParameters = 1u << 1,        // the measurement table
    ChangedCursorReadouts = 1u << 2,    // the "Cursor Position" texts
    ChangedCh1VoltItems = 1u << 3,      // the items of the three scale selectors
    ChangedCh2VoltItems = 1u << 4,
    ChangedTimeItems = 1u << 5,
    ChangedSelections = 1u << 6,  // the selected item of any of the three scale selectors
    ChangedGridStyle = 1u << 7,   // the checked grid radio button
    ChangedCursorType = 1u << 8,  // the selected cursor type
};

inline constexpr ScopeChange operator|(ScopeChange a, ScopeChange b) {
    return static_cast<ScopeChange>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

inline constexpr bool HasChange(ScopeChange set, ScopeChange flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// A command message of one value for the instrument; the shell sends it with
// SendValueCommand(value, code) after it has redrawn.
struct ScopeCommand {
    std::uint16_t code;
    std::uint16_t value;
    bool operator==(const ScopeCommand&) const = default;
};

// The outcome of one operation of the view model.
struct ScopeViewUpdate {
    ScopeRedraw redraw = RedrawNothing;
    // Where the trigger markers stand on the screen while one of them is dragged; the
    // stored values change only when it is released.
    std::int32_t shownTriggerPosition = 0;
    std::int32_t shownTriggerLevel = 0;
    std::optional<ScopeCommand> command;
    ScopeChange changes = ChangedNothing;
};

enum class MouseButton { Left, Right, Middle };

}  // namespace wavetrak
