#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <variant>
#include <vector>

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/ChannelMarks.h"
#include "scope/render/ScopeRaster.h"
#include "scope/render/ScreenShapes.h"

namespace wavetrak {

// The scope screen as the shapes the renderer draws, in screen pixels, so a window can
// draw it at any size from the same geometry as the raster: a screen of fractional
// density, a large view. At scale 1 its shapes cover exactly the raster's pixels.

// Pixels of one box in one colour.
struct SceneBox {
    PixelBox box;
    ColorRef color;
};

// A fixed list of boxes in one colour (the graticule), held where it lies.
struct SceneBoxes {
    std::span<const PixelBox> boxes;
    ColorRef color;
};

// A trace as the pen draws it (TracePath): a line from start through the points, or each
// point a single pixel.
struct SceneTrace {
    bool joined = false;
    RasterPoint start;
    std::vector<RasterPoint> points;
    ColorRef color = 0;
};

// A filled marker through the corners' pixel centres.
struct SceneTriangle {
    std::array<RasterPoint, 3> corners;
    ColorRef color;
};

// A small picture of whole pixels lying on the box, row by row; a point not painted
// leaves what lies beneath. An intensity map (the persistence) is carried so and drawn
// scaled.
struct ScenePixels {
    PixelBox box;
    std::vector<ColorRef> colors;
    std::vector<std::uint8_t> painted;
};

using SceneItem =
    std::variant<SceneBox, SceneBoxes, SceneTrace, SceneTriangle, ChannelMark, ScenePixels>;

// The renderer's steps, each of which draws one layer.
enum class SceneStep : std::uint8_t {
    Grid,
    Underlay,
    Waveforms,
    TriggerLevelMark,
    Cursors,
    ChannelMarks,
    TriggerPosMark
};

struct SceneLayer {
    SceneStep step;
    std::vector<SceneItem> items;
};

// The layers drawn so far, later ones over earlier ones. A step drawn again replaces its
// earlier layer and goes on top: each marker step first clears the strip it draws in,
// and the cursors are only drawn again on a fresh copy of the scene, so the earlier
// layer's drawing would be covered anyway. The grid starts the picture afresh. So the
// scene holds at most one layer a step, however long a drag goes on.
class ScopeScene {
  public:
    void Draw(SceneStep step, std::vector<SceneItem> items);
    const std::vector<SceneLayer>& Layers() const { return layers_; }

    // Calls visit(item) for every item in drawing order.
    template <typename Visit>
    void VisitItems(Visit&& visit) const {
        for (const SceneLayer& layer : layers_) {
            for (const SceneItem& item : layer.items) visit(item);
        }
    }

  private:
    std::vector<SceneLayer> layers_;
};

// What a window lays over the graticule beneath the live traces, as the raster's
// ScreenUnderlay: drawn right after the grid, as the step Underlay.
using SceneUnderlay = std::function<void(ScopeScene&)>;

// The renderer's operations on a scene, under the names of their raster forms, so the
// painter carries out an update on either.
void RenderScope(const TScopeFrame& frame, const ScopeDisplayState& state,
                 const DisplayColors& colors, ScopeScene& scene,
                 const SceneUnderlay& underlay = {});
void RenderSceneWithoutCursors(const TScopeFrame& frame, const ScopeDisplayState& state,
                               const DisplayColors& colors, ScopeScene& scene,
                               const SceneUnderlay& underlay = {});
void DrawGrid(std::uint8_t gridStyle, ColorRef gridColor, ScopeScene& scene);
void DrawWaveforms(const TScopeFrame& frame, const ScopeDisplayState& state,
                   const DisplayColors& colors, ScopeScene& scene);
void DrawTriggerLevelMark(std::int32_t level, ScopeScene& scene);
void DrawCursors(const CursorState& cursors, ColorRef cursorColor, ScopeScene& scene);
void DrawCursorsDirect(const CursorState& cursors, ColorRef cursorColor, ScopeScene& screen);
void DrawChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                      const DisplayColors& colors, ScopeScene& scene);
void DrawTriggerPosMark(std::int32_t position, ScopeScene& scene);

}  // namespace wavetrak
