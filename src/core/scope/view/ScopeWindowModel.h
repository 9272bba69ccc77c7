#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "base/ScopeFrame.h"
#include "scope/history/HistoryBrowser.h"
#include "scope/mask/MaskBand.h"
#include "scope/mask/MaskTally.h"
#include "scope/mask/MaskTest.h"
#include "scope/persistence/PersistenceMap.h"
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

    // --- Reference, persistence, gate, mask test ---
    // "Set as Reference" takes the frame shown; "Load Reference..." a frame read from a file.
    ScopeWindowUpdate SetReference(const TScopeFrame& reference);
    ScopeWindowUpdate ClearReference();
    // Persistence of the last frames of the history (0: all of them, until cleared), built
    // from the history at once, so it can be switched on after a run. A history that keeps
    // no more frames than chosen gives one frame fewer than it keeps.
    ScopeWindowUpdate SetPersistence(bool on);
    ScopeWindowUpdate SetPersistenceFrames(std::size_t frames);
    ScopeWindowUpdate ClearPersistence();
    ScopeWindowUpdate SetGate(bool on);
    // The mask's tolerances and whether a failure stops the run; the counts start again.
    ScopeWindowUpdate SetMaskSettings(MaskTolerance tolerance, bool stopOnFailure);
    // While on, each frame with new traces is tested against the reference's band (or,
    // without a reference, the instrument's pass/fail limits the frame carries); a frame
    // with neither is not tested. A trend log started while it is on has its column.
    ScopeWindowUpdate SetMaskTest(bool on);
    AnalysisReadout Analysis() const;
    const PersistenceMap& Persistence() const { return persistence_; }
    MaskTolerance MaskTolerances() const { return maskTolerance_; }
    const MaskTally& MaskCounts() const { return maskTally_; }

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
    // The view redrawn with the analysis shown anew.
    ScopeWindowUpdate Redrawn(ScopeViewUpdate view) const;
    std::size_t PersistenceWindow() const;
    void RebuildPersistence();
    void AddToPersistence();
    // The newest frame against its mask; none when there is nothing to test it against.
    std::optional<MaskResult> TestNewestFrame() const;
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
    PersistenceMap persistence_;
    bool persistenceOn_ = false;
    std::size_t persistenceFrames_ = 100;
    // Frames of the history in the map, the newest ones.
    std::size_t persistenceHeld_ = 0;
    ParameterLabels referenceMeasured_;
    bool maskOn_ = false;
    MaskTolerance maskTolerance_{0.2, 0.0};
    MaskTally maskTally_;
    std::optional<MaskResult> firstFailed_;
};

}  // namespace wavetrak
