#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/ScopeFrame.h"
#include "control/ControlMenuTable.h"
#include "scope/view/ScopeHitTest.h"
#include "scope/view/SentScales.h"

namespace wavetrak {

// The instrument's front panel on the keyboard of a scope window's picture. Each key
// stands for a control of the program and sends what that control sends.
enum class FrontPanelKey {
    PositionUp,    // the selected channel's position marker, dragged up
    PositionDown,  // ... and down
    TriggerLeft,   // the trigger position marker, dragged left
    TriggerRight,  // ... and right
    TimeBaseUp,    // Control > Time > Scale: the next longer time per division
    TimeBaseDown,  // ... the next shorter one
    VoltsUp,       // Control > CH n > Volt Division of the selected channel: next larger
    VoltsDown,     // ... next smaller
    SelectCh1,     // what the position and volts keys act on; sends nothing
    SelectCh2,
    RunStop,    // the "Run/Stop" button (Control > RUN/STOP)
    AutoSet,    // the "Auto Set" button
    Trigger50,  // the "Trigger Set 50%" button (Control > Trigger > Mode > Set Level to 50%)
};

// A marker moved as a drag to the new place would move it.
struct MarkerStep {
    DragTargetValue target;
    std::int32_t steps;
    bool operator==(const MarkerStep&) const = default;
};

// What a key asks of the window: a marker step (the window's model sends its command) or
// a command message (the window sends it as the matching menu item or button does), or
// nothing at the end of a range or for a choice of channel.
struct FrontPanelPress {
    std::optional<MarkerStep> marker;
    std::optional<ControlMessage> message;
    std::optional<SentScale> scale;  // the scale the message sets, for the readouts
    // The message puts the trigger level in the middle of the source's trace.
    bool levelToMiddle = false;
};

// Position units a key press moves a marker: a fifth of a division.
inline constexpr std::int32_t MarkerKeyStep = 5;

class FrontPanel {
  public:
    // The scales step from the instrument's as the window knows them: what its keys last
    // sent, so presses quicker than the replies each count.
    FrontPanelPress Press(FrontPanelKey key, const InstrumentScales& scales);

  private:
    int channel_ = 0;  // 0 CH1, 1 CH2.
};

// The keys and what they do, for the manual and the tool tips: the key as the user
// reads it ("PageUp") and the control it stands for.
struct FrontPanelKeyName {
    FrontPanelKey key;
    std::string_view name;
    std::string_view does;
};
const std::vector<FrontPanelKeyName>& FrontPanelKeyNames();

}  // namespace wavetrak
