/*
 * Measures and shades the part of the screen between two cursor columns. Columns are first clamped
 * to the plot, then turned into drawn points, and these through the current zoom into sample
 * indices that MeasureSpan works on. The box and the shading use the same clamped columns, so the
 * shaded area matches the measured one.
 */
#include "scope/gate/MeasurementGate.h"

#include <algorithm>
#include <cmath>

#include "scope/render/ScreenGeometry.h"
#include "scope/render/TraceZoom.h"

namespace wavetrak {
namespace {

constexpr double GatePixelsPerDivision = 30.0;
constexpr std::int32_t GateLastColumn = PlotRight - 1;

std::int32_t GateColumn(std::int32_t x) {
    return std::clamp(x, PlotLeft, GateLastColumn);
}

// Point i is drawn at column 12 + round(0.6 i): the first and the last point a column
// shows.
std::size_t FirstPointOfColumn(std::int32_t x) {
    // Inverts the rounding: a column covers half a pixel to each side at 0.6 pixel per point. One
    // column right of the edge, 0.5 / 0.6 rounds up to point 1 and 1.5 / 0.6 rounds down to point
    // 2.
    const double point = std::ceil((GateColumn(x) - PlotLeft - 0.5) / 0.6);
    return static_cast<std::size_t>(std::clamp(point, 0.0, double{TracePoints - 1}));
}
std::size_t LastPointOfColumn(std::int32_t x) {
    const double point = std::floor((GateColumn(x) - PlotLeft + 0.5) / 0.6);
    return static_cast<std::size_t>(std::clamp(point, 0.0, double{TracePoints - 1}));
}

void MarkShortOfPeriod(ParameterLabels& labels, std::size_t first) {
    for (std::size_t label : {CRMSCH1, CMEANCH1, CFREQCH1, CPERIODCH1, CWIDPCH1, CWIDMCH1}) {
        // The list names CH1 labels; subtracting CPPCH1 and adding the channel's first label
        // shifts them to that channel, which needs both label blocks in the same order.
        labels[label - CPPCH1 + first] = GateShortOfPeriodText;
    }
}

}  // namespace

std::int32_t GateColumnOfDivision(double divisions) {
    const double clamped = std::clamp(divisions, 0.0, 10.0);
    // 2.5 divisions give 12 + 75 = column 87.
    return static_cast<std::int32_t>(std::nearbyint(PlotLeft + clamped * GatePixelsPerDivision));
}

MeasuredSpan GateSpan(std::int32_t x1, std::int32_t x2, const TScopeFrame& frame,
                      const ScopeDisplayState& state) {
    const TraceZoom zoom = ZoomFactors(frame, state);
    const int pivot = PivotSample(state.TriggerPosition);
    // The smaller column supplies its first point and the larger its last, so even equal cursors
    // cover everything that column shows.
    const std::size_t a = ResampledIndex(FirstPointOfColumn(std::min(x1, x2)), pivot, zoom.kT);
    const std::size_t b = ResampledIndex(LastPointOfColumn(std::max(x1, x2)), pivot, zoom.kT);
    // The end is exclusive, hence the + 1, which also keeps the span from being empty.
    return {std::min(a, b), std::max(a, b) + 1};
}

ParameterLabels MeasureGate(const TScopeFrame& frame, const ScopeDisplayState& state,
                            std::int32_t x1, std::int32_t x2) {
    SpanMeasurements measured = MeasureSpan(frame, state.Ch1VoltSelection, state.Ch2VoltSelection,
                                            state.TimeSelection, GateSpan(x1, x2, frame, state));
    // Done after measuring, since the span decides whether a period fits; labels outside the list
    // keep their measured text.
    if (measured.shortOfPeriod[0]) MarkShortOfPeriod(measured.labels, CPPCH1);
    if (measured.shortOfPeriod[1]) MarkShortOfPeriod(measured.labels, CPPCH2);
    return measured.labels;
}

PixelBox GateBox(std::int32_t x1, std::int32_t x2) {
    return {GateColumn(std::min(x1, x2)), PlotTop, GateColumn(std::max(x1, x2)) + 1, PlotBottom};
}

void DrawGateShading(std::int32_t x1, std::int32_t x2, ScopeRaster& raster) {
    const PixelBox box = GateBox(x1, x2);
    for (std::int64_t y = box.top; y < box.bottom; ++y) {
        for (std::int64_t x = box.left; x < box.right; ++x) {
            // Testing for the background colour lets this run after the traces are drawn, and a
            // second pass over the same box changes nothing.
            if (raster.Pixel(x, y) == BlackColor) raster.SetPixel(x, y, GateShadeColor);
        }
    }
}

}  // namespace wavetrak
