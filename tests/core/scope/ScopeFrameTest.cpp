/*
 * Pins the byte layout and starting values of the scope frame, and the texts looked up from its
 * setting indexes. Frames are turned into bytes and back, so a moved, resized or reordered field
 * shows up as a changed byte. The text lookups must answer for indexes beyond their tables as
 * well.
 */
#include "base/ScopeFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "scope/frame/FrameTexts.h"

namespace wavetrak {
namespace {

TEST(ScopeFrame, FreshFrameHasTheFreshValuesAndZeroElsewhere) {
    const TScopeFrame fresh = FreshFrame();
    // Clear the fields that carry fresh values; what remains must be all zero.
    TScopeFrame rest = fresh;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        EXPECT_EQ(fresh.PointValid[i], 1);
        EXPECT_EQ(fresh.Ch1Data[i], 177);
        EXPECT_EQ(fresh.Ch2Data[i], 77);
        rest.PointValid[i] = rest.Ch1Data[i] = rest.Ch2Data[i] = 0;
    }
    EXPECT_EQ(fresh.Ch1Pos, 175);
    EXPECT_EQ(fresh.Ch2Pos, 275);
    EXPECT_EQ(fresh.TrigLevel, 225);
    EXPECT_EQ(fresh.LimitHidden, 1);
    rest.Ch1Pos = rest.Ch2Pos = rest.TrigLevel = 0;
    rest.LimitHidden = 0;
    // Comparing the raw bytes also covers fields this test does not name: a new field with a
    // nonzero fresh value fails here until it is cleared above.
    const auto bytes = FrameBytes(rest);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(ScopeFrame, BytesRoundTripKeepEveryByte) {
    // The fixed seed repeats the same bytes on each run. They put arbitrary values in the fields,
    // so the conversion must not correct or reject what it reads.
    std::mt19937 random(7);
    std::array<std::uint8_t, ScopeFrameSize> bytes;
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    const TScopeFrame frame = FrameFromBytes(bytes.data());
    EXPECT_EQ(FrameBytes(frame), bytes);
}

TEST(ScopeFrame, FieldsAreLittleEndianAtTheirOffsets) {
    TScopeFrame frame = ZeroFrame();
    frame.MathData[3] = -2;
    frame.TrigLevel = 0x1234;
    frame.LinkFlag = 1;
    const auto bytes = FrameBytes(frame);
    // MathData starts at 6028 with 4 bytes an entry, so entry 3 is at 6040; -2 is 0xFFFFFFFE,
    // stored low byte first.
    const std::uint8_t minusTwo[4] = {0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(&bytes[6028 + 3 * 4], minusTwo, 4), 0);
    EXPECT_EQ(bytes[18104], 0x34);
    EXPECT_EQ(bytes[18105], 0x12);
    EXPECT_EQ(bytes[18119], 1);
}

TEST(FrameTexts, IndexesOutsideTheTablesGiveUnknown) {
    EXPECT_EQ(TimeBaseText(6), "0.25 us");
    EXPECT_EQ(TimeBaseText(28), "5 s");
    EXPECT_EQ(TimeBaseText(29), "???");
    EXPECT_EQ(TimeBaseText(255), "???");
    EXPECT_EQ(VoltDivText(10), "5 V");
    EXPECT_EQ(VoltDivText(11), "???");
    // Each probe step multiplies by ten, three places along a 1-2-5 list. Probe 4 with index 0
    // would land on 4 * 3 + 0 = 12, so both indexes need their own range check, not just their
    // sum.
    EXPECT_EQ(ProbeVoltDivText(1, 8), "10 V");
    EXPECT_EQ(ProbeVoltDivText(3, 10), "5000 V");
    EXPECT_EQ(ProbeVoltDivText(4, 0), "???");   // 12 would be a valid list entry
    EXPECT_EQ(ProbeVoltDivText(0, 11), "???");  // likewise
    EXPECT_EQ(ProbeText(3), "X1000");
    EXPECT_EQ(ProbeText(4), "???");
    EXPECT_EQ(CouplingText(2), "GND");
    EXPECT_EQ(CouplingText(3), "???");
    EXPECT_EQ(TrigModeText(4), "TV-H");
    EXPECT_EQ(TrigModeText(5), "???");
    EXPECT_EQ(TrigSourceText(3), "LINE");
    EXPECT_EQ(TrigSourceText(4), "???");
    EXPECT_EQ(TrigSlopeText(1), "-");
    EXPECT_EQ(TrigSlopeText(2), "???");
    EXPECT_EQ(TrigCouplingText(3), "HFr");
    EXPECT_EQ(TrigCouplingText(4), "???");
    EXPECT_EQ(TvSyncText(1), "Line");
    EXPECT_EQ(TvSyncText(2), "???");
    EXPECT_DOUBLE_EQ(TimePerDivSeconds(6), 0.25e-6);
    // An unknown time base gives zero seconds, so a caller must check before dividing by it.
    EXPECT_DOUBLE_EQ(TimePerDivSeconds(200), 0.0);
}

}  // namespace
}  // namespace wavetrak
