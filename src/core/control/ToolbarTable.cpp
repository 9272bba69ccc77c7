/*
 * Holds the fixed layout of the toolbars and the stepping of their cycling buttons. The table
 * gives such a button its frame field, cycle length and command code; a press reads that field
 * from the link's receive frame, steps it, stores it back and sends it.
 */
#include "control/ToolbarTable.h"

namespace wavetrak {

std::uint8_t NextCycleValue(std::uint8_t current, std::uint8_t length) {
    // Adding in int keeps 255 + 1 at 256 rather than wrapping. With length 3 the values run 0, 1,
    // 2, 0, and a reported 7 also goes to 0.
    const int next = current + 1;
    return next >= length ? 0 : static_cast<std::uint8_t>(next);
}

const std::vector<Toolbar>& MainToolbars() {
    using A = ToolAction;
    using C = ControlId;
    using F = TScopeFrame;
    // Buttons other than Cycle leave their cycle empty, with a null field pointer, so they must
    // not reach PressCycleButton.
    static const std::vector<Toolbar> toolbars{
        {"Control Tool",
         "Toolbar971",
         {
             {"New File", A::NewFile, C::ToolNewFile},
             {"File Open.", A::FileOpen, C::ToolFileOpen},
             {"File Save", A::FileSave, C::ToolFileSave},
             {"", A::Separator},
             {"Print", A::Print, C::ToolPrint},
             {"", A::Separator},
             {"Trigger Set 50%", A::Trigger50, C::ToolTrigger50},
             {"Run/Stop", A::RunStop, C::ToolRunStop},
             {"Auto Set", A::AutoSet, C::ToolAutoSet},
             {"", A::Separator},
             {"CH1 Couple", A::Cycle, C::ToolCh1Couple, {&F::Ch1Coupling, 3, 2}},
             {"CH1 Display", A::Cycle, C::ToolCh1Display, {&F::Ch1Off, 2, 4}},
             {"CH2 Couple", A::Cycle, C::ToolCh2Couple, {&F::Ch2Coupling, 3, 22}},
             {"CH2 Display", A::Cycle, C::ToolCh2Display, {&F::Ch2Off, 2, 24}},
         }},
        {"Trigger Tool",
         "Toolbar972",
         {
             {"Trigger Mode", A::Cycle, C::ToolTriggerMode, {&F::TrigMode, 3, 81}},
             {"Trigger Source", A::Cycle, C::ToolTriggerSource, {&F::TrigSource, 4, 83}},
             {"Trigger Couple", A::Cycle, C::ToolTriggerCouple, {&F::TrigCoupling, 4, 85}},
             {"Trigger Slope", A::Cycle, C::ToolTriggerSlope, {&F::TrigSlope, 2, 91}},
         }},
        {"Config Tool",
         "Toolbar973",
         {
             {"Comm Port setup", A::CommPort, C::ToolCommPort},
             {"Color setup", A::Color, C::ToolColor},
             {"", A::Separator},
             {"About", A::About, C::ToolAbout},
             {"Help", A::Help, C::ToolHelp},
         }},
    };
    return toolbars;
}

void PressCycleButton(InstrumentLink& link, const CycleButton& button) {
    const std::uint8_t next = NextCycleValue(link.ReceiveFrame().*button.field, button.length);
    // Stored without waiting for a reply, so a quick second press moves on: with length 4, from 2
    // to 3 and then to 0.
    link.SetReceiveField(button.field, next);
    link.SendValueCommand(next, button.code);
}

}  // namespace wavetrak
