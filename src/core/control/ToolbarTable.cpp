#include "control/ToolbarTable.h"

namespace wavetrak {

std::uint8_t NextCycleValue(std::uint8_t current, std::uint8_t length) {
    const int next = current + 1;
    return next >= length ? 0 : static_cast<std::uint8_t>(next);
}

const std::vector<Toolbar>& MainToolbars() {
    using A = ToolAction;
    using F = TScopeFrame;
    constexpr std::uint8_t Transfer = OffDuringTransfer;
    constexpr std::uint8_t Scope = OnScopePage | OffDuringTransfer;
    constexpr std::uint8_t ScopeRunning = OnScopePage | OffDuringTransfer | OffWhileRunning;
    static const std::vector<Toolbar> toolbars{
        {"Control Tool",
         "Toolbar971",
         {
             {"New File", A::NewFile, {}, ScopeRunning},
             {"File Open.", A::FileOpen, {}, ScopeRunning},
             {"File Save", A::FileSave, {}, Transfer},
             {"", A::Separator},
             {"Print", A::Print, {}, Transfer},
             {"", A::Separator},
             {"Trigger Set 50%", A::Trigger50, {}, Scope},
             {"Run/Stop", A::RunStop, {}, Transfer},
             {"Auto Set", A::AutoSet, {}, Scope},
             {"", A::Separator},
             {"CH1 Couple", A::Cycle, {&F::Ch1Coupling, 3, 2}, Scope},
             {"CH1 Display", A::Cycle, {&F::Ch1Off, 2, 4}, Scope},
             {"CH2 Couple", A::Cycle, {&F::Ch2Coupling, 3, 22}, Scope},
             {"CH2 Display", A::Cycle, {&F::Ch2Off, 2, 24}, Scope},
         }},
        {"Trigger Tool",
         "Toolbar972",
         {
             {"Trigger Mode", A::Cycle, {&F::TrigMode, 3, 81}, Scope},
             {"Trigger Source", A::Cycle, {&F::TrigSource, 4, 83}, Scope},
             {"Trigger Couple", A::Cycle, {&F::TrigCoupling, 4, 85}, Scope},
             {"Trigger Slope", A::Cycle, {&F::TrigSlope, 2, 91}, Scope},
         }},
        {"Config Tool",
         "Toolbar973",
         {
             {"Comm Port setup", A::CommPort, {}, ScopeRunning},
             {"Color setup", A::Color, {}, Scope},
             {"", A::Separator},
             {"About", A::About},
             {"Help", A::Help},
         }},
    };
    return toolbars;
}

void PressCycleButton(InstrumentLink& link, const CycleButton& button) {
    const std::uint8_t next = NextCycleValue(link.ReceiveFrame().*button.field, button.length);
    link.SetReceiveField(button.field, next);
    link.SendValueCommand(next, button.code);
}

}  // namespace wavetrak
