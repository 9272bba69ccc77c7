/*
 * Draws one scene twice, as SVG text and as a raster, and checks that the two agree. A Scene
 * supplies frame, display state and colours; each test adjusts it before passing the same three to
 * RenderScopeSvg and RenderScope. String helpers then cut elements out of the SVG by id and turn
 * their attributes back into pixel points or boxes. Those are compared with the shared geometry
 * functions and with the raster's pixels, so a difference in either drawing shows up as a failed
 * expectation.
 */
#include "scope/encode/ScopeSvg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TestColors.h"
#include "scope/render/ChannelMarks.h"
#include "scope/render/ScopeRenderer.h"
#include "scope/render/ScreenGeometry.h"
#include "scope/render/ScreenShapes.h"
#include "scope/render/WaveformLayers.h"

// A namespace of its own: a unity build puts this file beside the renderer's tests.
namespace wavetrak::svg_test {
namespace {

// The text of the element with the id, up to the end of its start tag.
std::optional<std::string> Element(const std::string& svg, const std::string& id) {
    // The leading space and both quotes make the match exact: asking for "marker-1" can't find
    // "marker-10", nor an attribute whose name merely ends in id.
    const std::size_t at = svg.find(" id=\"" + id + "\"");
    if (at == std::string::npos) return std::nullopt;
    const std::size_t start = svg.rfind('<', at);
    return svg.substr(start, svg.find('>', at) - start);
}

std::string AttributeOf(const std::string& element, const std::string& name) {
    // The leading space matters for short names: without it "d" would also match the end of an id
    // attribute. The 3 added below steps over that space, the equals sign and the opening quote. A
    // missing attribute gives an empty text, which Numbers turns into an empty list.
    const std::size_t at = element.find(" " + name + "=\"");
    if (at == std::string::npos) return {};
    const std::size_t start = at + name.size() + 3;
    return element.substr(start, element.find('"', start) - start);
}

// Every number of an attribute, in order.
std::vector<double> Numbers(const std::string& text) {
    std::vector<double> numbers;
    const char* at = text.c_str();
    while (*at) {
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        // strtod leaves end where it started when no number begins here, so a path letter or comma
        // is skipped one character at a time. "M12 10h3v2h-3z" gives 12, 10, 3, 2, -3.
        if (end == at) {
            ++at;
            continue;
        }
        numbers.push_back(value);
        at = end;
    }
    return numbers;
}

// Points through pixel centres back to pixel coordinates.
std::vector<RasterPoint> CentrePoints(const std::string& element, const std::string& attribute) {
    const std::vector<double> n = Numbers(AttributeOf(element, attribute));
    std::vector<RasterPoint> points;
    for (std::size_t i = 0; i + 1 < n.size(); i += 2) {
        // Pixel 12 has its centre at 12.5, so taking off the half gives 12 again; rounding absorbs
        // any small error of the decimal text. An odd number left over at the end is dropped by
        // the loop condition.
        points.push_back({std::llround(n[i] - 0.5), std::llround(n[i + 1] - 0.5)});
    }
    return points;
}

// The pixel boxes of a path of rectangles "M left top h w v h h -w z".
std::vector<PixelBox> PathBoxes(const std::string& element) {
    const std::vector<double> n = Numbers(AttributeOf(element, "d"));
    std::vector<PixelBox> boxes;
    // Each rectangle yields five numbers, the fifth being the -w of the way back, which is stepped
    // over unused. "M12 10h3v2h-3z" becomes left 12, top 10, right 15, bottom 12, with right and
    // bottom exclusive as the pixel loops below expect.
    for (std::size_t i = 0; i + 4 < n.size(); i += 5) {
        const auto left = static_cast<std::int64_t>(n[i]);
        const auto top = static_cast<std::int64_t>(n[i + 1]);
        boxes.push_back({left, top, left + static_cast<std::int64_t>(n[i + 2]),
                         top + static_cast<std::int64_t>(n[i + 3])});
    }
    return boxes;
}

bool InPlot(const RasterPoint& p) {
    // Both ends are inclusive: 300 columns from 12 and 240 rows from 10.
    return p.x >= 12 && p.x <= 311 && p.y >= 10 && p.y <= 249;
}

// A frame with data in every trace, and a display state that agrees with it. Members are public so
// that a test can change one setting and leave the rest alone.
struct Scene {
    TScopeFrame frame = FreshFrame();
    ScopeDisplayState state;
    DisplayColors colors = TestColors();

    Scene() {
        frame.TimeBase = 17;
        frame.Ch1VoltDiv = frame.Ch2VoltDiv = 8;
        frame.TrigSource = 0;
        frame.MathMode = 1;
        frame.MathShown = 1;
        for (std::size_t i = 0; i < TracePoints; ++i) {
            const double phase = static_cast<double>(i) / 8.0;
            // Each trace gets its own shape, so that a mix-up shows: CH1 is a sine between 127 and
            // 227, CH2 a square wave with upright edges and runs of equal values, maths and recall
            // are sawtooths of different lengths. Every third recall point, from index 0, is
            // marked invalid.
            frame.Ch1Data[i] = static_cast<std::uint16_t>(177 + std::lround(50 * std::sin(phase)));
            frame.Ch2Data[i] = static_cast<std::uint16_t>(i % 50 < 25 ? 114 : 77);
            frame.MathData[i] = static_cast<std::int32_t>(100 + i % 37);
            frame.RecallData[i] = static_cast<std::uint16_t>(120 + i % 23);
            frame.RecallValid[i] = i % 3 != 0;
            frame.PointValid[i] = 1;
            frame.LimitUpper[i] = 170;
            frame.LimitLower[i] = 60;
        }
        // The renderers take the state beside the frame, so positions and selections are copied
        // here by hand. While the selections equal the frame's own indices (8 and 17) nothing is
        // rescaled; a case that changes only the state makes the picture zoom or move against the
        // captured data.
        state.Ch1Position = frame.Ch1Pos;
        state.Ch2Position = frame.Ch2Pos;
        state.MathPosition = frame.MathPos;
        state.TriggerLevel = 200;
        state.TriggerPosition = 131;
        state.Ch1VoltSelection = state.Ch2VoltSelection = 8;
        state.TimeSelection = 17;
        state.Cursors = {3, 100, 200, 50, 150};
    }
};

// The vector picture draws every trace through the points the raster draws, and puts
// every marker and cursor where the raster puts it.
TEST(ScopeSvg, TracesMarkersAndCursorsFollowTheRenderersGeometry) {
    struct Case {
        const char* name;
        void (*change)(Scene&);
    };
    const Case cases[] = {
        {"vectors, both channels and maths", [](Scene& s) { s.frame.DisplayType = 1; }},
        {"dots", [](Scene& s) { s.frame.DisplayType = 0; }},
        {"CH1 off, zoomed in, moved",
         [](Scene& s) {
             s.frame.DisplayType = 1;
             s.frame.Ch1Off = 1;
             // Two steps away from the frame's volts index 8 and time base 17, so the points must
             // be rescaled as well as shifted.
             s.state.Ch2VoltSelection = 6;
             s.state.TimeSelection = 15;
             s.state.Ch2Position += 20;
             s.state.MathPosition += 30;
         }},
        {"recall and pass/fail range",
         [](Scene& s) {
             s.frame.DisplayType = 1;
             s.frame.RecallShown = 1;
             s.frame.LimitHidden = 0;
             s.frame.MathShown = 0;
         }},
        {"XY", [](Scene& s) { s.frame.DisplayFormat = 1; }},
        {"EXT trigger, time cursors",
         [](Scene& s) {
             s.frame.TrigSource = 2;
             s.state.Cursors.CursorType = 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Scene for each case, so that one case's changes don't reach the next.
        Scene scene;
        c.change(scene);
        const std::string svg = RenderScopeSvg(scene.frame, scene.state, scene.colors, 1);
        ScopeRaster raster;
        RenderScope(scene.frame, scene.state, scene.colors, raster);

        const std::vector<TraceLayer> layers =
            WaveformLayers(scene.frame, scene.state, scene.colors);
        // Ids of the layers that exist in this case; the loop after the traces uses them to demand
        // that the other ids are absent from the SVG.
        std::set<std::string> drawn;
        for (std::size_t l = 0; l < layers.size(); ++l) {
            const TraceLayer& layer = layers[l];
            const std::string id(TraceId(layer.name));
            drawn.insert(id);
            const std::optional<std::string> element = Element(svg, id);
            ASSERT_TRUE(element) << id;
            std::vector<RasterPoint> points;
            // A joined trace lists its start point ahead of the layer's points, so n points appear
            // as n + 1 in the SVG. The start is checked and removed, after which index i means the
            // same point in both lists. Dots have no start and come as boxes of one pixel.
            if (layer.path.joined) {
                points = CentrePoints(*element, "points");
                ASSERT_FALSE(points.empty()) << id;
                EXPECT_EQ(points.front().x, layer.path.start.x) << id;
                EXPECT_EQ(points.front().y, layer.path.start.y) << id;
                points.erase(points.begin());
            } else {
                for (const PixelBox& box : PathBoxes(*element)) {
                    EXPECT_EQ(box.right - box.left, 1);
                    EXPECT_EQ(box.bottom - box.top, 1);
                    points.push_back({box.left, box.top});
                }
            }
            // Fatal on purpose: the loop below indexes both lists with the same i.
            ASSERT_EQ(points.size(), layer.path.points.size()) << id;
            // Each point is the renderer's, and where the raster shows it, the raster has
            // it in this trace's colour or that of a trace or cursor drawn later over it.
            std::size_t checked = 0;
            for (std::size_t i = 0; i < points.size(); ++i) {
                EXPECT_EQ(points[i].x, layer.path.points[i].x) << id << " point " << i;
                EXPECT_EQ(points[i].y, layer.path.points[i].y) << id << " point " << i;
                // A line covers its first point but not its end, so the points a joined
                // trace ends on (the last, and any equal ones just before it) stay undrawn.
                bool lineEnd = layer.path.joined;
                // With a trace ending A, B, B, both B count as line ends and are skipped, while A
                // differs from its successor and is checked. For dots the flag starts false and
                // the loop doesn't run.
                for (std::size_t j = i + 1; j < points.size() && lineEnd; ++j) {
                    lineEnd = points[j].x == points[i].x && points[j].y == points[i].y;
                }
                if (!InPlot(points[i]) || lineEnd) continue;
                const ColorRef pixel = raster.Pixel(points[i].x, points[i].y);
                bool ours =
                    pixel == scene.colors.Cursor || pixel == Complement(scene.colors.Cursor);
                // Starts at the trace's own layer and goes on to those drawn after it. The colour
                // of an earlier layer is not accepted, as that would mean the trace is missing or
                // the drawing order is wrong.
                for (std::size_t later = l; later < layers.size(); ++later) {
                    ours = ours || pixel == layers[later].color;
                }
                EXPECT_TRUE(ours) << id << " point " << i << " at " << points[i].x << ','
                                  << points[i].y;
                ++checked;
            }
            // Without this a trace lying wholly outside the plot would pass with no pixel
            // compared.
            EXPECT_GT(checked, 0u) << id;
        }
        for (const char* id :
             {"ch1", "ch2", "xy", "math", "recall", "limit-upper", "limit-lower"}) {
            EXPECT_EQ(Element(svg, id).has_value(), drawn.contains(id)) << id;
        }

        // Each marker's cell in the SVG is the raster's cell of that marker's colours,
        // where the strips above and below the plot leave it.
        const std::vector<ChannelMark> marks = ChannelMarks(scene.frame, scene.state, scene.colors);
        for (const ChannelMark& mark : marks) {
            const std::string id = std::string("marker-") + mark.label;
            const std::optional<std::string> group = Element(svg, id);
            ASSERT_TRUE(group) << id;
            // Element returns a copy, so its text is searched for again to get a position; the id
            // in it makes the match unique. The first rect after that is the marker's cell.
            const std::size_t rect = svg.find("<rect", svg.find(*group));
            const std::string cell = svg.substr(rect, svg.find('>', rect) - rect);
            EXPECT_EQ(AttributeOf(cell, "x"), std::to_string(mark.left)) << id;
            EXPECT_EQ(AttributeOf(cell, "y"), std::to_string(mark.top)) << id;
            // Limits the 12 rows of the cell to raster rows 10 to 249. A mark with top 5 is
            // compared from y = 5, one with top 245 only up to y = 4.
            for (std::int64_t y = std::max<std::int64_t>(0, 10 - mark.top);
                 y < std::min<std::int64_t>(12, 250 - mark.top); ++y) {
                for (int x = 0; x < 8; ++x) {
                    const ColorRef pixel = raster.Pixel(mark.left + x, mark.top + y);
                    EXPECT_TRUE(pixel == mark.color || pixel == Complement(mark.color)) << id;
                }
            }
        }
        EXPECT_EQ(Element(svg, "marker-1").has_value(), scene.frame.Ch1Off == 0);

        // The trigger markers' corners are red and yellow in the raster too.
        const auto corners = CentrePoints(*Element(svg, "trigger-position"), "points");
        const auto expected = TriggerPosTriangle(scene.state.TriggerPosition);
        ASSERT_EQ(corners.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(corners[i].x, expected[i].x);
            EXPECT_EQ(corners[i].y, expected[i].y);
            EXPECT_EQ(raster.Pixel(corners[i].x, corners[i].y), RedColor);
        }
        const std::optional<std::string> level = Element(svg, "trigger-level");
        EXPECT_EQ(level.has_value(), TriggersOnChannel(scene.frame));
        if (level) {
            const auto levelCorners = CentrePoints(*level, "points");
            ASSERT_EQ(levelCorners.size(), 3u);
            EXPECT_EQ(levelCorners[0].y, LevelToY(scene.state.TriggerLevel));
            for (const RasterPoint& p : levelCorners) {
                EXPECT_EQ(raster.Pixel(p.x, p.y), YellowColor);
            }
        }

        // The cursors' pixels in the SVG are the cursor colours in the raster.
        const std::size_t cursors = svg.find("<g id=\"cursors\">");
        ASSERT_NE(cursors, std::string::npos);
        // The group is cut at the first closing tag, so this relies on no group being nested
        // inside it. Its first path must be the one holding the cursor lines.
        const std::string cursorGroup = svg.substr(cursors, svg.find("</g>", cursors) - cursors);
        const std::size_t first = cursorGroup.find("<path");
        const std::vector<PixelBox> lines =
            PathBoxes(cursorGroup.substr(first, cursorGroup.find('>', first) - first));
        EXPECT_EQ(lines, CursorShapesOf(scene.state.Cursors).lines);
        for (const PixelBox& box : lines) {
            for (std::int64_t y = box.top; y < box.bottom; ++y) {
                for (std::int64_t x = box.left; x < box.right; ++x) {
                    const ColorRef pixel = raster.Pixel(x, y);
                    EXPECT_TRUE(pixel == scene.colors.Cursor ||
                                pixel == Complement(scene.colors.Cursor))
                        << x << "," << y;
                }
            }
        }
    }
}

// The graticule in the SVG covers exactly the pixels the raster paints in the grid colour.
TEST(ScopeSvg, GridIsTheRastersPixelForPixel) {
    for (std::uint8_t style = 0; style < 3; ++style) {
        Scene scene;
        // Turns off what could cover the graticule: channels, maths and cursors, with the trigger
        // source moved off the channels. A trace over a grid line would remove pixels from the
        // raster's set only.
        scene.frame.Ch1Off = scene.frame.Ch2Off = 1;
        scene.frame.MathMode = 0;
        scene.frame.TrigSource = 2;
        scene.state.Cursors.CursorType = 0;
        scene.state.GridStyle = style;
        const std::string svg = RenderScopeSvg(scene.frame, scene.state, scene.colors, 1);
        ScopeRaster raster;
        RenderScope(scene.frame, scene.state, scene.colors, raster);
        // Sets count a pixel once where grid lines cross and ignore the order of the boxes. The
        // raster is scanned in full, so a grid-coloured pixel outside the plot fails too.
        std::set<std::pair<std::int64_t, std::int64_t>> fromSvg;
        for (const PixelBox& box : PathBoxes(*Element(svg, "grid"))) {
            for (std::int64_t y = box.top; y < box.bottom; ++y) {
                for (std::int64_t x = box.left; x < box.right; ++x) fromSvg.emplace(x, y);
            }
        }
        std::set<std::pair<std::int64_t, std::int64_t>> fromRaster;
        for (int y = 0; y < ScopeRaster::Height; ++y) {
            for (int x = 0; x < ScopeRaster::Width; ++x) {
                if (raster.Pixel(x, y) == scene.colors.Grid) fromRaster.emplace(x, y);
            }
        }
        EXPECT_EQ(fromSvg, fromRaster) << "style " << int(style);
    }
}

TEST(ScopeSvg, SizeFollowsTheScaleAndColoursTheSettings) {
    Scene scene;
    // A ColorRef keeps red in its lowest byte: 0x332211 is red 11, green 22, blue 33, hence
    // "#112233" in the SVG.
    scene.colors.Grid = 0x332211;
    const std::string svg = RenderScopeSvg(scene.frame, scene.state, scene.colors, 3);
    // Scale 3 multiplies the size, 3 x 324 = 972 and 3 x 254 = 762, while the viewBox keeps raster
    // units.
    EXPECT_NE(svg.find("width=\"972\" height=\"762\" viewBox=\"0 0 324 254\""), std::string::npos);
    EXPECT_EQ(AttributeOf(*Element(svg, "grid"), "fill"), "#112233");
    EXPECT_NE(svg.find("font-family=\"Liberation Sans\""), std::string::npos);
    // 2592 is 8 x 324: a scale of 99 is held to 8.
    EXPECT_NE(RenderScopeSvg(scene.frame, scene.state, scene.colors, 99).find("width=\"2592\""),
              std::string::npos);
}

}  // namespace
}  // namespace wavetrak::svg_test
