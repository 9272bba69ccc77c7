#include "scope/frame/TriggerLevelReadout.h"

#include <algorithm>
#include <cmath>

#include "scope/frame/FrameTexts.h"
#include "scope/frame/ScaleUnits.h"

namespace wavetrak {
namespace {

constexpr int ExtSource = 2;
constexpr int LineSource = 3;

// Level of a channel trigger: sample units from the centre line at the source channel's
// scale. A damaged volts index has no scale, so no level either.
std::string ChannelTriggerLevel(const TScopeFrame& frame, int voltDiv, std::size_t probe) {
    const std::optional<ScaleInUnit> scale = VoltDivInUnit(voltDiv);
    if (!scale) return "???";
    const int level = std::clamp<int>(frame.TrigLevel, 125, 325);
    const double value = scale->value / LevelsPerDivision * (225 - level) * ProbeFactor(probe);
    return FixedText(value, 2, scale->unit, 3);
}

std::string ExternalTriggerLevel(TScopeFrame& frame) {
    const double percent = (500.0 - frame.TrigLevel) * 327.6 / 2096.0;
    frame.TrigLevel = static_cast<std::uint16_t>(std::nearbyint(frame.TrigLevel / 5.0) + 125.0);
    return FixedText(percent, 2, "%", 4);
}

}  // namespace

std::optional<std::string> TakeTriggerLevelReadout(TScopeFrame& frame) {
    switch (frame.TrigSource) {
        case 0:
            return ChannelTriggerLevel(frame, frame.Ch1VoltDiv, frame.Ch1Probe);
        case 1:
            return ChannelTriggerLevel(frame, frame.Ch2VoltDiv, frame.Ch2Probe);
        case ExtSource:
            return ExternalTriggerLevel(frame);
        case LineSource:
            return "+0.0%";
        default:
            return std::nullopt;
    }
}

bool ReadoutRewritesLevel(const TScopeFrame& frame) {
    return frame.TrigSource == ExtSource;
}

}  // namespace wavetrak
