#pragma once

#include <cstdint>
#include <functional>

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/ScopeRaster.h"

namespace wavetrak {

// The scope screen: the whole scene, drawn in a fixed order so that later steps paint
// over earlier ones (markers over traces, traces over the graticule).
void RenderScope(const TScopeFrame& frame, const ScopeDisplayState& state,
                 const DisplayColors& colors, ScopeRaster& raster);

// What a window lays over the graticule beneath the live traces: a reference trace, the
// shading of a measurement gate.
using ScreenUnderlay = std::function<void(ScopeRaster&)>;

// The same scene with the underlay drawn right after the graticule.
void RenderScope(const TScopeFrame& frame, const ScopeDisplayState& state,
                 const DisplayColors& colors, ScopeRaster& raster, const ScreenUnderlay& underlay);

// The steps of RenderScope, also used on their own while something is dragged.

// Black picture with the graticule of the grid style (0 BOARD, 1 CROSS, 2 FULL).
void DrawGrid(std::uint8_t gridStyle, ColorRef gridColor, ScopeRaster& raster);

// The channel traces (or their XY plot), then the maths, recall and pass/fail traces.
void DrawWaveforms(const TScopeFrame& frame, const ScopeDisplayState& state,
                   const DisplayColors& colors, ScopeRaster& raster);

// Right strip cleared, then the yellow marker at the level.
void DrawTriggerLevelMark(std::int32_t level, ScopeRaster& raster);

// The cursors of the cursor type; nothing for type "None" or an unknown type.
void DrawCursors(const CursorState& cursors, ColorRef cursorColor, ScopeRaster& raster);

// Left strip cleared, then the "1", "2" and "M" markers of the traces that are shown.
void DrawChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                      const DisplayColors& colors, ScopeRaster& raster);

// Top and bottom strips cleared, then the red marker at the trigger position.
void DrawTriggerPosMark(std::int32_t position, ScopeRaster& raster);

}  // namespace wavetrak
