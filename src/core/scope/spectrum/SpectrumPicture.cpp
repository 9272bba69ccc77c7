/*
 * Draws a spectrum twice over, as pixels in a raster and as SVG text. Both take the grid, trace
 * and peak positions from the same helpers, so the two pictures agree. Levels are held in volts
 * RMS and converted to the scene's unit just before they are placed, so the scale in the scene
 * must have been made for that same unit. An optional peak is left out of both pictures when there
 * is none.
 */
#include "scope/spectrum/SpectrumPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "scope/render/ScreenGeometry.h"
#include "scope/spectrum/SpectrumCsv.h"

namespace wavetrak {
namespace {

constexpr int DivisionsAcross = 10;
constexpr int PeakArm = 3;

// Starts at 0, so an empty spectrum gives 0.
double Strongest(const Spectrum& spectrum) {
    double strongest = 0;
    for (double rms : spectrum.rms) strongest = std::max(strongest, rms);
    return strongest;
}

// The smallest 1, 2 or 5 times a power of ten that is not below the value. For 0.03 the decade is
// 0.01; 0.01 and 0.02 are too small, so 0.05 is returned. Zero, negative or NaN input gives 0.001,
// since it has no usable logarithm.
double OneTwoFiveAtLeast(double value) {
    if (!(value > 0)) return 1e-3;
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        // The small tolerance stops a value that is already a step, but off by rounding, from
        // being pushed up to the next one.
        if (step * decade >= value * (1 - 1e-12)) return step * decade;
    }
    return 10 * decade;
}

// Bin 0 falls on PlotLeft and the last bin on PlotRight - 1; of 251 bins, bin 125 lies halfway.
// The lower limit of 1 on the divisor avoids dividing by zero for a single bin.
std::int64_t XOfBin(std::size_t bin, std::size_t bins) {
    const double span = PlotRight - 1 - PlotLeft;
    return PlotLeft + std::llround(span * static_cast<double>(bin) /
                                   static_cast<double>(std::max<std::size_t>(bins - 1, 1)));
}

// The top level falls on PlotTop and lower levels further down. With top 10 and 10 a division the
// range is 80, so a level of -30 is 40 / 80, halfway down. Clamping before rounding keeps levels
// off the scale on the plot's edge and within what the integer can hold.
std::int64_t YOfLevel(double level, const SpectrumPlotScale& scale) {
    const double span = PlotBottom - 1 - PlotTop;
    const double range = scale.levelPerDivision * SpectrumDivisionsDown;
    const double y = PlotTop + (scale.topLevel - level) / range * span;
    return std::llround(std::clamp(y, double{PlotTop}, double{PlotBottom - 1}));
}

std::vector<RasterPoint> PlottedPoints(const SpectrumScene& scene) {
    std::vector<RasterPoint> points;
    const std::size_t bins = scene.spectrum.rms.size();
    points.reserve(bins);
    for (std::size_t k = 0; k < bins; ++k) {
        points.push_back(
            {XOfBin(k, bins), YOfLevel(LevelIn(scene.spectrum.rms[k], scene.unit), scene.scale)});
    }
    return points;
}

// Dividing by a double keeps the fraction for rounding; division 0 gives PlotLeft and division 10
// gives PlotRight - 1, matching the first and last bins.
std::int64_t GridX(int division) {
    return PlotLeft + std::llround((PlotRight - 1 - PlotLeft) * division / double{DivisionsAcross});
}

std::int64_t GridY(int division) {
    return PlotTop +
           std::llround((PlotBottom - 1 - PlotTop) * division / double{SpectrumDivisionsDown});
}

// The cross takes its column from the whole bin but its height from the interpolated level, so it
// need not sit exactly on the trace.
std::optional<RasterPoint> PeakPoint(const SpectrumScene& scene) {
    if (!scene.peaks.peak) return std::nullopt;
    return RasterPoint{XOfBin(scene.peaks.peak->bin, scene.spectrum.rms.size()),
                       YOfLevel(LevelIn(scene.peaks.peak->rms, scene.unit), scene.scale)};
}

std::string SvgColor(ColorRef color) {
    char text[8];
    // The lowest byte of the colour is red, so 0x336699 becomes #996633. Masking keeps each part
    // to two digits, and the text with its ending zero fills the 8 characters exactly.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(color & 0xFF),
                  static_cast<unsigned>((color >> 8) & 0xFF),
                  static_cast<unsigned>((color >> 16) & 0xFF));
    return text;
}

std::string PixelCentre(std::int64_t value) {
    char text[32];
    // Column 12 becomes 12.5, so a line one unit wide covers that pixel column and does not
    // straddle two.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value) + 0.5);
    return text;
}

std::string SvgLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return "M" + PixelCentre(x1) + " " + PixelCentre(y1) + "L" + PixelCentre(x2) + " " +
           PixelCentre(y2);
}

std::string SvgText(int x, int y, const std::string& text) {
    return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\">" + text +
           "</text>\n";
}

}  // namespace

SpectrumPlotScale PlotScaleFor(const Spectrum& spectrum, const SpectrumUnit& unit) {
    const double strongest = Strongest(spectrum);
    // A strongest bin of -13 dB gives ceil(-1.3) = -1, so the top line is -10.
    if (IsDecibels(unit)) return {10 * std::ceil(LevelIn(strongest, unit) / 10), 10};
    // A strongest bin of 0.3 V needs 0.0375 V a division, which rises to 0.05 and puts the top at
    // 0.4 V.
    const double step = OneTwoFiveAtLeast(strongest / SpectrumDivisionsDown);
    return {step * SpectrumDivisionsDown, step};
}

void DrawSpectrum(const SpectrumScene& scene, ScopeRaster& raster) {
    // Later drawing covers earlier, so the order is background, grid, trace, then cross.
    raster.FillRect(0, 0, ScopeRaster::Width, ScopeRaster::Height, BlackColor);
    for (int d = 0; d <= DivisionsAcross; ++d) {
        raster.MoveTo(GridX(d), PlotTop);
        raster.LineTo(GridX(d), PlotBottom, scene.grid);
    }
    for (int d = 0; d <= SpectrumDivisionsDown; ++d) {
        raster.MoveTo(PlotLeft, GridY(d));
        raster.LineTo(PlotRight, GridY(d), scene.grid);
    }
    const std::vector<RasterPoint> points = PlottedPoints(scene);
    // A trace needs two points to make a line; the check also keeps front and back from being used
    // on an empty list.
    if (points.size() >= 2) {
        raster.Polyline(points.front(), std::span(points).subspan(1), scene.trace);
        raster.SetPixel(points.back().x, points.back().y, scene.trace);
    }
    if (const std::optional<RasterPoint> peak = PeakPoint(scene)) {
        raster.MoveTo(peak->x - PeakArm, peak->y - PeakArm);
        // The raster's end coordinates go one pixel beyond those of the SVG cross, as the grid
        // lines above do; keep the two in step when changing the arm.
        raster.LineTo(peak->x + PeakArm + 1, peak->y + PeakArm + 1, scene.marker);
        raster.MoveTo(peak->x - PeakArm, peak->y + PeakArm);
        raster.LineTo(peak->x + PeakArm + 1, peak->y - PeakArm - 1, scene.marker);
    }
}

std::string SpectrumSvg(const SpectrumScene& scene) {
    constexpr int TextRows = 2;
    constexpr int RowHeight = 14;
    // Two rows of 14 units are added below the screen, so the plot keeps its raster coordinates.
    const int height = ScopeRaster::Height + TextRows * RowHeight;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      std::to_string(ScopeRaster::Width) + "\" height=\"" + std::to_string(height) +
                      "\" viewBox=\"0 0 " + std::to_string(ScopeRaster::Width) + " " +
                      std::to_string(height) + "\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#000000\"/>\n";
    std::string grid;
    for (int d = 0; d <= DivisionsAcross; ++d)
        grid += SvgLine(GridX(d), PlotTop, GridX(d), PlotBottom - 1);
    for (int d = 0; d <= SpectrumDivisionsDown; ++d) {
        grid += SvgLine(PlotLeft, GridY(d), PlotRight - 1, GridY(d));
    }
    svg += "<path id=\"grid\" fill=\"none\" stroke=\"" + SvgColor(scene.grid) + "\" d=\"" + grid +
           "\"/>\n";
    std::string trace;
    for (const RasterPoint& p : PlottedPoints(scene)) {
        // Only the first point starts the path with M; the others join on with L. An empty
        // spectrum leaves the path without points.
        trace += (trace.empty() ? "M" : "L") + PixelCentre(p.x) + " " + PixelCentre(p.y);
    }
    svg += "<path id=\"spectrum\" fill=\"none\" stroke=\"" + SvgColor(scene.trace) + "\" d=\"" +
           trace + "\"/>\n";
    if (const std::optional<RasterPoint> peak = PeakPoint(scene)) {
        svg += "<path id=\"peak\" fill=\"none\" stroke=\"" + SvgColor(scene.marker) + "\" d=\"" +
               SvgLine(peak->x - PeakArm, peak->y - PeakArm, peak->x + PeakArm, peak->y + PeakArm) +
               SvgLine(peak->x - PeakArm, peak->y + PeakArm, peak->x + PeakArm, peak->y - PeakArm) +
               "\"/>\n";
    }
    const std::string unit = SpectrumUnitText(scene.unit);
    svg += "<g id=\"scale\" fill=\"#FFFFFF\" font-family=\"Liberation Sans\" font-size=\"11\">\n";
    // The scale's figures are already in the scene's unit and are printed directly, while the
    // peak's level is in volts and goes through LevelIn first. The baselines lie 11 and 25 units
    // below the screen.
    svg += SvgText(PlotLeft, ScopeRaster::Height + RowHeight - 3,
                   "top " + LevelText(scene.scale.topLevel, scene.unit) + " " + unit + ", " +
                       LevelText(scene.scale.levelPerDivision, scene.unit) + " " + unit +
                       "/div, 0 to " + FrequencyText(scene.spectrum.highestFrequency) + " Hz");
    if (scene.peaks.peak) {
        svg += SvgText(PlotLeft, ScopeRaster::Height + 2 * RowHeight - 3,
                       "peak " + FrequencyText(scene.peaks.peak->frequency) + " Hz " +
                           LevelText(LevelIn(scene.peaks.peak->rms, scene.unit), scene.unit) + " " +
                           unit);
    }
    svg += "</g>\n</svg>\n";
    return svg;
}

}  // namespace wavetrak
