/*
 * Checks that a scene, a layered list of shapes, shows the same picture as the raster renderer.
 * RasterOf turns a scene into pixels at scale 1; the first test then runs one sequence of loads,
 * drags and polls through ScopePictures and ScopeScenes and compares bitmap and screen after each
 * step. Both painters get the same updates in the same order, since each builds on what it painted
 * before. The second test checks that hundreds of moves do not make a scene grow.
 */
#include "scope/render/ScopeScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "TestColors.h"
#include "scope/ModelDate.h"
#include "scope/persistence/PersistenceMap.h"
#include "scope/render/MarkerFont.h"
#include "scope/render/ScreenGeometry.h"
#include "scope/view/ScopeHitTest.h"
#include "scope/view/ScopePictures.h"
#include "scope/view/ScopeScenes.h"

// A namespace of its own: a unity build puts this file beside the renderer's tests.
namespace wavetrak::scene_test {
namespace {

// The scene drawn at scale 1 with the raster's own primitives: each shape must cover the
// pixels the renderer covers.
ScopeRaster RasterOf(const ScopeScene& scene) {
    ScopeRaster raster;
    // An odd background colour instead of black, so an area the scene fails to cover shows up as a
    // difference.
    raster.FillRect(0, 0, ScopeRaster::Width, ScopeRaster::Height, 0x123456);
    auto draw = [&](const auto& item) {
        using Item = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<Item, SceneBox>) {
            FillBox(raster, item.box, item.color);
        } else if constexpr (std::is_same_v<Item, SceneBoxes>) {
            for (const PixelBox& box : item.boxes) FillBox(raster, box, item.color);
        } else if constexpr (std::is_same_v<Item, SceneTrace>) {
            if (item.joined) {
                raster.Polyline(item.start, item.points, item.color);
            } else {
                // Separate samples are set one by one; joining them would fill the gaps that dot
                // mode leaves.
                for (const RasterPoint& p : item.points) raster.SetPixel(p.x, p.y, item.color);
            }
        } else if constexpr (std::is_same_v<Item, SceneTriangle>) {
            const auto& [a, b, c] = item.corners;
            // Outline and filling share the item's colour.
            raster.Triangle(a, b, c, item.color, item.color);
        } else if constexpr (std::is_same_v<Item, ScenePixels>) {
            // The colours are stored row by row with no gaps, so the box width turns an index into
            // a place: with width 10, index 23 is column 3 of row 2.
            const std::int64_t width = item.box.right - item.box.left;
            for (std::size_t i = 0; i < item.colors.size(); ++i) {
                const auto at = static_cast<std::int64_t>(i);
                // An unpainted entry is skipped, which leaves whatever the earlier items drew
                // there.
                if (item.painted[i] != 0) {
                    raster.SetPixel(item.box.left + at % width, item.box.top + at / width,
                                    item.colors[i]);
                }
            }
        } else {
            // The last branch takes what remains, the marker label. A new item type without a
            // branch of its own would end up here and compile only if it had the same members.
            DrawMarkerText(raster, item.left, item.top, item.label, Complement(item.color),
                           item.color);
        }
    };
    // Items are drawn in the order the scene visits them, and later ones cover earlier ones. The
    // strips rely on this to hide stray traces while markers stay visible.
    scene.VisitItems([&](const SceneItem& item) { std::visit(draw, item); });
    return raster;
}

// A named change to a common base frame. The name ends up in the failure message.
struct FrameCase {
    const char* name;
    std::function<void(TScopeFrame&)> set;
};

// Each case once plain and once under a window's analysis layers.
template <std::size_t N>
std::vector<std::pair<FrameCase, bool>> CasesWithAndWithoutLayers(const FrameCase (&cases)[N]) {
    // The cases are copied, so the result does not depend on the array. Three cases give six
    // entries, each plain one followed by its layered twin.
    std::vector<std::pair<FrameCase, bool>> all;
    for (const FrameCase& fc : cases) {
        all.emplace_back(fc, false);
        all.emplace_back(fc, true);
    }
    return all;
}

// Through loads, every kind of drag and frames polled during them, with and without a
// reference, a gate and persistence beneath the traces, the scenes show exactly what the
// window's rasters show, the bitmap and the screen alike.
TEST(ScopeScenes, RasterisedAtScaleOneTheyAreTheWindowsPictures) {
    const FrameCase frames[] = {
        {"dots", [](TScopeFrame&) {}},
        {"lines, maths, recall and limits",
         [](TScopeFrame& f) {
             f.DisplayType = 1;
             f.MathMode = 1;
             f.MathShown = 1;
             f.RecallShown = 1;
             f.LimitHidden = 0;
             for (std::size_t i = 0; i < TracePoints; ++i) {
                 f.Ch2Data[i] = static_cast<std::uint16_t>(60 + (i * 7) % 180);
                 f.RecallData[i] = static_cast<std::uint16_t>(100 + i % 50);
                 f.RecallValid[i] = 1;
                 f.LimitUpper[i] = 200;
                 f.LimitLower[i] = 80;
             }
         }},
        {"xy", [](TScopeFrame& f) { f.DisplayFormat = 1; }},
    };
    for (const auto& [fc, layered] : CasesWithAndWithoutLayers(frames)) {
        SCOPED_TRACE(fc.name);
        SCOPED_TRACE(layered ? "with reference, gate and persistence" : "plain");
        // A fresh model for each case, so no position, cursor or layer carries over from the one
        // before.
        ScopeViewModel model(SomeDay);
        TScopeFrame frame = FreshFrame();
        frame.TimeBase = 17;
        frame.HorzPos = 100;
        frame.Ch1Data[60] = 240;  // off the top, into the strip the marker clears
        fc.set(frame);
        // Declared outside the block below because the model is handed its address and still
        // paints from it during the steps.
        PersistenceMap persistence;
        if (layered) {
            TScopeFrame reference = frame;
            TScopeFrame older = frame;
            for (std::size_t i = 0; i < TracePoints; ++i) {
                // Reference and older trace differ from the frame and from each other, so a layer
                // that is missing or drawn in the wrong order changes pixels.
                reference.Ch1Data[i] = static_cast<std::uint16_t>(90 + (i * 3) % 120);
                older.Ch1Data[i] = static_cast<std::uint16_t>(150 + (i * 5) % 60);
            }
            model.SetReference(reference);
            model.SetGate(true);
            persistence.Add(older);
            persistence.Add(frame);
            persistence.Add(older);
            model.SetPersistence(&persistence);
        }
        // One sample differs from the loaded frame, so a poll during a drag changes the picture
        // instead of repeating it.
        TScopeFrame polled = frame;
        polled.Ch1Data[90] = 20;
        const DisplayColors colors = TestColors();
        // Marker rows are read when a step runs, not when the list is built, since earlier steps
        // may have moved the markers.
        auto channel1 = [&] { return PositionToY(model.Display().Ch1Position); };
        auto level = [&] { return LevelToY(model.Display().TriggerLevel); };

        ScopePictures pictures;
        ScopeScenes scenes;
        // The steps depend on their order: each press has to hit something at the place where the
        // steps before left it. The moves include the plot's last corner, (311, 249), and a point
        // outside the picture, (400, -30), where positions have to be limited.
        const std::vector<std::pair<const char*, std::function<ScopeViewUpdate()>>> steps{
            {"load", [&] { return model.LoadFrame(frame); }},
            {"pair cursors", [&] { return model.SelectCursorType(CursorPair); }},
            {"press cursor", [&] { return model.PressMouse(MouseButton::Left, 100, 50); }},
            {"move cursor", [&] { return model.MoveMouse(311, 249); }},
            {"poll during cursor drag", [&] { return model.LoadFrame(polled); }},
            {"move cursor out", [&] { return model.MoveMouse(400, -30); }},
            {"release cursor", [&] { return model.ReleaseMouse(MouseButton::Left, 400, -30); }},
            {"press trigger marker", [&] { return model.PressMouse(MouseButton::Left, 125, 5); }},
            {"move trigger marker", [&] { return model.MoveMouse(200, 5); }},
            {"poll during marker drag", [&] { return model.LoadFrame(frame); }},
            {"release trigger marker",
             [&] { return model.ReleaseMouse(MouseButton::Left, 200, 5); }},
            {"press level marker",
             [&] { return model.PressMouse(MouseButton::Left, 315, level()); }},
            {"move level marker", [&] { return model.MoveMouse(315, 12); }},
            {"release level marker",
             [&] { return model.ReleaseMouse(MouseButton::Left, 315, 12); }},
            {"press channel marker",
             [&] { return model.PressMouse(MouseButton::Left, 5, channel1()); }},
            {"move channel marker", [&] { return model.MoveMouse(5, 20); }},
            {"release channel marker",
             [&] { return model.ReleaseMouse(MouseButton::Left, 5, 20); }},
            {"full grid", [&] { return model.SelectGridStyle(2); }},
        };
        for (const auto& [name, act] : steps) {
            SCOPED_TRACE(name);
            const ScopeViewUpdate update = act();
            // The same update goes to both painters before anything is compared. Leaving out a
            // step for one of them would also throw off the comparisons after it.
            pictures.Paint(model, update, colors);
            scenes.Paint(model, update, colors);
            EXPECT_TRUE(RasterOf(scenes.Bitmap()) == pictures.Bitmap());
            EXPECT_TRUE(RasterOf(scenes.Screen()) == pictures.Screen());
        }
    }
}

// However long a drag goes on, a scene holds one layer a step.
TEST(ScopeScenes, ALongDragKeepsOneLayerAStep) {
    ScopeViewModel model(SomeDay);
    TScopeFrame frame = FreshFrame();
    // Puts the trigger marker at x 125, where the press below picks it up.
    frame.HorzPos = 100;
    ScopeScenes scenes;
    const DisplayColors colors;
    scenes.Paint(model, model.LoadFrame(frame), colors);
    scenes.Paint(model, model.SelectCursorType(CursorTime), colors);
    scenes.Paint(model, model.PressMouse(MouseButton::Left, 125, 5), colors);
    // 300 moves across the width of the plot; a layer added per move would be plain to see in the
    // counts below.
    for (int x = 12; x < 312; ++x) scenes.Paint(model, model.MoveMouse(x, 5), colors);
    // This press takes the time cursor at x 100, so the second run of moves covers a cursor drag
    // as well as a marker drag.
    scenes.Paint(model, model.PressMouse(MouseButton::Left, 100, 100), colors);
    for (int x = 12; x < 312; ++x) scenes.Paint(model, model.MoveMouse(x, 100), colors);
    for (const ScopeScene* scene : {&scenes.Bitmap(), &scenes.Screen()}) {
        std::vector<SceneStep> steps;
        for (const SceneLayer& layer : scene->Layers()) steps.push_back(layer.step);
        std::sort(steps.begin(), steps.end());
        // After sorting, equal steps are neighbours, so finding no equal pair means that no step
        // has two layers.
        EXPECT_EQ(std::adjacent_find(steps.begin(), steps.end()), steps.end());
        EXPECT_LE(steps.size(), 6u);
    }
}

}  // namespace
}  // namespace wavetrak::scene_test
