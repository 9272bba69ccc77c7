/*
 * Drives one USB converter through a D2xxBackend, keeping the handle, line settings and last
 * results as members. UsbOpenDevice obtains the handle that the other calls pass on, so it comes
 * first. The setting calls send what the members hold, which is why ConfigureUsbDevice fills them
 * before calling. Data passes through two fixed buffers, and the UsbDevice overrides at the end
 * turn statuses into plain results for their caller.
 */
#include "D2XXUnit.h"

#include <algorithm>
#include <string>

#include "link/UsbDevice.h"

namespace wavetrak {

std::string_view FtStatusText(FtStatus status) {
    switch (status) {
        case FtInvalidHandle:
            return " - Invalid Handle...";
        case FtDeviceNotFound:
            return " - Device Not Found....";
        case FtDeviceNotOpened:
            return " - Device Not Opened...";
        case FtIoError:
            return " - General IO Error...";
        case FtInsufficientResources:
            return " - Insufficient Resources...";
        // FtInvalidParameter and FtInvalidBaudRate have no text of their own and end here. FtOk
        // would too, but UsbReportError returns before asking.
        default:
            return " - Unknown Error...";
    }
}

D2XXUnit::D2XXUnit(std::unique_ptr<D2xxBackend> backend, UserMessages& messages, bool showErrors)
    : backend_(std::move(backend)), messages_(messages), usbShowErrors_(showErrors) {}

void D2XXUnit::UsbReportError(std::string_view name, FtStatus status) {
    if (!usbShowErrors_ || status == FtOk) return;
    std::string text(name);
    text += FtStatusText(status);
    messages_.ShowError(text);
}

FtStatus D2XXUnit::UsbOpenDevice() {
    const FtStatus status = backend_->Open(usbDeviceIndex_, usbHandle_);
    UsbReportError("FT_Open", status);
    return status;
}

FtStatus D2XXUnit::UsbCloseDevice() {
    const FtStatus status = backend_->Close(usbHandle_);
    UsbReportError("FT_Close", status);
    return status;
}

FtStatus D2XXUnit::UsbResetDevice() {
    const FtStatus status = backend_->ResetDevice(usbHandle_);
    UsbReportError("FT_ResetDevice", status);
    return status;
}

FtStatus D2XXUnit::UsbSetBaudRate() {
    const FtStatus status = backend_->SetBaudRate(usbHandle_, usbBaudRate_);
    UsbReportError("FT_SetBaudRate", status);
    return status;
}

FtStatus D2XXUnit::UsbSetDataCharacteristics() {
    const FtStatus status =
        backend_->SetDataCharacteristics(usbHandle_, usbWordLength_, usbStopBits_, usbParity_);
    UsbReportError("FT_SetDataCharacteristics", status);
    return status;
}

FtStatus D2XXUnit::UsbSetFlowControl() {
    const FtStatus status =
        backend_->SetFlowControl(usbHandle_, usbFlowControl_, usbXonChar_, usbXoffChar_);
    UsbReportError("FT_SetFlowControl", status);
    return status;
}

FtStatus D2XXUnit::UsbSetTimeouts(std::uint32_t readMs, std::uint32_t writeMs) {
    const FtStatus status = backend_->SetTimeouts(usbHandle_, readMs, writeMs);
    UsbReportError("FT_SetTimeouts", status);
    return status;
}

FtStatus D2XXUnit::UsbGetQueueStatus() {
    const FtStatus status = backend_->GetQueueStatus(usbHandle_, usbQueueCount_);
    UsbReportError("FT_GetQueueStatus", status);
    return status;
}

std::uint32_t D2XXUnit::UsbWrite(std::span<const std::uint8_t> bytes) {
    // The buffer keeps room for the terminating NUL.
    const std::size_t count = std::min(bytes.size(), BufferSize - 1);
    std::copy_n(bytes.begin(), count, usbOutBuffer_.begin());
    // The NUL is stored but not sent, as the span below stops at count. For 40000 bytes, 32767 are
    // copied and the NUL takes the last place, index 32767.
    usbOutBuffer_[count] = 0;
    std::uint32_t written = 0;
    usbLastStatus_ = backend_->Write(usbHandle_, std::span(usbOutBuffer_).first(count), written);
    UsbReportError("FT_Write", usbLastStatus_);
    return written;
}

std::uint32_t D2XXUnit::UsbRead(std::uint32_t count) {
    const std::size_t wanted = std::min<std::size_t>(count, BufferSize);
    std::uint32_t got = 0;
    usbLastStatus_ = backend_->Read(usbHandle_, std::span(usbInBuffer_).first(wanted), got);
    UsbReportError("FT_Read", usbLastStatus_);
    // Keeps the result within the requested size whatever the backend reports: 100 wanted and 120
    // reported gives 100. Read relies on this when it copies that many bytes.
    return std::min<std::uint32_t>(got, static_cast<std::uint32_t>(wanted));
}

// Needs an open device. The steps run in turn whatever the earlier ones returned, and no result is
// handed back.
void D2XXUnit::ConfigureUsbDevice() {
    UsbResetDevice();
    usbBaudRate_ = 921600;
    usbWordLength_ = 8;
    usbStopBits_ = FtStopBits1;
    usbParity_ = FtParityNone;
    usbFlowControl_ = FtFlowNone;
    UsbSetBaudRate();
    UsbSetDataCharacteristics();
    UsbSetFlowControl();
    UsbSetTimeouts(UsbTimeoutMs, UsbTimeoutMs);
}

void D2XXUnit::SetTimeouts(int readMs, int writeMs) {
    // A negative time becomes 0; converted directly, -1 would turn into 4294967295 ms.
    UsbSetTimeouts(static_cast<std::uint32_t>(std::max(readMs, 0)),
                   static_cast<std::uint32_t>(std::max(writeMs, 0)));
}

bool D2XXUnit::GetQueueStatus(std::uint32_t& count) {
    const bool ok = UsbGetQueueStatus() == FtOk;
    // On failure the caller gets 0 rather than the count left from an earlier query.
    count = ok ? usbQueueCount_ : 0;
    return ok;
}

std::size_t D2XXUnit::Read(std::span<std::uint8_t> destination) {
    // Limiting the request to the destination's size makes the copy below fit. A destination above
    // 32768 bytes is filled at most that far, so the caller has to call again for the rest.
    const std::uint32_t n =
        UsbRead(static_cast<std::uint32_t>(std::min(destination.size(), BufferSize)));
    std::copy_n(usbInBuffer_.begin(), n, destination.begin());
    return n;
}

}  // namespace wavetrak
