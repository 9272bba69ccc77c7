/*
 * Turns one trace point of a frame into seconds and volts. ValuesAt works out the time and both
 * channels independently, so a bad scale index empties its own value and leaves the others. The
 * maths value comes last because it is built from the two channel results.
 */
#include "scope/frame/PointValues.h"

#include "scope/frame/FrameTexts.h"
#include "scope/frame/ScaleUnits.h"
#include "scope/maths/ChannelMaths.h"

namespace wavetrak {
namespace {

// The point under the screen's centre column, where the instrument puts the trigger and
// from which the time cursors read.
constexpr std::size_t TriggerPoint = TracePoints / 2;

std::optional<double> Volts(std::uint16_t code, std::uint16_t position, std::size_t voltDiv,
                            std::size_t probe) {
    if (voltDiv >= VoltDivTexts().size()) return std::nullopt;
    // The difference is signed, so codes below ground give negative volts. With position 225
    // ground is 127, and code 152 lies 25 levels, one division, above it: at 0.1 V per division
    // and x10 that is 1 V.
    return (code - ChannelGround(position)) * VoltsPerDiv(voltDiv) / LevelsPerDivision *
           ProbeFactor(probe);
}

std::optional<double> MathVolts(std::uint8_t mode, std::optional<double> ch1,
                                std::optional<double> ch2) {
    // Both channels must have a value, even for an inverse that reads just one.
    if (!ch1 || !ch2) return std::nullopt;
    switch (mode) {
        case MathCh1PlusCh2:
            return *ch1 + *ch2;
        case MathCh1MinusCh2:
            return *ch1 - *ch2;
        case MathCh2MinusCh1:
            return *ch2 - *ch1;
        case MathInverseCh1:
            return -*ch1;
        case MathInverseCh2:
            return -*ch2;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool MathIsOn(const TScopeFrame& frame) {
    return frame.MathMode >= MathCh1PlusCh2 && frame.MathMode <= MathInverseCh2;
}

PointValues ValuesAt(const TScopeFrame& frame, std::size_t index) {
    PointValues values;
    if (index >= TracePoints) return values;
    if (frame.TimeBase < TimeBaseTexts().size()) {
        // Converted to double before subtracting, as an unsigned difference would wrap for points
        // left of the trigger.
        const double fromTrigger = static_cast<double>(index) - static_cast<double>(TriggerPoint);
        values.seconds = fromTrigger * TimePerDivSeconds(frame.TimeBase) / PointsPerDivision;
    }
    values.ch1Volts = Volts(frame.Ch1Data[index], frame.Ch1Pos, frame.Ch1VoltDiv, frame.Ch1Probe);
    values.ch2Volts = Volts(frame.Ch2Data[index], frame.Ch2Pos, frame.Ch2VoltDiv, frame.Ch2Probe);
    values.mathVolts = MathVolts(frame.MathMode, values.ch1Volts, values.ch2Volts);
    return values;
}

}  // namespace wavetrak
