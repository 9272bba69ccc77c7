#include <gtest/gtest.h>

#include "LinkHarness.h"

namespace wavetrak::testing {
namespace {

// Only replies with channel samples count: the frame a poll passes on after one brings
// new traces; settings and other replies do not.
TEST(TraceReplies, CountOnlyRepliesWithChannelSamples) {
    const std::pair<std::string, std::uint32_t> steps[] = {
        {ValueReply(209, {1, 2, 3}), 0},
        {SampleReply(203, std::vector<int>(1000, 100)), 1},
        {ValueReply(124, {3}), 1},
        {SampleReply(201, std::vector<int>(500, 90), 500), 2},
        {SampleReply(202, std::vector<int>(500, 90), 500), 3},
        {SampleReply(205, std::vector<int>(1000, 90)), 3},
        {"\x02"
         "00\x03",
         3},  // too short to decode
    };
    LinkHarness h;
    for (const auto& [reply, count] : steps) {
        h.Feed(reply);
        EXPECT_EQ(h.link.TraceReplies(), count) << reply.substr(1, 4);
    }
}

}  // namespace
}  // namespace wavetrak::testing
