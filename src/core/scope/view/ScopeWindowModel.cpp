#include "scope/view/ScopeWindowModel.h"

#include <utility>

namespace wavetrak {

namespace {

const ButtonCaption RunCaption{"RUN", false};
const ButtonCaption StopCaption{"STOP", true};

}  // namespace

ScopeWindowModel::ScopeWindowModel(const CalendarDate& today, std::size_t historyFrames,
                                   TrendLogOutput& log)
    : view_(today), history_(historyFrames), trend_(log) {}

ScopeWindowUpdate ScopeWindowModel::FrameArrived(const TScopeFrame& frame, bool running,
                                                 std::uint32_t traceReplies, std::int64_t stampMs) {
    const bool newTraces = running && traceReplies != lastTraceReplies_;
    lastTraceReplies_ = traceReplies;
    const bool wasBrowsing = history_.EndBrowsing();
    ScopeWindowUpdate update;
    update.view = view_.LoadFrame(frame);
    update.spectrum = spectrum_.FrameLoaded(view_.Frame(), running, newTraces);
    if (!newTraces && !wasBrowsing) return update;
    if (newTraces) {
        history_.Keep(view_.Frame(), stampMs);
        update.statistics =
            statistics_.FrameMeasured(ReadingsOf(view_.Parameters(), view_.MoreParameters()),
                                      ScalesOf(view_.Frame(), view_.Display()));
        update.trend = trend_.Append(stampMs, view_.Parameters(), view_.MoreParameters(),
                                     page_ == ScopePage::Trend);
    }
    return WithStrip(std::move(update), running);
}

ScopeWindowUpdate ScopeWindowModel::PressRun(bool running) {
    ScopeWindowUpdate update;
    if (!running) {
        update.run = RunRequest::Start;
        return update;
    }
    runStartedHere_ = false;
    update.run = RunRequest::Stop;
    update.realTimeControlsEnabled = true;
    update.runCaption = RunCaption;
    update.setupEnabled = true;
    return Stopped(WithStrip(std::move(update), false));
}

ScopeWindowUpdate ScopeWindowModel::RunStarted() {
    runStartedHere_ = true;
    ScopeWindowUpdate update;
    update.runStartedHere = true;
    update.realTimeControlsEnabled = false;
    update.runCaption = StopCaption;
    update.setupEnabled = false;
    update.statistics = statistics_.RunStarted();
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

ScopeWindowUpdate ScopeWindowModel::Stopped(ScopeWindowUpdate update) {
    update.statistics = statistics_.Stopped(history_.History(), view_.Display().Cursors);
    return update;
}

ScopeWindowUpdate ScopeWindowModel::DeviceGone() {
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
    if (RunsHere(running)) return {};
    return ShowEntry(history_.Step(direction, view_.Frame()), running);
}

ScopeWindowUpdate ScopeWindowModel::ShowHistoryAge(std::size_t age, bool running) {
    if (RunsHere(running)) return {};
    return ShowEntry(history_.ShowAge(age), running);
}

ScopeWindowUpdate ScopeWindowModel::ShowEntry(const HistoryEntry* entry, bool running) {
    if (entry == nullptr) return {};
    ScopeWindowUpdate update;
    update.view = view_.LoadFrame(entry->frame);
    update.spectrum = spectrum_.FrameLoaded(view_.Frame(), false, false);
    return WithStrip(std::move(update), running);
}

ScopeWindowUpdate ScopeWindowModel::ExportHistory(bool running) {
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
    page_ = page;
    if (page != ScopePage::Spectrum) spectrum_.Hide();
    if (page == ScopePage::ImageView && running) return PressRun(true);
    ScopeWindowUpdate update;
    update.enableScopeControls = page == ScopePage::Scope;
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
    update.trend = trend_.Start(path, stampMs);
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
    const bool afterCapture = std::exchange(readingCapture_, false);
    if (afterCapture) update.hostControlsEnabled = true;
    if (shown) {
        capture_ = {true, true};
        update.capture = capture_;
    } else if (afterCapture) {
        capture_.captureEnabled = true;
        update.capture = capture_;
    }
    return update;
}

ScopeWindowUpdate ScopeWindowModel::EnableCapture() {
    capture_.captureEnabled = true;
    ScopeWindowUpdate update;
    update.capture = capture_;
    return update;
}

ScopeWindowUpdate ScopeWindowModel::WithStrip(ScopeWindowUpdate update, bool running) const {
    update.strip = history_.Strip(RunsHere(running));
    return update;
}

}  // namespace wavetrak
