#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "base/ScopeFrame.h"
#include "scope/history/HistoryBrowser.h"
#include "scope/trend/TrendRecorder.h"
#include "scope/view/ScopeViewModel.h"
#include "scope/view/ScopeWindowUpdate.h"
#include "scope/view/SpectrumViewModel.h"
#include "scope/view/StatisticsViewModel.h"

namespace wavetrak {

// One scope window without its widgets: the view model of its screen, and around it the
// run of its RUN/STOP button, the frames it keeps and their browsing, the trend log and
// the picture capture. Events come in as calls, with the instrument's state and the time
// (milliseconds since the epoch) as arguments; each returns what the window shows and
// what it asks of the host.
//
// "running" is the one program-wide real-time run, which any window may start or stop;
// this window runs while the run goes on and its own button started it.
class ScopeWindowModel {
  public:
    ScopeWindowModel(const CalendarDate& today, std::size_t historyFrames, TrendLogOutput& log);

    ScopeViewModel& View() { return view_; }
    const ScopeViewModel& View() const { return view_; }
    const FrameHistory& History() const { return history_.History(); }
    bool Browsing() const { return history_.Browsing(); }
    const TrendSeries& Trend() const { return trend_.Series(); }
    const SpectrumViewModel& SpectrumView() const { return spectrum_; }
    const StatisticsViewModel& StatisticsView() const { return statistics_; }
    bool RunsHere(bool running) const { return running && runStartedHere_; }
    // The history strip as it stands.
    HistoryStrip Strip(bool running) const { return history_.Strip(RunsHere(running)); }
    // "&Capture" cannot be pressed: a capture waits for its picture, or a transfer has the
    // window's pages off (the link hands the controls back on a time-out in both cases).
    bool CaptureOff() const { return !capture_.captureEnabled || !pagesEnabled_; }

    // A frame for this window. While it runs, a frame after a reply with channel samples
    // (traceReplies moved on) brings new traces: it is kept and logged. Any frame loaded
    // ends the browsing of the history.
    ScopeWindowUpdate FrameArrived(const TScopeFrame& frame, bool running,
                                   std::uint32_t traceReplies, std::int64_t stampMs);

    // --- Run and setup ---
    // The RUN/STOP button: stops the run that goes on, whichever window started it, or
    // asks to start one.
    ScopeWindowUpdate PressRun(bool running);
    // The run this window asked for started: live again, the history keeps what it has
    // and grows on.
    ScopeWindowUpdate RunStarted();
    // The link ended the run: RUN again, and setup may be asked.
    ScopeWindowUpdate RunEnded();
    // The USB device went away: RUN, and disabled until a setup finishes.
    ScopeWindowUpdate DeviceGone();
    ScopeWindowUpdate SetupStarted() const;
    ScopeWindowUpdate SetupFinished() const;

    // --- History ---
    // "," (-1) and "." (+1) on the picture, and the slider, while this window does not run.
    ScopeWindowUpdate StepHistory(int direction, bool running);
    ScopeWindowUpdate ShowHistoryAge(std::size_t age, bool running);
    ScopeWindowUpdate ExportHistory(bool running);
    ScopeWindowUpdate ExportDone(bool running);

    // --- Pages ---
    // Showing the "ImageView" page stops the run, as a click on RUN/STOP would.
    ScopeWindowUpdate PageShown(ScopePage page, bool running);

    // --- Spectrum page (computed only while it is shown) ---
    ScopeWindowUpdate SelectSpectrumSource(SpectrumSource source);
    ScopeWindowUpdate SelectSpectrumWindow(SpectrumWindow window);
    ScopeWindowUpdate SelectSpectrumUnit(SpectrumUnit unit);
    ScopeWindowUpdate SelectSpectrumAveraging(SpectrumAveragingSettings averaging);
    ScopeWindowUpdate ResetSpectrumAveraging();
    ScopeWindowUpdate PressSpectrumMouse(MouseButton button, int x, int y);
    ScopeWindowUpdate MoveSpectrumMouse(int x, int y);
    ScopeWindowUpdate ReleaseSpectrumMouse();

    // --- Measurement statistics ---
    ScopeWindowUpdate ShowStatistics(bool on, bool running);
    // The user's "Reset".
    ScopeWindowUpdate ResetStatistics();

    // --- Trend log ---
    ScopeWindowUpdate StartTrendLog(const std::filesystem::path& path, std::int64_t stampMs);
    ScopeWindowUpdate StopTrendLog();
    void FlushDue(std::int64_t stampMs) { trend_.FlushDue(stampMs); }

    // --- Picture capture ---
    ScopeWindowUpdate CaptureStarted();
    // The USB transfer ended; received: a picture file arrived and is to be read.
    ScopeWindowUpdate CaptureDone(bool received);
    // The picture file was read (or not) after a capture of this window or a serial reply.
    ScopeWindowUpdate PictureRead(bool shown);
    // A serial capture timed out: "&Capture" is offered again.
    ScopeWindowUpdate EnableCapture();
    // The pages are off during a transfer and on again after it.
    void SetPagesEnabled(bool on) { pagesEnabled_ = on; }

  private:
    ScopeWindowUpdate WithStrip(ScopeWindowUpdate update, bool running) const;
    ScopeWindowUpdate ShowEntry(const HistoryEntry* entry, bool running);
    ScopeWindowUpdate Stopped(ScopeWindowUpdate update);
    static ScopeWindowUpdate WithSpectrum(SpectrumUpdate spectrum);

    ScopeViewModel view_;
    HistoryBrowser history_;
    TrendRecorder trend_;
    SpectrumViewModel spectrum_;
    StatisticsViewModel statistics_;
    ScopePage page_ = ScopePage::Scope;
    bool runStartedHere_ = false;
    std::uint32_t lastTraceReplies_ = 0;
    CaptureButtons capture_;
    bool pagesEnabled_ = true;
    // A USB transfer's picture is being read: a failure offers "&Capture" again.
    bool readingCapture_ = false;
};

}  // namespace wavetrak
