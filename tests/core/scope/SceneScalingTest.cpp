/*
 * Checks how the 324 by 254 screen is scaled onto a device surface of another size. A viewport
 * comes from a given scale or from fitting the screen into a view; boxes and points are mapped
 * through it to device pixels, and mouse positions are mapped back to screen pixels. The tests
 * hold the two directions to each other and pin the rounding of pens, offsets and sizes. Empty
 * views, a NaN scale and extreme coordinates must still give usable numbers.
 */
#include "scope/render/SceneScaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "scope/render/GridShapes.h"

namespace wavetrak::scaling_test {
namespace {

// Every line of the full graticule one pixel across is drawn the pen's width across,
// wherever it lies; at scale 1 the boxes are the pixels themselves.
TEST(SceneScaling, OnePixelLinesArePenWideAtEveryScale) {
    struct Case {
        double scale;
        int pen;
    };
    // The pen is the scale rounded to a whole number, halves up: 1.25 gives 1, 1.5 gives 2 and 2.5
    // gives 3.
    for (const Case c : {Case{1.0, 1}, Case{1.25, 1}, Case{1.5, 2}, Case{1.75, 2}, Case{2.0, 2},
                         Case{2.5, 3}, Case{3.7, 4}, Case{5.93, 6}}) {
        SCOPED_TRACE(c.scale);
        // Fractional offsets bring the rounding of the origin into play: at scale 1 the boxes
        // expected below move by 7 and 1, which are 7.3 and 0.6 rounded.
        const SceneViewport viewport = ViewportAtScale(c.scale, 7.3, 0.6);
        EXPECT_EQ(viewport.penWidth, c.pen);
        for (const PixelBox& box : GridBoxes(2)) {
            const DeviceRect d = DeviceBoxOf(viewport, box);
            if (box.right - box.left == 1) {
                ASSERT_EQ(d.right - d.left, c.pen) << box.left;
            }
            if (box.bottom - box.top == 1) {
                ASSERT_EQ(d.bottom - d.top, c.pen) << box.top;
            }
            if (c.scale == 1.0) {
                ASSERT_EQ(d,
                          (DeviceRect{box.left + 7, box.top + 1, box.right + 7, box.bottom + 1}));
            }
        }
    }
}

// At 1.5 the ticks every 6 pixels stand every 9 device pixels, each 2 wide: the columns
// are even.
TEST(SceneScaling, TicksStandEvenlyAtOneAndAHalf) {
    const SceneViewport viewport = ViewportAtScale(1.5);
    std::set<std::int64_t> spacings;
    std::int64_t previous = DeviceBoxOf(viewport, LineBox(12, 10, 12, 14)).left;
    for (int x = 18; x <= 306; x += 6) {
        const DeviceRect tick = DeviceBoxOf(viewport, LineBox(x, 10, x, 14));
        EXPECT_EQ(tick.right - tick.left, 2);
        // Equal gaps collapse into one entry, so a single uneven gap leaves a second value in the
        // set. The ticks at 12 and 18 start at 18 and 27, 9 apart.
        spacings.insert(tick.left - previous);
        previous = tick.left;
    }
    EXPECT_EQ(spacings, std::set<std::int64_t>{9});
    EXPECT_EQ(DeviceBoxOf(viewport, {0, 0, 324, 254}), (DeviceRect{0, 0, 486, 381}));
}

// A mouse position maps back to the pixel whose square it is in, inside the screen and
// beyond it, at the window's scales and sizes.
TEST(SceneScaling, DevicePositionsMapBackToTheirPixels) {
    for (const SceneViewport viewport :
         {ViewportAtScale(1.0), ViewportAtScale(1.5), FitViewport(1920, 1080),
          FitViewport(1000, 2000), FitViewport(3840, 2160), FitViewport(500, 300)}) {
        SCOPED_TRACE(viewport.scale);
        for (std::int64_t y = -20; y < 280; y += 7) {
            for (std::int64_t x = -20; x < 350; ++x) {
                const DevicePoint centre = DevicePointOf(viewport, {x, y});
                const RasterPoint back = ScreenPixelAt(viewport, centre.x, centre.y);
                ASSERT_EQ(back.x, x);
                ASSERT_EQ(back.y, y);
            }
        }
    }
}

TEST(SceneScaling, ALargeViewFitsAndCentresTheScreen) {
    const SceneViewport wide = FitViewport(1920, 1080);
    // The tighter direction sets the scale: 1080 / 254 is about 4.25 and 1920 / 324 about 5.93.
    // The height is filled and the spare width is halved and floored, so left is 271.
    EXPECT_DOUBLE_EQ(wide.scale, 1080.0 / 254);
    EXPECT_EQ(wide.top, 0);
    EXPECT_EQ(wide.left, std::floor((1920 - 324 * wide.scale) / 2));
    const RasterPoint corner = ScreenPixelAt(wide, wide.left, 0);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(corner.y, 0);
    // One device pixel outside is about -0.24 of a screen pixel. It must round down to -1, as
    // cutting towards zero would report pixel 0.
    EXPECT_EQ(ScreenPixelAt(wide, wide.left - 1, -1).x, -1);
    EXPECT_EQ(ScreenPixelAt(wide, wide.left - 1, -1).y, -1);

    const SceneViewport tall = FitViewport(648, 2000);
    EXPECT_DOUBLE_EQ(tall.scale, 2.0);
    EXPECT_EQ(tall.left, 0);
    EXPECT_EQ(tall.top, (2000 - 508) / 2);

    // A window shrunk to nothing, or a ratio that is not a number, still gives a sound view.
    for (const SceneViewport odd : {FitViewport(0, 0), FitViewport(-5, 100),
                                    ViewportAtScale(std::numeric_limits<double>::quiet_NaN())}) {
        // A NaN scale fails this comparison too.
        EXPECT_GT(odd.scale, 0);
        EXPECT_GE(odd.penWidth, 1);
    }
}

TEST(SceneScaling, PointsFarOffTheScreenArePulledIn) {
    const SceneViewport viewport = FitViewport(3840, 2160);
    const DevicePoint far = DevicePointOf(viewport, {std::numeric_limits<std::int64_t>::max(),
                                                     std::numeric_limits<std::int64_t>::min()});
    EXPECT_LE(far.x, 1'000'010.0);
    EXPECT_GE(far.y, -1'000'010.0);
    // Pulling in must not disturb points on the screen: pixel 100 still maps to its centre, 100.5
    // pixels from the left edge.
    const DevicePoint near = DevicePointOf(viewport, {100, 100});
    EXPECT_NEAR(near.x, viewport.left + 100.5 * viewport.scale, 0.5);
}

TEST(SceneScaling, OnlyWholeRatiosShowTheRasterAsBlocks) {
    struct Case {
        double ratio;
        std::optional<int> factor;
    };
    // A ratio a hair off a whole number still counts as whole, while zero, negative and infinite
    // ratios give no factor.
    for (const Case c : {Case{1.0, 1}, Case{2.0, 2}, Case{3.0000000001, 3}, Case{1.5, {}},
                         Case{1.25, {}}, Case{2.75, {}}, Case{0.0, {}}, Case{-2.0, {}},
                         Case{std::numeric_limits<double>::infinity(), {}}}) {
        EXPECT_EQ(WholePixelFactor(c.ratio), c.factor) << c.ratio;
    }
}

TEST(SceneScaling, ALargeViewOpensAtThreeTimesOrWhatFits) {
    EXPECT_EQ(LargeViewStartSize(1920, 1200), (ViewSize{972, 762}));
    // Three times would be 762 high, which is under 800 but over the 720 (nine tenths) allowed
    // here, so the view shrinks and keeps its proportions to within a pixel.
    const ViewSize small = LargeViewStartSize(1280, 800);
    EXPECT_LE(small.height, 720);
    EXPECT_GE(small.height, 719);
    EXPECT_NEAR(small.width, small.height * 324.0 / 254, 1.0);
    EXPECT_GE(LargeViewStartSize(0, 0).width, 1);
}

}  // namespace
}  // namespace wavetrak::scaling_test
