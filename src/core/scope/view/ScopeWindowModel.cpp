/*
 * Turns each event of a scope window into one ScopeWindowUpdate, handing the work to the view,
 * history, trend, spectrum and statistics members and gathering their answers. A frame goes to the
 * view first, and with new traces on to the history, statistics, mask test, trend log and
 * persistence map, in an order the later steps depend on. The run flag, the history and the
 * browsing state are shared by nearly all handlers, so the strip is computed last, by WithStrip,
 * from what they left. Pressing RUN only asks for a run; RunStarted must follow before the window
 * counts as running.
 */
#include "scope/view/ScopeWindowModel.h"

#include <algorithm>
#include <utility>

#include "scope/reference/ReferenceScaling.h"
#include "scope/reference/ReferenceTrace.h"
#include "scope/view/AnalysisTexts.h"

namespace wavetrak {

namespace {

const ButtonCaption RunCaption{"RUN", false};
const ButtonCaption StopCaption{"STOP", true};

}  // namespace

ScopeWindowModel::ScopeWindowModel(const CalendarDate& today, std::size_t historyFrames,
                                   TrendLogOutput& log)
    : view_(today), history_(historyFrames), trend_(log) {}

// Works in three depths. A frame without new traces only refreshes the view and the spectrum; if
// it ended browsing, the strip is renewed as well; with new traces it is also kept, measured,
// tested, logged and added to the map.
ScopeWindowUpdate ScopeWindowModel::FrameArrived(const TScopeFrame& frame, bool running,
                                                 std::uint32_t traceReplies, std::int64_t stampMs) {
    // The counter is compared for inequality, so its wrap from the highest value to 0 still counts
    // as new. It is stored below even while stopped, so replies seen then do not make the first
    // frame of a later run look new.
    const bool newTraces = running && traceReplies != lastTraceReplies_;
    lastTraceReplies_ = traceReplies;
    const bool wasBrowsing = history_.EndBrowsing();
    ScopeWindowUpdate update;
    update.view = view_.LoadFrame(frame);
    update.spectrum = spectrum_.FrameLoaded(view_.Frame(), running, newTraces);
    if (!newTraces && !wasBrowsing) return update;
    if (!newTraces) return WithStrip(std::move(update), running);
    update.tracedFrame = true;
    // Keeping comes before AddToPersistence and before a stop by the mask test: the map finds its
    // leaving frame by counting back from this one, and the statistics taken at a stop read the
    // history.
    history_.Keep(view_.Frame(), stampMs);
    update.statistics =
        statistics_.FrameMeasured(ReadingsOf(view_.Parameters(), view_.MoreParameters()),
                                  ScalesOf(view_.Frame(), view_.Display()));
    // Stays empty while the mask test is off. While it is on, the mask field is filled for a frame
    // that could not be tested too, from the empty result.
    TrendExtraFields extras;
    MaskDecision decision = MaskDecision::KeepRunning;
    if (maskOn_) {
        const std::optional<MaskResult> result = TestNewestFrame();
        extras[TrendMaskColumn] = MaskTrendField(result);
        if (result) {
            // A frame with nothing to test against reaches neither the tally nor firstFailed_, so
            // it cannot stop the run.
            decision = maskTally_.Count(*result);
            // Only the first failure is held, until the counts are reset, so the mask line goes on
            // naming where the trouble began.
            if (!result->passed && !firstFailed_) firstFailed_ = result;
        }
    }
    // The reference's note follows the live scales.
    if (maskOn_ || view_.Reference()) update.analysis = Analysis();
    update.trend = trend_.Append(stampMs, view_.Parameters(), view_.MoreParameters(),
                                 page_ == ScopePage::Trend, extras);
    if (persistenceOn_) {
        AddToPersistence();
        // The map changed under a frame that may draw as the last one did.
        if (update.view->redraw == RedrawNothing) {
            // RefreshScope gives a new update that replaces the one from LoadFrame, so the changes
            // already found are saved and merged back. Without this the window would miss them.
            const ScopeChange changes = update.view->changes;
            update.view = view_.RefreshScope();
            update.view->changes = update.view->changes | changes;
        }
    }
    if (decision == MaskDecision::Stop) {
        // As the RUN/STOP button would.
        ScopeWindowUpdate stopped = PressRun(running);
        stopped.view = std::move(update.view);
        stopped.trend = std::move(update.trend);
        stopped.analysis = std::move(update.analysis);
        if (!stopped.spectrum.redraw && !stopped.spectrum.readouts) {
            stopped.spectrum = std::move(update.spectrum);
        }
        // Either source is enough: the frame's measurement may have changed the table, or the stop
        // may have.
        stopped.statistics = stopped.statistics || update.statistics;
        stopped.tracedFrame = true;
        return stopped;
    }
    return WithStrip(std::move(update), running);
}

// A reference wins over the limits carried by the frame. The reference mask is made anew for each
// frame, since it depends on the frame as well as on the tolerance.
std::optional<MaskResult> ScopeWindowModel::TestNewestFrame() const {
    const TScopeFrame& frame = view_.Frame();
    if (const std::optional<TScopeFrame>& reference = view_.Reference()) {
        return TestMask(frame, ReferenceMask(*reference, frame, maskTolerance_));
    }
    if (!HasInstrumentLimits(frame)) return std::nullopt;
    // Each call gives the limits of one channel, so the two are gathered into one band and tested
    // together. A channel without limits keeps its default entry.
    MaskBand band;
    for (const int channel : {1, 2}) {
        const auto index = static_cast<std::size_t>(channel - 1);
        if (std::optional<MaskBand> limits = InstrumentLimitMask(frame, channel)) {
            band.channels[index] = limits->channels[index];
        }
    }
    return TestMask(frame, band);
}

// The frames the map holds: the frame that leaves must still be in the history to be taken
// out, so a history too small for the choice holds one frame fewer than it keeps.
std::size_t ScopeWindowModel::PersistenceWindow() const {
    // 0 stands for no limit: AddToPersistence then takes nothing out.
    if (persistenceFrames_ == 0) return 0;
    const std::size_t capacity = history_.History().Capacity();
    // With 100 frames chosen, a capacity of 101 or more gives 100, while a capacity of 50 gives
    // 49. Raising the capacity to at least 2 keeps the result at 1 or more, because 0 would mean
    // no limit.
    return capacity > persistenceFrames_ ? persistenceFrames_
                                         : std::max<std::size_t>(capacity, 2) - 1;
}

// Expects the newest frame to be in the history already. Adding one and removing one keeps the map
// current without going through the whole window for each frame.
void ScopeWindowModel::AddToPersistence() {
    persistence_.Add(view_.Frame());
    ++persistenceHeld_;
    const std::size_t window = PersistenceWindow();
    // persistenceHeld_ counts what is in the map, not in the history. After a clear with a window
    // of 3, three frames are added without a removal, and the fourth pushes out the first of them.
    if (window == 0 || persistenceHeld_ <= window) return;
    const FrameHistory& history = history_.History();
    // The frame that leaves the window of the last N, now N frames before the newest.
    const HistoryEntry* leaving =
        history.Size() > window ? history.At(history.Size() - 1 - window) : nullptr;
    if (leaving == nullptr) {
        // The history holds fewer frames than the window: it has dropped the one that
        // leaves, so the map is built again from what it holds.
        RebuildPersistence();
        return;
    }
    // The frame removed must be one that was added, which holds because the map contains the
    // newest frames of the history without a gap.
    persistence_.Remove(leaving->frame, window);
    --persistenceHeld_;
}

// The count is read back from the map, since the history may hold fewer frames than the window
// asks for.
void ScopeWindowModel::RebuildPersistence() {
    persistence_.Clear();
    AddHistory(persistence_, history_.History(), PersistenceWindow());
    persistenceHeld_ = persistence_.Frames();
}

// Analysis is read after the caller has changed the view, as the view call is evaluated to make
// the argument. The readout therefore shows the new reference or gate state.
ScopeWindowUpdate ScopeWindowModel::Redrawn(ScopeViewUpdate view) const {
    ScopeWindowUpdate update;
    update.view = std::move(view);
    update.analysis = Analysis();
    return update;
}

ScopeWindowUpdate ScopeWindowModel::SetReference(const TScopeFrame& reference) {
    // Measured once here and stored, so that Analysis, which runs again with new frames, need not
    // measure the reference each time.
    referenceMeasured_ = MeasureReference(reference);
    return Redrawn(view_.SetReference(reference));
}

ScopeWindowUpdate ScopeWindowModel::ClearReference() {
    // The stored measurements stay behind, but Analysis reads them only while the view has a
    // reference.
    return Redrawn(view_.ClearReference());
}

ScopeWindowUpdate ScopeWindowModel::SetPersistence(bool on) {
    persistenceOn_ = on;
    if (on) {
        RebuildPersistence();
    } else {
        persistence_.Clear();
        persistenceHeld_ = 0;
    }
    // The view gets the address of the model's own map, so later additions reach it without
    // another call. It is filled before it is handed over, and the view is given null when
    // persistence goes off.
    view_.SetPersistence(on ? &persistence_ : nullptr);
    return Redrawn(view_.RefreshScope());
}

ScopeWindowUpdate ScopeWindowModel::SetPersistenceFrames(std::size_t frames) {
    persistenceFrames_ = frames;
    // While persistence is off only the number is stored; switching on builds the map with it.
    if (persistenceOn_) RebuildPersistence();
    return Redrawn(view_.RefreshScope());
}

ScopeWindowUpdate ScopeWindowModel::ClearPersistence() {
    persistence_.Clear();
    // The count must go to 0 along with the map, or the next frame would try to take out one that
    // is no longer there. The history is left alone, so the map fills again from new frames only.
    persistenceHeld_ = 0;
    return Redrawn(view_.RefreshScope());
}

ScopeWindowUpdate ScopeWindowModel::SetGate(bool on) {
    return Redrawn(view_.SetGate(on));
}

ScopeWindowUpdate ScopeWindowModel::SetMaskSettings(MaskTolerance tolerance, bool stopOnFailure) {
    maskTolerance_ = tolerance;
    maskTally_.SetStopOnFailure(stopOnFailure);
    // Results under the old tolerance cannot be added to those under the new one, so the tally and
    // the first failure start again together.
    maskTally_.Reset();
    firstFailed_.reset();
    ScopeWindowUpdate update;
    update.analysis = Analysis();
    return update;
}

ScopeWindowUpdate ScopeWindowModel::SetMaskTest(bool on) {
    maskOn_ = on;
    // Counts are reset on switching on, not off. They are hidden while the test is off, because
    // Analysis then leaves the mask line empty.
    if (on) {
        maskTally_.Reset();
        firstFailed_.reset();
    }
    ScopeWindowUpdate update;
    update.analysis = Analysis();
    return update;
}

AnalysisReadout ScopeWindowModel::Analysis() const {
    AnalysisReadout readout;
    const std::optional<TScopeFrame>& reference = view_.Reference();
    readout.reference = reference.has_value();
    readout.persistence = persistenceOn_;
    readout.persistenceFrames = persistenceFrames_;
    readout.gate = view_.Gated();
    readout.mask = maskOn_;
    if (reference) {
        // The scale note compares the reference with the frame now in the view, so it can change
        // although the reference does not.
        readout.referenceLine =
            ReferenceLine(referenceMeasured_, ReferenceScaleNote(*reference, view_.Frame()));
        readout.referenceDetails = ReferenceDetails(referenceMeasured_);
    }
    if (maskOn_)
        readout.maskLine = MaskLine(maskTally_.Passed(), maskTally_.Failed(), firstFailed_);
    return readout;
}

ScopeWindowUpdate ScopeWindowModel::PressRun(bool running) {
    ScopeWindowUpdate update;
    // Starting changes no state here, because the host may fail to start the run; the caption and
    // flag wait for RunStarted.
    if (!running) {
        update.run = RunRequest::Start;
        return update;
    }
    runStartedHere_ = false;
    update.run = RunRequest::Stop;
    update.realTimeControlsEnabled = true;
    update.runCaption = RunCaption;
    update.setupEnabled = true;
    // The strip is asked for with running false, although the caller's run is still on, since this
    // call is what ends it.
    return Stopped(WithStrip(std::move(update), false));
}

ScopeWindowUpdate ScopeWindowModel::RunStarted() {
    // Set before WithStrip below, which needs the flag to see this window as running.
    runStartedHere_ = true;
    ScopeWindowUpdate update;
    update.runStartedHere = true;
    update.realTimeControlsEnabled = false;
    update.runCaption = StopCaption;
    update.setupEnabled = false;
    update.statistics = statistics_.RunStarted();
    // Null means there is no entry to return to and the picture stays. Otherwise the newest frame
    // replaces the browsed one, and the spectrum takes it alone, not as a new member of the
    // average.
    if (const HistoryEntry* newest = history_.ReturnToLive()) {
        update.view = view_.LoadFrame(newest->frame);
        update.spectrum = spectrum_.FrameLoaded(view_.Frame(), false, false);
    }
    return WithStrip(std::move(update), true);
}

ScopeWindowUpdate ScopeWindowModel::RunEnded() {
    runStartedHere_ = false;
    ScopeWindowUpdate update;
    update.runCaption = RunCaption;
    update.setupEnabled = true;
    return Stopped(WithStrip(std::move(update), false));
}

// Both ways of ending a run, the button and the link, come through here so that the statistics are
// taken from the kept frames with the present cursors.
ScopeWindowUpdate ScopeWindowModel::Stopped(ScopeWindowUpdate update) {
    update.statistics = statistics_.Stopped(history_.History(), view_.Display().Cursors);
    return update;
}

ScopeWindowUpdate ScopeWindowModel::DeviceGone() {
    // An ended run plus a disabled button; SetupFinished is what enables RUN again.
    ScopeWindowUpdate update = RunEnded();
    update.runEnabled = false;
    return update;
}

ScopeWindowUpdate ScopeWindowModel::SetupStarted() const {
    ScopeWindowUpdate update;
    update.setupCaption = ButtonCaption{"LOADING  ...", true};
    return update;
}

ScopeWindowUpdate ScopeWindowModel::SetupFinished() const {
    ScopeWindowUpdate update;
    update.setupCaption = ButtonCaption{"Setup Para.", false};
    update.runEnabled = true;
    return update;
}

ScopeWindowUpdate ScopeWindowModel::StepHistory(int direction, bool running) {
    // Only a run started by this window blocks browsing. A run of another window leaves this
    // history free to step through.
    if (RunsHere(running)) return {};
    return ShowEntry(history_.Step(direction, view_.Frame()), running);
}

ScopeWindowUpdate ScopeWindowModel::ShowHistoryAge(std::size_t age, bool running) {
    if (RunsHere(running)) return {};
    return ShowEntry(history_.ShowAge(age), running);
}

ScopeWindowUpdate ScopeWindowModel::ShowEntry(const HistoryEntry* entry, bool running) {
    // No entry gives an empty update, so the window keeps its picture and strip.
    if (entry == nullptr) return {};
    ScopeWindowUpdate update;
    update.view = view_.LoadFrame(entry->frame);
    update.spectrum = spectrum_.FrameLoaded(view_.Frame(), false, false);
    return WithStrip(std::move(update), running);
}

ScopeWindowUpdate ScopeWindowModel::ExportHistory(bool running) {
    // A refused start gives an empty update, and the host is not asked to write anything. After an
    // accepted one, ExportDone must be called to end the export.
    if (!history_.StartExport()) return {};
    ScopeWindowUpdate update;
    update.exportHistory = true;
    return WithStrip(std::move(update), running);
}

ScopeWindowUpdate ScopeWindowModel::ExportDone(bool running) {
    history_.EndExport();
    return WithStrip({}, running);
}

ScopeWindowUpdate ScopeWindowModel::PageShown(ScopePage page, bool running) {
    // Kept for the trend log too: FrameArrived tells it whether its page is the one shown.
    page_ = page;
    if (page != ScopePage::Spectrum) spectrum_.Hide();
    // The stop's update is returned alone, which leaves the scope controls and the spectrum
    // untouched.
    if (page == ScopePage::ImageView && running) return PressRun(true);
    ScopeWindowUpdate update;
    update.enableScopeControls = page == ScopePage::Scope;
    // Show begins a new average, so it is skipped when the page is already shown.
    if (page == ScopePage::Spectrum && !spectrum_.Shown()) {
        update.spectrum = spectrum_.Show(view_.Frame());
    }
    return update;
}

ScopeWindowUpdate ScopeWindowModel::WithSpectrum(SpectrumUpdate spectrum) {
    ScopeWindowUpdate update;
    update.spectrum = spectrum;
    return update;
}

ScopeWindowUpdate ScopeWindowModel::SelectSpectrumSource(SpectrumSource source) {
    return WithSpectrum(spectrum_.SelectSource(source, view_.Frame()));
}

ScopeWindowUpdate ScopeWindowModel::SelectSpectrumWindow(SpectrumWindow window) {
    return WithSpectrum(spectrum_.SelectWindow(window, view_.Frame()));
}

ScopeWindowUpdate ScopeWindowModel::SelectSpectrumUnit(SpectrumUnit unit) {
    return WithSpectrum(spectrum_.SelectUnit(unit));
}

ScopeWindowUpdate ScopeWindowModel::SelectSpectrumAveraging(SpectrumAveragingSettings averaging) {
    return WithSpectrum(spectrum_.SelectAveraging(averaging, view_.Frame()));
}

ScopeWindowUpdate ScopeWindowModel::ResetSpectrumAveraging() {
    return WithSpectrum(spectrum_.ResetAveraging(view_.Frame()));
}

ScopeWindowUpdate ScopeWindowModel::PressSpectrumMouse(MouseButton button, int x, int y) {
    return WithSpectrum(spectrum_.PressMouse(button, x, y));
}

ScopeWindowUpdate ScopeWindowModel::MoveSpectrumMouse(int x, int y) {
    return WithSpectrum(spectrum_.MoveMouse(x, y));
}

ScopeWindowUpdate ScopeWindowModel::ReleaseSpectrumMouse() {
    return WithSpectrum(spectrum_.ReleaseMouse());
}

ScopeWindowUpdate ScopeWindowModel::ShowStatistics(bool on, bool running) {
    ScopeWindowUpdate update;
    const bool wasShown = statistics_.Shown();
    statistics_.Show(on, RunsHere(running), history_.History(), view_.Display().Cursors);
    // Only a real switch is reported; asking for the state already set returns false.
    update.statistics = wasShown != statistics_.Shown();
    return update;
}

ScopeWindowUpdate ScopeWindowModel::ResetStatistics() {
    ScopeWindowUpdate update;
    update.statistics = statistics_.Reset();
    return update;
}

ScopeWindowUpdate ScopeWindowModel::StartTrendLog(const std::filesystem::path& path,
                                                  std::int64_t stampMs) {
    ScopeWindowUpdate update;
    // The mask test's state is passed at the start, when the log's columns are settled.
    update.trend = trend_.Start(path, stampMs, maskOn_);
    return update;
}

ScopeWindowUpdate ScopeWindowModel::StopTrendLog() {
    ScopeWindowUpdate update;
    update.trend = trend_.Stop();
    return update;
}

ScopeWindowUpdate ScopeWindowModel::CaptureStarted() {
    capture_ = {false, false};
    ScopeWindowUpdate update;
    update.hostControlsEnabled = false;
    update.capture = capture_;
    return update;
}

ScopeWindowUpdate ScopeWindowModel::CaptureDone(bool received) {
    // Remembered for PictureRead. With a file received, the host controls and the capture button
    // stay off until the picture has been read; without one they are handed back here.
    readingCapture_ = received;
    if (received) {
        ScopeWindowUpdate update;
        update.loadPicture = true;
        return update;
    }
    ScopeWindowUpdate update = EnableCapture();
    update.hostControlsEnabled = true;
    return update;
}

ScopeWindowUpdate ScopeWindowModel::PictureRead(bool shown) {
    ScopeWindowUpdate update;
    // The flag is read and cleared in one step, so a later picture that came from a serial reply
    // is not taken for the end of this transfer.
    const bool afterCapture = std::exchange(readingCapture_, false);
    if (afterCapture) update.hostControlsEnabled = true;
    if (shown) {
        capture_ = {true, true};
        // A shown picture enables both capturing and saving. A failed read after a transfer
        // enables capturing only, and a failed read without one changes no button.
        update.capture = capture_;
    } else if (afterCapture) {
        capture_.captureEnabled = true;
        update.capture = capture_;
    }
    return update;
}

ScopeWindowUpdate ScopeWindowModel::EnableCapture() {
    // saveEnabled is left as it is: false since CaptureStarted, unless a picture has been shown
    // since.
    capture_.captureEnabled = true;
    ScopeWindowUpdate update;
    update.capture = capture_;
    return update;
}

// Reads the history and the run flag at the moment of the call, so it must come after the changes
// an event makes to them.
ScopeWindowUpdate ScopeWindowModel::WithStrip(ScopeWindowUpdate update, bool running) const {
    update.strip = history_.Strip(RunsHere(running));
    return update;
}

}  // namespace wavetrak
