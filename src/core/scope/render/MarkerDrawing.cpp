/*
 * Puts the trigger and channel marks into the strips around the plot, blackening a strip first so
 * that a mark from an earlier call does not linger. Drawing and listing channel marks share
 * VisitChannelMarks, so the two follow one set of rules.
 */
#include "scope/render/ChannelMarks.h"
#include "scope/render/MarkerFont.h"
#include "scope/render/ScopeRenderer.h"
#include "scope/render/ScreenShapes.h"

namespace wavetrak {

void DrawTriggerPosMark(std::int32_t position, ScopeRaster& raster) {
    FillBox(raster, TopStrip, BlackColor);
    FillBox(raster, BottomStrip, BlackColor);
    const auto [a, b, c] = TriggerPosTriangle(position);
    // One colour for pen and brush gives a solid mark. Triangle also moves the raster's pen,
    // leaving it at a.
    raster.Triangle(a, b, c, RedColor, RedColor);
}

void DrawTriggerLevelMark(std::int32_t level, ScopeRaster& raster) {
    FillBox(raster, RightStrip, BlackColor);
    const auto [a, b, c] = TriggerLevelTriangle(level);
    raster.Triangle(a, b, c, YellowColor, YellowColor);
}

void DrawChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                      const DisplayColors& colors, ScopeRaster& raster) {
    FillBox(raster, LeftStrip, BlackColor);
    VisitChannelMarks(frame, state, colors, [&](const ChannelMark& mark) {
        // The whole cell is overwritten, so where cells overlap the later mark wins.
        DrawMarkerText(raster, mark.left, mark.top, mark.label, Complement(mark.color), mark.color);
    });
}

std::vector<ChannelMark> ChannelMarks(const TScopeFrame& frame, const ScopeDisplayState& state,
                                      const DisplayColors& colors) {
    std::vector<ChannelMark> marks;
    VisitChannelMarks(frame, state, colors,
                      [&](const ChannelMark& mark) { marks.push_back(mark); });
    return marks;
}

}  // namespace wavetrak
