/*
 * Checks how a frame becomes session data: its sample rate, its list of channels and their volts.
 * The tests start from TwoChannelFrame, alter it where a case needs that and pass it to
 * SessionDataOf. Expected volts come from ValuesAt on the same frame, so the two conversions must
 * agree point by point.
 */
#include "scope/session/SessionData.h"

#include <gtest/gtest.h>

#include "scope/frame/PointValues.h"

namespace wavetrak {
namespace {

// CH1 rises from 100 to 199 and CH2 falls from 200 to 151, at different scales, so volts taken
// from the wrong channel fail the comparison.
TScopeFrame TwoChannelFrame() {
    TScopeFrame frame = FreshFrame();
    frame.TimeBase = 17;
    frame.Ch1VoltDiv = 8;
    frame.Ch2VoltDiv = 4;
    frame.Ch2Probe = 1;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        frame.Ch1Data[i] = static_cast<std::uint16_t>(100 + i % 100);
        frame.Ch2Data[i] = static_cast<std::uint16_t>(200 - i % 50);
    }
    return frame;
}

TEST(SessionData, RateFromTheTimeBase) {
    struct Case {
        std::uint8_t timeBase;
        std::uint64_t rate;
    };
    // The first rate, 25 GS/s, does not fit in 32 bits.
    for (const Case c :
         {Case{0, 25'000'000'000}, Case{6, 200'000'000}, Case{17, 50'000}, Case{28, 10}}) {
        TScopeFrame frame = TwoChannelFrame();
        frame.TimeBase = c.timeBase;
        EXPECT_EQ(SessionDataOf(frame).sampleRate, c.rate) << int(c.timeBase);
    }
}

// The session's volts are the CSV export's values; what it cannot carry follows its rules.
TEST(SessionData, ChannelsAndTheirRules) {
    struct Case {
        const char* name;
        void (*change)(TScopeFrame&);
        std::vector<std::string> channels;
        bool error;
    };
    // A flag of 7 turns a channel off just as 1 does. Damaged volts per division drop that channel
    // alone; a damaged time base leaves no channels and sets the error.
    const Case cases[] = {
        {"both", [](TScopeFrame&) {}, {"CH1", "CH2"}, false},
        {"CH1 off", [](TScopeFrame& f) { f.Ch1Off = 1; }, {"CH2"}, false},
        {"CH2 off", [](TScopeFrame& f) { f.Ch2Off = 7; }, {"CH1"}, false},
        {"maths on", [](TScopeFrame& f) { f.MathMode = 1; }, {"CH1", "CH2"}, false},
        {"damaged probe", [](TScopeFrame& f) { f.Ch1Probe = 9; }, {"CH1", "CH2"}, false},
        {"damaged volts", [](TScopeFrame& f) { f.Ch2VoltDiv = 11; }, {"CH1"}, false},
        {"both off", [](TScopeFrame& f) { f.Ch1Off = f.Ch2Off = 1; }, {}, true},
        {"damaged time base", [](TScopeFrame& f) { f.TimeBase = 29; }, {}, true},
    };
    for (const Case& c : cases) {
        TScopeFrame frame = TwoChannelFrame();
        c.change(frame);
        const SessionData data = SessionDataOf(frame);
        EXPECT_EQ(!data.error.empty(), c.error) << c.name;
        std::vector<std::string> names;
        for (const SessionChannel& channel : data.channels) {
            names.push_back(channel.name);
            ASSERT_EQ(channel.volts.size(), TracePoints) << c.name;
            for (std::size_t i = 0; i < TracePoints; ++i) {
                const PointValues values = ValuesAt(frame, i);
                // Only channels the session lists are dereferenced here, so ValuesAt must hold a
                // value for them, even with the damaged probe.
                const double want = channel.name == "CH1" ? *values.ch1Volts : *values.ch2Volts;
                ASSERT_EQ(channel.volts[i], static_cast<float>(want)) << c.name << ' ' << i;
            }
        }
        EXPECT_EQ(names, c.channels) << c.name;
    }
}

}  // namespace
}  // namespace wavetrak
