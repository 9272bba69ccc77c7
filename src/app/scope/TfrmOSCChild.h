#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "ScopeWindowHost.h"
#include "scope/ScopeFrame.h"
#include "scope/ScopeViewModel.h"

namespace wavetrak {

// A scope window: the pages "Scope", "ImageView" and "Notes" over one ScopeViewModel.
// Its client area is fixed at 600 x 484 pixels. The host puts it into a QMdiSubWindow
// with a title bar, system menu and minimise box only, and deletes it on close.
//
// The window's own handlers call the host (ScopeWindowHost); the host calls the public
// functions below. None of them calls back into the host, except FormActivate.
class TfrmOSCChild : public QWidget {
    Q_OBJECT
  public:
    static constexpr int ClientWidth = 600;
    static constexpr int ClientHeight = 484;

    TfrmOSCChild(ScopeWindowHost& host, int slot, QWidget* parent = nullptr);
    ~TfrmOSCChild() override;

    int SlotIndex() const { return slot_; }

    // --- The frame (acquisitions, File > Open, the session restore, Math items) ---
    void LoadFrame(const TScopeFrame& frame);
    void SetMathMode(std::uint8_t mode);
    // Redraws with the host's current colours (the colour dialog calls it on every
    // window).
    void RefreshScope();
    const TScopeFrame& Frame() const;
    const ScopeViewModel& Model() const { return model_; }

    // --- The notes page (data files, session files, the printed report) ---
    std::vector<std::string> NotesLines() const;
    void SetNotesLines(const std::vector<std::string>& lines);

    // --- Activation: ActiveSlot and TargetSlot become this window's slot ---
    void FormActivate();

    // --- The link's CaptureView port, forwarded by the host to this window ---
    // Loads the picture file into the "ImageView" page and enables "Save &As" and
    // "&Capture". False (after an error box) when the file cannot be read.
    bool ShowReceivedPicture();
    bool IsCaptureDisabled() const;
    void EnableCapture();

    // --- The link's ShellControls port, forwarded by the host ---
    // The setup sequence of this window started or finished ("Setup Para." caption
    // "LOADING  ..." in red, then "Setup Para." in blue with the run button enabled).
    void SetupStarted();
    void SetupFinished();
    // SetControlsEnabled on the window in ActiveSlot: its page control.
    void SetPagesEnabled(bool on);
    // The USB device went away: "RUN", blue, disabled.
    void ResetRunButton();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ScopeWindowHost& host_;
    int slot_;
    ScopeViewModel model_;
};

}  // namespace wavetrak
