/*
 * Compares a frame's voltages with a mask and puts the outcome into words for display and for the
 * trend log. The search ends at the first point outside its band, so a result carries one failure
 * at most.
 */
#include "scope/mask/MaskTest.h"

#include <cstdio>

#include "scope/frame/PointValues.h"

namespace wavetrak {
namespace {

// Six significant digits, so 0.6000000001 reads 0.6; the longest such text fits the buffer easily.
std::string MaskNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::optional<double> MaskChannelVolts(const PointValues& values, int channel) {
    return channel == 1 ? values.ch1Volts : values.ch2Volts;
}

bool MaskChannelHidden(const TScopeFrame& frame, int channel) {
    return channel == 1 ? frame.Ch1Off != 0 : frame.Ch2Off != 0;
}

}  // namespace

MaskResult TestMask(const TScopeFrame& frame, const MaskBand& mask) {
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const PointValues values = ValuesAt(frame, i);
        // Channels are the inner loop so that the earliest point is reported; the other way round,
        // a late CH1 failure would hide an earlier one on CH2.
        for (int channel : {1, 2}) {
            const auto& band = mask.channels[static_cast<std::size_t>(channel - 1)][i];
            const std::optional<double> volts = MaskChannelVolts(values, channel);
            if (!band || !volts || MaskChannelHidden(frame, channel)) continue;
            // The limits belong to the band: a value equal to either one passes.
            if (*volts >= band->lower && *volts <= band->upper) continue;
            return {false, MaskFailure{channel, i, values.seconds, *volts, *band}};
        }
    }
    return {};
}

std::string MaskResultText(const MaskResult& result) {
    if (result.passed || !result.firstFailure) return "PASS";
    const MaskFailure& f = *result.firstFailure;
    std::string text = "FAIL CH" + std::to_string(f.channel) + " point " + std::to_string(f.point);
    if (f.seconds) text += " at " + MaskNumber(*f.seconds) + " s";
    return text + ": " + MaskNumber(f.volts) + " V outside " + MaskNumber(f.limits.lower) + ".." +
           MaskNumber(f.limits.upper) + " V";
}

std::string MaskTrendField(const std::optional<MaskResult>& result) {
    if (!result) return {};
    return result->passed ? "pass" : "fail";
}

}  // namespace wavetrak
