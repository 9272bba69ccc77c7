#include "scope/render/AuxTraces.h"

#include <array>

#include "scope/render/ScreenGeometry.h"
#include "scope/render/TracePlot.h"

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
TracePath GroupedTracePath(const TScopeFrame& frame,
                           const std::array<std::uint16_t, TraceCapacity>& codes, Valid valid) {
    TracePath path = NewTracePath(frame.DisplayType != 0, {11, StoredTraceRow(codes[0])});
    for (std::size_t i = 0; i <= LastGroupStart; i += 4) {
        const std::int64_t x = GroupX(i);
        for (std::size_t k = i; k < i + 4; ++k) {
            if (valid(k)) AddTracePoint(path, x, StoredTraceRow(codes[k]));
        }
    }
    return path;
}

// The first point of a limit group counts as valid by the frame's point flags, the others
// by the recall flags, as the instrument marks them.
bool LimitPointValid(const TScopeFrame& frame, std::size_t k) {
    return k % 4 == 0 ? frame.PointValid[k] == 1 : frame.RecallValid[k] == 1;
}

}  // namespace

TracePath MathTracePath(const TScopeFrame& frame, const ScopeDisplayState& state) {
    const std::int64_t offset = RoundToPixel(screen_detail::TimesSixFifths(
        static_cast<double>(std::int64_t{state.MathPosition} - frame.MathPos)));
    auto row = [&](std::size_t k) {
        return offset + 280 - RoundToPixel(screen_detail::TimesSixFifths(frame.MathData[k]));
    };
    TracePath path = NewTracePath(frame.DisplayType != 0, {11, row(0)});
    // Pairs of samples share a column; the last four samples have none left.
    for (std::size_t i = 0; i <= 494; i += 2) {
        const std::int64_t x =
            PlotLeft + RoundToPixel(screen_detail::TimesSixFifths(static_cast<double>(i / 2)));
        AddTracePoint(path, x, row(i));
        AddTracePoint(path, x, row(i + 1));
    }
    return path;
}

TracePath RecallTracePath(const TScopeFrame& frame) {
    return GroupedTracePath(frame, frame.RecallData,
                            [&](std::size_t k) { return frame.RecallValid[k] == 1; });
}

TracePath LimitTracePath(const TScopeFrame& frame, bool upper) {
    return GroupedTracePath(frame, upper ? frame.LimitUpper : frame.LimitLower,
                            [&](std::size_t k) { return LimitPointValid(frame, k); });
}

}  // namespace wavetrak
