/*
 * Holds the table that gives each switched control of the main window its enabling groups as a bit
 * mask. The table is built on the first call, and later calls return a reference to the same
 * vector.
 */
#include "control/ControlEnabling.h"

namespace wavetrak {

const std::vector<ControlEnablingRule>& ControlEnablingRules() {
    using C = ControlId;
    // Short names for the group combinations the rows use. The bits add up: Scope is 1 | 2 = 3 and
    // ScopeRunning is 1 | 2 | 4 = 7.
    constexpr std::uint8_t Transfer = OffDuringTransfer;
    constexpr std::uint8_t Scope = OnScopePage | OffDuringTransfer;
    // Differs from ScopeRunning by the missing OnScopePage bit, so showing a scope page is no
    // reason to switch such a control on.
    constexpr std::uint8_t LinkSetting = OffDuringTransfer | OffWhileRunning;
    constexpr std::uint8_t ScopeRunning = OnScopePage | OffDuringTransfer | OffWhileRunning;
    // The run/stop entries carry no OffWhileRunning bit, so that group leaves the user a way to
    // stop. ToolAbout and ToolHelp have no row because no group switches them.
    static const std::vector<ControlEnablingRule> rules{
        {C::FileNew, ScopeRunning},
        {C::FileOpen, ScopeRunning},
        {C::FileSave, Transfer},
        {C::FilePrint, Transfer},
        {C::FilePrintSetup, Transfer},
        {C::SetConnection, LinkSetting},
        {C::CommPortSetting, ScopeRunning},
        {C::ColorSetting, OnScopePage},
        {C::ControlCh1, Scope},
        {C::ControlCh2, Scope},
        {C::ControlTrigger, Scope},
        {C::ControlMath, Transfer},
        {C::ControlTime, Transfer},
        {C::ControlAcquire, Transfer},
        {C::ControlDisplay, Transfer},
        {C::ControlSave, Transfer},
        {C::ControlMeasure, Transfer},
        {C::ControlRunStop, Transfer},
        {C::ToolNewFile, ScopeRunning},
        {C::ToolFileOpen, ScopeRunning},
        {C::ToolFileSave, Transfer},
        {C::ToolPrint, Transfer},
        {C::ToolTrigger50, Scope},
        {C::ToolRunStop, Transfer},
        {C::ToolAutoSet, Scope},
        {C::ToolCh1Couple, Scope},
        {C::ToolCh1Display, Scope},
        {C::ToolCh2Couple, Scope},
        {C::ToolCh2Display, Scope},
        {C::ToolTriggerMode, Scope},
        {C::ToolTriggerSource, Scope},
        {C::ToolTriggerCouple, Scope},
        {C::ToolTriggerSlope, Scope},
        {C::ToolCommPort, ScopeRunning},
        {C::ToolColor, Scope},
    };
    return rules;
}

}  // namespace wavetrak
