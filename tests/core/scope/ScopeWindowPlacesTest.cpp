#include "scope/window/ScopeWindowPlaces.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace wavetrak {
namespace {

constexpr PlaceSize MdiAreaSize{1280, 680};
constexpr PlaceSize ScopeWindowSize{608, 512};

TEST(ScopeWindowPlaces, TileSideBySideWhileTheWindowsFit) {
    EXPECT_EQ(TilePlaces(1, MdiAreaSize, ScopeWindowSize), (std::vector<PlacePoint>{{0, 0}}));
    EXPECT_EQ(TilePlaces(2, MdiAreaSize, ScopeWindowSize),
              (std::vector<PlacePoint>{{0, 0}, {640, 0}}));
    // Room for three across and two down: the fourth starts the second row.
    EXPECT_EQ(TilePlaces(4, {2000, 1200}, ScopeWindowSize),
              (std::vector<PlacePoint>{{0, 0}, {666, 0}, {1332, 0}, {0, 600}}));
    EXPECT_TRUE(TilePlaces(0, MdiAreaSize, ScopeWindowSize).empty());
}

// More windows than fit: a grid from the top left corner, each window wholly inside the
// area and at a place of its own.
TEST(ScopeWindowPlaces, TileSpreadsWhatDoesNotFit) {
    for (std::size_t count : {3u, 5u, 11u}) {
        const std::vector<PlacePoint> places = TilePlaces(count, MdiAreaSize, ScopeWindowSize);
        ASSERT_EQ(places.size(), count);
        EXPECT_EQ(places.front(), (PlacePoint{0, 0}));
        std::set<std::pair<int, int>> distinct;
        for (const PlacePoint& p : places) {
            EXPECT_GE(p.x, 0);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.x + ScopeWindowSize.width, MdiAreaSize.width) << count;
            EXPECT_LE(p.y + ScopeWindowSize.height, MdiAreaSize.height) << count;
            distinct.insert({p.x, p.y});
        }
        EXPECT_EQ(distinct.size(), count);
    }
    // Eleven: four across, three down.
    const std::vector<PlacePoint> eleven = TilePlaces(11, MdiAreaSize, ScopeWindowSize);
    EXPECT_EQ(eleven[3], (PlacePoint{672, 0}));
    EXPECT_EQ(eleven[10], (PlacePoint{448, 168}));
}

TEST(ScopeWindowPlaces, AnAreaSmallerThanAWindowPutsEveryWindowAtTheCorner) {
    for (const PlacePoint& p : TilePlaces(3, {400, 300}, ScopeWindowSize))
        EXPECT_EQ(p, (PlacePoint{0, 0}));
    EXPECT_EQ(CascadePlace(4, {400, 300}, ScopeWindowSize, 24), (PlacePoint{0, 0}));
    EXPECT_EQ(CascadePlace(4, MdiAreaSize, ScopeWindowSize, 0), (PlacePoint{0, 0}));
}

// Down the diagonal by the step; before a window would reach past the area's bottom it
// starts again at the corner.
TEST(ScopeWindowPlaces, CascadeWrapsInsideTheArea) {
    EXPECT_EQ(CascadePlace(0, MdiAreaSize, ScopeWindowSize, 24), (PlacePoint{0, 0}));
    EXPECT_EQ(CascadePlace(3, MdiAreaSize, ScopeWindowSize, 24), (PlacePoint{72, 72}));
    // 168 pixels of room below the window: places 0, 24, ..., 168.
    EXPECT_EQ(CascadePlace(7, MdiAreaSize, ScopeWindowSize, 24), (PlacePoint{168, 168}));
    EXPECT_EQ(CascadePlace(8, MdiAreaSize, ScopeWindowSize, 24), (PlacePoint{0, 0}));
    EXPECT_EQ(CascadePlace(10, MdiAreaSize, ScopeWindowSize, 24), (PlacePoint{48, 48}));
}

}  // namespace
}  // namespace wavetrak
