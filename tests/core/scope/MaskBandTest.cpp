#include <gtest/gtest.h>

#include "scope/mask/MaskBand.h"
#include "scope/mask/MaskTally.h"
#include "scope/mask/MaskTest.h"
#include "scope/trend/TrendExtraColumns.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

// 1 V/div (0.04 V a code), 1 ms/div (20 us a point); both channels at their ground.
TScopeFrame GroundFrame() {
    TScopeFrame frame = FreshFrame();
    frame.Ch1VoltDiv = 8;
    frame.Ch2VoltDiv = 8;
    frame.TimeBase = 17;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        frame.Ch1Data[i] = 177;
        frame.Ch2Data[i] = 77;
    }
    return frame;
}

TEST(MaskBand, EnvelopeSpansTheReferenceOverTheTimeToleranceWidenedByTheVolts) {
    TScopeFrame reference = GroundFrame();
    reference.Ch1Data[100] = 177 + 25;  // one volt for one point
    reference.Ch2Off = 1;
    const MaskBand mask = ReferenceMask(reference, GroundFrame(), {0.1, 40e-6});
    struct Case {
        std::size_t point;
        double lower, upper;
    } cases[] = {{97, -0.1, 0.1},  {98, -0.1, 1.1}, {100, -0.1, 1.1}, {102, -0.1, 1.1},
                 {103, -0.1, 0.1}, {0, -0.1, 0.1},  {499, -0.1, 0.1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(mask.channels[0][c.point]) << c.point;
        EXPECT_NEAR(mask.channels[0][c.point]->lower, c.lower, 1e-12) << c.point;
        EXPECT_NEAR(mask.channels[0][c.point]->upper, c.upper, 1e-12) << c.point;
    }
    EXPECT_FALSE(mask.channels[1][100]);  // a hidden reference channel has no band
}

TEST(MaskBand, FirstFailureIsTheLowestPointAndCh1BeforeCh2) {
    const MaskBand mask = ReferenceMask(GroundFrame(), GroundFrame(), {0.1, 0});
    struct Case {
        std::size_t ch1Point, ch2Point;
        int channel;
        std::size_t point;
    } cases[] = {{150, 140, 2, 140}, {140, 150, 1, 140}, {140, 140, 1, 140}};
    for (const Case& c : cases) {
        TScopeFrame frame = GroundFrame();
        frame.Ch1Data[c.ch1Point] = 177 + 3;  // 0.12 V
        frame.Ch2Data[c.ch2Point] = 77 - 3;
        const MaskResult result = TestMask(frame, mask);
        ASSERT_FALSE(result.passed);
        EXPECT_EQ(result.firstFailure->channel, c.channel);
        EXPECT_EQ(result.firstFailure->point, c.point);
    }
    TScopeFrame inside = GroundFrame();
    inside.Ch1Data[10] = 177 + 2;  // 0.08 V
    EXPECT_TRUE(TestMask(inside, mask).passed);
    EXPECT_EQ(MaskResultText(TestMask(inside, mask)), "PASS");
    TScopeFrame hidden = GroundFrame();
    hidden.Ch1Data[10] = 177 + 20;
    hidden.Ch1Off = 1;
    EXPECT_TRUE(TestMask(hidden, mask).passed);
    TScopeFrame failing = GroundFrame();
    failing.Ch1Data[250] = 177 + 25;
    EXPECT_EQ(MaskResultText(TestMask(failing, mask)),
              "FAIL CH1 point 250 at 0 s: 1 V outside -0.1..0.1 V");
}

TEST(MaskBand, InstrumentLimitsAreReadAsTheChannelsCodes) {
    TScopeFrame frame = GroundFrame();
    EXPECT_FALSE(InstrumentLimitMask(frame, 1));
    for (std::size_t i = 0; i < TracePoints; ++i) {
        frame.LimitUpper[i] = 177 + 10;
        frame.LimitLower[i] = 177 - 10;
    }
    frame.LimitLower[7] = 177 + 20;  // upper below lower: not tested
    const std::optional<MaskBand> mask = InstrumentLimitMask(frame, 1);
    ASSERT_TRUE(mask);
    EXPECT_NEAR(mask->channels[0][0]->upper, 0.4, 1e-12);
    EXPECT_FALSE(mask->channels[0][7]);
    EXPECT_FALSE(mask->channels[1][0]);
    EXPECT_TRUE(TestMask(frame, *mask).passed);
    frame.Ch1Data[7] = 177 + 30;
    EXPECT_TRUE(TestMask(frame, *mask).passed);
    frame.Ch1Data[8] = 177 + 11;
    EXPECT_EQ(TestMask(frame, *mask).firstFailure->point, 8u);
}

TEST(MaskTally, CountsFramesAndStopsOnAFailureOnlyWhenAsked) {
    const MaskResult pass{};
    const MaskResult fail{false, MaskFailure{}};
    MaskTally running;
    EXPECT_EQ(running.Count(pass), MaskDecision::KeepRunning);
    EXPECT_EQ(running.Count(fail), MaskDecision::KeepRunning);
    EXPECT_EQ(running.Count(pass), MaskDecision::KeepRunning);
    EXPECT_EQ(running.Passed(), 2u);
    EXPECT_EQ(running.Failed(), 1u);
    MaskTally stopping(true);
    EXPECT_EQ(stopping.Count(pass), MaskDecision::KeepRunning);
    EXPECT_EQ(stopping.Count(fail), MaskDecision::Stop);
    stopping.Reset();
    EXPECT_EQ(stopping.Passed() + stopping.Failed(), 0u);
}

TEST(MaskTrendColumn, FollowsTheMeasurementsAtTheEndOfTheLog) {
    ParameterLabels labels;
    labels.fill("???");
    labels[CPPCH1] = "12.5mV";
    EXPECT_EQ(TrendLogHeaderWithExtras(), TrendLogHeader() + ",Mask");
    TrendExtraFields extras;
    extras[TrendMaskColumn] = MaskTrendField(MaskResult{false, MaskFailure{}});
    EXPECT_EQ(TrendLogLineWithExtras("t", labels, {}, extras),
              TrendLogLine("t", labels, {}) + ",fail");
    extras[TrendMaskColumn] = MaskTrendField(std::nullopt);
    EXPECT_EQ(TrendLogLineWithExtras("t", labels, {}, extras), TrendLogLine("t", labels, {}) + ",");
}

}  // namespace
}  // namespace wavetrak
