#include "link/InstrumentLink.h"

#include "link/DecimalText.h"
#include "link/ReplyDecoder.h"

namespace wavetrak {

void InstrumentLink::ReceiveBytes(std::span<const std::uint8_t> chunk) {
    if (handling_) {
        queuedEvents_.emplace_back(std::vector<std::uint8_t>(chunk.begin(), chunk.end()));
        return;
    }
    handling_ = true;
    ReceiveChunk(chunk);
    FinishHandling();
}

void InstrumentLink::ReceiveChunk(std::span<const std::uint8_t> chunk) {
    gate_.ChunkArrived();
    rxTotal_ += static_cast<std::uint32_t>(chunk.size());
    ports_.status.SetRxTotal(DecimalText(rxTotal_).View());

    bool anyComplete = false;
    std::size_t pos = 0;
    while (pos < chunk.size()) {
        bool complete = false;
        pos += assembler_.Consume(chunk.subspan(pos), complete);
        if (!complete) continue;
        anyComplete = true;
        HandleMessage(assembler_.Body());
    }

    // The time-out measures the silence since the last chunk of an unfinished reply;
    // during the setup sequence any byte counts as a sign of life.
    if (assembler_.MessageInProgress() || (!anyComplete && setup_.Loading())) {
        gate_.StartTimeout();
    }
    SendNextHeld();
    AdvanceSetup();
}

void InstrumentLink::HandleMessage(std::span<const std::uint8_t> body) {
    const ReplyKind kind = DecodeReply(ReplyBody(body), receiveFrame_, picture_);
    // A picture that cannot be stored or shown is not a reply: the time-out takes over
    // and gives the waiting capture its controls back. This chunk stopped the timer,
    // so it is started again here.
    if (kind == ReplyKind::Picture && !ShowPicture()) {
        gate_.StartTimeout();
        return;
    }
    if (kind == ReplyKind::Traces) ++traceReplies_;
    gate_.ReplyArrived();
    if (noReply_) SetNoReply(false);
}

bool InstrumentLink::ShowPicture() {
    if (!ports_.pictureFile.WritePicture(std::span(picture_).first(PictureBytes))) return false;
    if (!ports_.capture.ShowReceivedPicture()) return false;
    captureWaiting_ = false;
    ports_.controls.SetControlsEnabled(true);
    return true;
}

}  // namespace wavetrak
