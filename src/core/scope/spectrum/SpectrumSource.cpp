/*
 * Takes evenly spaced voltage samples of one trace out of a frame, ready for a transform. Reasons
 * to refuse are looked for first, because the sample rate can only be worked out from a valid time
 * base; the points are then read one by one, and an unknown voltage still ends in a refusal.
 */
#include "scope/spectrum/SpectrumSource.h"

#include "scope/frame/FrameTexts.h"
#include "scope/frame/PointValues.h"
#include "scope/frame/ScaleUnits.h"

namespace wavetrak {
namespace {

// The time base at which each sample fills two points.
constexpr std::uint8_t HalfRateTimeBase = 6;

std::optional<double> VoltsAt(const PointValues& values, SpectrumSource source) {
    switch (source) {
        case SpectrumSource::Ch1:
            return values.ch1Volts;
        case SpectrumSource::Ch2:
            return values.ch2Volts;
        case SpectrumSource::Math:
            return values.mathVolts;
    }
    // Reached only by a value outside the enumeration.
    return std::nullopt;
}

// An empty text means nothing stands in the way. The time base is tested first, so its message
// wins over that of a channel that is off.
std::string Refusal(const TScopeFrame& frame, SpectrumSource source) {
    if (frame.TimeBase >= TimeBaseTexts().size()) {
        return "The frame's time base is damaged; it has no sample rate.";
    }
    if (source == SpectrumSource::Ch1 && frame.Ch1Off != 0) return "CH1 is off.";
    if (source == SpectrumSource::Ch2 && frame.Ch2Off != 0) return "CH2 is off.";
    if (source == SpectrumSource::Math && !MathIsOn(frame)) return "The maths is off.";
    return {};
}

}  // namespace

// Names must match exactly, so "Math" gives nothing.
std::optional<SpectrumSource> SpectrumSourceNamed(std::string_view name) {
    if (name == "1") return SpectrumSource::Ch1;
    if (name == "2") return SpectrumSource::Ch2;
    if (name == "math") return SpectrumSource::Math;
    return std::nullopt;
}

std::string_view SpectrumSourceText(SpectrumSource source) {
    switch (source) {
        case SpectrumSource::Ch1:
            return "CH1";
        case SpectrumSource::Ch2:
            return "CH2";
        case SpectrumSource::Math:
            return "MATH";
    }
    return "???";
}

SpectrumSamplesResult SamplesOf(const TScopeFrame& frame, SpectrumSource source) {
    SpectrumSamplesResult result;
    result.refusal = Refusal(frame, source);
    if (!result.refusal.empty()) return result;
    const std::size_t step = frame.TimeBase == HalfRateTimeBase ? 2 : 1;
    SpectrumSamples samples;
    // At 0.25 us a division this is 50 / 0.25 us / 2, or 100 million samples a second. The step
    // must divide the rate as well as thin the points, or every frequency would come out doubled.
    samples.sampleRate = PointsPerDivision / TimePerDivSeconds(frame.TimeBase) / step;
    samples.volts.reserve(wavetrak::TracePoints / step);
    for (std::size_t i = 0; i < wavetrak::TracePoints; i += step) {
        const std::optional<double> volts = VoltsAt(ValuesAt(frame, i), source);
        // A gap would break the even spacing, so one unknown point refuses the whole trace and the
        // samples gathered so far are dropped.
        if (!volts) {
            result.refusal = "The frame's volts per division is damaged.";
            return result;
        }
        samples.volts.push_back(*volts);
    }
    // Set only at the end, so a result holds either samples or a refusal, not both.
    result.samples = std::move(samples);
    return result;
}

}  // namespace wavetrak
