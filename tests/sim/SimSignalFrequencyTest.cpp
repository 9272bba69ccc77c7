#include <gtest/gtest.h>

#include <algorithm>

#include "SignalGenerator.h"
#include "scope/measure/Measurements.h"

namespace wavetrak::sim {
namespace {

int RisingCrossings(const Trace& trace) {
    const int mid = MidLevel(trace);
    int count = 0;
    for (std::size_t i = 1; i < trace.size(); ++i) count += trace[i - 1] <= mid && trace[i] > mid;
    return count;
}

// Like a generator on the bench: a slower time base shows more cycles of the same signal,
// and the measured frequency stays where it is.
TEST(SimSignals, FrequencyStaysPutAcrossTimeBases) {
    struct Case {
        std::uint16_t timeBase;
        int ch1Cycles;  // on the ten divisions
    };
    const Case cases[] = {{16, 5}, {17, 10}, {19, 50}};  // 0.5 ms, 1 ms, 5 ms a division
    for (const Case& c : cases) {
        SettingValues settings = PowerOnSettings();
        settings[TimeBase] = c.timeBase;
        const Traces traces = GenerateTraces(settings);
        TScopeFrame frame = ZeroFrame();
        std::copy(traces.ch1.begin(), traces.ch1.end(), frame.Ch1Data.begin());
        std::copy(traces.ch2.begin(), traces.ch2.end(), frame.Ch2Data.begin());
        frame.Ch1Pos = settings[Ch1Pos];
        frame.Ch2Pos = settings[Ch2Pos];
        const ParameterLabels labels =
            MeasureFrame(frame, settings[Ch1VoltDiv], settings[Ch2VoltDiv], c.timeBase);
        EXPECT_EQ(labels[CFREQCH1], "1000.00Hz") << "time base " << c.timeBase;
        EXPECT_EQ(labels[CFREQCH2], "500.00Hz") << "time base " << c.timeBase;
        EXPECT_NEAR(RisingCrossings(traces.ch1), c.ch1Cycles, 1) << "time base " << c.timeBase;
    }
}

// Too fast for the sample rate: the band between the extremes, not a slow alias.
TEST(SimSignals, AnUndersampledSignalShowsItsBand) {
    SettingValues settings = PowerOnSettings();
    settings[TimeBase] = 28;  // 5 s a division: thousands of cycles between two points
    const Traces traces = GenerateTraces(settings);
    const auto [low, high] = std::minmax_element(traces.ch1.begin(), traces.ch1.end());
    EXPECT_NEAR(*high - *low, 75, 1);  // 3 V peak to peak at 1 V a division
    EXPECT_GT(RisingCrossings(traces.ch1), 200);
}

}  // namespace
}  // namespace wavetrak::sim
