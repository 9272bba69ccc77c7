#pragma once

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "ContrastSlider.h"
#include "HistoryExportJob.h"
#include "LargeScopeView.h"
#include "ScopeWindowAnalysis.h"
#include "ScopeWindowControls.h"
#include "ScopeWindowHost.h"
#include "ScopeWindowKeys.h"
#include "ScopeWindowOutput.h"
#include "TrendLogFileOutput.h"
#include "base/ScopeFrame.h"
#include "scope/view/ScopePictures.h"
#include "scope/view/ScopeScenes.h"
#include "scope/view/ScopeWindowModel.h"

class QMouseEvent;

namespace wavetrak {

class SpectrumPage;
class StatisticsStrip;

// A scope window: the pages "Scope", "ImageView", "Notes", "Trend" and "Spectrum" over one
// ScopeWindowModel, which decides; the window lays out, connects and applies its updates,
// and hands its keyboard (ScopeWindowKeys), contrast slider, files and clipboard
// (ScopeWindowOutput), history export (HistoryExportJob), analysis items
// (ScopeWindowAnalysis), spectrum page and statistics strip to helpers of its own.
// Its client area is 600 x 484 pixels and grows by the statistics strip while that is
// shown; the host puts it into a QMdiSubWindow and deletes it on close. The host calls the
// functions below; none calls back into the host except FormActivate.
class TfrmOSCChild : public QWidget {
    Q_OBJECT
  public:
    static constexpr int ClientWidth = 600;
    static constexpr int ClientHeight = 484;

    TfrmOSCChild(ScopeWindowHost& host, int slot, QWidget* parent = nullptr);
    ~TfrmOSCChild() override;

    // The frame: acquisitions, File > Open, the session restore, the Math items.
    void LoadFrame(const TScopeFrame& frame);
    void SetMathMode(std::uint8_t mode);
    // Redraws in the host's current colours.
    void RefreshScope();
    const TScopeFrame& Frame() const;
    const ScopeViewModel& Model() const { return window_.View(); }

    // The "Notes" page.
    std::vector<std::string> NotesLines() const;
    void SetNotesLines(const std::vector<std::string>& lines);

    // ActiveSlot and TargetSlot become this window's slot.
    void FormActivate();

    // The link's CaptureView port. ShowReceivedPicture loads the picture file into the
    // "ImageView" page; false (after an error box) when it cannot be read.
    bool ShowReceivedPicture();
    bool IsCaptureDisabled() const;
    void EnableCapture();

    // The link's ShellControls port: this window's setup sequence started or finished.
    void SetupStarted();
    void SetupFinished();
    void SetPagesEnabled(bool on);
    // The USB device went away: "RUN", disabled.
    void ResetRunButton();
    // The link ended the run (the port was lost).
    void ShowRunStopped();
    // "Setup Para." is off while any window runs.
    void SetSetupEnabled(bool on);

    // The controls under their form names, and the last full rendering of the screen.
    const ScopeWindowControls& Controls() const { return c_; }
    // The reference, persistence, gate and mask test items and notes.
    const ScopeWindowAnalysis& Analysis() const { return *analysis_; }
    const ScopeWindowModel& WindowModel() const { return window_; }
    const ScopeRaster& ScopeBitmap() const { return pictures_.Bitmap(); }
    // The screen in a window of its own, while "Large View" has it open.
    LargeScopeView* LargeView() const { return largeView_; }

    // The frame history (browsed: one of its frames is shown) and the trend log.
    const FrameHistory& History() const { return window_.History(); }
    bool BrowsingHistory() const { return window_.Browsing(); }
    const TrendLogFile& TrendLog() const { return trendLog_.File(); }
    const TrendSeries& Trend() const { return window_.Trend(); }

    // --- The "Spectrum" page and the statistics strip ---
    SpectrumPage& Spectrum() const { return *spectrumPage_; }
    StatisticsStrip& Statistics() const { return *statisticsStrip_; }

  signals:
    // A frame with new traces was loaded, received at stampMs (ms since the epoch).
    void tracedFrameLoaded(int slot, qint64 stampMs);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void Connect();
    void ConnectScopePage();
    void ConnectHelpers();
    void ConnectCapture();
    void ConnectHistory();
    void ConnectTrend();

    void Apply(const ScopeViewUpdate& update);
    void Apply(const ScopeWindowUpdate& update);
    void ApplyTrend(const TrendLogUpdate& update);
    void ApplyFrontPanelPress(const FrontPanelPress& press);
    bool Running() const;

    void PaintBox1MouseDown(MouseButton button, int x, int y);
    void PageControl1Change();
    void RealTimeClick();
    void BMPCaptClick();
    // "Large View" (TfrmOSCChildLargeView.cpp).
    void LargeView1Click();
    void ExportHistoryTo(const QString& folder);

    ScopeWindowHost& host_;
    int slot_;
    // Before the model, which writes through it.
    TrendLogFileOutput trendLog_;
    ScopeWindowModel window_;
    ScopeViewModel& model_;
    ScopePictures pictures_;
    // The same pictures as shapes, for the screen at a fractional scale and the large view.
    ScopeScenes scenes_;
    QPointer<LargeScopeView> largeView_;
    ScopeWindowControls c_;
    QPoint popupAt_;
    ScopeWindowKeys keys_;
    ContrastSlider contrast_;
    ScopeWindowOutput output_;
    HistoryExportJob historyExport_;
    // Delivers the trend recorder's ticks while a log is open.
    QTimer trendTicks_;
    std::unique_ptr<ScopeWindowAnalysis> analysis_;
    // Children of the window.
    SpectrumPage* spectrumPage_ = nullptr;
    StatisticsStrip* statisticsStrip_ = nullptr;
};

}  // namespace wavetrak
