/*
 * Drives ScopeWindowModel as its host window would: button presses, frames from the link, page
 * changes and finished jobs go in, and a ScopeWindowUpdate comes back that says what the window
 * has to change. A run is asked for with PressRun and begins with RunStarted; frames that arrive
 * during it with a new reply count go into the history, the trend log, the mask test and the
 * persistence map. The model shares its history and view between these features, so many tests
 * check that one of them leaves the others as they were. RecordedLog stands in for the log file,
 * and Scope keeps the reply count.
 */
#include "scope/view/ScopeWindowModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestColors.h"
#include "scope/ModelDate.h"
#include "scope/gate/MeasurementGate.h"
#include "scope/maths/ChannelMaths.h"
#include "scope/reference/ReferenceTrace.h"
#include "scope/trend/TrendExtraColumns.h"
#include "scope/trend/TrendLine.h"
#include "scope/view/ScopePictures.h"

namespace wavetrak {
namespace {

// A log file in memory that can be told to refuse its start or its next line.
class RecordedLog final : public TrendLogOutput {
  public:
    std::string Start(const std::filesystem::path& path, std::string_view header) override {
        // A start closes whatever was open first, so a refused start leaves the log closed, with
        // the earlier path and lines still there.
        open_ = false;
        if (!startError.empty()) return startError;
        open_ = true;
        path_ = path;
        // Replaces the lines of an earlier log; a new start counts from the header again.
        lines.assign(1, std::string(header));
        return {};
    }
    std::string Append(std::string_view line) override {
        if (!appendError.empty()) {
            // A failed line closes the log, and the window sees this through IsOpen. The line is
            // not stored, so Lines() counts what was written before the failure.
            open_ = false;
            return appendError;
        }
        lines.emplace_back(line);
        return {};
    }
    void Flush() override { ++flushes; }
    // The path and lines outlive the stop, which lets the window still name the file and its line
    // count afterwards.
    void Stop() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    const std::filesystem::path& Path() const override { return path_; }
    // The header is not counted. The check for an empty list keeps the unsigned subtraction from
    // wrapping before the first start.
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
    // The number goes into the first CH1 sample, where Shown() reads it back to tell which frame
    // is on screen.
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
        // PressRun merely asks for the run; the window counts as running from RunStarted, so both
        // calls are needed before frames are kept.
        window.RunStarted();
        for (int n = 1; n <= count; ++n) Arrive(n, true, true);
        if (stop) window.PressRun(true);
    }
    ScopeWindowUpdate Arrive(int n, bool running, bool newTraces) {
        // The count goes up before the call, so the window sees a number it has not met. With
        // newTraces false it gets the same number again, as after a reply that carried no samples.
        if (newTraces) ++replies;
        return window.FrameArrived(Numbered(n), running, replies, 1000 * n);
    }

    // Must stay declared before window: members are built in this order and destroyed in reverse,
    // and the window writes to this log.
    RecordedLog log;
    // The history holds 10 frames, a limit the persistence test relies on.
    ScopeWindowModel window{SomeDay, 10, log};
    std::uint32_t replies = 0;
};

// Makes the members of Scope available by name in the tests. Tests that loop over cases build a
// Scope per case instead, to begin with an empty history.
class ScopeWindowModelTest : public testing::Test, protected Scope {};

TEST_F(ScopeWindowModelTest, RunButtonStartsOnlyThroughTheHostAndStopsAnyRun) {
    const ScopeWindowUpdate asked = window.PressRun(false);
    EXPECT_EQ(asked.run, RunRequest::Start);
    // An update leaves a part unset when the window need not change it. The button keeps its
    // caption until the host reports that the run has begun.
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
    // The argument is the state of the link, so both have to hold: this window started the run and
    // the link still runs.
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
    // Starts a run that receives no frames and is not stopped.
    RunFrames(0, false);
    const ScopeWindowUpdate ended = window.RunEnded();
    EXPECT_EQ(ended.runCaption->text, "RUN");
    EXPECT_FALSE(ended.runEnabled);
    EXPECT_EQ(ended.setupEnabled, true);
    EXPECT_FALSE(window.RunsHere(true));
    EXPECT_EQ(window.DeviceGone().runEnabled, false);
    // Setup and run lock each other out: setup is disabled during a run, and the run button is
    // enabled again when the setup has finished.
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
    // Frame 4 has a new reply count but comes while nothing runs, so it is shown and not kept.
    Arrive(4, false, true);  // not running
    ASSERT_EQ(window.History().Size(), 2u);
    // Index 0 is the oldest frame, so frame 3 follows frame 1 directly in the history.
    EXPECT_EQ(window.History().At(1)->frame.Ch1Data[0], 3);
    EXPECT_EQ(window.History().At(1)->stampMs, 3000);
    ASSERT_TRUE(kept.view && kept.strip);
    EXPECT_EQ(kept.strip->text, "History: 2 frames");
    // The slider's range is 0..size - 1 and its value is the index of the newest frame.
    EXPECT_EQ(kept.strip->maximum, 1);
    EXPECT_EQ(kept.strip->value, 1);
    EXPECT_FALSE(kept.strip->sliderEnabled);
    EXPECT_TRUE(kept.strip->exportEnabled);
    // Frame 5 repeats the count that came with frame 4. The window has to remember a count even
    // from a frame it did not keep, or this one would pass as new.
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
    // The history holds frames 1 to 3. Steps past either end change nothing, as when a third step
    // back finds frame 1 already on screen. In the last case frame 9 is shown but not kept, so it
    // has no place in the history: the first step, in either direction, goes to frame 3 and the
    // next one back to 2.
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
        // Once a step has moved, the window keeps browsing, even after later steps are refused or
        // lead back to the newest frame.
        const bool moved = c.shown.front() != -1;
        EXPECT_EQ(scope.window.Browsing(), moved) << c.name;
    }
}

TEST_F(ScopeWindowModelTest, BrowsingShowsTheFrameAndItsTimeAndEndsWithAnyFrame) {
    RunFrames(3);
    const ScopeWindowUpdate back = window.StepHistory(-1, false);
    ASSERT_TRUE(back.strip);
    // The text counts from 1 and the slider from 0, so frame 2 has the value 1. The stamp is the
    // one given at arrival, 2000 ms.
    EXPECT_EQ(back.strip->text, "Frame 2 of 3, " + LocalTimeStamp(2000));
    EXPECT_EQ(back.strip->value, 1);
    EXPECT_EQ(back.strip->maximum, 2);
    EXPECT_EQ(Shown(window), 2);
    // The number is an index from the oldest frame: 0 shows frame 1.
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
    // The step back left frame 2 on screen. Starting a run has to leave browsing and bring back
    // frame 3, as the update's view shows.
    ASSERT_TRUE(started.view);
    EXPECT_EQ(Shown(window), 3);
    EXPECT_FALSE(window.Browsing());
    EXPECT_FALSE(window.StepHistory(-1, true).view);
    EXPECT_FALSE(window.ShowHistoryAge(0, true).view);
    // The window was not told that its run ended, but the link's state, passed in as false, is
    // enough to allow browsing again.
    EXPECT_TRUE(window.StepHistory(-1, false).view) << "another window stopped the run";
}

TEST_F(ScopeWindowModelTest, OneExportAtATime) {
    EXPECT_FALSE(window.ExportHistory(false).exportHistory) << "nothing to export";
    RunFrames(2);
    const ScopeWindowUpdate first = window.ExportHistory(false);
    EXPECT_TRUE(first.exportHistory);
    // The export button stays disabled until ExportDone, and a second request in between is
    // refused by the model as well.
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
    // The cases share one window that never started a run, so the stop is asked for on the link's
    // state alone and not on whose run it is. The scope controls are enabled on the Scope page and
    // on no other page listed.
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
    // Stopping with no log open is harmless and reports the idle state.
    EXPECT_EQ(window.StopTrendLog().trend.state->text, "No trend log");
    const ScopeWindowUpdate started = window.StartTrendLog("/logs/run.csv", 500);
    ASSERT_TRUE(started.trend.state);
    EXPECT_EQ(started.trend.ticking, true);
    EXPECT_TRUE(started.trend.plotChanged);
    EXPECT_FALSE(started.trend.state->startEnabled);
    EXPECT_TRUE(started.trend.state->stopEnabled);
    EXPECT_EQ(started.trend.state->file, "/logs/run.csv");

    RunFrames(2, false);
    // The third frame repeats the reply count, so it is neither kept nor logged: the header and
    // two lines remain.
    Arrive(3, true, false);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], TrendLogHeader());
    EXPECT_EQ(log.lines[2].substr(0, LocalTimeStamp(2000).size()), LocalTimeStamp(2000));
    EXPECT_EQ(window.Trend().Points().size(), 2u);
    // Frame 4 is still logged; the update just carries no state text while another page is shown.
    // That is why the count reads 4 once frame 5 arrives on the Trend page.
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
    // The header and four lines: frame 6 came after the stop and was not written.
    EXPECT_EQ(log.lines.size(), 5u);
}

TEST_F(ScopeWindowModelTest, TrendLogFailuresAreReportedAndTheRunGoesOn) {
    log.startError = "cannot open /ro/run.csv";
    const ScopeWindowUpdate refused = window.StartTrendLog("/ro/run.csv", 0);
    EXPECT_EQ(refused.trend.error, "The trend log cannot be written.\ncannot open /ro/run.csv");
    EXPECT_FALSE(refused.trend.ticking);
    // The refused start leaves the state text as it was before any log, without the path that
    // failed.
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
    // The failed line costs the log and nothing else: frame 2 is in the history and the run goes
    // on.
    EXPECT_EQ(window.History().Size(), 2u);
    EXPECT_TRUE(window.RunsHere(true));
    // The log would still refuse a line, so an empty error shows that no further line is tried
    // after the failure.
    EXPECT_TRUE(Arrive(3, true, true).trend.error.empty()) << "one message, then no log";
}

TEST_F(ScopeWindowModelTest, TheLogIsFlushedOnceASecondOnTheTicks) {
    window.FlushDue(5000);
    EXPECT_EQ(log.flushes, 0) << "no log open";
    // The start time counts as the first flush, so the first one is due at 11'000.
    window.StartTrendLog("/logs/run.csv", 10'000);
    struct Tick {
        std::int64_t stampMs;
        int flushes;
    };
    // A flush is due 1000 ms after the last one, with 1000 itself included. When the clock goes
    // back from 12'100 to 11'000 the log is flushed at once and the count starts again from there;
    // 11'500 is then 500 ms later and not due.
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

        // A received picture does not end the capture yet: the update asks for the picture to be
        // loaded, and PictureRead ends it. With nothing received, CaptureDone itself gives the
        // buttons back.
        ScopeWindowUpdate done = model.CaptureDone(c.received);
        EXPECT_EQ(done.loadPicture, c.received) << c.name;
        // The second update replaces the first, so the checks below look at whichever call ended
        // the capture.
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
    // No CaptureDone comes before this call, so an unreadable picture does not end the wait;
    // EnableCapture does that later.
    const ScopeWindowUpdate unreadable = window.PictureRead(false);
    EXPECT_FALSE(unreadable.capture);
    EXPECT_FALSE(unreadable.hostControlsEnabled);
    EXPECT_TRUE(window.CaptureOff());
    EXPECT_TRUE(window.EnableCapture().capture->captureEnabled);
    EXPECT_FALSE(window.CaptureOff());
    window.SetPagesEnabled(false);
    // CaptureOff is true for two separate reasons, a capture under way and disabled pages. The
    // capture has ended by now, so this checks the second one alone.
    EXPECT_TRUE(window.CaptureOff()) << "the pages are off during a transfer";
    window.SetPagesEnabled(true);
    const ScopeWindowUpdate shown = window.PictureRead(true);
    EXPECT_TRUE(shown.capture->saveEnabled);
    // No capture is pending here, so a picture that arrives enables saving without touching the
    // host's controls.
    EXPECT_FALSE(shown.hostControlsEnabled);
}

// --- Reference, persistence, gate and mask test ---

// Both channels flat at the code, 2 mV/div (0.08 mV a code), 2 ns/div.
TScopeFrame Flat(std::uint16_t code) {
    TScopeFrame frame = ZeroFrame();
    frame.Ch1Data.fill(code);
    frame.Ch2Data.fill(code);
    return frame;
}

// Adds a feed of chosen traces to the window fixture. Traced passes the link as running, but
// frames are kept only after Run has been called.
class ScopeWindowAnalysisTest : public ScopeWindowModelTest {
  protected:
    ScopeWindowUpdate Traced(const TScopeFrame& frame) {
        // The count doubles as the clock, so the frames get stamps 1000 ms apart in order of
        // arrival.
        ++replies;
        return window.FrameArrived(frame, true, replies, 1000 * replies);
    }
    void Run() {
        window.PressRun(false);
        window.RunStarted();
    }
};

TEST_F(ScopeWindowAnalysisTest, MaskCountsFramesMadeToPassAndFailAndLogsEachResult) {
    window.SetReference(Flat(100));
    // The first number is the voltage tolerance: 0.001 V is 1 mV, or 12.5 codes at 0.08 mV a code.
    window.SetMaskSettings({0.001, 0.0}, false);
    // Switched on before the log starts, because the header is written once at the start and has
    // to include the extra column.
    window.SetMaskTest(true);
    window.StartTrendLog("trend.csv", 0);
    TScopeFrame failing = Flat(100);
    failing.Ch2Data[7] = 150;  // 4 mV off, the tolerance is 1 mV
    // A second bad point, to check that the frame counts as one failure and that the line names
    // the first point, 7.
    failing.Ch2Data[9] = 150;
    Run();
    Traced(Flat(101));  // 0.08 mV off: within
    Traced(failing);
    const ScopeWindowUpdate last = Traced(Flat(100));
    EXPECT_EQ(window.MaskCounts().Passed(), 2u);
    EXPECT_EQ(window.MaskCounts().Failed(), 1u);
    EXPECT_EQ(last.run, RunRequest::None) << "no stop unless asked";
    ASSERT_TRUE(last.analysis);
    // rfind with position 0 can match at the start alone, so this compares the beginning of the
    // line and leaves the rest open.
    EXPECT_EQ(last.analysis->maskLine.rfind("Mask: 2 passed, 1 failed; first FAIL CH2 point 7", 0),
              0u)
        << last.analysis->maskLine;
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], TrendLogHeaderWithExtras());
    EXPECT_TRUE(log.lines[1].ends_with(",pass"));
    EXPECT_TRUE(log.lines[2].ends_with(",fail"));

    // The same tolerance, now with the stop on failure. Giving settings resets the counts even
    // when the tolerance has not changed.
    window.SetMaskSettings({0.001, 0.0}, true);
    EXPECT_EQ(window.MaskCounts().Failed(), 0u) << "new settings count anew";
    const ScopeWindowUpdate stopped = Traced(failing);
    EXPECT_EQ(stopped.run, RunRequest::Stop);
    // The frame that failed is still shown in the update that stops the run, and the caption
    // returns to RUN without a press.
    ASSERT_TRUE(stopped.runCaption && stopped.view);
    EXPECT_EQ(stopped.runCaption->text, "RUN");
    EXPECT_FALSE(window.RunsHere(true));
}

TEST_F(ScopeWindowAnalysisTest, WithoutReferenceOrLimitsNothingIsTested) {
    window.SetMaskTest(true);
    window.StartTrendLog("trend.csv", 0);
    Run();
    Traced(Flat(100));
    // A frame that cannot be tested counts as neither passed nor failed, so the sum of both stays
    // zero.
    EXPECT_EQ(window.MaskCounts().Passed() + window.MaskCounts().Failed(), 0u);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.lines[1].ends_with(",")) << "an empty field";
}

// The map of the last N frames as the run slides on is the map of those frames alone.
TEST_F(ScopeWindowAnalysisTest, PersistenceHoldsTheLastFramesAsTheRunGoesOn) {
    window.SetPersistenceFrames(2);
    window.SetPersistence(true);
    Run();
    // With a limit of 2, the third and fourth frames have to push out codes 120 and 140. What
    // remains is 160 and 180, at indices 2 and 3 of the history.
    for (std::uint16_t code : {120, 140, 160, 180}) Traced(Flat(code));
    PersistenceMap expected;
    expected.Add(window.History().At(2)->frame);
    expected.Add(window.History().At(3)->frame);
    const PersistenceMap& held = window.Persistence();
    EXPECT_EQ(held.Frames(), 2u);
    for (int row = 0; row < PersistenceMap::Height; ++row) {
        for (int column = 0; column < PersistenceMap::Width; ++column) {
            // Compares every cell, so a trace left over from a frame that should have gone would
            // show. The shades are floating-point numbers and are allowed a few units of rounding.
            ASSERT_DOUBLE_EQ(held.Shade(1, column, row), expected.Shade(1, column, row))
                << column << "," << row;
        }
    }
    // A history of 10 cannot give 100: the map holds 9 as the run goes on.
    window.SetPersistenceFrames(100);
    // Twelve more frames after the first four overfill the history of 10, so the map has to give
    // up frames while the limit of 100 is far away.
    for (std::uint16_t code = 100; code < 112; ++code) Traced(Flat(code));
    EXPECT_EQ(window.Persistence().Frames(), 9u);
    // Switched on after the run, all of the history at once.
    window.SetPersistence(false);
    // Zero means no limit: the map takes the whole history when it is switched on, 10 frames here
    // against 9 during the run.
    window.SetPersistenceFrames(0);
    window.SetPersistence(true);
    EXPECT_EQ(window.Persistence().Frames(), 10u);
    // Clearing empties the map but leaves persistence switched on.
    EXPECT_EQ(window.ClearPersistence().analysis->persistence, true);
    EXPECT_EQ(window.Persistence().Frames(), 0u);
}

TEST_F(ScopeWindowAnalysisTest, ReferenceMathsHoldOverFramesAndEndWithTheReference) {
    ScopeViewModel& view = window.View();
    EXPECT_EQ(view.SetMathMode(MathCh1MinusReference).redraw, RedrawNothing)
        << "no reference to subtract";
    // The refused mode must not stay in the frame either, or the next calculation would look for a
    // reference that is not there.
    EXPECT_EQ(view.Frame().MathMode, MathOff);
    const ScopeWindowUpdate set = window.SetReference(Flat(100));
    ASSERT_TRUE(set.analysis);
    EXPECT_TRUE(set.analysis->reference);
    EXPECT_EQ(set.analysis->referenceLine.rfind("REF  CH1 PP ", 0), 0u);
    view.SetMathMode(MathCh1MinusReference);
    // The frame comes with its own maths off, and a load takes over the settings of the frame; the
    // chosen reference mode has to hold against that.
    window.FrameArrived(Flat(104), false, replies, 0);  // the instrument's maths are off
    EXPECT_EQ(view.Frame().MathMode, MathCh1MinusReference);
    // 104 - 100 = 4 codes, set on the zero code 130.
    EXPECT_EQ(view.Frame().MathData[0], 130 + 4);
    EXPECT_EQ(view.Frame().Ch1Off, 1);
    window.ClearReference();
    // Clearing the reference has to end the maths that depend on it, with no call to SetMathMode.
    EXPECT_EQ(view.Frame().MathMode, MathOff);
    EXPECT_FALSE(window.Analysis().reference);
}

TEST_F(ScopeWindowAnalysisTest, GateMeasuresBetweenTheTimeCursorsAsTheyMove) {
    TScopeFrame frame = Flat(100);
    // A square wave with a period of 50 points, half at 150 and half at 50, gives the gate a
    // frequency to find or to miss.
    for (std::size_t i = 0; i < TracePoints; ++i) frame.Ch1Data[i] = i % 50 < 25 ? 150 : 50;
    window.FrameArrived(frame, false, replies, 0);
    ScopeViewModel& view = window.View();
    // The gate is switched on before the time cursors are chosen, so choosing the cursor type has
    // to measure again.
    EXPECT_TRUE(window.SetGate(true).analysis->gate);
    view.SelectCursorType(CursorTime);
    // Works out the expected table from the cursors as they stand at the moment of the call, so it
    // can be used again after the drag.
    const auto gated = [&] {
        const CursorState& cursors = view.Display().Cursors;
        return MeasureGate(view.Frame(), view.Display(), cursors.CursorX1, cursors.CursorX2);
    };
    EXPECT_EQ(view.Parameters(), gated());
    view.PressMouse(MouseButton::Left, view.Display().Cursors.CursorX2, 100);
    view.MoveMouse(120, 100);
    EXPECT_EQ(view.Parameters(), gated()) << "while dragged";
    // At column 120 the second cursor is some 20 columns from the first, which leaves less than
    // one period between them, and a text takes the place of the frequency.
    EXPECT_EQ(view.Parameters()[CFREQCH1], GateShortOfPeriodText);
    window.SetGate(false);
    // Without the gate the whole trace is measured again, which holds many periods.
    EXPECT_NE(view.Parameters()[CFREQCH1], GateShortOfPeriodText);
}

// The window's bitmap: the gate's shading and the reference under the live traces.
TEST_F(ScopeWindowAnalysisTest, PictureLaysTheGateAndTheReferenceUnderTheLiveTraces) {
    const DisplayColors colors = TestColors();
    // The live trace at 150 and the reference at 120 are flat and apart, so each has a row of its
    // own to count dots in.
    window.FrameArrived(Flat(150), false, replies, 0);
    window.SetReference(Flat(120));
    const ScopeWindowUpdate gated = window.SetGate(true);
    ScopePictures pictures;
    // The update from SetGate has to ask for enough redrawing by itself, as it is the one update
    // this new picture is painted from.
    pictures.Paint(window.View(), *gated.view, colors);
    const ScopeViewModel& view = window.View();
    ScopeRaster expected;
    // The callback draws beneath the live traces, first the shading and then the reference over
    // it. Another order would change pixels where they cross, and the bitmaps are compared whole.
    RenderScope(view.Frame(), view.Display(), colors, expected, [&](ScopeRaster& raster) {
        DrawGateShading(view.Display().Cursors.CursorX1, view.Display().Cursors.CursorX2, raster);
        DrawReferenceTraces(*view.Reference(), view.Frame(), view.Display(), colors, raster);
    });
    EXPECT_EQ(pictures.Bitmap(), expected);
    // Code 120 lies on row 11 + round(1.2 x 106) = 138, beside code 150 on row 102 (CH2
    // drawn over CH1): a dot for each group of four points, less the first in the margin.
    const auto inRow = [&](int row, ColorRef color) {
        int count = 0;
        for (int x = 0; x < ScopeRaster::Width; ++x)
            count += pictures.Bitmap().Pixel(x, row) == color;
        return count;
    };
    EXPECT_EQ(inRow(138, colors.Reference), 124);
    EXPECT_EQ(inRow(102, colors.Ch2), 124);
    // Column 150 lies between the cursors and column 250 to their right, on a row free of traces,
    // so the shading must end at the cursors.
    EXPECT_EQ(pictures.Bitmap().Pixel(150, 200), GateShadeColor);
    EXPECT_EQ(pictures.Bitmap().Pixel(250, 200), BlackColor);
}

}  // namespace
}  // namespace wavetrak
