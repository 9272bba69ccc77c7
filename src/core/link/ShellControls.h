#pragma once

namespace wavetrak {

// Main-window controls that the link switches around its transfers.
class ShellControls {
  public:
    virtual ~ShellControls() = default;
    // Enables or disables the controls that start transfers (menus, toolbars, the page
    // control of the active scope window).
    virtual void SetControlsEnabled(bool on) = 0;
    // The "Setup Para." button of the window in slot started the setup sequence:
    // TargetSlot := slot, disable every open scope window, caption "LOADING  ..." in
    // red, busy cursor.
    virtual void SetupStarted(int slot) = 0;
    // The sequence has ended: default cursor, enable every open scope window, caption
    // "Setup Para." in blue, enable that window's run button.
    virtual void SetupFinished(int slot) = 0;
    // The link ended a real-time run by itself (the port was lost): the running window
    // shows RUN again and the controls a run disables are enabled.
    virtual void RunEnded() {}
};

}  // namespace wavetrak
