#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Instrument.h"
#include "SignalGenerator.h"
#include "base/ScopeFrame.h"
#include "scope/frame/TriggerLevelReadout.h"
#include "scope/mask/MaskBand.h"

namespace wavetrak::sim {
namespace {

constexpr std::size_t TriggerPoint = 250;  // HorzPos 125 at 50 points a division

Trace Ch1Of(const Bytes& tracesReply) {
    const std::string text(tracesReply.begin(), tracesReply.end());
    Trace trace{};
    for (std::size_t k = 0; k < trace.size(); ++k)
        trace[k] = static_cast<std::uint16_t>(std::stoi(text.substr(9 + 3 * k, 3)));
    return trace;
}

// Where the trace rises through the code nearest the trigger point, to a fraction of a
// point: a straight line fitted over the points around the crossing, so a code of noise
// moves it little.
double RisingCrossing(const Trace& trace, double code) {
    std::size_t at = 0;
    for (std::size_t i = TriggerPoint - 40; i < TriggerPoint + 40; ++i) {
        if (trace[i] <= code && trace[i + 1] > code) {
            at = i;
            break;
        }
    }
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    constexpr int Half = 3;
    for (int d = -Half; d <= Half; ++d) {
        const double x = static_cast<double>(at) + d;
        const double y = trace[at + d];
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    const double n = 2 * Half + 1;
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return (code - (sy - slope * sx) / n) / slope;
}

// The spread of CH1's crossing of its zero line over a run of acquisitions.
double CrossingSpread(LiveSignal live) {
    Instrument instrument(PictureFormat::Decimal, live);
    double low = 1e9, high = -1e9;
    for (int acquisition = 0; acquisition < 30; ++acquisition) {
        const double at = RisingCrossing(Ch1Of(instrument.Answer({200, {3}})), 177);
        low = std::min(low, at);
        high = std::max(high, at);
    }
    return high - low;
}

// As on a triggered instrument, the trace stays at the trigger point; a free-running input
// (--jitter) wanders.
TEST(SimTrigger, TracesStayAtTheTriggerPointWithinASampleUnlessFreeRunning) {
    EXPECT_LT(CrossingSpread(LiveSignal{false, {0.0, 1}}), 1.0);
    EXPECT_LT(CrossingSpread(LiveSignal{false, {0.0, 7}}), 1.0);
    EXPECT_GT(CrossingSpread(LiveSignal{false, {6.0, 1}}), 6.0);
}

// The level reads as volts from 225 at the source's scale, as the window's readout shows
// it: the trace passes the trigger point at that voltage, on the trigger's slope.
TEST(SimTrigger, TheTracePassesTheTriggerPointAtTheLevelItReports) {
    struct Case {
        std::uint16_t level, slope, voltDiv, position;
        double volts;
    };
    const Case cases[] = {
        {225, 0, 8, 175, 0.0},   // power-on: CH1's zero line
        {200, 0, 8, 175, 1.0},   // a division up at 1 V/div
        {250, 1, 8, 160, -1.0},  // falling, with CH1 moved
        {215, 0, 9, 225, 0.8},   // 2 V/div
    };
    for (const Case& c : cases) {
        SettingValues settings = PowerOnSettings();
        settings[TrigLevel] = c.level;
        settings[TrigSlope] = c.slope;
        settings[Ch1VoltDiv] = c.voltDiv;
        settings[Ch1Pos] = c.position;
        ASSERT_NEAR(TriggerVolts(settings).value(), c.volts, 1e-9) << c.level;
        const Trace trace = GenerateTraces(settings).ch1;
        const double voltsPerCode = (c.voltDiv == 8 ? 1.0 : 2.0) / 25;
        const double ground = 352.0 - c.position;
        const double codeAtLevel = ground + c.volts / voltsPerCode;
        EXPECT_NEAR(trace[TriggerPoint], codeAtLevel, 1.0) << c.level;
        const bool rising = trace[TriggerPoint + 2] > trace[TriggerPoint - 2];
        EXPECT_EQ(rising, c.slope == 0) << c.level;
    }
    EXPECT_EQ(PowerOnSettings()[TrigLevel], 225);
}

TScopeFrame FrameOf(const SettingValues& settings) {
    TScopeFrame frame = ZeroFrame();
    frame.TrigSource = static_cast<std::uint8_t>(settings[TrigSource]);
    frame.TrigLevel = settings[TrigLevel];
    frame.Ch1VoltDiv = static_cast<std::uint8_t>(settings[Ch1VoltDiv]);
    frame.Ch2VoltDiv = static_cast<std::uint8_t>(settings[Ch2VoltDiv]);
    return frame;
}

std::string Readout(const SettingValues& settings) {
    TScopeFrame frame = FrameOf(settings);
    return TakeTriggerLevelReadout(frame).value_or("none");
}

// "Trigger 50 %" puts the level in the middle of the source signal, wherever its channel
// sits; the window's readout then shows that middle's voltage.
TEST(SimTrigger, TriggerFiftyPercentIsTheSignalsMiddleAsTheReadoutShowsIt) {
    Instrument instrument(PictureFormat::Decimal);
    EXPECT_EQ(Readout(instrument.Settings()), "0.00V");  // CH1's zero line
    instrument.Answer({6, {9}});                         // CH1 2 V/div
    instrument.Answer({8, {160}});                       // CH1 moved up
    instrument.Answer({93, {180}});                      // a level elsewhere
    instrument.Answer({174, {0, 238}});
    EXPECT_EQ(instrument.Settings()[TrigLevel], 225);  // the sine's middle is 0 V
    EXPECT_EQ(Readout(instrument.Settings()), "0.00V");

    instrument.Answer({83, {1}});  // CH2: the square from 0 to 2 V at 1 V/div
    instrument.Answer({174, {0, 238}});
    EXPECT_EQ(Readout(instrument.Settings()), "1.00V");
    instrument.Answer({22, {0}});  // AC: centred on its ground
    instrument.Answer({174, {0, 238}});
    EXPECT_EQ(Readout(instrument.Settings()), "0.00V");
}

// The instrument's Run/Stop key stops its acquisition: it keeps sending its last traces.
TEST(SimTrigger, RunStopKeyFreezesTheTraces) {
    Instrument instrument(PictureFormat::Decimal, LiveSignal{false, {0.0, 1}});
    const Bytes running = instrument.Answer({200, {3}});
    EXPECT_NE(instrument.Answer({200, {3}}), running);
    instrument.Answer({174, {0, 188}});
    EXPECT_EQ(instrument.Settings()[Running], 0);
    const Bytes stopped = instrument.Answer({200, {3}});
    EXPECT_EQ(instrument.Answer({200, {3}}), stopped);
    instrument.Answer({174, {0, 188}});
    EXPECT_NE(instrument.Answer({200, {3}}), stopped);
}

std::vector<std::uint16_t> LimitsOf(const Bytes& reply) {
    const std::string text(reply.begin(), reply.end());
    std::vector<std::uint16_t> limits(2 * PointsPerTrace);
    for (std::size_t k = 0; k < limits.size(); ++k)
        limits[k] = static_cast<std::uint16_t>(std::stoi(text.substr(9 + 3 * k, 3)));
    return limits;
}

// Without a test there are no limits (all 0, below the screen, as the window reads a frame
// without them); testing, they hug the CH1 trace of the last acquisition.
TEST(SimTrigger, PassFailLimitsAreNoneUnlessTesting) {
    Instrument idle(PictureFormat::Decimal, LiveSignal{false, {0.0, 1}});
    idle.Answer({200, {3}});
    const std::vector<std::uint16_t> none = LimitsOf(idle.Answer({200, {6}}));
    EXPECT_EQ(none, std::vector<std::uint16_t>(2 * PointsPerTrace, 0));
    TScopeFrame withNone = ZeroFrame();
    std::copy(none.begin(), none.begin() + PointsPerTrace, withNone.LimitUpper.begin());
    std::copy(none.begin() + PointsPerTrace, none.end(), withNone.LimitLower.begin());
    EXPECT_FALSE(HasInstrumentLimits(withNone));
    Instrument testing(PictureFormat::Decimal, LiveSignal{false, {0.0, 1}}, true);
    const Trace ch1 = Ch1Of(testing.Answer({200, {3}}));
    const std::vector<std::uint16_t> band = LimitsOf(testing.Answer({200, {6}}));
    for (std::size_t i = 0; i < PointsPerTrace; ++i) {
        ASSERT_EQ(band[i], ch1[i] + 10) << i;
        ASSERT_EQ(band[PointsPerTrace + i], ch1[i] - 10) << i;
    }
    TScopeFrame frame = ZeroFrame();
    std::copy(band.begin(), band.begin() + PointsPerTrace, frame.LimitUpper.begin());
    EXPECT_TRUE(HasInstrumentLimits(frame));
}

}  // namespace
}  // namespace wavetrak::sim
