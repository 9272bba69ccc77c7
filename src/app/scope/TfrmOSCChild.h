#pragma once

#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScopeWindowControls.h"
#include "ScopeWindowHost.h"
#include "TrendLogFileOutput.h"
#include "base/ScopeFrame.h"
#include "control/FrontPanelKeys.h"
#include "files/HistoryExport.h"
#include "scope/view/ScopePictures.h"
#include "scope/view/ScopeWindowModel.h"

class QKeyEvent;
class QMouseEvent;

namespace wavetrak {

// A scope window: the pages "Scope", "ImageView", "Notes" and "Trend" over one
// ScopeWindowModel, which decides; the window lays out, connects and applies its updates.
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

    // --- The frame (acquisitions, File > Open, the session restore, Math items) ---
    void LoadFrame(const TScopeFrame& frame);
    void SetMathMode(std::uint8_t mode);
    // Redraws with the host's current colours (the colour dialog calls it on every
    // window).
    void RefreshScope();
    const TScopeFrame& Frame() const;
    const ScopeViewModel& Model() const { return window_.View(); }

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
    // The link ended the run (the port was lost): RUN again, and setup may be asked.
    void ShowRunStopped();
    // "Setup Para." is off while any window runs: its requests would interleave with the
    // run's on the one link.
    void SetSetupEnabled(bool on);

    // The controls, under their form names (for the host's tests and the report).
    const ScopeWindowControls& Controls() const { return c_; }
    // The last full rendering of the scope screen (ScopeBitmap).
    const ScopeRaster& ScopeBitmap() const { return pictures_.Bitmap(); }

    // --- Frame history and trend log ---
    const FrameHistory& History() const { return window_.History(); }
    // A frame of the history is shown instead of the last one received.
    bool BrowsingHistory() const { return window_.Browsing(); }
    const TrendLogFile& TrendLog() const { return trendLog_.File(); }
    const TrendSeries& Trend() const { return window_.Trend(); }

  signals:
    // A frame with new traces was loaded, received at stampMs (ms since the epoch).
    void tracedFrameLoaded(int slot, qint64 stampMs);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void Connect();
    void ConnectScopePage();
    void ConnectCapture();
    void ConnectPictures();
    void ConnectHistory();
    void ConnectTrend();
    void WatchKeys();

    // Carries out an update of the view model: redraw, readouts, popup, command.
    void Apply(const ScopeViewUpdate& update);
    // Carries out an update of the window model, the view's part through the above.
    void Apply(const ScopeWindowUpdate& update);
    void ApplyTrend(const TrendLogUpdate& update);
    bool Running() const;
    ScopePage ShownPage() const;

    void PaintBox1MouseDown(MouseButton button, int x, int y);
    void ScrollBar1Scroll();
    void PageControl1Change();
    void RealTimeClick();
    void BMPCaptClick();
    void BMPSaveClick();
    void ScopeScreenCapture1Click();
    void ScopeDMMDataSave1Click();
    // Pictures and data for other programs.
    void CopyPictureClick();
    void SavePictureAsClick();
    void ExportClick();
    bool ForwardShortcut(QObject* watched, QKeyEvent* event);

    // The front panel on the picture's keys, and the history's "," and ".".
    bool PictureKey(QKeyEvent* event);
    void PressFrontPanelKey(FrontPanelKey key);

    // Frame history export (TfrmOSCChildHistory.cpp).
    void ExportHistoryTo(const QString& folder);
    void ExportFinished(const HistoryExportOutcome& outcome, std::size_t frames,
                        const QString& folder);

    ScopeWindowHost& host_;
    int slot_;
    // Before the model, which writes through it.
    TrendLogFileOutput trendLog_;
    ScopeWindowModel window_;
    ScopeViewModel& model_;
    ScopePictures pictures_;
    ScopeWindowControls c_;
    QPoint popupAt_;
    // The scale last chosen for a saved PNG; "Copy Picture" copies at it.
    int pictureScale_ = 1;
    // The wheel has no end of scroll: the contrast is sent once the wheel has rested.
    QTimer contrastWheelRest_;
    FrontPanel frontPanel_;
    // Delivers the trend recorder's ticks while a log is open.
    QTimer trendTicks_;
};

}  // namespace wavetrak
