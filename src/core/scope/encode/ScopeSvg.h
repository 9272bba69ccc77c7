#pragma once

#include <string>

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"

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

}  // namespace wavetrak
