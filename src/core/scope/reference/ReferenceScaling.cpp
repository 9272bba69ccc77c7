/*
 * Converts the samples of a kept frame to the time and voltage scales of the live frame.
 * ReferenceVolts picks the reference sample nearest in time to each live point and turns it into
 * volts with the reference's own settings. ReferenceCodes divides those volts by the live
 * channel's volts per code and adds the live ground. A point that cannot be derived stays empty
 * through both steps, so callers must test each one.
 */
#include "scope/reference/ReferenceScaling.h"

#include <cmath>

#include "scope/frame/FrameTexts.h"
#include "scope/frame/ScaleUnits.h"

namespace wavetrak {
namespace {

constexpr double ReferenceTriggerPoint = TracePoints / 2;

// The settings needed to read one channel; codes points into the frame, which must outlive this
// view.
struct ReferenceChannelScale {
    const std::array<std::uint16_t, TraceCapacity>* codes;
    std::uint16_t position;
    std::uint8_t voltDiv;
    std::uint8_t probe;
    std::uint8_t hidden;
};

ReferenceChannelScale ReferenceScaleOf(const TScopeFrame& frame, int channel) {
    if (channel == 1)
        return {&frame.Ch1Data, frame.Ch1Pos, frame.Ch1VoltDiv, frame.Ch1Probe, frame.Ch1Off};
    return {&frame.Ch2Data, frame.Ch2Pos, frame.Ch2VoltDiv, frame.Ch2Probe, frame.Ch2Off};
}

// Volts of one sample unit at the probe tip; none for a damaged volts per division.
std::optional<double> ReferenceVoltsPerCode(const ReferenceChannelScale& scale) {
    // The setting is an index into the table of texts, so a value past its end has no scale.
    if (scale.voltDiv >= VoltDivTexts().size()) return std::nullopt;
    return VoltsPerDiv(scale.voltDiv) / LevelsPerDivision * ProbeFactor(scale.probe);
}

// Seconds from one point to the next, empty for a time base past the end of its table.
std::optional<double> ReferencePointSeconds(const TScopeFrame& frame) {
    if (frame.TimeBase >= TimeBaseTexts().size()) return std::nullopt;
    return TimePerDivSeconds(frame.TimeBase) / PointsPerDivision;
}

}  // namespace

std::optional<std::size_t> ReferenceIndexAt(std::size_t liveIndex, double livePointTime,
                                            double referencePointTime) {
    // Negated comparisons refuse NaN as well as zero and negative times.
    if (!(livePointTime > 0) || !(referencePointTime > 0)) return std::nullopt;
    // With 2 units per live point and 1 per reference point, the live point 10 after the trigger
    // lies at time 20, so it takes the reference point 20 after the trigger.
    const double time = (static_cast<double>(liveIndex) - ReferenceTriggerPoint) * livePointTime;
    const double index = std::nearbyint(ReferenceTriggerPoint + time / referencePointTime);
    // The range is tested before the cast, since a negative or too large double has no valid
    // size_t. An index of -0.4 has already rounded to zero and counts as point 0.
    if (index < 0 || index > static_cast<double>(TracePoints - 1)) return std::nullopt;
    return static_cast<std::size_t>(index);
}

ReferencePoints ReferenceVolts(const TScopeFrame& reference, const TScopeFrame& live, int channel) {
    ReferencePoints volts;
    const ReferenceChannelScale scale = ReferenceScaleOf(reference, channel);
    const std::optional<double> perCode = ReferenceVoltsPerCode(scale);
    const std::optional<double> liveTime = ReferencePointSeconds(live);
    const std::optional<double> referenceTime = ReferencePointSeconds(reference);
    if (!perCode || !liveTime || !referenceTime) return volts;
    // The reference's own position gives the ground here, because its codes were stored relative
    // to that and not to the live one.
    const std::int32_t ground = ChannelGround(scale.position);
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const std::optional<std::size_t> j = ReferenceIndexAt(i, *liveTime, *referenceTime);
        if (j) volts[i] = ((*scale.codes)[*j] - ground) * *perCode;
    }
    return volts;
}

ReferencePoints ReferenceCodes(const TScopeFrame& reference, const TScopeFrame& live, int channel) {
    ReferencePoints codes;
    const ReferenceChannelScale liveScale = ReferenceScaleOf(live, channel);
    const std::optional<double> perCode = ReferenceVoltsPerCode(liveScale);
    // A damaged live volts per division empties the result here; the reference's settings and both
    // time bases are checked in ReferenceVolts.
    if (!perCode) return codes;
    const ReferencePoints volts = ReferenceVolts(reference, live, channel);
    const double ground = ChannelGround(liveScale.position);
    for (std::size_t i = 0; i < TracePoints; ++i) {
        // At 0.02 V per live code, 0.5 V lies 25 codes above the ground, so a ground of 100 gives
        // 125.
        if (volts[i]) codes[i] = ground + *volts[i] / *perCode;
    }
    return codes;
}

// Positions are not compared, and a hidden channel's settings count like a shown one's.
bool ReferenceScalesDiffer(const TScopeFrame& reference, const TScopeFrame& live) {
    return reference.TimeBase != live.TimeBase || reference.Ch1VoltDiv != live.Ch1VoltDiv ||
           reference.Ch2VoltDiv != live.Ch2VoltDiv || reference.Ch1Probe != live.Ch1Probe ||
           reference.Ch2Probe != live.Ch2Probe;
}

// Once any setting differs the note gives all of them, for both channels.
std::string ReferenceScaleNote(const TScopeFrame& reference, const TScopeFrame& live) {
    if (!ReferenceScalesDiffer(reference, live)) return {};
    std::string note = "REF CH1 ";
    note += ProbeVoltDivText(reference.Ch1Probe, reference.Ch1VoltDiv);
    note += "  CH2 ";
    note += ProbeVoltDivText(reference.Ch2Probe, reference.Ch2VoltDiv);
    note += "  ";
    note += TimeBaseText(reference.TimeBase);
    return note;
}

}  // namespace wavetrak
