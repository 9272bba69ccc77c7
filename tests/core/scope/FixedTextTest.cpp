#include "scope/frame/FrameTexts.h"

#include <gtest/gtest.h>

#include <limits>

namespace wavetrak {
namespace {

TEST(FixedText, RoundsToItsDecimalsAndAppendsTheUnit) {
    EXPECT_EQ(FixedText(12.5, 1, "mV"), "12.5mV");
    EXPECT_EQ(FixedText(-40, 2, "us"), "-40.00us");
    EXPECT_EQ(FixedText(3.14159, 3, "V", 8), "   3.142V");
    // A value that rounds to zero shows no sign, whatever its width.
    EXPECT_EQ(FixedText(-0.004, 2, "us"), "0.00us");
    EXPECT_EQ(FixedText(-0.0, 1, "mV", 6), "   0.0mV");
    EXPECT_EQ(FixedText(-0.006, 2, "us"), "-0.01us");
    EXPECT_EQ(FixedText(std::numeric_limits<double>::infinity(), 2, "Hz"), "???");
    EXPECT_EQ(FixedText(1e300, 2, "Hz"), "???");  // longer than any label
}

}  // namespace
}  // namespace wavetrak
