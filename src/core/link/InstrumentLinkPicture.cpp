/*
 * Requests a screen picture over the selected link. On serial that is one command, and the reply
 * comes back through the receive path. On USB the picture timer drives the work: PictureTick first
 * waits out a reply in flight, then runs one StepUsbPicture per expiry until the phase is Idle.
 * The USB poll stays stopped from BeginUsbCapture to EndUsbCapture.
 */
#include "base/CommandCodes.h"
#include "link/InstrumentLink.h"

#include <utility>

namespace wavetrak {

void InstrumentLink::CapturePicture(PictureDone done) {
    captureWaiting_ = true;
    if (!usbSelected_) {
        RequestSerialPicture();
        return;
    }
    // Only the USB path keeps done; the serial branch above returns without storing or calling it.
    captureDone_ = std::move(done);
    captureWaitsForReply_ = AwaitingReply();
    if (!captureWaitsForReply_) {
        BeginUsbCapture();
        return;
    }
    ports_.pictureTimer.SetInterval(ReplyCheckMs);
    ports_.pictureTimer.Start();
}

void InstrumentLink::PictureTick() {
    if (captureWaitsForReply_) {
        if (AwaitingReply()) return;
        captureWaitsForReply_ = false;
        // The first read step comes with the next expiry, PictureStepMs later.
        BeginUsbCapture();
        return;
    }
    const UsbPictureStatus status = StepUsbPicture();
    if (status != UsbPictureStatus::Waiting) EndUsbCapture(status);
}

void InstrumentLink::BeginUsbCapture() {
    ports_.input.StopUsbPoll();
    StartUsbPicture();
    ports_.pictureTimer.SetInterval(PictureStepMs);
    ports_.pictureTimer.Start();
}

void InstrumentLink::EndUsbCapture(UsbPictureStatus status) {
    ports_.pictureTimer.Stop();
    ports_.input.StartUsbPoll();
    captureWaiting_ = false;
    // The member is emptied before the call, so a callback that starts another capture does not
    // have its new done wiped afterwards.
    if (captureDone_) std::exchange(captureDone_, nullptr)(status);
}

void InstrumentLink::RequestSerialPicture() {
    gate_.ClearTimedOut();
    gate_.StartTimeout();
    SendValueCommand(0, PictureCode);
}

void InstrumentLink::StartUsbPicture() {
    // The first-byte step is handed the timed-out flag, so one left from an earlier loss must be
    // cleared before the transfer starts.
    gate_.ClearTimedOut();
    gate_.StartTimeout();
    transfer_.Start();
    SendValueCommand(0, PictureCode);
    ports_.status.SetRxTotal("");
}

UsbPictureStatus InstrumentLink::StepUsbPicture() {
    switch (transfer_.CurrentPhase()) {
        case UsbPictureTransfer::Phase::WaitFirstByte:
            StepFirstPictureByte();
            break;
        case UsbPictureTransfer::Phase::Reading:
            StepPictureRead();
            break;
        // ExpireReplyTimeout can end the picture between two steps; the next step then only
        // reports the outcome.
        case UsbPictureTransfer::Phase::Idle:
            break;
    }
    if (transfer_.CurrentPhase() != UsbPictureTransfer::Phase::Idle) {
        return UsbPictureStatus::Waiting;
    }
    return transfer_.Failed() ? UsbPictureStatus::Failed : UsbPictureStatus::Received;
}

void InstrumentLink::StepFirstPictureByte() {
    switch (transfer_.WaitForFirstByte(gate_.ReceiveTimedOut())) {
        case UsbPictureTransfer::FirstByte::Failed:
            EndUsbPicture(false);
            break;
        case UsbPictureTransfer::FirstByte::Arrived:
            gate_.RestartTimeout();
            break;
        case UsbPictureTransfer::FirstByte::Waiting:
            break;
    }
}

// Bytes are flowing: the time-out measures the silence since the last bytes, as it does
// for chunks on the serial link, so a long transfer is not taken for a loss, and that
// silence ends the picture.
void InstrumentLink::StepPictureRead() {
    const UsbPictureTransfer::Read read = transfer_.ReadQueued();
    if (read == UsbPictureTransfer::Read::Waiting) return;
    std::string total = "(";
    total.append(std::to_string(transfer_.Total())).append(")");
    ports_.status.SetRxTotal(total);
    if (read == UsbPictureTransfer::Read::Ended) {
        EndUsbPicture(true);
        return;
    }
    gate_.RestartTimeout();
}

void InstrumentLink::EndUsbPicture(bool save) {
    // With save false the picture is not taken. A failed write marks the transfer failed before
    // Finish, so StepUsbPicture returns Failed although every byte was read.
    if (save && !ports_.pictureFile.WritePicture(transfer_.TakePicture())) transfer_.Fail();
    // Keeps the still running time-out from declaring a loss.
    gate_.EndTransfer();
    transfer_.Finish();
}

}  // namespace wavetrak
