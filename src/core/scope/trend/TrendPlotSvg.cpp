/*
 * Writes the plot as SVG text by joining strings, each helper returning a finished piece. Groups
 * without content come back empty, so the caller can append them unchecked. Positions are the
 * layout's pixel numbers, used directly as user units. SVG paints in document order, so the order
 * of appending decides what covers what.
 */
#include <cstdio>
#include <string_view>

#include "scope/render/PlotFont.h"
#include "scope/trend/TrendPlotPicture.h"

namespace wavetrak {
namespace {

// The lowest byte is red: 0xC80000 becomes "#0000C8", a blue. Seven characters and the terminator
// fill the buffer exactly.
std::string Color(ColorRef color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(color & 0xFF),
                  static_cast<unsigned>((color >> 8) & 0xFF),
                  static_cast<unsigned>((color >> 16) & 0xFF));
    return text;
}

// The leading space lets attributes follow the element name directly. The value is not escaped, so
// it must hold no quote, ampersand or angle bracket; text from elsewhere belongs in element
// content.
std::string Attribute(std::string_view name, std::string_view value) {
    std::string text(" ");
    return text.append(name).append("=\"").append(value).append("\"");
}

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

// Pixel 7 covers 7 to 8, so its middle is "7.5". Appending the half as text is right only from 0
// up, which holds for points clamped to the frame.
std::string Centre(std::int64_t value) {
    return Number(value) + ".5";
}

// Labels are digits, letters and ". - + ( ) %"; a title from elsewhere may hold more.
std::string Escaped(std::string_view text) {
    // Enough for element content, not for attribute values, since quotes stay as they are. Each
    // source character is looked at once, so the ampersands written here are not escaped again.
    std::string out;
    for (const char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
    return out;
}

// Adds one closed subpath, so many boxes share a single path element: {10, 20, 13, 21} gives "M10
// 20h3v1h-3z". All boxes run the same way round, which keeps crossings filled under SVG's default
// nonzero rule.
void AppendBox(std::string& d, const PixelBox& b) {
    // A path with a negative width would still be filled, whereas the raster's Fill paints nothing
    // for such a box.
    if (b.right <= b.left || b.bottom <= b.top) return;
    d += 'M' + Number(b.left) + ' ' + Number(b.top) + 'h' + Number(b.right - b.left) + 'v' +
         Number(b.bottom - b.top) + 'h' + Number(b.left - b.right) + 'z';
}

std::string Path(std::string_view id, const std::string& d, ColorRef color) {
    if (d.empty()) return {};
    return "<path" + Attribute("id", id) + Attribute("fill", Color(color)) + Attribute("d", d) +
           "/>\n";
}

std::string Grid(const TrendPlotLayout& layout) {
    const PixelBox& area = layout.area;
    std::string d;
    for (const AxisTick& tick : layout.values.ticks)
        AppendBox(d, {area.left, tick.at, area.right, tick.at + 1});
    for (const AxisTick& tick : layout.time.ticks)
        AppendBox(d, {tick.at, area.top, tick.at + 1, area.bottom});
    return Path("grid", d, TrendGridColor);
}

std::string Frame(const PixelBox& area) {
    std::string d;
    AppendBox(d, {area.left, area.top, area.right, area.top + 1});
    AppendBox(d, {area.left, area.bottom - 1, area.right, area.bottom});
    AppendBox(d, {area.left, area.top, area.left + 1, area.bottom});
    AppendBox(d, {area.right - 1, area.top, area.right, area.bottom});
    return Path("frame", d, TrendInkColor);
}

std::string Run(const std::vector<RasterPoint>& run) {
    if (run.size() == 1) {
        const RasterPoint at = run.front();
        // A dot takes its fill from the group in Line. The group's stroke must be off, or half a
        // unit on every side would make the 3 x 3 dot 4 x 4.
        return "<rect" + Attribute("x", Number(at.x - 1)) + Attribute("y", Number(at.y - 1)) +
               Attribute("width", "3") + Attribute("height", "3") + Attribute("stroke", "none") +
               "/>\n";
    }
    std::string points;
    for (const RasterPoint& p : run) {
        if (!points.empty()) points += ' ';
        points += Centre(p.x) + ',' + Centre(p.y);
    }
    // Without "none" the group's fill, meant for the dots, would colour the area between the curve
    // and its chord.
    return "<polyline" + Attribute("fill", "none") + Attribute("points", points) + "/>\n";
}

std::string Line(const TrendPlotLayout& layout) {
    std::string runs;
    for (const std::vector<RasterPoint>& run : layout.runs) runs += Run(run);
    if (runs.empty()) return {};
    const std::string color = Color(TrendLineColor);
    return "<g" + Attribute("id", "line") + Attribute("fill", color) + Attribute("stroke", color) +
           Attribute("stroke-width", "1") + Attribute("stroke-linejoin", "round") + ">\n" + runs +
           "</g>\n";
}

// A text whose top-left corner is where the raster font puts it.
std::string Text(std::string_view text, RasterPoint at) {
    // SVG places text by its baseline, so the ascent is added to the top edge.
    return "<text" + Attribute("x", Number(at.x)) + Attribute("y", Number(at.y + PlotTextAscent)) +
           ">" + Escaped(text) + "</text>\n";
}

// Takes finished text elements, already escaped, and gives them their shared colour and font.
std::string Texts(std::string_view id, const std::string& texts) {
    if (texts.empty()) return {};
    return "<g" + Attribute("id", id) + Attribute("fill", Color(TrendInkColor)) +
           Attribute("font-family", "Liberation Sans") + Attribute("font-size", "9") + ">\n" +
           texts + "</g>\n";
}

std::string Labels(std::string_view id, const PlotAxis& axis) {
    std::string texts;
    // A label left out by the layout still becomes an empty text element, so the group exists
    // whenever the axis has ticks.
    for (const AxisTick& tick : axis.ticks)
        texts += Text(tick.label, {tick.labelLeft, tick.labelTop});
    return Texts(id, texts);
}

}  // namespace

std::string TrendPlotSvg(const TrendPlotLayout& layout) {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg" +
        Attribute("xmlns", "http://www.w3.org/2000/svg") +
        Attribute("width", Number(layout.width)) + Attribute("height", Number(layout.height)) +
        Attribute("viewBox", "0 0 " + Number(layout.width) + ' ' + Number(layout.height)) + ">\n";
    // In the order DrawTrendPlot paints.
    svg += "<rect" + Attribute("width", Number(layout.width)) +
           Attribute("height", Number(layout.height)) + Attribute("fill", Color(TrendPageColor)) +
           "/>\n";
    svg += Grid(layout);
    svg += Frame(layout.area);
    svg += Line(layout);
    svg += Labels("value-labels", layout.values);
    svg += Labels("time-labels", layout.time);
    // The check has to be made here: Text returns an element even for an empty string, so Texts
    // would not drop the group.
    if (!layout.title.empty()) svg += Texts("title", Text(layout.title, layout.titleAt));
    if (!layout.message.empty()) svg += Texts("message", Text(layout.message, layout.messageAt));
    return svg + "</svg>\n";
}

}  // namespace wavetrak
