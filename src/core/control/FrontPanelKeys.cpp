/*
 * Turns one key press into a request for the window to carry out: a marker step, a command
 * message, or nothing. Press first picks the marker, menu row and scale of the selected channel,
 * then a single case fills in the result. Scale keys go through Step and look up their row in the
 * Control menu, so they send what the menu item sends. The selected channel is the only state kept
 * between presses; the current scales come from the caller on each call.
 */
#include "control/FrontPanelKeys.h"

#include <algorithm>
#include "base/CommandCodes.h"

namespace wavetrak {
namespace {

// The item next to the current one of a submenu of numbered items (each item's tag is its
// index), or none at its end.
void Step(FrontPanelPress& press, ControlRowId id, ScaleField field, std::uint8_t current,
          int step) {
    const ControlRow& row = ControlMenuRow(id);
    if (row.items.empty()) return;
    const int last = static_cast<int>(row.items.size()) - 1;
    // The sum is an int, so stepping down from 0 gives -1 and clamps to 0 instead of wrapping.
    // With 10 items, 9 + 1 clamps back to 9 and nothing is sent. A current value past the list,
    // such as 12, becomes 9 in either direction, and that is sent.
    const int next = std::clamp(static_cast<int>(current) + step, 0, last);
    if (next == current) return;
    const std::uint16_t tag = row.items[static_cast<std::size_t>(next)].tag;
    press.message = ControlMessageFor(row, tag);
    // The tag doubles as the scale value, which a later press takes as an index, so a row stepped
    // here needs tags equal to their indexes and no larger than 255.
    press.scale = SentScale{field, static_cast<std::uint8_t>(tag)};
}

ControlMessage Single(ControlRowId id, std::uint16_t tag) {
    return ControlMessageFor(ControlMenuRow(id), tag);
}

}  // namespace

FrontPanelPress FrontPanel::Press(FrontPanelKey key, const InstrumentScales& scales) {
    using K = FrontPanelKey;
    const DragTargetValue channelMarker = channel_ == 0 ? DragCh1 : DragCh2;
    const ControlRowId voltsRow =
        channel_ == 0 ? ControlRowId::Ch1VoltDivision : ControlRowId::Ch2VoltDivision;
    const std::uint8_t volts = channel_ == 0 ? scales.ch1VoltDiv : scales.ch2VoltDiv;
    const ScaleField voltsField = channel_ == 0 ? ScaleField::Ch1VoltDiv : ScaleField::Ch2VoltDiv;
    FrontPanelPress press;
    switch (key) {
        // Positions grow downwards on the screen.
        case K::PositionUp:
            press.marker = MarkerStep{channelMarker, -MarkerKeyStep};
            break;
        case K::PositionDown:
            press.marker = MarkerStep{channelMarker, MarkerKeyStep};
            break;
        case K::TriggerLeft:
            press.marker = MarkerStep{DragTriggerPosition, -MarkerKeyStep};
            break;
        case K::TriggerRight:
            press.marker = MarkerStep{DragTriggerPosition, MarkerKeyStep};
            break;
        case K::TimeBaseUp:
            Step(press, ControlRowId::TimeScale, ScaleField::TimeBase, scales.timeBase, 1);
            break;
        case K::TimeBaseDown:
            Step(press, ControlRowId::TimeScale, ScaleField::TimeBase, scales.timeBase, -1);
            break;
        case K::VoltsUp:
            Step(press, voltsRow, voltsField, volts, 1);
            break;
        case K::VoltsDown:
            Step(press, voltsRow, voltsField, volts, -1);
            break;
        case K::SelectCh1:
            // The press stays empty; only later position and volts keys see the change.
            channel_ = 0;
            break;
        case K::SelectCh2:
            channel_ = 1;
            break;
        case K::RunStop:
            press.message = Single(ControlRowId::RunStop, RunStopKey);
            break;
        case K::AutoSet:
            // ControlRowId has no entry for Auto Set, so its message is built here instead of
            // through Single.
            press.message = ControlMessage{KeyCode, {0, AutoSetKey}};
            break;
        case K::Trigger50:
            press.message = Single(ControlRowId::TriggerLevel50, Trigger50Key);
            press.levelToMiddle = true;
            break;
    }
    return press;
}

const std::vector<FrontPanelKeyName>& FrontPanelKeyNames() {
    using K = FrontPanelKey;
    // Built on the first call and kept, so the returned reference stays valid. A new key needs a
    // row here as well as a case in Press.
    static const std::vector<FrontPanelKeyName> names{
        {K::PositionUp, "Up", "selected channel's position up"},
        {K::PositionDown, "Down", "selected channel's position down"},
        {K::TriggerLeft, "Left", "trigger position left"},
        {K::TriggerRight, "Right", "trigger position right"},
        {K::TimeBaseUp, "PageUp", "next longer time per division"},
        {K::TimeBaseDown, "PageDown", "next shorter time per division"},
        {K::VoltsUp, "+", "selected channel: next larger volts per division"},
        {K::VoltsDown, "-", "selected channel: next smaller volts per division"},
        {K::SelectCh1, "1", "select CH1"},
        {K::SelectCh2, "2", "select CH2"},
        {K::RunStop, "Space", "Run/Stop"},
        {K::AutoSet, "A", "Auto Set"},
        {K::Trigger50, "T", "Trigger Set 50%"},
    };
    return names;
}

}  // namespace wavetrak
