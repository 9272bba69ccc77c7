#include <gtest/gtest.h>

#include "LinkHarness.h"
#include "link/LinkFailureMessages.h"

namespace wavetrak::testing {
namespace {

// The link's own failures, as it tells them, go out of date as the link comes back: a
// time-out with the first bytes, a lost port when its state says it answers again.
TEST(LinkFailureMessages, TheLinksFailuresGoOutOfDateAsItComesBack) {
    LinkHarness h;
    h.link.SerialPortOpened();
    h.link.SendValueCommand(1, 4);
    h.Advance(500);
    ASSERT_EQ(h.messages.errors.size(), 1u);
    const std::string timeOut = h.messages.errors.front();
    EXPECT_TRUE(OutOfDateOnBytes(timeOut));
    EXPECT_TRUE(OutOfDateInState(timeOut, "connected"));
    EXPECT_FALSE(OutOfDateInState(timeOut, "no reply"));

    h.link.SerialPortLost("/dev/ttyUSB0");
    h.link.SendValueCommand(1, 4);
    ASSERT_EQ(h.messages.errors.size(), 3u);
    const std::string lost = h.messages.errors[1];
    const std::string refused = NamingThePort(h.messages.errors[2], "/dev/ttyUSB0");
    EXPECT_EQ(refused, "No connection to the instrument.\n/dev/ttyUSB0");
    for (const std::string& box : {lost, refused, h.messages.errors[2]}) {
        EXPECT_FALSE(OutOfDateOnBytes(box)) << box;
        EXPECT_FALSE(OutOfDateInState(box, h.status.linkState)) << box;  // disconnected
        EXPECT_TRUE(OutOfDateInState(box, "connected")) << box;
        EXPECT_TRUE(OutOfDateInState(box, "USB")) << box;
    }
    h.link.SerialPortOpened();
    EXPECT_TRUE(OutOfDateInState(lost, h.status.linkState));

    for (const char* other : {"USB is not available.", "The connection to was lost",
                              "Receive time out", "No connection to the instrument.x"}) {
        EXPECT_FALSE(OutOfDateOnBytes(other)) << other;
        EXPECT_FALSE(OutOfDateInState(other, "connected")) << other;
        EXPECT_EQ(NamingThePort(other, "/dev/ttyS0"), other);
    }
}

}  // namespace
}  // namespace wavetrak::testing
