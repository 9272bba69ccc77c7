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
    if (!newTraces && !wasBrowsing) return update;
    if (newTraces) {
        update.tracedFrame = true;
        history_.Keep(view_.Frame(), stampMs);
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
    return WithStrip(std::move(update), false);
}

ScopeWindowUpdate ScopeWindowModel::RunStarted() {
    runStartedHere_ = true;
    ScopeWindowUpdate update;
    update.runStartedHere = true;
    update.realTimeControlsEnabled = false;
    update.runCaption = StopCaption;
    update.setupEnabled = false;
    if (const HistoryEntry* newest = history_.ReturnToLive()) {
        update.view = view_.LoadFrame(newest->frame);
    }
    return WithStrip(std::move(update), true);
}

ScopeWindowUpdate ScopeWindowModel::RunEnded() {
    runStartedHere_ = false;
    ScopeWindowUpdate update;
    update.runCaption = RunCaption;
    update.setupEnabled = true;
    return WithStrip(std::move(update), false);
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
    if (page == ScopePage::ImageView && running) return PressRun(true);
    ScopeWindowUpdate update;
    update.enableScopeControls = page == ScopePage::Scope;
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
