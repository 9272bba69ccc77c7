#include "scope/AuxTraces.h"

#include <array>

#include "scope/ScreenGeometry.h"
#include "scope/TracePlot.h"

namespace wavetrak {
namespace {

// Recall and limit points come in groups of four sharing one column; the groups advance
// 2.4 pixels, so the 124 groups span the plot like the channel traces.
constexpr std::size_t LastGroupStart = 492;

std::int64_t GroupX(std::size_t first) {
    return PlotLeft + RoundToPixel(screen_detail::TimesSixFifths(static_cast<double>(first / 2)));
}

std::int64_t StoredTraceRow(std::uint16_t code) {
    return 282 - RoundToPixel(screen_detail::TimesSixFifths(code));
}

// A stored trace in groups of four points sharing one column; a point is drawn when
// valid(k) says so.
template <typename Valid>
void DrawGroupedTrace(const TScopeFrame& frame,
                      const std::array<std::uint16_t, TraceCapacity>& codes, Valid valid,
                      ColorRef color, ScopeRaster& raster) {
    const bool dots = frame.DisplayType == 0;
    raster.MoveTo(11, StoredTraceRow(codes[0]));
    for (std::size_t i = 0; i <= LastGroupStart; i += 4) {
        const std::int64_t x = GroupX(i);
        for (std::size_t k = i; k < i + 4; ++k) {
            if (valid(k)) PlotTracePoint(raster, dots, x, StoredTraceRow(codes[k]), color);
        }
    }
}

// The first point of a limit group counts as valid by the frame's point flags, the others
// by the recall flags, as the instrument marks them.
bool LimitPointValid(const TScopeFrame& frame, std::size_t k) {
    return k % 4 == 0 ? frame.PointValid[k] == 1 : frame.RecallValid[k] == 1;
}

void DrawLimit(const TScopeFrame& frame, const std::array<std::uint16_t, TraceCapacity>& limit,
               ColorRef color, ScopeRaster& raster) {
    DrawGroupedTrace(
        frame, limit, [&](std::size_t k) { return LimitPointValid(frame, k); }, color, raster);
}

}  // namespace

void DrawMathTrace(const TScopeFrame& frame, const ScopeDisplayState& state, ColorRef color,
                   ScopeRaster& raster) {
    const bool dots = frame.DisplayType == 0;
    const std::int64_t offset = RoundToPixel(screen_detail::TimesSixFifths(
        static_cast<double>(std::int64_t{state.MathPosition} - frame.MathPos)));
    auto row = [&](std::size_t k) {
        return offset + 280 - RoundToPixel(screen_detail::TimesSixFifths(frame.MathData[k]));
    };
    raster.MoveTo(11, row(0));
    // Pairs of samples share a column; the last four samples have none left.
    for (std::size_t i = 0; i <= 494; i += 2) {
        const std::int64_t x =
            PlotLeft + RoundToPixel(screen_detail::TimesSixFifths(static_cast<double>(i / 2)));
        PlotTracePoint(raster, dots, x, row(i), color);
        PlotTracePoint(raster, dots, x, row(i + 1), color);
    }
}

void DrawRecallTrace(const TScopeFrame& frame, ColorRef color, ScopeRaster& raster) {
    DrawGroupedTrace(
        frame, frame.RecallData, [&](std::size_t k) { return frame.RecallValid[k] == 1; }, color,
        raster);
}

void DrawLimitRange(const TScopeFrame& frame, ColorRef color, ScopeRaster& raster) {
    DrawLimit(frame, frame.LimitUpper, color, raster);
    DrawLimit(frame, frame.LimitLower, color, raster);
}

}  // namespace wavetrak
