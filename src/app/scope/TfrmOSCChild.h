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
#include "base/ScopeFrame.h"
#include "control/FrontPanelKeys.h"
#include "files/FileIo.h"
#include "files/HistoryExport.h"
#include "files/TrendLogFile.h"
#include "scope/history/FrameHistory.h"
#include "scope/trend/TrendSeries.h"
#include "scope/view/ScopePictures.h"
#include "scope/view/ScopeViewModel.h"

class QKeyEvent;
class QMouseEvent;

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
    const FrameHistory& History() const { return history_; }
    // A frame of the history is shown instead of the last one received.
    bool BrowsingHistory() const { return browsing_; }
    const TrendLogFile& TrendLog() const { return trendLog_; }
    const TrendSeries& Trend() const { return trendSeries_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void Connect();
    void ConnectScopePage();
    void ConnectCapture();
    void ConnectPictures();
    void WatchKeys();

    // Carries out an update of the view model: redraw, readouts, popup, command.
    void Apply(const ScopeViewUpdate& update);
    void ShowChanges(ScopeChange changes);
    void ShowSettingsReadouts();
    void ShowParameters();
    void ShowCursorReadouts();

    void PaintBox1MouseDown(MouseButton button, int x, int y);
    void PaintBox1MouseMove(int x, int y);
    void PaintBox1MouseUp(MouseButton button, int x, int y);
    void ScrollBar1Scroll();
    void PageControl1Change();
    void ToolbarButton971Click();
    void RealTimeClick();
    void BMPCaptClick();
    void UsbCaptureDone(UsbPictureStatus status);
    void BMPSaveClick();
    void ScopeScreenCapture1Click();
    void ScopeDMMDataSave1Click();
    // Pictures and data for other programs.
    void CopyPictureClick();
    void SavePictureAsClick();
    void ExportClick();
    bool ScopePageShown() const;
    // Runs a save dialog window-modally and calls save with the chosen file.
    void RunSaveDialog(const char* name, const QString& title, const QString& filter,
                       const QString& suffix, std::function<void(const QString&)> save);
    void ShowFileError(const std::string& text);
    bool ForwardShortcut(QObject* watched, QKeyEvent* event);

    // The front panel on the picture's keys, and the history's "," and ".".
    bool PictureKey(QKeyEvent* event);
    void PressFrontPanelKey(FrontPanelKey key);

    // Frame history (TfrmOSCChildHistory.cpp).
    void ConnectHistory();
    void KeepAcquiredFrame(std::int64_t stampMs);
    bool RunsHere() const;
    void StepHistory(int direction);
    void ShowHistoryEntry(const HistoryEntry* entry);
    void ReturnToLive();
    void UpdateHistoryStrip();
    void ExportHistory1Click();
    void ExportHistoryTo(const QString& folder);
    void ExportFinished(const HistoryExportOutcome& outcome, std::size_t frames,
                        const QString& folder);

    // Trend log (TfrmOSCChildTrend.cpp).
    void ConnectTrend();
    void StartTrendLog1Click();
    void StartTrendLog(const QString& path);
    void StopTrendLog();
    void AppendTrendLine(std::int64_t stampMs);
    void ShowTrendState();

    ScopeWindowHost& host_;
    int slot_;
    ScopeViewModel model_;
    ScopePictures pictures_;
    ScopeWindowControls c_;
    QPoint popupAt_;
    // The scale last chosen for a saved PNG; "Copy Picture" copies at it.
    int pictureScale_ = 1;
    // The wheel has no end of scroll: the contrast is sent once the wheel has rested.
    QTimer contrastWheelRest_;

    FrontPanel frontPanel_;
    FrameHistory history_;
    std::uint32_t lastTraceReplies_ = 0;
    bool browsing_ = false;
    bool exporting_ = false;
    TrendLogFile trendLog_;
    TrendSeries trendSeries_;
    // Starts the log's write-out to the disk each second.
    QTimer trendFlush_;
};

}  // namespace wavetrak
