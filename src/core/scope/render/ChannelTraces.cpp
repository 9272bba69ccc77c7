#include "scope/render/ChannelTraces.h"

#include <algorithm>
#include <array>

#include "scope/render/ScreenGeometry.h"
#include "scope/render/TracePlot.h"
#include "scope/render/TraceZoom.h"

namespace wavetrak {
namespace {

// Range of positions in which a trace keeps its shape; outside it the trace stops moving.
constexpr std::int64_t LowestPosition = 87;
constexpr std::int64_t HighestPosition = 287;

struct ChannelView {
    const std::array<std::uint16_t, TraceCapacity>& codes;
    std::int64_t framePosition;
    std::int64_t shownPosition;
    double kV;
};

std::int64_t PositionOffset(std::int64_t position) {
    return std::clamp(position, LowestPosition, HighestPosition) - LowestPosition;
}

// Row of each shown sample after vertical and horizontal zoom, kept to rows 9..250.
class TraceRows {
  public:
    TraceRows(const ChannelView& channel, int pivot, double kT)
        : codes_(channel.codes),
          framePosition_(static_cast<double>(PositionOffset(channel.framePosition))),
          shownShift_(screen_detail::TimesSixFifths(
              static_cast<double>(PositionOffset(channel.shownPosition)))),
          kV_(channel.kV),
          pivot_(pivot),
          kT_(kT) {}

    std::int64_t operator()(std::size_t k) const {
        const std::size_t source = ResampledIndex(k, pivot_, kT_);
        const double level = (226.0 - codes_[source] - framePosition_) * kV_;
        const double y = screen_detail::TimesSixFifths(level) + shownShift_;
        return std::clamp<std::int64_t>(RoundToPixel(y) + 11, 9, 250);
    }

  private:
    const std::array<std::uint16_t, TraceCapacity>& codes_;
    double framePosition_;
    double shownShift_;
    double kV_;
    int pivot_;
    double kT_;
};

}  // namespace

// Two of every four samples are drawn, both at the x of the first.
TracePath ChannelTracePath(const TScopeFrame& frame, const ScopeDisplayState& state, int channel) {
    const TraceZoom zoom = ZoomFactors(frame, state);
    const ChannelView view =
        channel == 1 ? ChannelView{frame.Ch1Data, frame.Ch1Pos, state.Ch1Position, zoom.kV1}
                     : ChannelView{frame.Ch2Data, frame.Ch2Pos, state.Ch2Position, zoom.kV2};
    const TraceRows row(view, PivotSample(state.TriggerPosition), zoom.kT);
    // The rows first, in a loop of their own: each is a long chain of arithmetic, and
    // with nothing else between them several are worked on at once.
    constexpr std::size_t drawn = TracePoints / 2;
    std::array<std::int64_t, drawn> rows;
    for (std::size_t n = 0; n < drawn; ++n) rows[n] = row(n / 2 * 4 + n % 2);
    TracePath path = NewTracePath(frame.DisplayType != 0, {11, rows[0]});
    for (std::size_t n = 0; n < drawn; n += 2) {
        const std::int64_t x = PlotLeft + RoundToPixel(static_cast<double>(n * 2) * 300 * 0.002);
        AddTracePoint(path, x, rows[n]);
        AddTracePoint(path, x, rows[n + 1]);
    }
    return path;
}

void ClampXYPositions(ScopeDisplayState& state) {
    state.Ch1Position = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(state.Ch1Position, LowestPosition, HighestPosition));
    state.Ch2Position = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(state.Ch2Position, LowestPosition, HighestPosition));
}

TracePath XYPlotPath(const TScopeFrame& frame, const ScopeDisplayState& shown) {
    ScopeDisplayState state = shown;
    ClampXYPositions(state);
    const TraceZoom zoom = ZoomFactors(frame, state);
    const double shift1 = static_cast<double>(state.Ch1Position - frame.Ch1Pos);
    const double shift2 = static_cast<double>(state.Ch2Position - frame.Ch2Pos);
    TracePath path;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const double x = (frame.Ch1Data[i] - 2.0 - shift1 - 125.0) * zoom.kV1 + 125.0;
        const double y = (frame.Ch2Data[i] - 27.0 - shift2 - 100.0) * zoom.kV2 + 100.0;
        path.points.push_back({PlotLeft + 1 + RoundToPixel(screen_detail::TimesSixFifths(x)),
                               PlotBottom - RoundToPixel(screen_detail::TimesSixFifths(y))});
    }
    return path;
}

}  // namespace wavetrak
