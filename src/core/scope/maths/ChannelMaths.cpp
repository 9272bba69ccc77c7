#include "scope/maths/ChannelMaths.h"

namespace wavetrak {
namespace {

constexpr std::int64_t ZeroSample = 130;
constexpr std::int64_t CentrePosition = 225;

// One row of the maths table: the two operands measured from a base, combined by the
// mode and put back on that base. The samples use the zero sample as base, the marker
// the centre position. Worked in 64 bits and wrapped to 32 on the way out, so extreme
// positions wrap as the instrument's 32-bit arithmetic would instead of overflowing.
std::optional<std::int64_t> Combined(std::uint8_t mode, std::int64_t a, std::int64_t b,
                                     std::int64_t base) {
    switch (mode) {
        case MathCh1PlusCh2:
            return a + b + base;
        case MathCh1MinusCh2:
            return a - b + base;
        case MathCh2MinusCh1:
            return b - a + base;
        case MathInverseCh1:
            return base - a;
        case MathInverseCh2:
            return base - b;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::int32_t> ComputeMathTrace(TScopeFrame& frame, std::int32_t ch1Position,
                                             std::int32_t ch2Position) {
    frame.MathData.fill(0);
    const std::optional<std::int64_t> wide =
        Combined(frame.MathMode, std::int64_t{ch1Position} - CentrePosition,
                 std::int64_t{ch2Position} - CentrePosition, CentrePosition);
    if (!wide) return std::nullopt;
    const auto marker = static_cast<std::int32_t>(*wide);
    // How far the user has dragged each channel from where it was acquired.
    const std::int64_t d1 = std::int64_t{ch1Position} - frame.Ch1Pos;
    const std::int64_t d2 = std::int64_t{ch2Position} - frame.Ch2Pos;
    for (std::size_t i = 0; i < TracePoints; ++i) {
        const std::int64_t a = frame.Ch1Data[i] - ZeroSample - d1;
        const std::int64_t b = frame.Ch2Data[i] - ZeroSample - d2;
        frame.MathData[i] = static_cast<std::int32_t>(*Combined(frame.MathMode, a, b, ZeroSample));
    }
    frame.MathPos = static_cast<std::uint16_t>(marker);
    return marker;
}

void ApplyMathChannelDisplay(TScopeFrame& frame, std::uint8_t mode) {
    switch (mode) {
        case MathOff:
            frame.Ch1Off = 0;
            frame.Ch2Off = 0;
            break;
        case MathCh1PlusCh2:
        case MathCh1MinusCh2:
        case MathCh2MinusCh1:
            frame.Ch1Off = 1;
            frame.Ch2Off = 1;
            break;
        case MathInverseCh1:
        case MathCh1MinusReference:
            frame.Ch1Off = 1;
            frame.Ch2Off = 0;
            break;
        case MathInverseCh2:
        case MathCh2MinusReference:
            frame.Ch1Off = 0;
            frame.Ch2Off = 1;
            break;
        default:
            break;
    }
}

}  // namespace wavetrak
