/*
 * Builds the voltage bands a live trace is tested against, either from a reference trace or from
 * limits carried in the frame. Both ways end in volts per channel and point, so the test needs no
 * knowledge of the source. Points that yield no band stay empty and are thereby left out of the
 * test.
 */
#include "scope/mask/MaskBand.h"

#include <algorithm>
#include <cmath>

#include "scope/frame/FrameTexts.h"
#include "scope/frame/ScaleUnits.h"
#include "scope/reference/ReferenceScaling.h"

namespace wavetrak {
namespace {

// How many live points either side the time tolerance covers; a damaged time base none.
std::size_t ToleranceInPoints(const TScopeFrame& live, double seconds) {
    if (live.TimeBase >= TimeBaseTexts().size() || !(seconds > 0)) return 0;
    const double pointSeconds = TimePerDivSeconds(live.TimeBase) / PointsPerDivision;
    // The 1e-9 keeps a quotient such as 2.9999999999 from dropping to 2 points. Capping comes
    // before the cast, because a double too large for size_t has no defined conversion.
    return static_cast<std::size_t>(
        std::min(std::floor(seconds / pointSeconds + 1e-9), double{TracePoints}));
}

std::array<std::optional<MaskLimits>, TracePoints> ReferenceEnvelope(const ReferencePoints& volts,
                                                                     std::size_t reach,
                                                                     double widen) {
    std::array<std::optional<MaskLimits>, TracePoints> band;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        // The window is cut at both ends of the trace; a plain i - reach would wrap below zero, as
        // for point 2 with a reach of 5.
        const std::size_t from = i >= reach ? i - reach : 0;
        const std::size_t to = std::min(TracePoints - 1, i + reach);
        std::optional<MaskLimits> limits;
        for (std::size_t j = from; j <= to; ++j) {
            // Reference points without a value are skipped; a live point gets no band if its whole
            // window has none.
            if (!volts[j]) continue;
            if (!limits) limits = MaskLimits{*volts[j], *volts[j]};
            limits->lower = std::min(limits->lower, *volts[j]);
            limits->upper = std::max(limits->upper, *volts[j]);
        }
        // Window values 1.0, 1.4 and 1.2 V with a widening of 0.1 V give the band 0.9..1.5 V.
        if (limits) band[i] = MaskLimits{limits->lower - widen, limits->upper + widen};
    }
    return band;
}

}  // namespace

MaskBand ReferenceMask(const TScopeFrame& reference, const TScopeFrame& live,
                       MaskTolerance tolerance) {
    MaskBand mask;
    const std::size_t reach = ToleranceInPoints(live, tolerance.seconds);
    const double widen = std::max(0.0, tolerance.volts);
    for (int channel : {1, 2}) {
        const bool hidden = channel == 1 ? reference.Ch1Off != 0 : reference.Ch2Off != 0;
        if (hidden) continue;
        mask.channels[static_cast<std::size_t>(channel - 1)] =
            ReferenceEnvelope(ReferenceVolts(reference, live, channel), reach, widen);
    }
    return mask;
}

bool HasInstrumentLimits(const TScopeFrame& frame) {
    for (std::size_t i = 0; i < TracePoints; ++i) {
        if (frame.LimitUpper[i] != 0 || frame.LimitLower[i] != 0) return true;
    }
    return false;
}

std::optional<MaskBand> InstrumentLimitMask(const TScopeFrame& frame, int channel) {
    const std::uint8_t voltDiv = channel == 1 ? frame.Ch1VoltDiv : frame.Ch2VoltDiv;
    if (!HasInstrumentLimits(frame) || voltDiv >= VoltDivTexts().size()) return std::nullopt;
    const std::uint8_t probe = channel == 1 ? frame.Ch1Probe : frame.Ch2Probe;
    const std::int32_t ground = ChannelGround(channel == 1 ? frame.Ch1Pos : frame.Ch2Pos);
    // Volts per sample code at the probe tip. With 0.04 V per code and the ground at code 130, a
    // limit at code 155 becomes 1 V.
    const double perCode = VoltsPerDiv(voltDiv) / LevelsPerDivision * ProbeFactor(probe);
    MaskBand mask;
    // Just the requested channel is filled; the other one keeps empty bands.
    auto& band = mask.channels[static_cast<std::size_t>(channel - 1)];
    for (std::size_t i = 0; i < TracePoints; ++i) {
        if (frame.LimitUpper[i] < frame.LimitLower[i]) continue;
        band[i] = MaskLimits{(frame.LimitLower[i] - ground) * perCode,
                             (frame.LimitUpper[i] - ground) * perCode};
    }
    return mask;
}

}  // namespace wavetrak
