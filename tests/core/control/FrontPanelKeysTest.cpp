#include "control/FrontPanelKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "base/CommandCodes.h"
#include "link/LinkHarness.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak {
namespace {

using testing::LinkHarness;
using testing::Message;
using K = FrontPanelKey;

// These start values fix the expected messages below: one key step moves a marker by 5 and a scale
// by 1, so Ch1Pos 225 is sent as 220 after PositionUp.
TScopeFrame Shown() {
    TScopeFrame frame = FreshFrame();
    frame.Ch1Pos = 225;
    frame.Ch2Pos = 200;
    frame.HorzPos = 100;
    frame.TimeBase = 17;   // 1 ms
    frame.Ch1VoltDiv = 5;  // 0.1 V
    frame.Ch2VoltDiv = 0;  // 2 mV, the first
    return frame;
}

// A scope window with the frame shown: the model draws and sends a marker's command, the
// window sends a message as its matching control does.
struct Window {
    LinkHarness harness;
    ScopeViewModel model{CalendarDate{2024, 3, 5}};
    FrontPanel panel;
    Window() { model.LoadFrame(Shown()); }

    void Press(K key) {
        const FrontPanelPress press = panel.Press(key, model.Scales());
        if (press.marker) SendUpdate(model.StepMarker(press.marker->target, press.marker->steps));
        if (press.message) harness.link.SendCommand(press.message->values, press.message->code);
        if (press.scale) model.ScaleSent(*press.scale);
        if (press.levelToMiddle) model.TriggerLevelSentToMiddle();
    }
    void SendUpdate(const ScopeViewUpdate& update) {
        if (update.command)
            harness.link.SendValueCommand(update.command->value, update.command->code);
    }
    std::string Sent() const {
        const auto& sent = harness.output.serial;
        return std::accumulate(sent.begin(), sent.end(), std::string());
    }
};

TEST(FrontPanelKeys, EachKeySendsItsCommand) {
    struct Case {
        std::vector<K> keys;
        std::string sent;
    };
    // Each text holds four-digit groups: code, length of the values, the values, and the sum of
    // the groups before. For PositionUp that is 8, 4, 220 and 8 + 4 + 220 = 232.
    const Case cases[] = {
        {{K::PositionUp}, Message("0008000402200232")},
        {{K::PositionDown}, Message("0008000402300242")},
        {{K::SelectCh2, K::PositionUp}, Message("0028000401950227")},
        {{K::SelectCh2, K::SelectCh1, K::PositionDown}, Message("0008000402300242")},
        {{K::TriggerLeft}, Message("0043000400950142")},
        {{K::TriggerRight}, Message("0043000401050152")},
        {{K::TimeBaseUp}, Message("0033000400180055")},
        {{K::TimeBaseDown}, Message("0033000400160053")},
        {{K::VoltsUp}, Message("0006000400060016")},
        {{K::VoltsDown}, Message("0006000400040014")},
        {{K::SelectCh2, K::VoltsUp}, Message("0026000400010031")},
        {{K::SelectCh2, K::VoltsDown}, ""},  // already the smallest
        {{K::SelectCh1}, ""},
        {{K::RunStop}, Message("01740008000001880370")},
        {{K::AutoSet}, Message("01740008000001900372")},
        {{K::Trigger50}, Message("01740008000002380420")},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A new window for each case keeps the selected channel and moved markers from reaching
        // the next one.
        Window window;
        for (K key : cases[i].keys) window.Press(key);
        EXPECT_EQ(window.Sent(), cases[i].sent) << "case " << i;
    }
}

TEST(FrontPanelKeys, SendTheBytesOfTheControlTheyStandFor) {
    const auto row = [](std::initializer_list<std::string_view> path) {
        for (const ControlRow& r : ControlMenuRows()) {
            if (std::equal(r.path.begin(), r.path.end(), path.begin(), path.end())) return r;
        }
        ADD_FAILURE() << "no row";
        return ControlRow{};
    };
    const auto menuItem = [](ControlRow r, std::uint16_t tag) {
        return [r, tag](Window& w) {
            const ControlMessage m = ControlMessageFor(r, tag);
            w.harness.link.SendCommand(m.values, m.code);
        };
    };
    // A marker dragged by the mouse from one pixel to another.
    const auto drag = [](int x, int fromY, int toX, int toY) {
        return [=](Window& w) {
            w.model.PressMouse(MouseButton::Left, x, fromY);
            w.model.MoveMouse(toX, toY);
            w.SendUpdate(w.model.ReleaseMouse(MouseButton::Left, toX, toY));
        };
    };
    struct Case {
        K key;
        std::function<void(Window&)> control;
    };
    const Case cases[] = {
        {K::PositionUp, drag(5, 130, 5, 124)},    // CH1 marker, one key step up
        {K::TriggerRight, drag(125, 5, 131, 5)},  // trigger position marker
        {K::TimeBaseUp, menuItem(row({"Time", "Scale"}), 18)},
        {K::VoltsDown, menuItem(row({"CH 1", "Volt Division"}), 4)},
        {K::RunStop, [](Window& w) { w.harness.link.SendKeyCommand(0, RunStopKey); }},
        {K::AutoSet, [](Window& w) { w.harness.link.AutoSet(); }},
        {K::Trigger50, [](Window& w) { w.harness.link.SendKeyCommand(0, Trigger50Key); }},
    };
    for (const Case& c : cases) {
        Window byKey, byControl;
        byKey.Press(c.key);
        c.control(byControl);
        EXPECT_FALSE(byKey.Sent().empty());
        EXPECT_EQ(byKey.Sent(), byControl.Sent()) << static_cast<int>(c.key);
        const ScopeDisplayState& a = byKey.model.Display();
        const ScopeDisplayState& b = byControl.model.Display();
        EXPECT_EQ(a.Ch1Position, b.Ch1Position);
        EXPECT_EQ(a.TriggerPosition, b.TriggerPosition);
        EXPECT_EQ(byKey.harness.replyTimer.Interval(), byControl.harness.replyTimer.Interval());
    }
}

TEST(FrontPanelKeys, AreHeldBackWhilePollingLikeTheirControls) {
    Window window;
    window.harness.Feed(testing::ValueReply(31, {10}));  // a reply: the run may go on
    ASSERT_TRUE(window.harness.link.StartPolling());
    window.Press(K::AutoSet);
    window.Press(K::PositionUp);
    EXPECT_EQ(window.Sent(), "");
    EXPECT_TRUE(window.harness.link.DeferredPending());
    // Auto Set is still known as such: it alone gets the long reply time-out.
    window.harness.Advance(6 * InstrumentLink::PollIntervalMs);
    EXPECT_EQ(window.Sent(), Message("01740008000001900372"));
    EXPECT_EQ(window.harness.replyTimer.Interval(), InstrumentLink::LongReplyTimeoutMs);
}

TEST(FrontPanelKeys, MarkersStopAtTheEndOfTheirRange) {
    Window window;
    for (int i = 0; i < 100; ++i) window.Press(K::TriggerLeft);
    for (int i = 0; i < 100; ++i) window.Press(K::PositionUp);
    const auto& sent = window.harness.output.serial;
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(window.model.Display().TriggerPosition, 6);
    EXPECT_EQ(window.model.Display().Ch1Position, 125);
    // Nothing more leaves once the marker stands at the end.
    EXPECT_EQ(sent.size(), 19u + 20u);
}

// Presses quicker than any frame each count, in order, and the readouts show what was sent;
// a frame that reports a change of the scale is the instrument's word again.
TEST(FrontPanelKeys, QuickPressesEachCountAndTheReadoutsFollow) {
    Window window;
    for (int i = 0; i < 3; ++i) window.Press(K::TimeBaseUp);
    window.Press(K::VoltsUp);
    window.Press(K::VoltsDown);
    window.Press(K::VoltsDown);
    EXPECT_EQ(window.Sent(), Message("0033000400180055") + Message("0033000400190056") +
                                 Message("0033000400200057") + Message("0006000400060016") +
                                 Message("0006000400050015") + Message("0006000400040014"));
    EXPECT_EQ(window.model.Readouts().CT1, "10 ms");
    EXPECT_EQ(window.model.Readouts().C1A, "50 mV");
    EXPECT_EQ(window.model.Frame().TimeBase, 17);  // the traces keep their own scales
    // A frame from before the commands took changes nothing; one that reports them does.
    TScopeFrame polled = Shown();
    polled.Ch1Data[3] = 90;
    window.model.LoadFrame(polled);
    EXPECT_EQ(window.model.Readouts().CT1, "10 ms");
    polled.TimeBase = 20;
    polled.Ch1VoltDiv = 4;
    window.model.LoadFrame(polled);
    EXPECT_EQ(window.model.Readouts().CT1, "10 ms");
    polled.TimeBase = 12;  // then changed on the instrument itself
    window.model.LoadFrame(polled);
    EXPECT_EQ(window.model.Readouts().CT1, "20 us");
    window.Press(K::TimeBaseUp);
    EXPECT_EQ(window.model.Scales().timeBase, 13);
}

// T sets the level to the middle of the source's trace: the marker and the readout go
// there at once, the readout in the volts per division the keys last sent.
TEST(FrontPanelKeys, TriggerFiftyPercentMovesTheLevelToTheTracesMiddle) {
    TScopeFrame shown = Shown();
    shown.Ch1Pos = 200;  // the ground at code 152
    shown.TrigSource = 0;
    shown.TrigLevel = 140;
    for (std::size_t i = 0; i < TracePoints; ++i) shown.Ch1Data[i] = i % 2 == 0 ? 104 : 250;
    Window window;
    window.model.LoadFrame(shown);
    ASSERT_EQ(window.model.Readouts().CT2, "0.34V");
    window.Press(K::VoltsUp);  // 0.2 V a division
    window.Press(K::Trigger50);
    // The middle, code 177, is a division above the ground: 1 x 0.2 V.
    EXPECT_EQ(window.model.Display().TriggerLevel, 200);
    EXPECT_EQ(window.model.Readouts().CT2, "0.20V");
    // An external trigger has no trace to go by.
    shown.TrigSource = 2;
    window.model.LoadFrame(shown);
    const std::string external = window.model.Readouts().CT2;
    window.Press(K::Trigger50);
    EXPECT_EQ(window.model.Readouts().CT2, external);
}

// While polling runs the presses wait in the deferral, where a later one of a scale takes
// the place of the earlier: what leaves is the sum of them all.
TEST(FrontPanelKeys, QuickPressesWhilePollingLeaveAsTheirSum) {
    Window window;
    window.harness.Feed(testing::ValueReply(31, {10}));
    ASSERT_TRUE(window.harness.link.StartPolling());
    for (int i = 0; i < 3; ++i) window.Press(K::TimeBaseUp);
    window.harness.Advance(6 * InstrumentLink::PollIntervalMs);
    EXPECT_EQ(window.Sent(), Message("0033000400200057"));
}

}  // namespace
}  // namespace wavetrak
