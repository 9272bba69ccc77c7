/*
 * Draws made-up scope frames into an in-memory raster and checks pixels, pixel counts and small
 * shapes against positions worked out by hand. Scene pairs a frame with a matching display state,
 * so a test can change one setting and see its effect alone. Waveforms gives bare traces, Render
 * the finished picture with grid, markers, cursors and cleared strips. The drag tests send
 * presses, moves and releases to a ScopeViewModel and paint each update in turn, because bitmap
 * and screen carry over from one update to the next. The last test pushes random frames and
 * extreme states through the same drawing calls.
 */
#include "scope/render/ScopeRenderer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <set>

#include "TestColors.h"
#include "scope/render/ChannelTraces.h"
#include "scope/render/DragRedraw.h"
#include "scope/render/MarkerFont.h"
#include "scope/render/ScreenGeometry.h"
#include "scope/render/TraceZoom.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak {
namespace {

// A frame shown at its own scales and positions, CH2 off, drawn as dots.
struct Scene {
    TScopeFrame frame = FreshFrame();
    ScopeDisplayState state;
    DisplayColors colors = TestColors();
    ScopeRaster raster;

    Scene() {
        // CH2 is off by default, so pixels in the CH1 colour are the main thing a test has to
        // account for; tests that need CH2 clear this flag.
        frame.Ch2Off = 1;
        frame.TimeBase = 17;
        frame.Ch1VoltDiv = frame.Ch2VoltDiv = 8;
        // The display state repeats the frame's own positions, so traces are neither shifted nor
        // zoomed until a test makes the two differ.
        state.Ch1Position = frame.Ch1Pos;
        state.Ch2Position = frame.Ch2Pos;
        state.TriggerLevel = frame.TrigLevel;
        // Trigger position 131 maps to sample 250, the middle of the trace, which is the pivot
        // when the time scale is zoomed.
        state.TriggerPosition = 131;
        state.Ch1VoltSelection = state.Ch2VoltSelection = 8;
        state.TimeSelection = 17;
    }
    void FillCh1(std::uint16_t code) {
        for (std::size_t i = 0; i < TracePoints; ++i) frame.Ch1Data[i] = code;
    }
    // Full picture: traces that stray into the strips are erased here, so use Waveforms to see
    // where the drawing itself put them.
    void Render() { RenderScope(frame, state, colors, raster); }
    void Waveforms() {
        // Starts from a fresh black raster, so a second call in the same test does not count
        // pixels left by the first.
        raster = ScopeRaster();
        DrawWaveforms(frame, state, colors, raster);
    }
    // Collects the pixels that hold exactly this colour at the end. A pixel painted over by
    // something drawn later counts for the later colour, and samples landing on the same pixel
    // count once.
    std::set<std::pair<int, int>> PixelsOf(ColorRef color) const {
        std::set<std::pair<int, int>> set;
        for (int y = 0; y < ScopeRaster::Height; ++y) {
            for (int x = 0; x < ScopeRaster::Width; ++x) {
                if (raster.Pixel(x, y) == color) set.emplace(x, y);
            }
        }
        return set;
    }
};

// Column of sample i: five samples cover three columns, so sample 4 gives 11 + 2 = 13 and sample
// 496 gives 11 + 298 = 309. The fraction of 0.6 * i is a multiple of 0.2, so an exact half never
// comes up and the rounding mode for ties does not matter.
int DotX(std::size_t i) {
    return 11 + static_cast<int>(std::nearbyint(0.6 * static_cast<double>(i)));
}

TEST(RenderScope, CodeLandsOnItsRowAtEqualScales) {
    struct Case {
        std::uint16_t code;
        int row;  // -1: clamped into a strip and erased again
    };
    // The rows follow 11 + round((226 - code) * 1.2). Code 28 gives 237.6, so row 249, the last
    // plot row; 227 gives -1.2, so row 10, the first. One code further either way, 228 gives row 9
    // and 27 gives row 250, both just outside the plot, where the strips are cleared.
    for (const Case c : {Case{28, 249}, Case{100, 162}, Case{177, 70}, Case{227, 10}, Case{226, 11},
                         Case{228, -1}, Case{27, -1}, Case{0, -1}}) {
        Scene scene;
        scene.FillCh1(c.code);
        scene.Render();
        const auto pixels = scene.PixelsOf(scene.colors.Ch1);
        if (c.row < 0) {
            // Only the CH1 marker keeps the colour: its glyph cell lies left of the plot.
            for (auto [x, y] : pixels) EXPECT_LT(x, 12) << c.code;
            continue;
        }
        // A flat trace is probed near its left end, middle and right end, at columns 13, 160 and
        // 309.
        EXPECT_TRUE(pixels.count({DotX(4), c.row})) << c.code;
        EXPECT_TRUE(pixels.count({DotX(248), c.row})) << c.code;
        EXPECT_TRUE(pixels.count({DotX(496), c.row})) << c.code;
    }
}

TEST(RenderScope, GridStyles) {
    const ColorRef grid = TestColors().Grid;
    struct Probe {
        int x, y;
        bool board, cross, full;
    };
    // Lines leave out their end point, so several probes come in pairs: the last pixel of a tick
    // and the one just past it. The three flags are the expected result for styles 0, 1 and 2.
    const Probe probes[] = {
        {12, 10, true, true, true},      // border corner
        {311, 249, true, true, true},    // opposite corner
        {18, 13, true, true, true},      // top tick, 4 pixels long
        {18, 14, false, false, false},   // its end point is left out
        {308, 16, true, true, true},     // right edge tick
        {162, 130, false, true, true},   // centre
        {300, 130, false, true, true},   // centre line
        {42, 126, false, true, true},    // major tick across the centre line
        {42, 135, false, false, false},  // its end point
        {48, 127, false, true, true},    // minor tick
        {48, 126, false, false, false},
        {158, 40, false, true, true},   // major tick across the vertical line
        {72, 40, false, false, true},   // division dot
        {72, 41, false, false, false},  // between dots
        {42, 100, false, false, true},
    };
    for (std::uint8_t style = 0; style < 3; ++style) {
        ScopeRaster raster;
        // Filling with white first shows that DrawGrid paints the black background itself, outside
        // the plot as well, instead of relying on a fresh raster.
        raster.FillRect(0, 0, ScopeRaster::Width, ScopeRaster::Height, 0xFFFFFF);
        DrawGrid(style, grid, raster);
        EXPECT_EQ(raster.Pixel(0, 0), BlackColor);
        EXPECT_EQ(raster.Pixel(312, 130), BlackColor);
        for (const Probe& p : probes) {
            const bool want = style == 0 ? p.board : style == 1 ? p.cross : p.full;
            EXPECT_EQ(raster.Pixel(p.x, p.y) == grid, want)
                << "style " << int(style) << " at " << p.x << "," << p.y;
        }
    }
}

TEST(RenderScope, DotsAreSinglePixelsAndVectorsOneLineFromX11) {
    Scene scene;
    // Even samples get code 100 (row 162) and odd ones code 150 (row 102). In dot mode both rows
    // turn up at x 11, so one column can carry two samples.
    for (std::size_t i = 0; i < TracePoints; ++i) scene.frame.Ch1Data[i] = i % 2 ? 150 : 100;
    scene.Waveforms();
    auto dots = scene.PixelsOf(scene.colors.Ch1);
    EXPECT_EQ(dots.size(), 250u);
    EXPECT_TRUE(dots.count({11, 162}));
    EXPECT_TRUE(dots.count({11, 102}));
    EXPECT_TRUE(dots.count({DotX(496), 102}));

    scene.frame.DisplayType = 1;
    scene.Waveforms();
    const auto line = scene.PixelsOf(scene.colors.Ch1);
    // Joined lines must touch each column from 11 to 310, which makes 300. Sample 499 sits at 11 +
    // round(299.4) = 310.
    std::set<int> columns;
    for (auto [x, y] : line) columns.insert(x);
    EXPECT_EQ(*columns.begin(), 11);
    EXPECT_EQ(*columns.rbegin(), 310);
    EXPECT_EQ(columns.size(), 300u);  // no gap
    EXPECT_TRUE(line.count({11, 162}));
    // The first line climbs from (11, 162) to (12, 102), so its lower half lies in column 11 and
    // its upper half in column 12; row 130 is just past the change.
    EXPECT_TRUE(line.count({12, 130}));
    // The last line runs up to the last drawn sample but leaves its pixel out.
    EXPECT_TRUE(line.count({310, 103}));
    EXPECT_FALSE(line.count({310, 102}));
}

TEST(RenderScope, SelectorsZoomTheChannelTraces) {
    Scene scene;
    scene.FillCh1(151);  // 75 levels above the position: row 11 + 90 = 101 at the frame's scale
    scene.state.Ch1VoltSelection = 7;  // 0.5 V/div on a 1 V/div frame: twice as tall
    scene.Waveforms();
    EXPECT_FALSE(scene.PixelsOf(scene.colors.Ch1).count({DotX(4), 101}));
    // (226 - 151 - 88) * 2 * 1.2 + 88 * 1.2 = 74.4 -> row 85.
    EXPECT_TRUE(scene.PixelsOf(scene.colors.Ch1).count({DotX(4), 85}));

    // Horizontal zoom stretches the trace about the pivot sample, which keeps its column.
    Scene wide;
    // A step from code 100 (row 162) to code 200 (row 42) at sample 300 makes the stretch visible,
    // since a flat trace would look the same at any time scale.
    for (std::size_t i = 0; i < TracePoints; ++i) wide.frame.Ch1Data[i] = i < 300 ? 100 : 200;
    wide.state.TriggerPosition = 131;  // pivot 250
    wide.state.TimeSelection = 16;     // 0.5 ms/div on a 1 ms/div frame
    wide.Waveforms();
    const auto px = wide.PixelsOf(wide.colors.Ch1);
    // At twice the width, sample 348 shows the source sample 250 + 98 / 2 = 299, still before the
    // step, and 352 shows 301, just after it. Without the zoom, 348 would already be on row 42.
    EXPECT_TRUE(px.count({DotX(348), 162}));
    EXPECT_TRUE(px.count({DotX(352), 42}));
    EXPECT_TRUE(px.count({DotX(296), 162}));
}

TEST(TraceZoom, FactorsFallBackToOneAndPivotStaysInside) {
    TScopeFrame frame = FreshFrame();
    frame.Ch1VoltDiv = 8;
    // A scale index outside the table must give factor 1 and leave the trace at the frame's own
    // scale, whatever the selector says.
    frame.Ch2VoltDiv = 50;  // damaged
    frame.TimeBase = 17;
    ScopeDisplayState state;
    state.Ch1VoltSelection = 7;
    state.Ch2VoltSelection = 3;
    state.TimeSelection = NoSelection;
    TraceZoom zoom = ZoomFactors(frame, state);
    EXPECT_DOUBLE_EQ(zoom.kV1, 2.0);
    EXPECT_DOUBLE_EQ(zoom.kV2, 1.0);
    EXPECT_DOUBLE_EQ(zoom.kT, 1.0);
    // Selection 11 is treated like the damaged index above and falls back to 1. Time selection 14
    // is three steps of the 1-2-5 series below 17, from 1 ms to 0.1 ms, hence a factor of 10.
    state.Ch1VoltSelection = 11;
    state.TimeSelection = 14;
    zoom = ZoomFactors(frame, state);
    EXPECT_DOUBLE_EQ(zoom.kV1, 1.0);
    EXPECT_DOUBLE_EQ(zoom.kT, 10.0);

    // The expected values fit 2 * (position - 6) held within 0..499: 131 gives 250, 255 gives 498,
    // and 256 gives 500, which is held at 499. The two 32-bit extremes would overflow if that
    // product were formed in 32 bits.
    EXPECT_EQ(PivotSample(0), 0);
    EXPECT_EQ(PivotSample(131), 250);
    EXPECT_EQ(PivotSample(255), 498);
    EXPECT_EQ(PivotSample(256), 499);
    EXPECT_EQ(PivotSample(65535), 499);
    EXPECT_EQ(PivotSample(INT32_MIN), 0);
    EXPECT_EQ(PivotSample(INT32_MAX), 499);

    // A ramp whose value equals its index, so each result directly names the source sample it was
    // taken from.
    std::array<double, TracePoints> trace;
    for (std::size_t i = 0; i < TracePoints; ++i) trace[i] = static_cast<double>(i);
    // Sample i takes the source at pivot + round((i - pivot) / factor). For 499 that is 100 +
    // round(199.5) = 300, and for 0 it is 100 - 50 = 50.
    ResampleAboutPivot(trace, 100, 2.0);
    EXPECT_EQ(trace[100], 100);
    EXPECT_EQ(trace[103], 102);  // round(1.5) to even
    EXPECT_EQ(trace[97], 98);    // round(-1.5) to even
    EXPECT_EQ(trace[499], 300);
    EXPECT_EQ(trace[0], 50);
    // The ramp is refilled because the call above replaced its contents.
    for (std::size_t i = 0; i < TracePoints; ++i) trace[i] = static_cast<double>(i);
    ResampleAboutPivot(trace, 499, 0.25);  // a selector faster than the frame
    // One sample left of the pivot reads four to the left, 499 - 4 = 495, and it must be the old
    // value even though the result goes into the same array. For sample 0 the source would be 499
    // - 1996, so the index is held at 0.
    EXPECT_EQ(trace[498], 495);
    EXPECT_EQ(trace[0], 0);
}

TEST(RenderScope, XYPlotsChannel2AgainstChannel1AndClampsPositions) {
    Scene scene;
    scene.frame.DisplayFormat = 1;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        scene.frame.Ch1Data[i] = 127;
        scene.frame.Ch2Data[i] = 127;
    }
    // One point differs from the other 499, by 50 levels in X and 100 in Y. At 1.2 pixels a level
    // it lands 60 columns right and 120 rows down from them.
    scene.frame.Ch1Data[7] = 177;
    scene.frame.Ch2Data[7] = 27;
    scene.Waveforms();
    const auto px = scene.PixelsOf(scene.colors.Ch1);
    // Comparing the whole set also rules out stray pixels; the 499 equal points fall together on
    // (163, 130).
    EXPECT_EQ(px, (std::set<std::pair<int, int>>{{163, 130}, {223, 250}}));

    scene.state.Ch1Position = 1000;
    scene.state.Ch2Position = -5;
    scene.Waveforms();
    // Drawn at the positions clamped to 287 and 87: CH1 moved 112 levels moves X left by
    // 112; CH2 moved -188 moves Y up by 188, which takes the 499 points at 127 off the top
    // of the picture. The drawing leaves the state as it was.
    EXPECT_EQ(scene.PixelsOf(scene.colors.Ch1), (std::set<std::pair<int, int>>{{89, 24}}));
    EXPECT_EQ(scene.state.Ch1Position, 1000);
    // Clamping the stored state is a separate call, so a caller that wants the positions
    // themselves limited has to ask for it; drawing works on limited values without writing them
    // back.
    ClampXYPositions(scene.state);
    EXPECT_EQ(scene.state.Ch1Position, 287);
    EXPECT_EQ(scene.state.Ch2Position, 87);
}

TEST(ScopeViewModelPaint, PaintLeavesTheModelAndTheRefreshClampsAnXYDisplay) {
    ScopeViewModel model(CalendarDate{2026, 12, 15});
    TScopeFrame frame = FreshFrame();
    frame.DisplayFormat = 1;
    frame.Ch1Pos = 200;
    frame.Ch2Pos = 300;
    const ScopeViewUpdate loaded = model.LoadFrame(frame);
    EXPECT_EQ(model.Display().Ch1Position, 200);
    // Loading an XY frame already limits its positions, here 300 to 287, while 200 is within range
    // and stays.
    EXPECT_EQ(model.Display().Ch2Position, 287);
    // Dragging CH1 far down shows its marker there; painting does not clamp it, the
    // release's refresh does and sends the clamped position.
    model.PressMouse(MouseButton::Left, 5, PositionToY(200));
    const ScopeViewUpdate move = model.MoveMouse(5, 240);
    // The state is saved after the move and before painting, so the checks below can tell a change
    // made by Paint from one made by the drag.
    const ScopeDisplayState before = model.Display();
    ScopeRaster bitmap, screen;
    model.Paint(loaded, TestColors(), bitmap, screen);
    model.Paint(move, TestColors(), bitmap, screen);
    EXPECT_EQ(model.Display().Ch1Position, before.Ch1Position);
    EXPECT_EQ(before.Ch1Position, YToLevel(240));
    // The release carries 287 instead of the dragged level, so what is sent agrees with the limit
    // an XY picture is drawn with.
    EXPECT_EQ(model.ReleaseMouse(MouseButton::Left, 5, 240).command, (ScopeCommand{8, 287}));
}

TEST(RenderScope, MathsRecallAndLimitsSpanThePlot) {
    Scene scene;
    // With both channels off, the maths, recall and limit traces are drawn by themselves.
    scene.frame.Ch1Off = 1;
    scene.frame.MathMode = 1;
    scene.frame.MathShown = 1;
    scene.frame.MathPos = 200;
    scene.state.MathPosition = 200;
    scene.frame.RecallShown = 1;
    scene.frame.LimitHidden = 0;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        scene.frame.MathData[i] = 100;    // row 160
        scene.frame.RecallData[i] = 100;  // row 162
        // Marking one recall sample in four as valid shows that invalid samples leave no dot.
        scene.frame.RecallValid[i] = i % 4 == 0;
        scene.frame.LimitUpper[i] = 150;  // row 102
        scene.frame.LimitLower[i] = 50;   // row 222
    }
    scene.Waveforms();
    const auto maths = scene.PixelsOf(scene.colors.Merge);
    // Maths puts a dot at every second sample up to 494: 248 dots, the last at 11 + round(296.4) =
    // 307.
    EXPECT_EQ(maths.size(), 248u);
    EXPECT_TRUE(maths.count({11, 160}));
    EXPECT_TRUE(maths.count({307, 160}));
    const auto recall = scene.PixelsOf(scene.colors.Recall);
    // The valid recall samples run from 0 to 492 in steps of four, which makes 124 dots, the last
    // at 11 + round(295.2) = 306.
    EXPECT_EQ(recall.size(), 124u);
    EXPECT_TRUE(recall.count({306, 162}));
    const auto limits = scene.PixelsOf(scene.colors.GoNoGo);
    // Two limit rows of 124 dots each. The upper and lower limits share one colour, so the count
    // covers both.
    EXPECT_EQ(limits.size(), 248u);
    EXPECT_TRUE(limits.count({11, 102}));
    EXPECT_TRUE(limits.count({306, 102}));
    EXPECT_TRUE(limits.count({306, 222}));

    // A moved maths marker moves the trace: 10 levels are 12 rows.
    scene.state.MathPosition = 210;
    scene.Waveforms();
    EXPECT_TRUE(scene.PixelsOf(scene.colors.Merge).count({307, 172}));
}

// Turns a rectangle of the raster into text rows, with '#' where the pixel has exactly this
// colour, so a failed comparison prints as a picture. All four bounds are included.
std::vector<std::string> Shape(const ScopeRaster& raster, ColorRef color, int left, int top,
                               int right, int bottom) {
    std::vector<std::string> rows;
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x) row += raster.Pixel(x, y) == color ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(RenderScope, MarkersAndTheStripsTheyClear) {
    Scene scene;
    // Each trace below is made to leave the plot on purpose, because a strip that was black from
    // the start would not show that it gets cleared.
    scene.FillCh1(300);  // clamped to row 9: in the top strip
    scene.frame.Ch2Off = 0;
    for (auto& c : scene.frame.Ch2Data) c = 0;  // clamped to row 250: in the bottom strip
    scene.frame.DisplayType = 1;                // lines start at x 11, in the left strip
    scene.state.TriggerPosition = 100;          // marker at x 125
    scene.state.TriggerLevel = 225;             // marker at y 130
    scene.frame.MathMode = 1;
    scene.frame.MathShown = 1;
    scene.frame.MathPos = 225;
    scene.state.MathPosition = 225;
    // Values far above and below the range swing the joined maths line across the full height, so
    // it reaches both the top and the bottom strip.
    for (std::size_t i = 0; i < TracePoints; ++i) scene.frame.MathData[i] = i % 2 ? 300 : -50;
    scene.Render();

    // The trigger marker points down, with its tip at (125, 8). The drag tests probe row 8 at the
    // marker's column for this reason.
    EXPECT_EQ(Shape(scene.raster, RedColor, 122, 2, 128, 9),
              (std::vector<std::string>{".......", "#######", ".#####.", ".#####.", "..###..",
                                        "..###..", "...#...", "......."}));
    // The level marker points right and is widest on row 130, the row of its level. Column 313 is
    // inked near that row, which is why later tests probe it.
    EXPECT_EQ(Shape(scene.raster, YellowColor, 312, 126, 318, 134),
              (std::vector<std::string>{".......", ".....#.", "...###.", ".#####.", "######.",
                                        ".#####.", "...###.", ".....#.", "......."}));
    // Strips: only markers remain; the traces that strayed there are gone.
    for (int x = 0; x < 322; ++x) {
        for (int y : {0, 9}) EXPECT_EQ(scene.raster.Pixel(x, y), BlackColor) << x << "," << y;
    }
    for (int x = 12; x < 322; ++x) EXPECT_EQ(scene.raster.Pixel(x, 250), BlackColor) << x;
    // A marker's cell starts five rows above the row of its position and is GlyphHeight rows tall.
    auto inCell = [](int y, std::int32_t position) {
        const int top = PositionToY(position) - 5;
        return y >= top && y < top + GlyphHeight;
    };
    // Column 313 may be inked on the level marker's rows, 127 to 133. Column 11 is the last column
    // of the glyph cells, so the rows of the CH1, CH2 and maths markers are skipped there; column
    // 3 lies left of the cells and must be black throughout.
    for (int y = 10; y < 250; ++y) {
        if (y < 127 || y > 133) {
            EXPECT_EQ(scene.raster.Pixel(313, y), BlackColor) << y;
        }
        if (!inCell(y, 175) && !inCell(y, 275) && !inCell(y, 225)) {
            EXPECT_EQ(scene.raster.Pixel(11, y), BlackColor) << y;
        }
        EXPECT_EQ(scene.raster.Pixel(3, y), BlackColor) << y;
    }

    // Channel markers: the glyph cell in the channel colour with the glyph in its complement.
    const int top1 = PositionToY(scene.state.Ch1Position) - 5;
    const GlyphRows one = *MarkerGlyph('1');
    for (int row = 0; row < GlyphHeight; ++row) {
        for (int col = 0; col < GlyphWidth; ++col) {
            // Bit 7 of a glyph row is the leftmost column of the cell.
            const bool ink = (one[row] >> (7 - col)) & 1;
            EXPECT_EQ(scene.raster.Pixel(4 + col, top1 + row),
                      ink ? Complement(scene.colors.Ch1) : scene.colors.Ch1);
        }
    }
    // The top left pixel of a cell is background, as the glyphs keep their edge columns blank, so
    // it identifies the marker by its channel colour.
    EXPECT_EQ(scene.raster.Pixel(4, PositionToY(275) - 5), scene.colors.Ch2);
    EXPECT_EQ(scene.raster.Pixel(4, PositionToY(225) - 5), scene.colors.Merge);
    EXPECT_EQ(scene.raster.Pixel(3, top1), BlackColor);
}

// Every marker letter keeps a column of background on both sides of its cell: beside the
// black strip and the graticule's border an inked edge column would look cut off.
TEST(RenderScope, MarkerGlyphsLeaveTheCellEdgesBlank) {
    for (char character : {'1', '2', 'M'}) {
        const GlyphRows glyph = *MarkerGlyph(character);
        int inked = 0;
        for (std::uint8_t row : glyph) {
            // The mask picks the leftmost and rightmost of the eight columns.
            EXPECT_EQ(row & 0b10000001, 0) << character;
            inked += std::popcount(row);
        }
        // Without a minimum of ink, an empty glyph would pass the edge check.
        EXPECT_GT(inked, 12) << character;
    }
}

TEST(RenderScope, OnlyAChannelTriggerClearsTheRightStrip) {
    for (std::uint8_t source : {0, 1, 2, 3}) {
        Scene scene;
        scene.frame.DisplayFormat = 1;
        scene.frame.TrigSource = source;
        for (std::size_t i = 0; i < TracePoints; ++i) {
            // Code 255 is 128 levels right of 127, which XY draws at x 163; 128 * 1.2 brings it to
            // 317, beyond the plot's last column, 311, and inside the right strip. Code 202 is 75
            // levels above 127, so row 130 - 90 = 40.
            scene.frame.Ch1Data[i] = 255;  // XY dot at x 317, y 40
            scene.frame.Ch2Data[i] = 202;
        }
        scene.Render();
        // Sources 0 and 1 are the channels. With the other two there is no level marker, and the
        // stray dot must survive because the strip is left alone.
        const bool channel = source < 2;
        EXPECT_EQ(scene.PixelsOf(YellowColor).empty(), !channel);
        EXPECT_EQ(scene.raster.Pixel(317, 40), channel ? BlackColor : scene.colors.Ch1);
    }
}

TEST(RenderScope, CursorsOfEachType) {
    const ColorRef ink = TestColors().Cursor;
    CursorState cursors;  // x 100 and 200, y 50 and 150
    struct Probe {
        int x, y;
        ColorRef none, time, voltage, pair;
    };
    const ColorRef k = BlackColor;
    const ColorRef w = Complement(ink);
    // Vertical lines cover rows 10 to 249 and horizontal ones columns 12 to 311. The pair type
    // adds a 5 by 5 box at each crossing, inked around its edge and filled with the complement:
    // around (100, 50), (98, 48) is edge, (101, 49) is inside and (103, 53) is already outside.
    const Probe probes[] = {
        {100, 10, k, ink, k, ink}, {200, 249, k, ink, k, ink}, {100, 250, k, k, k, k},
        {100, 9, k, k, k, k},      {12, 150, k, k, ink, ink},  {311, 50, k, k, ink, ink},
        {312, 50, k, k, k, k},     {11, 50, k, k, k, k},       {100, 50, k, ink, ink, w},
        {98, 48, k, k, k, ink},    {102, 52, k, k, k, ink},    {101, 49, k, k, k, w},
        {103, 53, k, k, k, k},     {200, 150, k, ink, ink, w}, {198, 152, k, k, k, ink},
    };
    // Types 0 and 4 lie outside the three cursor kinds and must draw nothing.
    for (std::uint8_t type = 0; type < 5; ++type) {
        cursors.CursorType = type;
        ScopeRaster raster;
        DrawCursors(cursors, ink, raster);
        for (const Probe& p : probes) {
            const ColorRef want = type == 1   ? p.time
                                  : type == 2 ? p.voltage
                                  : type == 3 ? p.pair
                                              : p.none;
            EXPECT_EQ(raster.Pixel(p.x, p.y), want) << int(type) << " at " << p.x << "," << p.y;
        }
    }
}

TEST(DragRedraw, CursorsGoOnACopyOfTheSceneWithoutCursors) {
    Scene scene;
    scene.frame.Ch2Off = 0;
    scene.state.Cursors.CursorType = 3;
    scene.Render();
    ScopeRaster background;
    RenderSceneWithoutCursors(scene.frame, scene.state, scene.colors, background);
    // A pair cursor crosses at (100, 50) in the complement colour, so both colours have to be
    // absent to show that the background holds no cursor.
    EXPECT_NE(background.Pixel(100, 50), scene.colors.Cursor);
    EXPECT_NE(background.Pixel(100, 50), Complement(scene.colors.Cursor));
    const ScopeRaster copy = background;
    // Adding the cursors to the background afterwards must give the same picture as rendering them
    // with the scene; otherwise the picture would jump when a drag starts or ends. The background
    // itself stays unchanged so that it can serve for the next move.
    EXPECT_EQ(SceneWithCursors(background, scene.state.Cursors, scene.colors.Cursor), scene.raster);
    EXPECT_EQ(background, copy);
}

// The view model's drags, painted: the traces stay as drawn while only the dragged
// thing moves.
class PaintedDrag : public ::testing::Test {
  protected:
    // One model and one pair of rasters last through a test. Bitmap is the stored scene, screen is
    // what the user sees, and they may differ while something is being dragged.
    ScopeViewModel model{CalendarDate{2026, 12, 15}};
    DisplayColors colors = TestColors();
    ScopeRaster bitmap;
    ScopeRaster screen;

    void Paint(const ScopeViewUpdate& update) { model.Paint(update, colors, bitmap, screen); }
};

TEST_F(PaintedDrag, CursorDragPaintsOnlyTheScreen) {
    Paint(model.SelectCursorType(1));  // time cursors at x 100 and 200
    EXPECT_EQ(bitmap.Pixel(100, 100), colors.Cursor);
    // The press lands one pixel beside the cursor and still picks it up. Painting it takes the
    // cursor out of the bitmap, which then serves as the clean background for the moves.
    Paint(model.PressMouse(MouseButton::Left, 101, 100));
    EXPECT_NE(bitmap.Pixel(100, 100), colors.Cursor);
    EXPECT_EQ(screen.Pixel(100, 100), colors.Cursor);  // not copied yet
    // The cursor takes the pointer's column, 150, without keeping the one-pixel offset of the
    // press.
    Paint(model.MoveMouse(150, 100));
    EXPECT_EQ(screen.Pixel(150, 100), colors.Cursor);
    EXPECT_NE(screen.Pixel(100, 100), colors.Cursor);
    EXPECT_NE(bitmap.Pixel(150, 100), colors.Cursor);
    // The release puts the cursor back into the bitmap, after which both rasters agree again.
    Paint(model.ReleaseMouse(MouseButton::Left, 150, 100));
    EXPECT_EQ(bitmap.Pixel(150, 100), colors.Cursor);
    EXPECT_EQ(bitmap, screen);
}

TEST_F(PaintedDrag, MarkerDragRepaintsTheStripsOnly) {
    TScopeFrame frame = FreshFrame();
    frame.HorzPos = 100;  // trigger marker at x 125
    Paint(model.LoadFrame(frame));
    // Code 177 is 49 levels below 226, and 49 * 1.2 rounds to 59.
    const int traceRow = 11 + 59;  // the fresh CH1 samples, code 177
    ASSERT_EQ(bitmap.Pixel(DotX(4), traceRow), colors.Ch1);
    ASSERT_EQ(bitmap.Pixel(4, PositionToY(175) - 5), colors.Ch1);
    Paint(model.PressMouse(MouseButton::Left, 5, PositionToY(175)));
    Paint(model.MoveMouse(5, 130));
    // The marker is centred on row 130, so its cell starts at 125.
    EXPECT_EQ(screen.Pixel(4, 125), colors.Ch1);
    EXPECT_EQ(screen.Pixel(4, PositionToY(175) - 5), BlackColor);
    EXPECT_EQ(screen.Pixel(DotX(4), traceRow), colors.Ch1);

    Paint(model.ReleaseMouse(MouseButton::Left, 5, 130));
    Paint(model.PressMouse(MouseButton::Left, 125, 5));
    Paint(model.MoveMouse(200, 5));
    // The expected column goes through the same conversion to a trigger position and back as the
    // marker does, since column 200 need not survive the rounding.
    EXPECT_EQ(screen.Pixel(TrigPosToX(XToTrigPos(200)), 8), RedColor);
    EXPECT_EQ(screen.Pixel(125, 8), BlackColor);
    // The trace moved with its marker at the release, and stays there during this drag.
    EXPECT_EQ(screen.Pixel(DotX(4), traceRow + 60), colors.Ch1);
}

TEST_F(PaintedDrag, AFramePolledDuringACursorDragLeavesNoGhostCursor) {
    Paint(model.SelectCursorType(1));  // time cursors at x 100 and 200
    Paint(model.PressMouse(MouseButton::Left, 101, 100));
    Paint(model.MoveMouse(130, 100));
    // A new frame redraws the bitmap in the middle of the drag. If the cursor were drawn into it
    // at column 130, the next move would copy it to the screen beside the moving one.
    Paint(model.LoadFrame(FreshFrame()));
    Paint(model.MoveMouse(150, 100));
    for (int y = 10; y < 250; ++y) {
        ASSERT_NE(bitmap.Pixel(130, y), colors.Cursor) << y;
        ASSERT_NE(screen.Pixel(130, y), colors.Cursor) << y;
        ASSERT_NE(bitmap.Pixel(150, y), colors.Cursor) << y;
    }
    EXPECT_EQ(screen.Pixel(150, 100), colors.Cursor);
    // The cursor that is not being dragged has to stay visible too.
    EXPECT_EQ(screen.Pixel(200, 100), colors.Cursor);
    Paint(model.ReleaseMouse(MouseButton::Left, 150, 100));
    EXPECT_EQ(bitmap.Pixel(150, 100), colors.Cursor);
    EXPECT_EQ(bitmap, screen);
}

TEST_F(PaintedDrag, AFramePolledDuringAMarkerDragKeepsTheMarkerWhereItWasDragged) {
    TScopeFrame frame = FreshFrame();
    frame.HorzPos = 100;  // trigger marker at x 125
    Paint(model.LoadFrame(frame));
    Paint(model.PressMouse(MouseButton::Left, 125, 5));
    Paint(model.MoveMouse(200, 5));
    // The polled frame still holds the old trigger position, 100; taking it over would make the
    // marker jump back to column 125 under the user's hand.
    Paint(model.LoadFrame(frame));
    const int dragged = TrigPosToX(XToTrigPos(200));
    // Unlike a dragged cursor, a dragged marker is present in both rasters after the poll.
    for (const ScopeRaster* picture : {&bitmap, &screen}) {
        EXPECT_EQ(picture->Pixel(dragged, 8), RedColor);
        EXPECT_EQ(picture->Pixel(125, 8), BlackColor);
    }
    Paint(model.ReleaseMouse(MouseButton::Left, 125, 5));

    // The trigger level marker likewise (row 130 dragged to row 70).
    Paint(model.PressMouse(MouseButton::Left, 315, LevelToY(225)));
    Paint(model.MoveMouse(315, 70));
    Paint(model.LoadFrame(frame));
    EXPECT_EQ(screen.Pixel(313, 70), YellowColor);
    EXPECT_EQ(screen.Pixel(313, LevelToY(225)), BlackColor);
}

TEST(RenderScope, RandomFramesAndStatesStayInBounds) {
    // The fixed seed gives the same generator sequence on each run, so a failing round can be
    // repeated.
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> byte(0, 255);
    const std::int32_t extremes[] = {INT32_MIN, -1000, 0, 125, 255, 256, 325, 70000, INT32_MAX};
    for (int round = 0; round < 40; ++round) {
        std::array<std::uint8_t, ScopeFrameSize> bytes;
        // Random bytes give the frame fields values that a real scope need not send, such as scale
        // indexes outside their tables.
        for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(random));
        const TScopeFrame frame = FrameFromBytes(bytes.data());
        ScopeDisplayState state;
        auto pick = [&] { return extremes[random() % std::size(extremes)]; };
        auto wild = [&] { return static_cast<std::int32_t>(random()); };
        state.GridStyle = static_cast<std::uint8_t>(byte(random));
        // Odd rounds take boundary values, even rounds arbitrary 32-bit ones, so both the limits
        // and the arithmetic before them are exercised.
        state.TriggerPosition = round % 2 ? pick() : wild();
        state.TriggerLevel = round % 2 ? pick() : wild();
        state.Ch1Position = pick();
        state.Ch2Position = wild();
        state.MathPosition = round % 3 ? pick() : wild();
        // Gives -2 to 11, reaching past both ends of the scale table. The cast comes before the
        // subtraction because the generator's result is unsigned and would wrap instead of going
        // negative.
        state.Ch1VoltSelection = static_cast<int>(random() % 14) - 2;
        state.Ch2VoltSelection = static_cast<int>(random() % 14) - 2;
        state.TimeSelection = static_cast<int>(random() % 33) - 2;
        state.Cursors.CursorType = static_cast<std::uint8_t>(random() % 5);
        state.Cursors.CursorX1 = pick();
        state.Cursors.CursorY2 = wild();
        ScopeRaster raster;
        RenderScope(frame, state, TestColors(), raster);
        const ScopeRaster screen = SceneWithCursors(raster, state.Cursors, 0xFFFFFF);
        EXPECT_EQ(screen.Pixels().size(), raster.Pixels().size());
    }
}

}  // namespace
}  // namespace wavetrak
