#include "scope/view/ScopeWindowModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scope/ModelDate.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

// A log file in memory that can be told to refuse its start or its next line.
class RecordedLog final : public TrendLogOutput {
  public:
    std::string Start(const std::filesystem::path& path, std::string_view header) override {
        open_ = false;
        if (!startError.empty()) return startError;
        open_ = true;
        path_ = path;
        lines.assign(1, std::string(header));
        return {};
    }
    std::string Append(std::string_view line) override {
        if (!appendError.empty()) {
            open_ = false;
            return appendError;
        }
        lines.emplace_back(line);
        return {};
    }
    void Flush() override { ++flushes; }
    void Stop() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    const std::filesystem::path& Path() const override { return path_; }
    std::uint64_t Lines() const override { return lines.empty() ? 0 : lines.size() - 1; }

    std::string startError;
    std::string appendError;
    std::vector<std::string> lines;  // the header first
    int flushes = 0;

  private:
    bool open_ = false;
    std::filesystem::path path_;
};

// A frame told apart by a sample.
TScopeFrame Numbered(int n) {
    TScopeFrame frame = ZeroFrame();
    frame.Ch1Data[0] = static_cast<std::uint16_t>(n);
    return frame;
}

int Shown(const ScopeWindowModel& window) {
    return window.View().Frame().Ch1Data[0];
}

// A window over a log in memory, with the link's count of replies with samples.
struct Scope {
    // Runs from this window's button and receives frames 1..count, each after a reply with
    // samples, at 1000 ms apart; then stops when asked.
    void RunFrames(int count, bool stop = true) {
        window.PressRun(false);
        window.RunStarted();
        for (int n = 1; n <= count; ++n) Arrive(n, true, true);
        if (stop) window.PressRun(true);
    }
    ScopeWindowUpdate Arrive(int n, bool running, bool newTraces) {
        if (newTraces) ++replies;
        return window.FrameArrived(Numbered(n), running, replies, 1000 * n);
    }

    RecordedLog log;
    ScopeWindowModel window{SomeDay, 10, log};
    std::uint32_t replies = 0;
};

class ScopeWindowModelTest : public testing::Test, protected Scope {};

TEST_F(ScopeWindowModelTest, RunButtonStartsOnlyThroughTheHostAndStopsAnyRun) {
    const ScopeWindowUpdate asked = window.PressRun(false);
    EXPECT_EQ(asked.run, RunRequest::Start);
    EXPECT_FALSE(asked.runCaption);
    EXPECT_FALSE(window.RunsHere(true)) << "not before the run started";

    const ScopeWindowUpdate started = window.RunStarted();
    EXPECT_TRUE(started.runStartedHere);
    EXPECT_EQ(started.realTimeControlsEnabled, false);
    ASSERT_TRUE(started.runCaption);
    EXPECT_EQ(started.runCaption->text, "STOP");
    EXPECT_TRUE(started.runCaption->alert);
    EXPECT_EQ(started.setupEnabled, false);
    EXPECT_TRUE(window.RunsHere(true));
    EXPECT_FALSE(window.RunsHere(false)) << "another window stopped the run";

    const ScopeWindowUpdate stopped = window.PressRun(true);
    EXPECT_EQ(stopped.run, RunRequest::Stop);
    EXPECT_EQ(stopped.realTimeControlsEnabled, true);
    EXPECT_EQ(stopped.runCaption->text, "RUN");
    EXPECT_FALSE(stopped.runCaption->alert);
    EXPECT_EQ(stopped.setupEnabled, true);
    EXPECT_FALSE(window.RunsHere(true));
}

TEST_F(ScopeWindowModelTest, TheLinkEndingTheRunOrTheDeviceGoingResetTheButton) {
    RunFrames(0, false);
    const ScopeWindowUpdate ended = window.RunEnded();
    EXPECT_EQ(ended.runCaption->text, "RUN");
    EXPECT_FALSE(ended.runEnabled);
    EXPECT_EQ(ended.setupEnabled, true);
    EXPECT_FALSE(window.RunsHere(true));
    EXPECT_EQ(window.DeviceGone().runEnabled, false);
    EXPECT_EQ(window.SetupStarted().setupCaption->text, "LOADING  ...");
    const ScopeWindowUpdate finished = window.SetupFinished();
    EXPECT_EQ(finished.setupCaption->text, "Setup Para.");
    EXPECT_FALSE(finished.setupCaption->alert);
    EXPECT_EQ(finished.runEnabled, true);
}

// Only a frame after a new reply with samples, while running, is kept; the strip rests
// while this window runs and gets its range when the run ends.
TEST_F(ScopeWindowModelTest, FramesWithNewTracesAreKept) {
    window.PressRun(false);
    window.RunStarted();
    Arrive(1, true, true);
    Arrive(2, true, false);  // a settings reply: same trace count
    const ScopeWindowUpdate kept = Arrive(3, true, true);
    Arrive(4, false, true);  // not running
    ASSERT_EQ(window.History().Size(), 2u);
    EXPECT_EQ(window.History().At(1)->frame.Ch1Data[0], 3);
    EXPECT_EQ(window.History().At(1)->stampMs, 3000);
    ASSERT_TRUE(kept.view && kept.strip);
    EXPECT_EQ(kept.strip->text, "History: 2 frames");
    EXPECT_EQ(kept.strip->maximum, 1);
    EXPECT_EQ(kept.strip->value, 1);
    EXPECT_FALSE(kept.strip->sliderEnabled);
    EXPECT_TRUE(kept.strip->exportEnabled);
    EXPECT_FALSE(Arrive(5, true, false).strip) << "nothing kept, nothing browsed";

    const ScopeWindowUpdate stopped = window.PressRun(true);
    EXPECT_TRUE(stopped.strip->sliderEnabled);
    EXPECT_EQ(stopped.strip->maximum, 1);
    EXPECT_EQ(stopped.strip->value, 1);
}

TEST_F(ScopeWindowModelTest, StripTextsCountTheFrames) {
    EXPECT_EQ(window.Strip(false).text, "History: no frames");
    EXPECT_FALSE(window.Strip(false).exportEnabled);
    RunFrames(1);
    EXPECT_EQ(window.Strip(false).text, "History: 1 frame");
    EXPECT_FALSE(window.Strip(false).sliderEnabled) << "one frame has nothing to browse";
}

TEST(ScopeWindowModel, SteppingBrowsesFromTheFrameShown) {
    struct Case {
        const char* name;
        int loadedAfter;  // a frame loaded after the run, or 0
        std::vector<int> steps;
        std::vector<int> shown;  // after each step; -1 where nothing changed
    };
    const Case cases[] = {
        {"back from the newest", 0, {-1, -1, -1, -1}, {2, 1, -1, -1}},
        {"on from the newest does nothing", 0, {1}, {-1}},
        {"back and on again", 0, {-1, -1, 1, 1, 1}, {2, 1, 2, 3, -1}},
        {"any step from another frame shows the newest", 9, {1, -1}, {3, 2}},
    };
    for (const Case& c : cases) {
        Scope scope;
        scope.RunFrames(3);
        if (c.loadedAfter != 0) scope.Arrive(c.loadedAfter, false, false);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const ScopeWindowUpdate update = scope.window.StepHistory(c.steps[i], false);
            EXPECT_EQ(update.view.has_value(), c.shown[i] != -1) << c.name << " step " << i;
            if (c.shown[i] != -1) {
                EXPECT_EQ(Shown(scope.window), c.shown[i]) << c.name << " step " << i;
            }
        }
        const bool moved = c.shown.front() != -1;
        EXPECT_EQ(scope.window.Browsing(), moved) << c.name;
    }
}

TEST_F(ScopeWindowModelTest, BrowsingShowsTheFrameAndItsTimeAndEndsWithAnyFrame) {
    RunFrames(3);
    const ScopeWindowUpdate back = window.StepHistory(-1, false);
    ASSERT_TRUE(back.strip);
    EXPECT_EQ(back.strip->text, "Frame 2 of 3, " + LocalTimeStamp(2000));
    EXPECT_EQ(back.strip->value, 1);
    EXPECT_EQ(back.strip->maximum, 2);
    EXPECT_EQ(Shown(window), 2);
    window.ShowHistoryAge(0, false);
    EXPECT_EQ(Shown(window), 1);

    const ScopeWindowUpdate loaded = Arrive(7, false, false);
    EXPECT_FALSE(window.Browsing());
    ASSERT_TRUE(loaded.strip) << "the strip leaves the browsed frame";
    EXPECT_EQ(loaded.strip->text, "History: 3 frames");
}

TEST_F(ScopeWindowModelTest, AWindowThatRunsDoesNotBrowseAndRunningAgainShowsTheNewest) {
    RunFrames(3);
    window.StepHistory(-1, false);
    window.PressRun(false);
    const ScopeWindowUpdate started = window.RunStarted();
    ASSERT_TRUE(started.view);
    EXPECT_EQ(Shown(window), 3);
    EXPECT_FALSE(window.Browsing());
    EXPECT_FALSE(window.StepHistory(-1, true).view);
    EXPECT_FALSE(window.ShowHistoryAge(0, true).view);
    EXPECT_TRUE(window.StepHistory(-1, false).view) << "another window stopped the run";
}

TEST_F(ScopeWindowModelTest, OneExportAtATime) {
    EXPECT_FALSE(window.ExportHistory(false).exportHistory) << "nothing to export";
    RunFrames(2);
    const ScopeWindowUpdate first = window.ExportHistory(false);
    EXPECT_TRUE(first.exportHistory);
    EXPECT_FALSE(first.strip->exportEnabled);
    EXPECT_FALSE(window.ExportHistory(false).exportHistory);
    EXPECT_TRUE(window.ExportDone(false).strip->exportEnabled);
}

TEST_F(ScopeWindowModelTest, ShowingTheImageViewPageStopsTheRun) {
    struct Case {
        ScopePage page;
        bool running;
        RunRequest run;
        bool enableScopeControls;
    };
    const Case cases[] = {
        {ScopePage::ImageView, true, RunRequest::Stop, false},
        {ScopePage::ImageView, false, RunRequest::None, false},
        {ScopePage::Scope, true, RunRequest::None, true},
        {ScopePage::Notes, true, RunRequest::None, false},
        {ScopePage::Trend, true, RunRequest::None, false},
    };
    for (const Case& c : cases) {
        const ScopeWindowUpdate update = window.PageShown(c.page, c.running);
        EXPECT_EQ(update.run, c.run) << int(c.page) << c.running;
        EXPECT_EQ(update.enableScopeControls, c.enableScopeControls) << int(c.page);
    }
}

TEST_F(ScopeWindowModelTest, TheTrendLogWritesALinePerKeptFrame) {
    EXPECT_EQ(window.StopTrendLog().trend.state->text, "No trend log");
    const ScopeWindowUpdate started = window.StartTrendLog("/logs/run.csv", 500);
    ASSERT_TRUE(started.trend.state);
    EXPECT_EQ(started.trend.ticking, true);
    EXPECT_TRUE(started.trend.plotChanged);
    EXPECT_FALSE(started.trend.state->startEnabled);
    EXPECT_TRUE(started.trend.state->stopEnabled);
    EXPECT_EQ(started.trend.state->file, "/logs/run.csv");

    RunFrames(2, false);
    Arrive(3, true, false);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], TrendLogHeader());
    EXPECT_EQ(log.lines[2].substr(0, LocalTimeStamp(2000).size()), LocalTimeStamp(2000));
    EXPECT_EQ(window.Trend().Points().size(), 2u);
    EXPECT_FALSE(Arrive(4, true, true).trend.state) << "the Trend page is not shown";
    window.PageShown(ScopePage::Trend, true);
    const ScopeWindowUpdate shown = Arrive(5, true, true);
    ASSERT_TRUE(shown.trend.state);
    EXPECT_EQ(shown.trend.state->text, "Logging 4 lines to /logs/run.csv");
    EXPECT_TRUE(shown.trend.plotChanged);

    const ScopeWindowUpdate stopped = window.StopTrendLog();
    EXPECT_EQ(stopped.trend.ticking, false);
    EXPECT_EQ(stopped.trend.state->text, "Stopped: 4 lines in /logs/run.csv");
    EXPECT_TRUE(stopped.trend.state->startEnabled);
    Arrive(6, true, true);
    EXPECT_EQ(log.lines.size(), 5u);
}

TEST_F(ScopeWindowModelTest, TrendLogFailuresAreReportedAndTheRunGoesOn) {
    log.startError = "cannot open /ro/run.csv";
    const ScopeWindowUpdate refused = window.StartTrendLog("/ro/run.csv", 0);
    EXPECT_EQ(refused.trend.error, "The trend log cannot be written.\ncannot open /ro/run.csv");
    EXPECT_FALSE(refused.trend.ticking);
    EXPECT_EQ(refused.trend.state->text, "No trend log");

    log.startError.clear();
    window.StartTrendLog("/full/run.csv", 0);
    RunFrames(1, false);
    log.appendError = "disk full: /full/run.csv";
    const ScopeWindowUpdate failed = Arrive(2, true, true);
    EXPECT_EQ(failed.trend.error,
              "The trend log has stopped; the lines written before are kept.\n"
              "disk full: /full/run.csv");
    EXPECT_EQ(failed.trend.ticking, false);
    EXPECT_EQ(failed.trend.state->text, "Stopped: 1 lines in /full/run.csv");
    EXPECT_EQ(window.History().Size(), 2u);
    EXPECT_TRUE(window.RunsHere(true));
    EXPECT_TRUE(Arrive(3, true, true).trend.error.empty()) << "one message, then no log";
}

TEST_F(ScopeWindowModelTest, TheLogIsFlushedOnceASecondOnTheTicks) {
    window.FlushDue(5000);
    EXPECT_EQ(log.flushes, 0) << "no log open";
    window.StartTrendLog("/logs/run.csv", 10'000);
    struct Tick {
        std::int64_t stampMs;
        int flushes;
    };
    const Tick ticks[] = {
        {10'250, 0}, {10'999, 0}, {11'000, 1},
        {11'250, 1}, {12'100, 2}, {11'000, 3},  // the clock went back
        {11'500, 3},
    };
    for (const Tick& tick : ticks) {
        window.FlushDue(tick.stampMs);
        EXPECT_EQ(log.flushes, tick.flushes) << tick.stampMs;
    }
}

TEST(ScopeWindowModel, ACaptureWaitsUntilItsPictureIsShownOrFails) {
    struct Case {
        const char* name;
        bool received;
        bool read;
        bool saveEnabled;
    };
    const Case cases[] = {
        {"picture shown", true, true, true},
        {"picture unreadable", true, false, false},
        {"nothing received", false, false, false},
    };
    for (const Case& c : cases) {
        Scope scope;
        ScopeWindowModel& model = scope.window;
        EXPECT_FALSE(model.CaptureOff());
        const ScopeWindowUpdate started = model.CaptureStarted();
        EXPECT_EQ(started.hostControlsEnabled, false);
        EXPECT_FALSE(started.capture->captureEnabled);
        EXPECT_FALSE(started.capture->saveEnabled);
        EXPECT_TRUE(model.CaptureOff());

        ScopeWindowUpdate done = model.CaptureDone(c.received);
        EXPECT_EQ(done.loadPicture, c.received) << c.name;
        if (done.loadPicture) done = model.PictureRead(c.read);
        EXPECT_EQ(done.hostControlsEnabled, true) << c.name;
        ASSERT_TRUE(done.capture) << c.name;
        EXPECT_TRUE(done.capture->captureEnabled) << c.name;
        EXPECT_EQ(done.capture->saveEnabled, c.saveEnabled) << c.name;
        EXPECT_FALSE(model.CaptureOff()) << c.name;
    }
}

// Over the serial link the picture comes with a reply, and the reply's time-out offers
// "&Capture" again; an unreadable picture leaves the buttons as they are.
TEST_F(ScopeWindowModelTest, ASerialCaptureEndsThroughTheHost) {
    window.CaptureStarted();
    const ScopeWindowUpdate unreadable = window.PictureRead(false);
    EXPECT_FALSE(unreadable.capture);
    EXPECT_FALSE(unreadable.hostControlsEnabled);
    EXPECT_TRUE(window.CaptureOff());
    EXPECT_TRUE(window.EnableCapture().capture->captureEnabled);
    EXPECT_FALSE(window.CaptureOff());
    window.SetPagesEnabled(false);
    EXPECT_TRUE(window.CaptureOff()) << "the pages are off during a transfer";
    window.SetPagesEnabled(true);
    const ScopeWindowUpdate shown = window.PictureRead(true);
    EXPECT_TRUE(shown.capture->saveEnabled);
    EXPECT_FALSE(shown.hostControlsEnabled);
}

}  // namespace
}  // namespace wavetrak
