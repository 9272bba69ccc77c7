#include <gtest/gtest.h>

#include "LinkHarness.h"

namespace wavetrak::testing {
namespace {

// The shell's boxes may run a nested event loop; a chunk that arrives meanwhile is
// handled after the handler that showed the box, in the order of the stream.
TEST(Reentrancy, ChunkArrivingWhileAMessageIsShownKeepsTheStreamOrder) {
    LinkHarness h;
    const std::string picture = SampleReply(166, std::vector<int>(PictureBytes, 7));
    const std::string next = ValueReply(3, {1});  // CH1 off
    h.capture.whileShown = [&] { h.Feed(next.substr(5)); };
    h.Feed(picture + next.substr(0, 5));
    EXPECT_EQ(h.capture.picturesShown, 1);
    EXPECT_EQ(h.link.ReceiveFrame().Ch1Off, 1);
    EXPECT_TRUE(h.link.ReplyReceived());
    EXPECT_FALSE(h.replyTimer.IsActive());
}

TEST(Reentrancy, ChunkArrivingDuringTheTimeoutMessageCountsAfterIt) {
    LinkHarness h;
    h.link.SendValueCommand(1, 4);
    h.messages.whileShown = [&] {
        h.Feed(
            "\x02"
            "0003");
    };
    h.Advance(InstrumentLink::ReplyTimeoutMs);
    ASSERT_EQ(h.messages.errors, std::vector<std::string>{"Receive time out."});
    EXPECT_FALSE(h.link.ReplyReceived());  // half a reply is no reply
    EXPECT_FALSE(h.link.ReceiveTimedOut());
    EXPECT_TRUE(h.replyTimer.IsActive());  // the silence since the chunk is measured
    h.Feed("00040001\x03");
    EXPECT_EQ(h.link.ReceiveFrame().Ch1Off, 1);
    EXPECT_TRUE(h.link.ReplyReceived());
}

}  // namespace
}  // namespace wavetrak::testing
