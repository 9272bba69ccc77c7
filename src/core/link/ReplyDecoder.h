#pragma once

#include "base/ScopeFrame.h"
#include "link/PictureBuffer.h"
#include "link/ReplyBody.h"

namespace wavetrak {

enum class ReplyKind {
    Acknowledgement,  // too short to decode: only tells that a reply came
    Traces,           // channel samples, decoded into the frame
    Stored,           // other values decoded into the frame, or an unlisted code
    Picture,          // the serial screen picture, now in the picture buffer
};

// Decodes one complete reply body by its code.
ReplyKind DecodeReply(const ReplyBody& body, TScopeFrame& frame, PictureBuffer& picture);

}  // namespace wavetrak
