#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/render/ScreenShapes.h"
#include "scope/render/TracePath.h"

namespace wavetrak {

// The scope screen as an SVG picture: the scene RenderScope draws, in the same order and
// from the same geometry. One user unit is one screen pixel, pixel (x, y) covering the
// square from (x, y) to (x + 1, y + 1); the traces run through the pixels' centres, the
// channel markers are text in Liberation Sans. The picture is 324 x 254 pixels times the
// scale (1..8; outside it, the nearest).
//
// Elements carry ids: "grid", the traces by TraceId ("ch1", "math", ...), "trigger-level",
// "cursors", "marker-1", "marker-2", "marker-M", "trigger-position".
std::string RenderScopeSvg(const TScopeFrame& frame, const ScopeDisplayState& state,
                           const DisplayColors& colors, int scale);

// Elements a window adds beneath the live traces, as RenderScope's underlay: shading that
// lies under the graticule, traces over it.
struct SvgUnderlay {
    std::string belowGrid;
    std::string aboveGrid;
};

std::string RenderScopeSvg(const TScopeFrame& frame, const ScopeDisplayState& state,
                           const DisplayColors& colors, int scale, const SvgUnderlay& underlay);

// A trace as an element with the id: a polyline through the pixels' centres, or its dots
// as one path of pixel squares.
std::string SvgTraceElement(std::string_view id, const TracePath& path, ColorRef color);

// Pixel boxes in one colour as one path element; empty when there are none. No id when
// the id is empty.
std::string SvgBoxesElement(std::string_view id, std::span<const PixelBox> boxes, ColorRef color);

}  // namespace wavetrak
