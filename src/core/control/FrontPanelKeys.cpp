#include "control/FrontPanelKeys.h"

#include <algorithm>
#include "base/CommandCodes.h"

namespace wavetrak {
namespace {

const ControlRow* FindRow(std::initializer_list<std::string_view> path) {
    for (const ControlRow& row : ControlMenuRows()) {
        if (std::equal(row.path.begin(), row.path.end(), path.begin(), path.end())) return &row;
    }
    return nullptr;
}

// The item next to the current one of a submenu of numbered items (each item's tag is its
// index), or none at its end.
void Step(FrontPanelPress& press, std::initializer_list<std::string_view> path, ScaleField field,
          std::uint8_t current, int step) {
    const ControlRow* row = FindRow(path);
    if (row == nullptr || row->items.empty()) return;
    const int last = static_cast<int>(row->items.size()) - 1;
    const int next = std::clamp(static_cast<int>(current) + step, 0, last);
    if (next == current) return;
    const std::uint16_t tag = row->items[static_cast<std::size_t>(next)].tag;
    press.message = ControlMessageFor(*row, tag);
    press.scale = SentScale{field, static_cast<std::uint8_t>(tag)};
}

std::optional<ControlMessage> Single(std::initializer_list<std::string_view> path,
                                     std::uint16_t tag) {
    const ControlRow* row = FindRow(path);
    if (row == nullptr) return std::nullopt;
    return ControlMessageFor(*row, tag);
}

}  // namespace

FrontPanelPress FrontPanel::Press(FrontPanelKey key, const InstrumentScales& scales) {
    using K = FrontPanelKey;
    const DragTargetValue channelMarker = channel_ == 0 ? DragCh1 : DragCh2;
    const std::string_view channelMenu = channel_ == 0 ? "CH 1" : "CH 2";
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
            Step(press, {"Time", "Scale"}, ScaleField::TimeBase, scales.timeBase, 1);
            break;
        case K::TimeBaseDown:
            Step(press, {"Time", "Scale"}, ScaleField::TimeBase, scales.timeBase, -1);
            break;
        case K::VoltsUp:
            Step(press, {channelMenu, "Volt Division"}, voltsField, volts, 1);
            break;
        case K::VoltsDown:
            Step(press, {channelMenu, "Volt Division"}, voltsField, volts, -1);
            break;
        case K::SelectCh1:
            channel_ = 0;
            break;
        case K::SelectCh2:
            channel_ = 1;
            break;
        case K::RunStop:
            press.message = Single({"RUN/STOP"}, RunStopKey);
            break;
        case K::AutoSet:
            press.message = ControlMessage{KeyCode, {0, AutoSetKey}};
            break;
        case K::Trigger50:
            press.message = Single({"Trigger", "Mode", "Set Level to 50%"}, Trigger50Key);
            press.levelToMiddle = true;
            break;
    }
    return press;
}

const std::vector<FrontPanelKeyName>& FrontPanelKeyNames() {
    using K = FrontPanelKey;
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
