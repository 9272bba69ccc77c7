#include <gtest/gtest.h>

#include "TestColors.h"
#include "scope/encode/FrameCsv.h"
#include "scope/maths/ChannelMaths.h"
#include "scope/persistence/PersistenceMap.h"
#include "scope/reference/ReferenceMaths.h"
#include "scope/reference/ReferenceScaling.h"
#include "scope/reference/ReferenceTrace.h"
#include "scope/render/ChannelTraces.h"
#include "scope/render/ScopeRenderer.h"

namespace wavetrak {
namespace {

// CH1 flat at `above` codes over its ground (position 175: ground 177), CH2 hidden.
TScopeFrame FlatFrame(int above, std::uint8_t voltDiv = 8, std::uint8_t timeBase = 17) {
    TScopeFrame frame = FreshFrame();
    frame.Ch1VoltDiv = voltDiv;
    frame.Ch2VoltDiv = voltDiv;
    frame.TimeBase = timeBase;
    frame.HorzPos = 131;  // the pivot at the centre point
    frame.Ch2Off = 1;
    for (std::size_t i = 0; i < TracePoints; ++i) frame.Ch1Data[i] = 177 + above;
    return frame;
}

TEST(ReferenceScaling, LivePointsFindTheReferencePointAtTheirTime) {
    struct Case {
        std::size_t live;
        double liveTime, referenceTime;
        std::optional<std::size_t> reference;
    } cases[] = {
        {0, 1, 1, 0},    {499, 1, 1, 499}, {251, 2, 1, 252},   {400, 2, 1, std::nullopt},
        {0, 2, 1, {}},   {0, 0.5, 1, 125}, {499, 0.5, 1, 374}, {125, 2, 1, 0},
        {300, 1, 0, {}}, {300, 0, 1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReferenceIndexAt(c.live, c.liveTime, c.referenceTime), c.reference)
            << c.live << " at " << c.liveTime << " over " << c.referenceTime;
    }
}

TEST(ReferenceScaling, ReferenceVoltsBecomeLiveCodes) {
    // The reference is two divisions up at 1 V/div: 2 V, which is one division (25 codes)
    // at 2 V/div, over the live channel's own ground (position 200: ground 152).
    const TScopeFrame reference = FlatFrame(50, 8);
    TScopeFrame live = FlatFrame(0, 9);
    live.Ch1Pos = 200;
    EXPECT_DOUBLE_EQ(*ReferenceVolts(reference, live, 1)[10], 2.0);
    EXPECT_DOUBLE_EQ(*ReferenceCodes(reference, live, 1)[10], 152 + 25.0);
    // A reference at half the time per point reaches only the centre half of the screen.
    const TScopeFrame faster = FlatFrame(50, 8, 16);
    const ReferencePoints codes = ReferenceCodes(faster, FlatFrame(0, 8, 17), 1);
    EXPECT_FALSE(codes[100]);
    EXPECT_TRUE(codes[250]);
    // A damaged volts per division on the reference: nothing to show.
    TScopeFrame damaged = reference;
    damaged.Ch1VoltDiv = 40;
    EXPECT_FALSE(ReferenceCodes(damaged, live, 1)[10]);
}

TEST(ReferenceScaling, NoteNamesTheReferenceScalesOnlyWhenTheyDiffer) {
    EXPECT_EQ(ReferenceScaleNote(FlatFrame(0), FlatFrame(10)), "");
    EXPECT_EQ(ReferenceScaleNote(FlatFrame(0, 9, 16), FlatFrame(0)),
              "REF CH1 2 V  CH2 2 V  0.5 ms");
}

TEST(ReferenceTrace, IsDrawnBehindTheLiveTraceAtTheLiveScales) {
    const DisplayColors colors = TestColors();
    // Reference 10 codes up at 2 V/div: 20 codes up at the live 1 V/div.
    const TScopeFrame reference = FlatFrame(10, 9);
    TScopeFrame live = FlatFrame(0, 8);
    live.DisplayType = 0;
    const ScopeDisplayState state = DisplayAtOwnScales(live);
    ScopeRaster raster;
    RenderScope(live, state, colors, raster,
                [&](ScopeRaster& r) { DrawReferenceTraces(reference, live, state, colors, r); });
    // Code c draws on row 11 + round(1.2 (226 - c)), at the columns of the live dots.
    const TracePath dots = ChannelTracePath(live, state, 1);
    const int liveRow = 11 + 59, referenceRow = 11 + 59 - 24;
    for (std::size_t n : {4u, 100u, 240u}) {
        EXPECT_EQ(raster.Pixel(dots.points[n].x, referenceRow), colors.Reference) << n;
        EXPECT_EQ(raster.Pixel(dots.points[n].x, liveRow), colors.Ch1) << n;
        EXPECT_EQ(raster.Pixel(dots.points[n].x, referenceRow + 1), BlackColor) << n;
    }
    // Where both fall on one row the live trace lies on top.
    ScopeRaster same;
    RenderScope(live, state, colors, same, [&](ScopeRaster& r) {
        DrawReferenceTraces(FlatFrame(0, 8), live, state, colors, r);
    });
    EXPECT_EQ(same.Pixel(dots.points[100].x, liveRow), colors.Ch1);
}

TEST(ReferenceTrace, AStretchWithoutReferenceIsAGap) {
    const TScopeFrame reference = FlatFrame(25, 8, 16);  // half the time per point
    TScopeFrame live = FlatFrame(0, 8, 17);
    live.DisplayType = 1;
    const auto paths = ReferenceTracePaths(reference, live, DisplayAtOwnScales(live), 1);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_GE(paths[0].points[0].x, 12 + 70);
    EXPECT_LE(paths[0].points[paths[0].points.size() - 1].x, 12 + 230);
}

TEST(ReferenceMaths, ChannelLessReferenceIsTheirDifferenceOnTheZeroSample) {
    struct Case {
        int liveAbove, referenceAbove;
        std::uint8_t referenceVoltDiv;
        std::int32_t expected;
    } cases[] = {{0, 0, 8, 130}, {10, 0, 8, 140}, {0, 10, 8, 120}, {30, 15, 9, 130}};
    for (const Case& c : cases) {
        TScopeFrame live = FlatFrame(c.liveAbove, 8);
        live.MathMode = MathCh1MinusReference;
        const auto marker =
            ComputeReferenceMathTrace(live, FlatFrame(c.referenceAbove, c.referenceVoltDiv));
        ASSERT_TRUE(marker);
        EXPECT_EQ(*marker, 225);
        EXPECT_EQ(live.MathData[0], c.expected) << c.liveAbove << " less " << c.referenceAbove;
        EXPECT_EQ(live.MathData[499], c.expected);
    }
    TScopeFrame specified = FlatFrame(0);
    specified.MathMode = MathCh1MinusCh2;
    EXPECT_FALSE(ComputeReferenceMathTrace(specified, FlatFrame(0)));
    // The subtracted channel gives way to the maths trace, as an inverted one does.
    ApplyMathChannelDisplay(specified, MathCh2MinusReference);
    EXPECT_EQ(specified.Ch1Off, 0);
    EXPECT_EQ(specified.Ch2Off, 1);
}

TEST(ReferenceExport, CsvAppendsTheReferenceColumnsAndKeepsTheFirstThree) {
    const TScopeFrame live = FlatFrame(0);
    const std::string plain = FrameCsv(live);
    const std::string withReference = FrameCsv(live, FlatFrame(25, 8, 16));
    EXPECT_EQ(withReference.substr(0, withReference.find('\n')),
              "time (s),CH1 (V),CH2 (V),REF CH1 (V),REF CH2 (V)");
    // Row of point 0: outside the reference's reach; point 250: its centre, 1 V up.
    const auto row = [](const std::string& csv, std::size_t n) {
        std::size_t at = 0;
        for (std::size_t i = 0; i <= n; ++i) at = csv.find('\n', at) + 1;
        return csv.substr(at, csv.find('\n', at) - at);
    };
    EXPECT_EQ(row(withReference, 0), row(plain, 0) + ",,");
    EXPECT_EQ(row(withReference, 250).substr(0, row(plain, 250).size() + 3),
              row(plain, 250) + ",1,");
}

TEST(ReferenceMeasurements, AreTakenAtTheReferenceOwnScales) {
    TScopeFrame reference = FlatFrame(0, 8);
    for (std::size_t i = 0; i < TracePoints; ++i) reference.Ch1Data[i] = 177 + (i / 25 % 2) * 50;
    const ParameterLabels labels = MeasureReference(reference);
    EXPECT_EQ(labels[CPPCH1], "2.0V");
    EXPECT_EQ(labels[CPERIODCH1], "1.00ms");
}

}  // namespace
}  // namespace wavetrak
