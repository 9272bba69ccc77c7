#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "D2xxBackend.h"
#include "link/UsbDevice.h"
#include "link/UserMessages.h"

namespace wavetrak {

// The USB converter: one device, its settings and buffers, and a wrapper for each driver
// call that reports a failing status through UsbReportError.
class D2XXUnit : public UsbDevice {
  public:
    static constexpr std::size_t BufferSize = 32768;
    // Set when the program is built: failures are seen only through the wrappers' results.
    static constexpr bool DefaultShowErrors = false;

    D2XXUnit(std::unique_ptr<D2xxBackend> backend, UserMessages& messages,
             bool showErrors = DefaultShowErrors);

    FtStatus UsbOpenDevice();
    FtStatus UsbCloseDevice();
    FtStatus UsbResetDevice();
    FtStatus UsbSetBaudRate();
    FtStatus UsbSetDataCharacteristics();
    FtStatus UsbSetFlowControl();
    FtStatus UsbSetTimeouts(std::uint32_t readMs, std::uint32_t writeMs);
    FtStatus UsbGetQueueStatus();
    // Copies the bytes and a NUL into UsbOutBuffer (as much as fits) and writes them;
    // returns the bytes written, the status is in UsbLastStatus.
    std::uint32_t UsbWrite(std::span<const std::uint8_t> bytes);
    // Reads up to count bytes into UsbInBuffer; returns the bytes read.
    std::uint32_t UsbRead(std::uint32_t count);

    // 921600 bit/s, 8 data bits, one stop bit, no parity, no flow control, 6 ms time-outs.
    void ConfigureUsbDevice();

    void UsbReportError(std::string_view name, FtStatus status);

    std::uint32_t UsbQueueCount() const { return usbQueueCount_; }
    std::span<const std::uint8_t> UsbInBuffer() const { return usbInBuffer_; }
    FtStatus UsbLastStatus() const { return usbLastStatus_; }
    int EventDescriptor() const { return backend_->EventDescriptor(usbHandle_); }

    // The picture transfer's view of the device.
    void SetTimeouts(int readMs, int writeMs) override;
    bool GetQueueStatus(std::uint32_t& count) override;
    std::size_t Read(std::span<std::uint8_t> destination) override;

  private:
    std::unique_ptr<D2xxBackend> backend_;
    UserMessages& messages_;
    bool usbShowErrors_;

    FtHandle usbHandle_ = 0;
    std::int32_t usbDeviceIndex_ = 0;
    std::uint32_t usbBaudRate_ = 0;
    std::uint8_t usbWordLength_ = 0;
    std::uint8_t usbStopBits_ = 0;
    std::uint8_t usbParity_ = 0;
    std::uint16_t usbFlowControl_ = 0;
    std::uint8_t usbXonChar_ = 0x11;
    std::uint8_t usbXoffChar_ = 0x13;
    std::uint32_t usbQueueCount_ = 0;
    std::array<std::uint8_t, BufferSize> usbInBuffer_{};
    std::array<std::uint8_t, BufferSize> usbOutBuffer_{};
    FtStatus usbLastStatus_ = FtOk;
};

// The text UsbReportError shows after the call's name.
std::string_view FtStatusText(FtStatus status);

}  // namespace wavetrak
