#pragma once

#include <memory>

#include "D2xxBackend.h"

namespace wavetrak {

// FTDI's library first, the kernel's serial device second. The library loads whenever it
// is installed but cannot open a device the kernel's driver holds (the usual case), so an
// open it fails is tried again on the kernel's device. The other calls go to whichever
// opened the device; every open starts again with the library.
class D2xxFallbackBackend : public D2xxBackend {
  public:
    D2xxFallbackBackend(std::unique_ptr<D2xxBackend> first, std::unique_ptr<D2xxBackend> second);

    FtStatus Open(std::int32_t index, FtHandle& handle) override;
    FtStatus Close(FtHandle handle) override;
    FtStatus ResetDevice(FtHandle handle) override;
    FtStatus SetBaudRate(FtHandle handle, std::uint32_t baudRate) override;
    FtStatus SetDataCharacteristics(FtHandle handle, std::uint8_t wordLength, std::uint8_t stopBits,
                                    std::uint8_t parity) override;
    FtStatus SetFlowControl(FtHandle handle, std::uint16_t flowControl, std::uint8_t xon,
                            std::uint8_t xoff) override;
    FtStatus SetTimeouts(FtHandle handle, std::uint32_t readMs, std::uint32_t writeMs) override;
    FtStatus GetQueueStatus(FtHandle handle, std::uint32_t& queued) override;
    FtStatus Read(FtHandle handle, std::span<std::uint8_t> buffer,
                  std::uint32_t& bytesRead) override;
    FtStatus Write(FtHandle handle, std::span<const std::uint8_t> bytes,
                   std::uint32_t& bytesWritten) override;
    int EventDescriptor(FtHandle handle) const override;

  private:
    std::unique_ptr<D2xxBackend> first_;
    std::unique_ptr<D2xxBackend> second_;
    D2xxBackend* active_;
};

}  // namespace wavetrak
