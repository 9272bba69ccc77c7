#include <gtest/gtest.h>

#include "LinkHarness.h"

namespace wavetrak::testing {
namespace {

// Where a value lands in the 18120-byte record, and how wide it is there.
struct Place {
    std::size_t offset;
    std::size_t width;
};

// The bytes of `after` that differ from `before`, with the low and high byte a value of
// 0x1234 leaves in a byte or a 16-bit field.
void ExpectOnlyAt(const TScopeFrame& before, const TScopeFrame& after,
                  const std::vector<std::pair<Place, int>>& places) {
    auto expected = FrameBytes(before);
    for (const auto& [place, value] : places) {
        expected[place.offset] = static_cast<std::uint8_t>(value & 0xFF);
        if (place.width == 2) expected[place.offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    const auto got = FrameBytes(after);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i], expected[i]) << "offset " << i;
    }
}

TEST(ReplyOffsets, EachOneValueCodeWritesItsOwnField) {
    const std::pair<int, Place> codes[] = {
        {1, {18083, 1}},   {3, {18078, 1}},   {5, {18081, 1}},   {7, {18086, 2}},
        {9, {18101, 1}},   {21, {18084, 1}},  {23, {18079, 1}},  {25, {18082, 1}},
        {27, {18088, 2}},  {29, {18102, 1}},  {31, {18080, 1}},  {32, {18080, 1}},
        {42, {18090, 2}},  {52, {18109, 1}},  {70, {18092, 1}},  {80, {18095, 1}},
        {82, {18096, 1}},  {84, {18097, 1}},  {86, {18099, 1}},  {88, {18100, 1}},
        {90, {18098, 1}},  {92, {18104, 2}},  {110, {18106, 1}}, {112, {18112, 1}},
        {114, {18107, 1}}, {124, {18111, 1}}, {171, {18108, 1}},
    };
    constexpr int Value = 4660;  // 0x1234
    for (const auto& [code, place] : codes) {
        SCOPED_TRACE(code);
        LinkHarness h;
        h.Feed(ValueReply(code, {Value}));
        ExpectOnlyAt(ZeroFrame(), h.link.ReceiveFrame(), {{place, Value}});
    }
}

TEST(ReplyOffsets, AllSettingsAndRecallReportFillTheirFieldsInOrder) {
    const Place allSettings[] = {
        {18078, 1}, {18081, 1}, {18083, 1}, {18086, 2}, {18101, 1}, {18079, 1},
        {18082, 1}, {18084, 1}, {18088, 2}, {18102, 1}, {18080, 1}, {18090, 2},
        {18099, 1}, {18096, 1}, {18097, 1}, {18100, 1}, {18098, 1}, {18095, 1},
        {18104, 2}, {18112, 1}, {18107, 1}, {18106, 1}, {18109, 1},
    };
    const Place recallReport[] = {
        {18092, 1}, {18113, 1}, {18114, 1}, {18115, 1}, {18116, 2}, {18118, 1},
    };
    struct Case {
        int code;
        std::span<const Place> places;
    };
    for (const Case& c : {Case{209, allSettings}, Case{207, recallReport}}) {
        SCOPED_TRACE(c.code);
        // Field i carries (i + 1) in both bytes, so a swapped or shifted field shows.
        std::string reply = "\x02";
        reply.append(Field4(c.code)).append(Field4(4 * static_cast<int>(c.places.size())));
        std::vector<std::pair<Place, int>> expected;
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            const int value = 257 * static_cast<int>(i + 1);
            reply += Field4(value);
            expected.emplace_back(c.places[i], value);
        }
        LinkHarness h;
        h.Feed(reply + "0000\x03");
        ExpectOnlyAt(ZeroFrame(), h.link.ReceiveFrame(), expected);
    }
}

}  // namespace
}  // namespace wavetrak::testing
