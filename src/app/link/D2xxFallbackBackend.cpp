/*
 * Forwards the driver calls to one of two owned backends, chosen by active_. Open alone moves that
 * pointer, trying the first backend and then the second, and the remaining calls follow it without
 * checks. A handle means something only to the backend that issued it, so it must not be used
 * after another Open has changed the choice.
 */
#include "D2xxFallbackBackend.h"

namespace wavetrak {

// active_ is taken from first_, not from the parameter, which has been moved from by then. It is
// set from the start so that a call before Open still has a target.
D2xxFallbackBackend::D2xxFallbackBackend(std::unique_ptr<D2xxBackend> first,
                                         std::unique_ptr<D2xxBackend> second)
    : first_(std::move(first)), second_(std::move(second)), active_(first_.get()) {}

FtStatus D2xxFallbackBackend::Open(std::int32_t index, FtHandle& handle) {
    active_ = first_.get();
    const FtStatus status = first_->Open(index, handle);
    if (status == FtOk) return status;
    const FtStatus fallback = second_->Open(index, handle);
    // When both fail, the first backend's status is reported: 3 from the first and 2 from the
    // second gives 3. active_ then still points at the first.
    if (fallback != FtOk) return status;
    active_ = second_.get();
    return fallback;
}

FtStatus D2xxFallbackBackend::Close(FtHandle handle) {
    return active_->Close(handle);
}

FtStatus D2xxFallbackBackend::ResetDevice(FtHandle handle) {
    return active_->ResetDevice(handle);
}

FtStatus D2xxFallbackBackend::SetBaudRate(FtHandle handle, std::uint32_t baudRate) {
    return active_->SetBaudRate(handle, baudRate);
}

FtStatus D2xxFallbackBackend::SetDataCharacteristics(FtHandle handle, std::uint8_t wordLength,
                                                     std::uint8_t stopBits, std::uint8_t parity) {
    return active_->SetDataCharacteristics(handle, wordLength, stopBits, parity);
}

FtStatus D2xxFallbackBackend::SetFlowControl(FtHandle handle, std::uint16_t flowControl,
                                             std::uint8_t xon, std::uint8_t xoff) {
    return active_->SetFlowControl(handle, flowControl, xon, xoff);
}

FtStatus D2xxFallbackBackend::SetTimeouts(FtHandle handle, std::uint32_t readMs,
                                          std::uint32_t writeMs) {
    return active_->SetTimeouts(handle, readMs, writeMs);
}

FtStatus D2xxFallbackBackend::GetQueueStatus(FtHandle handle, std::uint32_t& queued) {
    return active_->GetQueueStatus(handle, queued);
}

FtStatus D2xxFallbackBackend::Read(FtHandle handle, std::span<std::uint8_t> buffer,
                                   std::uint32_t& bytesRead) {
    return active_->Read(handle, buffer, bytesRead);
}

FtStatus D2xxFallbackBackend::Write(FtHandle handle, std::span<const std::uint8_t> bytes,
                                    std::uint32_t& bytesWritten) {
    return active_->Write(handle, bytes, bytesWritten);
}

int D2xxFallbackBackend::EventDescriptor(FtHandle handle) const {
    return active_->EventDescriptor(handle);
}

}  // namespace wavetrak
