#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/ScopeFrame.h"
#include "control/ControlEnabling.h"
#include "link/InstrumentLink.h"

namespace wavetrak {

// A toolbar button that steps one setting of the receive frame round its values and
// sends the new value, so a press continues from what the instrument last reported.
struct CycleButton {
    std::uint8_t TScopeFrame::*field;
    std::uint8_t length;  // values 0 .. length - 1
    std::uint16_t code;
};

// The value after current, back to 0 at the end of the cycle (or past it).
std::uint8_t NextCycleValue(std::uint8_t current, std::uint8_t length);

enum class ToolAction {
    Separator,
    NewFile,
    FileOpen,
    FileSave,
    Print,
    Trigger50,
    RunStop,
    AutoSet,
    Cycle,
    CommPort,
    Color,
    About,
    Help,
};

struct ToolButton {
    std::string_view hint;  // also the tool tip; empty for a separator
    ToolAction action;
    ControlId id = ControlId::None;  // what it is, for its icon and its enabling rules
    CycleButton cycle{};             // for ToolAction::Cycle
};

struct Toolbar {
    std::string_view title;
    std::string_view objectName;
    std::vector<ToolButton> buttons;
};

// "Control Tool", "Trigger Tool" and "Config Tool", buttons left to right.
const std::vector<Toolbar>& MainToolbars();

// A press of a cycling toolbar button: the next value after what the instrument last
// reported goes into the receive frame and out as the button's command.
void PressCycleButton(InstrumentLink& link, const CycleButton& button);

}  // namespace wavetrak
