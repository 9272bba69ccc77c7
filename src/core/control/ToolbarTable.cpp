#include "control/ToolbarTable.h"

namespace wavetrak {

std::uint8_t NextCycleValue(std::uint8_t current, std::uint8_t length) {
    const int next = current + 1;
    return next >= length ? 0 : static_cast<std::uint8_t>(next);
}

const std::vector<Toolbar>& MainToolbars() {
    using A = ToolAction;
    using F = TScopeFrame;
    static const std::vector<Toolbar> toolbars{
        {"Control Tool",
         "Toolbar971",
         {
             {"New File", A::NewFile},
             {"File Open.", A::FileOpen},
             {"File Save", A::FileSave},
             {"", A::Separator},
             {"Print", A::Print},
             {"", A::Separator},
             {"Trigger Set 50%", A::Trigger50},
             {"Run/Stop", A::RunStop},
             {"Auto Set", A::AutoSet},
             {"", A::Separator},
             {"CH1 Couple", A::Cycle, {&F::Ch1Coupling, 3, 2}},
             {"CH1 Display", A::Cycle, {&F::Ch1Off, 2, 4}},
             {"CH2 Couple", A::Cycle, {&F::Ch2Coupling, 3, 22}},
             {"CH2 Display", A::Cycle, {&F::Ch2Off, 2, 24}},
         }},
        {"Trigger Tool",
         "Toolbar972",
         {
             {"Trigger Mode", A::Cycle, {&F::TrigMode, 3, 81}},
             {"Trigger Source", A::Cycle, {&F::TrigSource, 4, 83}},
             {"Trigger Couple", A::Cycle, {&F::TrigCoupling, 4, 85}},
             {"Trigger Slope", A::Cycle, {&F::TrigSlope, 2, 91}},
         }},
        {"Config Tool",
         "Toolbar973",
         {
             {"Comm Port setup", A::CommPort},
             {"Color setup", A::Color},
             {"", A::Separator},
             {"About", A::About},
             {"Help", A::Help},
         }},
    };
    return toolbars;
}

}  // namespace wavetrak
