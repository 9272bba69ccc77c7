/*
 * Builds the scope picture as layers of shapes instead of pixels. Each drawing function turns
 * frame or display state into items and hands them to ScopeScene::Draw under its own step, which
 * drops that step's former layer and appends the new one on top. Both whole-picture functions
 * begin with the grid, which empties the scene, so an underlay must be added after it.
 */
#include "scope/render/ScopeScene.h"

#include <algorithm>
#include <utility>

#include "scope/render/GridShapes.h"
#include "scope/render/WaveformLayers.h"

namespace wavetrak {

void ScopeScene::Draw(SceneStep step, std::vector<SceneItem> items) {
    if (step == SceneStep::Grid) {
        layers_.clear();
    } else {
        // With layers Grid, Waveforms, Cursors, drawing Waveforms again leaves Grid, Cursors,
        // Waveforms: the redrawn step moves to the top.
        std::erase_if(layers_, [step](const SceneLayer& layer) { return layer.step == step; });
    }
    // An empty list is stored too, so cursors of type 0 replace the ones shown before with
    // nothing.
    layers_.push_back({step, std::move(items)});
}

void RenderScope(const TScopeFrame& frame, const ScopeDisplayState& state,
                 const DisplayColors& colors, ScopeScene& scene, const SceneUnderlay& underlay) {
    DrawGrid(state.GridStyle, colors.Grid, scene);
    if (underlay) underlay(scene);
    DrawWaveforms(frame, state, colors, scene);
    if (TriggersOnChannel(frame)) DrawTriggerLevelMark(state.TriggerLevel, scene);
    DrawCursors(state.Cursors, colors.Cursor, scene);
    DrawChannelMarks(frame, state, colors, scene);
    DrawTriggerPosMark(state.TriggerPosition, scene);
}

// Cursors added afterwards lie over the marks, whereas RenderScope puts the marks over the
// cursors.
void RenderSceneWithoutCursors(const TScopeFrame& frame, const ScopeDisplayState& state,
                               const DisplayColors& colors, ScopeScene& scene,
                               const SceneUnderlay& underlay) {
    DrawGrid(state.GridStyle, colors.Grid, scene);
    if (underlay) underlay(scene);
    DrawWaveforms(frame, state, colors, scene);
    // The strips cleared here come before the level mark, so that mark stays whole at the ends of
    // its range: level 125 gives y 10 and a corner at y 7, inside the top strip. In RenderScope
    // the top strip is cleared later and covers that corner.
    DrawTriggerPosMark(state.TriggerPosition, scene);
    if (TriggersOnChannel(frame)) DrawTriggerLevelMark(state.TriggerLevel, scene);
    DrawChannelMarks(frame, state, colors, scene);
}

void DrawGrid(std::uint8_t gridStyle, ColorRef gridColor, ScopeScene& scene) {
    // The black box covers the full raster area and must come first, beneath the grid. SceneBoxes
    // keeps only a span, so the boxes from GridBoxes have to outlive the scene.
    scene.Draw(SceneStep::Grid,
               {SceneBox{{0, 0, ScopeRaster::Width, ScopeRaster::Height}, BlackColor},
                SceneBoxes{GridBoxes(gridStyle), gridColor}});
}

void DrawWaveforms(const TScopeFrame& frame, const ScopeDisplayState& state,
                   const DisplayColors& colors, ScopeScene& scene) {
    std::vector<SceneItem> items;
    for (const ShownTrace& trace : ShownTraces(frame, colors)) {
        const TracePath path = TracePathOf(trace.name, frame, state);
        items.push_back(SceneTrace{path.joined, path.start,
                                   std::vector<RasterPoint>(path.points.begin(), path.points.end()),
                                   trace.color});
    }
    scene.Draw(SceneStep::Waveforms, std::move(items));
}

void DrawTriggerLevelMark(std::int32_t level, ScopeScene& scene) {
    scene.Draw(SceneStep::TriggerLevelMark,
               {SceneBox{RightStrip, BlackColor},
                SceneTriangle{TriggerLevelTriangle(level), YellowColor}});
}

void DrawCursors(const CursorState& cursors, ColorRef cursorColor, ScopeScene& scene) {
    std::vector<SceneItem> items;
    VisitCursorShapes(cursors, [&](CursorPart part, const PixelBox& box) {
        items.push_back(SceneBox{
            box, part == CursorPart::SquareInside ? Complement(cursorColor) : cursorColor});
    });
    scene.Draw(SceneStep::Cursors, std::move(items));
}

// Stores the same Cursors layer as DrawCursors, so either call replaces what the other drew.
void DrawCursorsDirect(const CursorState& cursors, ColorRef cursorColor, ScopeScene& screen) {
    DrawCursors(cursors, cursorColor, screen);
}

void DrawChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                      const DisplayColors& colors, ScopeScene& scene) {
    // The black strip goes in first so that the marks lie on top of it.
    std::vector<SceneItem> items{SceneBox{LeftStrip, BlackColor}};
    VisitChannelMarks(frame, state, colors,
                      [&](const ChannelMark& mark) { items.push_back(mark); });
    scene.Draw(SceneStep::ChannelMarks, std::move(items));
}

void DrawTriggerPosMark(std::int32_t position, ScopeScene& scene) {
    scene.Draw(SceneStep::TriggerPosMark,
               {SceneBox{TopStrip, BlackColor}, SceneBox{BottomStrip, BlackColor},
                SceneTriangle{TriggerPosTriangle(position), RedColor}});
}

}  // namespace wavetrak
