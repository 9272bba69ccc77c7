/*
 * Turns a reference frame into paths shaped like the live channel traces, and draws them on a
 * raster or writes them as SVG. ReferenceTracePaths puts the rescaled codes into a copy of the
 * live frame, lets ChannelTracePath zoom and place them, then cuts the result where the reference
 * has no point. Both outputs take their paths from it, so they show the same stretches. The
 * measurements bypass all this and use the reference's own scales.
 */
#include "scope/reference/ReferenceTrace.h"

#include <algorithm>
#include <cmath>

#include "scope/encode/ScopeSvg.h"
#include "scope/reference/ReferenceScaling.h"
#include "scope/render/ChannelTraces.h"
#include "scope/render/TraceZoom.h"

namespace wavetrak {
namespace {

// The sample point drawn point n of ChannelTracePath shows: two of every four, zoomed.
std::size_t SourceOfDrawnPoint(std::size_t n, int pivot, double kT) {
    // This must stay equal to the index formula in ChannelTracePath, or the gaps would fall on the
    // wrong points. Drawn point 5 is sample 5 / 2 * 4 + 1 = 9 before the zoom.
    return ResampledIndex(n / 2 * 4 + n % 2, pivot, kT);
}

// The live frame with the reference's codes in place of the channel's own samples.
TScopeFrame LiveFrameWithReference(const TScopeFrame& live, const ReferencePoints& codes,
                                   int channel) {
    TScopeFrame frame = live;
    auto& samples = channel == 1 ? frame.Ch1Data : frame.Ch2Data;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        // Code 0 only fills the place of a missing point; ReferenceTracePaths drops the drawn
        // points that come from it.
        const double code = codes[i].value_or(0.0);
        // Clamped before the cast, as a double outside 16 bits has no defined result: -3.2 becomes
        // 0.
        samples[i] = static_cast<std::uint16_t>(std::clamp(std::nearbyint(code), 0.0, 65535.0));
    }
    return frame;
}

}  // namespace

std::vector<TracePath> ReferenceTracePaths(const TScopeFrame& reference, const TScopeFrame& live,
                                           const ScopeDisplayState& state, int channel) {
    const bool hidden = channel == 1 ? reference.Ch1Off != 0 : reference.Ch2Off != 0;
    if (hidden || live.DisplayFormat != 0) return {};
    const ReferencePoints codes = ReferenceCodes(reference, live, channel);
    const TracePath whole =
        ChannelTracePath(LiveFrameWithReference(live, codes, channel), state, channel);
    // The path does not carry its zoom, so the factors and the pivot are worked out again to trace
    // each drawn point back to its sample.
    const TraceZoom zoom = ZoomFactors(live, state);
    const int pivot = PivotSample(state.TriggerPosition);
    std::vector<TracePath> paths;
    bool inRun = false;
    for (std::size_t n = 0; n < whole.points.size(); ++n) {
        // A missing point only ends the stretch; the next path is opened by the next point that
        // exists, so no path is ever empty.
        if (!codes[SourceOfDrawnPoint(n, pivot, zoom.kT)]) {
            inRun = false;
            continue;
        }
        const RasterPoint& p = whole.points[n];
        if (!inRun) {
            // A joined stretch starts at the point itself; the first stretch of the
            // trace from the pen's first place, as the channel's does.
            paths.push_back(NewTracePath(whole.joined, n == 0 ? whole.start : p));
            inRun = true;
        }
        paths.back().points.push_back(p);
    }
    return paths;
}

void DrawReferenceTraces(const TScopeFrame& reference, const TScopeFrame& live,
                         const ScopeDisplayState& state, const DisplayColors& colors,
                         ScopeRaster& raster) {
    for (int channel : {1, 2}) {
        for (const TracePath& path : ReferenceTracePaths(reference, live, state, channel)) {
            DrawTracePath(path, colors.Reference, raster);
        }
    }
}

std::string ReferenceTracesSvg(const TScopeFrame& reference, const TScopeFrame& live,
                               const ScopeDisplayState& state, const DisplayColors& colors) {
    std::string svg;
    for (int channel : {1, 2}) {
        // The count restarts for each channel; the channel number in the id keeps the ids
        // distinct.
        std::size_t stretch = 0;
        for (const TracePath& path : ReferenceTracePaths(reference, live, state, channel)) {
            const std::string id =
                "reference-ch" + std::to_string(channel) + "-" + std::to_string(stretch++);
            svg += SvgTraceElement(id, path, colors.Reference);
        }
    }
    return svg;
}

ParameterLabels MeasureReference(const TScopeFrame& reference) {
    // The measuring works on a copy, so nothing it does to the frame can reach the kept reference.
    TScopeFrame frame = reference;
    return MeasureFrame(frame, frame.Ch1VoltDiv, frame.Ch2VoltDiv, frame.TimeBase);
}

}  // namespace wavetrak
