#pragma once

#include <filesystem>
#include <string>

#include "D2xxBackend.h"

namespace wavetrak {

// The converter through the kernel's FTDI serial driver: a terminal device opened raw.
// Device index n is the n-th FTDI device found through sysfs, unless a fixed device
// path is given. A device that has gone (the terminal hung up) fails the queue test.
// A read takes what the terminal holds and returns at once, whatever the read time-out.
class KernelFtdiBackend : public D2xxBackend {
  public:
    struct Location {
        std::filesystem::path devicePath;  // empty: search sysfs
        std::filesystem::path sysfsRoot = "/sys";
        std::filesystem::path devRoot = "/dev";
    };

    explicit KernelFtdiBackend(Location location);
    ~KernelFtdiBackend() override;
    KernelFtdiBackend(const KernelFtdiBackend&) = delete;
    KernelFtdiBackend& operator=(const KernelFtdiBackend&) = delete;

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
    bool Valid(FtHandle handle) const { return fd_ >= 0 && handle == handle_; }
    std::filesystem::path DevicePath(std::int32_t index) const;

    Location location_;
    int fd_ = -1;
    FtHandle handle_ = 0;
    FtHandle lastHandle_ = 0;
    std::uint32_t writeTimeoutMs_ = 0;
};

}  // namespace wavetrak
