/*
 * Builds blank and default scope frames and copies frames to and from their raw bytes.
 */
#include "base/ScopeFrame.h"

#include <cstring>
#include <type_traits>

namespace wavetrak {

// The byte copies below are defined only while this holds; a string or vector member would break
// it.
static_assert(std::is_trivially_copyable_v<TScopeFrame>);

TScopeFrame ZeroFrame() {
    TScopeFrame frame;
    std::memset(&frame, 0, sizeof frame);
    return frame;
}

TScopeFrame FreshFrame() {
    TScopeFrame frame = ZeroFrame();
    // Only the first 500 of the 1004 entries are filled; the rest stay zero.
    for (std::size_t i = 0; i < TracePoints; ++i) {
        frame.PointValid[i] = 1;
        frame.Ch1Data[i] = 177;
        frame.Ch2Data[i] = 77;
    }
    frame.Ch1Pos = 175;
    frame.Ch2Pos = 275;
    frame.TrigLevel = 225;
    frame.LimitHidden = 1;
    return frame;
}

std::array<std::uint8_t, ScopeFrameSize> FrameBytes(const TScopeFrame& frame) {
    std::array<std::uint8_t, ScopeFrameSize> bytes;
    std::memcpy(bytes.data(), &frame, ScopeFrameSize);
    return bytes;
}

TScopeFrame FrameFromBytes(const std::uint8_t* bytes) {
    TScopeFrame frame;
    // The caller must supply at least 18120 readable bytes; as they are copied, they need no
    // particular alignment.
    std::memcpy(&frame, bytes, ScopeFrameSize);
    return frame;
}

}  // namespace wavetrak
