#include "scope/render/ScreenGeometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace wavetrak {
namespace {

TEST(ScreenGeometry, TriggerPositionAndXClampToThePlot) {
    EXPECT_EQ(TrigPosToX(0), 12);
    EXPECT_EQ(TrigPosToX(255), 311);
    EXPECT_EQ(TrigPosToX(INT_MAX), 312);
    EXPECT_EQ(TrigPosToX(INT_MIN), 12);
    EXPECT_EQ(XToTrigPos(-100), 6);
    EXPECT_EQ(XToTrigPos(1000), 255);
}

TEST(ScreenGeometry, HalvesRoundToEven) {
    EXPECT_EQ(XToTrigPos(20), 12);  // 12.5
    EXPECT_EQ(XToTrigPos(26), 18);  // 17.5
    EXPECT_EQ(YToLevel(13), 127);   // 2.5 + 125
    EXPECT_EQ(YToLevel(19), 133);   // 7.5 + 125
}

TEST(ScreenGeometry, LevelsAndPositionsClampDifferentlyAtTheBottom) {
    EXPECT_EQ(LevelToY(0), 10);
    EXPECT_EQ(LevelToY(225), 130);
    EXPECT_EQ(LevelToY(325), 249);
    EXPECT_EQ(PositionToY(325), 250);
    EXPECT_EQ(PositionToY(INT_MAX), 250);
    EXPECT_EQ(YToLevel(10), 125);
    EXPECT_EQ(YToLevel(-50), 75);  // not clamped
    // A pointer dragged far off the screen: five sixths of any int fits, with nothing wrapped.
    EXPECT_EQ(YToLevel(INT_MIN), -1789569715 + 125);
    EXPECT_EQ(YToLevel(INT_MAX), 1789569698 + 125);  // 1789569697.5, to even
}

}  // namespace
}  // namespace wavetrak
