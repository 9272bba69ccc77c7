/*
 * Checks how PersistenceMap accumulates frames into a shade per plot point and how those shades
 * reach a raster picture and an SVG. Trace supplies a steady line with or without a short glitch,
 * and PlotPoint finds where a drawn point lands, so the tests can look up one spot the line hits
 * every time and one hit only once. The expected shades follow the square root of the share of
 * frames that hit a point, raised to a floor given as the map's second setting. The SVG test
 * decodes the embedded PNG again and compares it point by point with the map.
 */
#include "scope/persistence/PersistenceMap.h"

#include <gtest/gtest.h>

#include <string>

#include "PngReader.h"
#include "TestColors.h"
#include "scope/encode/ScopeSvg.h"
#include "scope/render/ChannelTraces.h"
#include "scope/render/ScreenGeometry.h"
#include "scope/view/AnalysisLayers.h"

namespace wavetrak {
namespace {

// CH1 flat one division over ground in dots; with a glitch, points 100..119 two down.
TScopeFrame Trace(bool glitch) {
    TScopeFrame frame = FreshFrame();
    frame.Ch1VoltDiv = 8;
    frame.TimeBase = 17;
    frame.Ch2Off = 1;
    frame.DisplayType = 0;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        // A division is 25 units and ground is 177, so 202 is one division up and 127 two down.
        frame.Ch1Data[i] = static_cast<std::uint16_t>(glitch && i >= 100 && i < 120 ? 127 : 202);
    }
    return frame;
}

// The plot point where drawn point n of the frame's CH1 lands.
std::pair<int, int> PlotPoint(const TScopeFrame& frame, std::size_t n) {
    // The path is in screen coordinates while the map counts from the plot's corner, hence the
    // subtraction of PlotLeft and PlotTop.
    const TracePath path = ChannelTracePath(frame, DisplayAtOwnScales(frame), 1);
    return {static_cast<int>(path.points[n].x) - PlotLeft,
            static_cast<int>(path.points[n].y) - PlotTop};
}

TEST(PersistenceMap, AGlitchSeenOnceStaysVisibleAmongManyFrames) {
    struct Case {
        double decay;
        std::size_t frames;
        double glitchShade;
    } cases[] = {{1.0, 10, std::sqrt(0.1)}, {1.0, 100, 0.2}, {0.5, 40, 0.2}};
    const std::size_t glitchPoint = 55;  // drawn point 55 shows sample 110
    for (const Case& c : cases) {
        PersistenceMap map({c.decay, 0.2});
        map.Add(Trace(true));
        for (std::size_t i = 1; i < c.frames; ++i) map.Add(Trace(false));
        const auto [gx, gy] = PlotPoint(Trace(true), glitchPoint);
        // Drawn point 10 shows sample 20, well before the glitch, so every frame hits it and its
        // shade is full.
        const auto [fx, fy] = PlotPoint(Trace(false), 10);
        EXPECT_NEAR(map.Shade(1, gx, gy), c.glitchShade, 1e-12) << c.decay << " " << c.frames;
        EXPECT_DOUBLE_EQ(map.Shade(1, fx, fy), 1.0);
        // The floor is only for points that were hit: a spot no trace touched stays at exactly 0,
        // as does the hidden CH2.
        EXPECT_EQ(map.Shade(1, gx, gy + 30), 0.0);
        EXPECT_EQ(map.Shade(2, fx, fy), 0.0);
        EXPECT_EQ(map.Frames(), c.frames);
    }
}

TEST(PersistenceMap, PictureShadesEachChannelColour) {
    const DisplayColors colors = TestColors();
    PersistenceMap map({1.0, 0.25});
    map.Add(Trace(true));
    // The glitch is in 1 of 16 frames, and sqrt(1/16) is 0.25, the same as the floor.
    for (int i = 0; i < 15; ++i) map.Add(Trace(false));
    const ScopeRaster picture = RenderPersistence(map, Trace(false), colors);
    const auto [gx, gy] = PlotPoint(Trace(true), 55);
    const auto [fx, fy] = PlotPoint(Trace(false), 10);
    EXPECT_EQ(picture.Pixel(PlotLeft + fx, PlotTop + fy), colors.Ch1);
    // 0x10F010 at a quarter, rounded per channel.
    EXPECT_EQ(picture.Pixel(PlotLeft + gx, PlotTop + gy), 0x043C04u);
}

// The bytes of standard base64 text; stops at the padding.
std::string DecodeBase64(const std::string& text) {
    static const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t group = 0;
    int bits = 0;
    for (const char c : text) {
        const std::size_t value = alphabet.find(c);
        if (value == std::string::npos) break;
        // Old bits may run off the top of group, since only the lowest bits + 8 are read. For
        // "TWFu", T and W supply 12 bits: the upper 8 are 0x4D, "M", and 4 wait for the next
        // character.
        group = group << 6 | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return bytes;
}

// A window's SVG carries the persistence as an image over the graticule and beneath the
// traces: each shaded point in the colour the PNG shows, every other point transparent.
TEST(PersistenceMap, AWindowsSvgCarriesTheShadingAsAnImage) {
    const DisplayColors colors = TestColors();
    PersistenceMap map({1.0, 0.25});
    map.Add(Trace(true));
    for (int i = 0; i < 5; ++i) map.Add(Trace(false));
    const TScopeFrame live = Trace(false);
    const ScopeDisplayState state = DisplayAtOwnScales(live);
    const std::string svg = RenderScopeSvg(
        live, state, colors, 2, AnalysisSvgUnderlay({nullptr, &map}, live, state, colors));

    const std::size_t image = svg.find("<image id=\"persistence\"");
    ASSERT_NE(image, std::string::npos);
    // SVG paints in document order, so these positions put the image above the grid and below the
    // trace.
    EXPECT_LT(svg.find("id=\"grid\""), image);
    EXPECT_GT(svg.find("id=\"ch1\""), image);
    const std::string prefix = "data:image/png;base64,";
    const std::size_t data = svg.find(prefix, image) + prefix.size();
    const test::ReadPng png =
        test::ReadPngFile(DecodeBase64(svg.substr(data, svg.find('"', data) - data)));
    // A failed read leaves no pixels, so the test must stop here before indexing them.
    ASSERT_EQ(png.error, "");
    ASSERT_EQ(png.width, 300u);
    ASSERT_EQ(png.height, 240u);
    EXPECT_NE(std::find(png.chunks.begin(), png.chunks.end(), "tRNS"), png.chunks.end());

    // The same shading drawn straight into a raster serves as the reference for the decoded image.
    ScopeRaster shading;
    DrawPersistenceShading(map, colors, shading);
    // The corner lies off the flat trace, so its colour stands for the transparent entry. The
    // reader does not apply tRNS, which is why transparency is recognised by colour and no shaded
    // point may share it.
    const ColorRef transparent = png.pixels[0];
    std::size_t shaded = 0;
    for (int row = 0; row < PersistenceMap::Height; ++row) {
        for (int column = 0; column < PersistenceMap::Width; ++column) {
            const ColorRef pixel = png.pixels[static_cast<std::size_t>(row * 300 + column)];
            if (map.Shade(1, column, row) > 0 || map.Shade(2, column, row) > 0) {
                ++shaded;
                EXPECT_EQ(pixel, shading.Pixel(PlotLeft + column, PlotTop + row));
                EXPECT_NE(pixel, transparent);
            } else {
                EXPECT_EQ(pixel, transparent);
            }
        }
    }
    // Guards against an empty map, for which the loop above would pass without comparing any
    // shaded point.
    EXPECT_GT(shaded, 100u);

    EXPECT_EQ(RenderScopeSvg(live, state, colors, 2,
                             AnalysisSvgUnderlay({nullptr, nullptr}, live, state, colors))
                  .find("persistence"),
              std::string::npos);
}

TEST(PersistenceMap, TakesTheLastFramesOfTheHistory) {
    FrameHistory history(20);
    history.Push(Trace(true), 1);
    for (int i = 0; i < 9; ++i) history.Push(Trace(false), 2 + i);
    PersistenceMap last({1.0, 0.2});
    // The glitch is the oldest of the 10 frames, so the last 5 leave it out and its shade is 0.
    AddHistory(last, history, 5);
    EXPECT_EQ(last.Frames(), 5u);
    const auto [gx, gy] = PlotPoint(Trace(true), 55);
    EXPECT_EQ(last.Shade(1, gx, gy), 0.0);
    PersistenceMap all({1.0, 0.2});
    // A count of 0 takes the whole history, the glitch included.
    AddHistory(all, history, 0);
    EXPECT_EQ(all.Frames(), 10u);
    EXPECT_GT(all.Shade(1, gx, gy), 0.0);
}

}  // namespace
}  // namespace wavetrak
