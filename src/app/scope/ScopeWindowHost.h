#pragma once

#include <QString>
#include <functional>

#include "ScopeInstrument.h"
#include "scope/render/ScopeRaster.h"

namespace wavetrak {

// What a scope window needs from the main window that hosts it. The main window
// implements it once and hands the same host to every scope window it creates; a test
// implements it with a real InstrumentLink over a recording output port.
//
// The window calls the host only from its own event handlers, on the GUI thread, and
// never from inside a call the host made into the window, except where a function below
// says so. No function may block or run a nested event loop.
class ScopeWindowHost {
  public:
    virtual ~ScopeWindowHost() = default;

    // The instrument, as far as a window uses it (ScopeInstrument): run and stop, the
    // setup sequence, the picture capture and the commands of its markers.
    virtual ScopeInstrument& Instrument() = 0;

    // The display colours of the global settings; read at every redraw.
    virtual const DisplayColors& Colors() const = 0;

    // Frames a window keeps in its history (the settings file's History Frames); read
    // when a window is created.
    virtual int HistoryFrames() const = 0;

    // The window was activated (the host calls TfrmOSCChild::FormActivate when its
    // sub-window becomes the active one; the window also calls it on a click): the
    // host sets ActiveSlot to slot, and TargetSlot too unless a run goes on.
    virtual void ScopeWindowActivated(int slot) = 0;

    // The window's RUN button started the real-time run: its frames come to this window
    // (TargetSlot := slot) whatever the user activates, opens or closes meanwhile.
    virtual void RunStarted(int slot) = 0;

    // The "Scope" page became the shown page (or the window was activated with it
    // shown): enable the instrument controls of the main window (EnableScopeControls).
    // It never disables anything.
    virtual void EnableScopeControls() = 0;

    // Controls that must not run during a transfer (SetControlsEnabled of the main
    // window, the same as the link's ShellControls port): the window turns them off when
    // "&Capture" starts and on again when the capture ends.
    virtual void SetControlsEnabled(bool on) = 0;

    // Real-time run started (on == false) or stopped (on == true) by a window's
    // RUN/STOP button, by showing its "ImageView" page while running, or by closing a
    // window while running: enable or disable Config > Set Connection,
    // Config > Comm. Port Setting, File > New, File > Open and the toolbar buttons
    // "New File", "File Open." and "Comm Port setup".
    virtual void SetRealTimeControlsEnabled(bool on) = 0;

    // Full path of the picture file "Test.BMP" in the program's data folder
    // (QStandardPaths::AppLocalDataLocation); the host's PictureFile port writes the
    // same path. The window only reads it.
    virtual QString PictureFilePath() const = 0;

    // A Ctrl key pressed anywhere in the window (the window previews all keys) and not
    // kept by the notes memo: Ctrl+H, N, O, S, P, X, C run the main window's handlers.
    // key is a Qt::Key value (Qt::Key_X ...). Returns true when the key was one of
    // them. The host may close this window from inside the call (Ctrl+X), but must not
    // delete it there: the key event is still being delivered to it (close() with
    // WA_DeleteOnClose, or deleteLater(), defers the deletion). The window touches
    // nothing of itself after the call returns true.
    virtual bool ShortcutKey(int key) = 0;

    // The window is closing: the host clears the in-use flag of slot in its
    // ScopeWindowTable and forgets the window. When it is the window that runs, the host
    // stops the real-time run and re-enables the controls a run disables; another
    // window's run goes on. The window is destroyed after the call returns.
    virtual void ScopeWindowClosed(int slot) = 0;
};

}  // namespace wavetrak
