/*
 * Picks the route of a picture capture and gives out the received picture at a fixed length.
 */
#include "ScopeInstrument.h"

#include "link/PictureBuffer.h"

namespace wavetrak {

void LinkScopeInstrument::CapturePicture(CaptureDone done) {
    if (link_.UsbSelected() && usbCapture_) {
        usbCapture_(std::move(done));
        return;
    }
    link_.CapturePicture(std::move(done));
}

// Always the instrument's picture size, whatever arrived.
std::span<const std::uint8_t> LinkScopeInstrument::Picture() const {
    // Requires the link's buffer to hold at least PictureBytes bytes.
    return std::span<const std::uint8_t>(link_.Picture()).first(PictureBytes);
}

}  // namespace wavetrak
