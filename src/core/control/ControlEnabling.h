#pragma once

#include <cstdint>
#include <vector>

namespace wavetrak {

// The groups of controls the main window switches together; a control belongs to any
// number of them.
enum ControlEnabling : std::uint8_t {
    // Switched on when a scope window's "Scope" page is shown.
    OnScopePage = 1 << 0,
    // Off while a transfer (a setup sequence, a picture capture) runs.
    OffDuringTransfer = 1 << 1,
    // Off while a window runs in real time.
    OffWhileRunning = 1 << 2,
};

// Each control of the main window that the enabling rules switch, and the toolbar
// buttons that they leave alone, by what it is.
enum class ControlId : std::uint8_t {
    None,  // a toolbar's separator
    // The menu bar: File, Config.
    FileNew,
    FileOpen,
    FileSave,
    FilePrint,
    FilePrintSetup,
    SetConnection,
    CommPortSetting,
    ColorSetting,
    // The Control menu's entries.
    ControlCh1,
    ControlCh2,
    ControlTrigger,
    ControlMath,
    ControlTime,
    ControlAcquire,
    ControlDisplay,
    ControlSave,
    ControlMeasure,
    ControlRunStop,
    // The toolbar buttons.
    ToolNewFile,
    ToolFileOpen,
    ToolFileSave,
    ToolPrint,
    ToolTrigger50,
    ToolRunStop,
    ToolAutoSet,
    ToolCh1Couple,
    ToolCh1Display,
    ToolCh2Couple,
    ToolCh2Display,
    ToolTriggerMode,
    ToolTriggerSource,
    ToolTriggerCouple,
    ToolTriggerSlope,
    ToolCommPort,
    ToolColor,
    ToolAbout,
    ToolHelp,
};

// The ControlEnabling groups of one control.
struct ControlEnablingRule {
    ControlId control;
    std::uint8_t groups;
};

// The one table of the enabling rules: every control some group switches.
const std::vector<ControlEnablingRule>& ControlEnablingRules();

}  // namespace wavetrak
