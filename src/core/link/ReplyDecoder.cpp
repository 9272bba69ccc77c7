/*
 * Routes one complete reply body by its numeric code to the decoder that fills the frame or the
 * picture buffer. The returned kind tells the caller what arrived, while the values themselves
 * stay in those two objects.
 */
#include "link/ReplyDecoder.h"

#include "base/CommandCodes.h"
#include "link/SampleReplies.h"
#include "link/SettingsReplies.h"

namespace wavetrak {

namespace {

enum ReplyCode : std::int32_t {
    PictureReplyCode = PictureCode,
    Ch1OnlyCode = 201,
    Ch2OnlyCode = 202,
    TracesCode = 203,
    RecallWaveCode = 205,
    LimitsCode = 206,
    RecallReportCode = 207,
    AllSettingsCode = 209,
};

}  // namespace

ReplyKind DecodeReply(const ReplyBody& body, TScopeFrame& frame, PictureBuffer& picture) {
    // This comes before the code is read because absent characters decode as 0: an eight-byte body
    // could otherwise store a 0 the instrument never sent.
    if (body.IsAcknowledgement()) return ReplyKind::Acknowledgement;
    switch (const std::int32_t code = body.Code()) {
        case PictureReplyCode:
            DecodePicture(body, picture);
            return ReplyKind::Picture;
        case Ch1OnlyCode:
            DecodeSingleChannel(body, frame.Ch1Data);
            return ReplyKind::Traces;
        case Ch2OnlyCode:
            DecodeSingleChannel(body, frame.Ch2Data);
            return ReplyKind::Traces;
        case TracesCode:
            DecodeChannelTraces(body, frame);
            return ReplyKind::Traces;
        case RecallWaveCode:
            DecodeTracePair(body, frame.RecallData, frame.RecallValid);
            break;
        case LimitsCode:
            DecodeTracePair(body, frame.LimitUpper, frame.LimitLower);
            break;
        case RecallReportCode:
            DecodeRecallReport(body, frame);
            break;
        case AllSettingsCode:
            DecodeAllSettings(body, frame);
            break;
        default:
            // The decoder's result is dropped, so a code it does not know still ends as Stored.
            DecodeOneValueReply(code, body.Value(), frame);
            break;
    }
    return ReplyKind::Stored;
}

}  // namespace wavetrak
