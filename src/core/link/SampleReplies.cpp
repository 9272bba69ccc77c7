/*
 * Copies three-character samples from a reply body into the trace arrays of the frame or into the
 * picture buffer. Where the number of samples is fixed, a short body fills the rest with 0,
 * because reads past its end give 0.
 */
#include "link/SampleReplies.h"

#include <algorithm>

namespace wavetrak {

namespace {

constexpr std::uint8_t HalfPointsTimeBase = 6;
constexpr std::size_t HalfPoints = TracePoints / 2;

void StoreTwice(std::array<std::uint16_t, TraceCapacity>& data, std::size_t i,
                std::uint16_t sample) {
    data[2 * i] = sample;
    data[2 * i + 1] = sample;
}

}  // namespace

void DecodeChannelTraces(const ReplyBody& body, TScopeFrame& frame) {
    if (frame.TimeBase != HalfPointsTimeBase) {
        for (std::size_t i = 0; i < TracePoints; ++i) {
            frame.Ch1Data[i] = body.Sample(i);
            frame.Ch2Data[i] = body.Sample(TracePoints + i);
        }
        return;
    }
    // A hidden channel keeps its old samples. These flags come from the frame, so the settings
    // must be decoded before the traces.
    const bool ch1Shown = frame.Ch1Off == 0 && frame.Ch2Off <= 1;
    const bool ch2Shown = frame.Ch2Off == 0 && frame.Ch1Off <= 1;
    for (std::size_t i = 0; i < HalfPoints; ++i) {
        if (ch1Shown) StoreTwice(frame.Ch1Data, i, body.Sample(i));
        // CH2 starts at sample 500 here too, although CH1 uses only samples 0 to 249.
        if (ch2Shown) StoreTwice(frame.Ch2Data, i, body.Sample(TracePoints + i));
    }
}

void DecodeSingleChannel(const ReplyBody& body, std::array<std::uint16_t, TraceCapacity>& data) {
    // A negative count wraps to a large 16-bit number, -1 to 65535; the cut keeps the writes
    // inside the array.
    const std::size_t count = std::min<std::size_t>(body.Count(), data.size());
    for (std::size_t i = 0; i < count; ++i) data[i] = body.Sample(i);
}

void DecodeTracePair(const ReplyBody& body, std::array<std::uint16_t, TraceCapacity>& first,
                     std::array<std::uint16_t, TraceCapacity>& second) {
    for (std::size_t i = 0; i < TracePoints; ++i) {
        first[i] = body.Sample(i);
        second[i] = body.Sample(TracePoints + i);
    }
}

void DecodePicture(const ReplyBody& body, PictureBuffer& picture) {
    for (std::size_t k = 0; k < PictureBytes; ++k) {
        picture[k] = static_cast<std::uint8_t>(body.Sample(k));
    }
}

}  // namespace wavetrak
