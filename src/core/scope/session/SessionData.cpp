/*
 * Turns one captured frame into channels of volts at a common sample rate. The time base is
 * checked first because the rate comes from it; then each channel that is on is converted point by
 * point and kept only if all its points are known. The error text is the sign of failure, and
 * callers must look at it before using the channels.
 */
#include "scope/session/SessionData.h"

#include <cmath>
#include <optional>

#include "scope/frame/FrameTexts.h"
#include "scope/frame/PointValues.h"
#include "scope/frame/ScaleUnits.h"

namespace wavetrak {
namespace {

// The channel's volts, or none when one of them is not known.
std::optional<std::vector<float>> ChannelVolts(const TScopeFrame& frame, int channel) {
    std::vector<float> volts;
    volts.reserve(TracePoints);
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const PointValues values = ValuesAt(frame, i);
        const std::optional<double>& value = channel == 1 ? values.ch1Volts : values.ch2Volts;
        // One unknown point drops the whole channel, so a vector that is returned holds
        // TracePoints values.
        if (!value) return std::nullopt;
        volts.push_back(static_cast<float>(*value));
    }
    return volts;
}

}  // namespace

SessionData SessionDataOf(const TScopeFrame& frame) {
    SessionData data;
    if (frame.TimeBase >= TimeBaseTexts().size()) {
        data.error = "The frame's time base is damaged: no sample rate to write";
        return data;
    }
    // Every entry of the time base list gives a whole number of samples a second.
    data.sampleRate = static_cast<std::uint64_t>(
        std::llround(PointsPerDivision / TimePerDivSeconds(frame.TimeBase)));
    for (int channel : {1, 2}) {
        if ((channel == 1 ? frame.Ch1Off : frame.Ch2Off) != 0) continue;
        std::optional<std::vector<float>> volts = ChannelVolts(frame, channel);
        // This check comes before the step is worked out, so VoltsPerDiv below is not asked about
        // a channel whose volts are unknown.
        if (!volts) continue;
        const std::size_t voltDiv = channel == 1 ? frame.Ch1VoltDiv : frame.Ch2VoltDiv;
        const std::size_t probe = channel == 1 ? frame.Ch1Probe : frame.Ch2Probe;
        data.channels.push_back({channel == 1 ? "CH1" : "CH2", std::move(*volts),
                                 VoltsPerDiv(voltDiv) / LevelsPerDivision * ProbeFactor(probe)});
    }
    if (data.channels.empty()) {
        data.error = "No channel to write: both are off or their volts per division are damaged";
    }
    return data;
}

}  // namespace wavetrak
