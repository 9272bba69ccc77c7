/*
 * Subtracts the reference from the live channel sample by sample, in units of the live channel's
 * codes. ReferenceCodes first brings the reference to the live scales, then each difference is
 * rounded, added to a fixed zero sample and stored in the live frame.
 */
#include "scope/reference/ReferenceMaths.h"

#include <algorithm>
#include <cmath>

#include "scope/frame/ScaleUnits.h"
#include "scope/maths/ChannelMaths.h"
#include "scope/reference/ReferenceScaling.h"

namespace wavetrak {
namespace {

constexpr std::int64_t DifferenceZeroSample = 130;
// The reference follows the channel it is drawn with, so the difference sits where both
// would at the centre: the marker of a zero difference.
constexpr std::int32_t ZeroDifferenceMarker = 225;

}  // namespace

bool MathUsesReference(std::uint8_t mode) {
    return mode == MathCh1MinusReference || mode == MathCh2MinusReference;
}

std::optional<std::int32_t> ComputeReferenceMathTrace(TScopeFrame& frame,
                                                      const TScopeFrame& reference) {
    frame.MathData.fill(0);
    if (!MathUsesReference(frame.MathMode)) return std::nullopt;
    const int channel = frame.MathMode == MathCh1MinusReference ? 1 : 2;
    const auto& codes = channel == 1 ? frame.Ch1Data : frame.Ch2Data;
    const std::uint16_t framePosition = channel == 1 ? frame.Ch1Pos : frame.Ch2Pos;
    const ReferencePoints ref = ReferenceCodes(reference, frame, channel);
    const double ground = ChannelGround(framePosition);
    for (std::size_t i = 0; i < TracePoints; ++i) {
        // A live code of 150 against a reference of 140.4 gives 9.6, which rounds to 10 and is
        // stored as 140.
        const double difference = codes[i] - ref[i].value_or(ground);
        // The clamp keeps the rounded value within the integer types: a reference in volts scaled
        // to a much finer live setting can give very large codes.
        frame.MathData[i] = static_cast<std::int32_t>(
            DifferenceZeroSample +
            static_cast<std::int64_t>(std::nearbyint(std::clamp(difference, -1e6, 1e6))));
    }
    frame.MathPos = static_cast<std::uint16_t>(ZeroDifferenceMarker);
    return ZeroDifferenceMarker;
}

}  // namespace wavetrak
