/*
 * Builds the scope screen as SVG text by appending elements from back to front. RenderScopeSvg
 * takes the shapes from the render helpers, and the small functions here turn them into finished
 * markup, or into an empty string when boxes hold nothing to draw, so results can be appended
 * unchecked. Filled boxes use pixel edges, while lines and triangles run through pixel centres.
 * Overlap is settled by order alone: the black strips cut off what was drawn before them, so marks
 * and triangles come after the strips beside them.
 */
#include "scope/encode/ScopeSvg.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>
#include <string_view>

#include "scope/render/ChannelMarks.h"
#include "scope/render/GridShapes.h"
#include "scope/render/ScaledPicture.h"
#include "scope/render/ScopeRaster.h"
#include "scope/render/ScreenShapes.h"
#include "scope/render/TracePath.h"
#include "scope/render/WaveformLayers.h"

namespace wavetrak {
namespace {

// ColorRef holds red in its lowest byte, so the bytes are printed from low to high: 0x0000FF gives
// "#FF0000". Seven characters and the terminator fill the buffer exactly.
std::string Color(ColorRef color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(color & 0xFF),
                  static_cast<unsigned>((color >> 8) & 0xFF),
                  static_cast<unsigned>((color >> 16) & 0xFF));
    return text;
}

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

void AppendNumber(std::string& text, std::int64_t value) {
    // A 64-bit value needs at most 19 digits and a sign, so to_chars cannot run out of room. It
    // writes no terminator, hence the explicit length below.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, static_cast<std::size_t>(end - digits));
}

// The centre of a pixel's square. Coordinates stay far inside the double's exact range.
std::string Centre(std::int64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value) + 0.5);
    return text;
}

// The leading space lets calls be chained straight after a tag name. The value goes in unescaped,
// so it must already be valid inside a quoted attribute.
std::string Attribute(std::string_view name, std::string_view value) {
    std::string text(" ");
    return text.append(name).append("=\"").append(value).append("\"");
}

// Boxes of whole pixels in one colour as one path of filled rectangles; nothing when
// there are none to draw. The grid is hundreds of boxes: each is written straight into
// the path.
std::string Boxes(std::string_view id, std::span<const PixelBox> boxes, ColorRef color) {
    std::string d;
    for (const PixelBox& b : boxes) {
        // Empty or inverted boxes are dropped here, so a list holding nothing else still counts as
        // empty below.
        if (b.right <= b.left || b.bottom <= b.top) continue;
        d += 'M';
        AppendNumber(d, b.left);
        d += ' ';
        AppendNumber(d, b.top);
        // Relative moves go right, down and back left, and z closes the left side: {2, 3, 5, 4}
        // becomes "M2 3h3v1h-3z".
        d += 'h';
        AppendNumber(d, b.right - b.left);
        d += 'v';
        AppendNumber(d, b.bottom - b.top);
        d += 'h';
        AppendNumber(d, b.left - b.right);
        d += 'z';
    }
    if (d.empty()) return {};
    std::string element = "<path";
    if (!id.empty()) element += Attribute("id", id);
    return element + Attribute("fill", Color(color)) + Attribute("d", d) + "/>\n";
}

std::string Box(const PixelBox& box, ColorRef color) {
    return Boxes("", std::span(&box, 1), color);
}

std::string Trace(const TraceLayer& layer) {
    return SvgTraceElement(TraceId(layer.name), layer.path, layer.color);
}

std::string Triangle(std::string_view id, const std::array<RasterPoint, 3>& corners,
                     ColorRef color) {
    std::string points;
    for (const RasterPoint& p : corners) {
        if (!points.empty()) points += ' ';
        points += Centre(p.x) + ',' + Centre(p.y);
    }
    // The outline is one pixel wide and runs through the corner pixels' centres, so it widens the
    // filled shape by half a pixel along each side.
    return "<polygon" + Attribute("id", id) + Attribute("fill", Color(color)) +
           Attribute("stroke", Color(color)) + Attribute("stroke-width", "1") +
           Attribute("points", points) + "/>\n";
}

std::string Cursors(const CursorState& cursors, ColorRef color) {
    const CursorShapes shapes = CursorShapesOf(cursors);
    // The insides come last, in the complement of the cursor colour; painted earlier, they would
    // be hidden under the squares. When all three lists give nothing, the group is left out too.
    const std::string drawn = Boxes("", shapes.lines, color) + Boxes("", shapes.squares, color) +
                              Boxes("", shapes.squareInsides, Complement(color));
    return drawn.empty() ? std::string() : "<g id=\"cursors\">\n" + drawn + "</g>\n";
}

// The character cell in the trace's colour with the character on it.
std::string Mark(const ChannelMark& mark) {
    const std::string label(1, mark.label);
    // The letter is centred across the 8 by 12 cell with its baseline 10 below the top: a mark at
    // (0, 100) puts the text at (4, 110).
    return "<g" + Attribute("id", "marker-" + label) + ">\n<rect" +
           Attribute("x", Number(mark.left)) + Attribute("y", Number(mark.top)) +
           Attribute("width", "8") + Attribute("height", "12") +
           Attribute("fill", Color(mark.color)) + "/>\n<text" +
           Attribute("x", Number(mark.left + 4)) + Attribute("y", Number(mark.top + 10)) +
           Attribute("fill", Color(Complement(mark.color))) +
           Attribute("font-family", "Liberation Sans") + Attribute("font-size", "10") +
           Attribute("text-anchor", "middle") + ">" + label + "</text>\n</g>\n";
}

}  // namespace

std::string SvgTraceElement(std::string_view id, const TracePath& path, ColorRef color) {
    // Dots become one-pixel squares, filled and without a stroke. With no points the result is an
    // empty string.
    if (!path.joined) {
        std::vector<PixelBox> pixels;
        pixels.reserve(path.points.size());
        for (const RasterPoint& p : path.points) pixels.push_back({p.x, p.y, p.x + 1, p.y + 1});
        return Boxes(id, pixels, color);
    }
    // The start is the first vertex and the points continue from it, so a joined path of n points
    // has n + 1 vertices.
    std::string points = Centre(path.start.x) + ',' + Centre(path.start.y);
    for (const RasterPoint& p : path.points) points += ' ' + Centre(p.x) + ',' + Centre(p.y);
    return "<polyline" + Attribute("id", id) + Attribute("fill", "none") +
           Attribute("stroke", Color(color)) + Attribute("stroke-width", "1") +
           Attribute("stroke-linejoin", "round") + Attribute("points", points) + "/>\n";
}

std::string SvgBoxesElement(std::string_view id, std::span<const PixelBox> boxes, ColorRef color) {
    return Boxes(id, boxes, color);
}

std::string RenderScopeSvg(const TScopeFrame& frame, const ScopeDisplayState& state,
                           const DisplayColors& colors, int scale) {
    return RenderScopeSvg(frame, state, colors, scale, SvgUnderlay{});
}

std::string RenderScopeSvg(const TScopeFrame& frame, const ScopeDisplayState& state,
                           const DisplayColors& colors, int scale, const SvgUnderlay& underlay) {
    const int factor = std::clamp(scale, MinPictureScale, MaxPictureScale);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg" +
                      Attribute("xmlns", "http://www.w3.org/2000/svg") +
                      Attribute("width", Number(ScopeRaster::Width * factor)) +
                      Attribute("height", Number(ScopeRaster::Height * factor)) +
                      Attribute("viewBox", "0 0 " + Number(ScopeRaster::Width) + ' ' +
                                               Number(ScopeRaster::Height)) +
                      ">\n";
    // In the order of RenderScope: later elements paint over earlier ones.
    svg += Box({0, 0, ScopeRaster::Width, ScopeRaster::Height}, BlackColor);
    // Underlay strings are inserted as they stand, so each must hold complete elements.
    svg += underlay.belowGrid;
    svg += Boxes("grid", GridBoxes(state.GridStyle), colors.Grid);
    svg += underlay.aboveGrid;
    for (const TraceLayer& layer : WaveformLayers(frame, state, colors)) svg += Trace(layer);
    if (TriggersOnChannel(frame)) {
        // Blanked only when the trigger is on a channel, and before the triangle is drawn;
        // otherwise traces running into this strip stay visible.
        svg += Box(RightStrip, BlackColor);
        svg += Triangle("trigger-level", TriggerLevelTriangle(state.TriggerLevel), YellowColor);
    }
    svg += Cursors(state.Cursors, colors.Cursor);
    // Covers what traces and cursors have left at this edge. It has to precede the marks, or it
    // would paint over them wherever they overlap.
    svg += Box(LeftStrip, BlackColor);
    for (const ChannelMark& mark : ChannelMarks(frame, state, colors)) svg += Mark(mark);
    svg += Box(TopStrip, BlackColor);
    svg += Box(BottomStrip, BlackColor);
    // Drawn after all the strips, so that none of them can cover it.
    svg += Triangle("trigger-position", TriggerPosTriangle(state.TriggerPosition), RedColor);
    return svg + "</svg>\n";
}

}  // namespace wavetrak
