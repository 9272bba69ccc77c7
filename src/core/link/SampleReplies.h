#pragma once

#include "base/ScopeFrame.h"
#include "link/PictureBuffer.h"
#include "link/ReplyBody.h"

namespace wavetrak {

// Code 203: samples 0..499 are CH1, 500..999 CH2. With TimeBase 6 (as already known)
// the instrument sends half the points: each of the first 250 is stored twice, and
// only for the channels that are shown.
void DecodeChannelTraces(const ReplyBody& body, TScopeFrame& frame);

// Codes 201 and 202: `count` samples into one channel; the count is cut to the array.
void DecodeSingleChannel(const ReplyBody& body, std::array<std::uint16_t, TraceCapacity>& data);

// Codes 205 and 206: samples 0..499 into `first`, 500..999 into `second`.
void DecodeTracePair(const ReplyBody& body, std::array<std::uint16_t, TraceCapacity>& first,
                     std::array<std::uint16_t, TraceCapacity>& second);

// Code 166 on the serial link: the low byte of each of the picture's samples.
void DecodePicture(const ReplyBody& body, PictureBuffer& picture);

}  // namespace wavetrak
