#pragma once

#include <cstdint>
#include <span>

namespace wavetrak {

// Statuses of the D2XX calls, with the numbers the library reports.
using FtStatus = std::uint32_t;
inline constexpr FtStatus FtOk = 0;
inline constexpr FtStatus FtInvalidHandle = 1;
inline constexpr FtStatus FtDeviceNotFound = 2;
inline constexpr FtStatus FtDeviceNotOpened = 3;
inline constexpr FtStatus FtIoError = 4;
inline constexpr FtStatus FtInsufficientResources = 5;
inline constexpr FtStatus FtInvalidParameter = 6;
inline constexpr FtStatus FtInvalidBaudRate = 7;

// Codes of the configuration calls.
inline constexpr std::uint8_t FtStopBits1 = 0;
inline constexpr std::uint8_t FtStopBits2 = 2;
inline constexpr std::uint8_t FtParityNone = 0;
inline constexpr std::uint8_t FtParityOdd = 1;
inline constexpr std::uint8_t FtParityEven = 2;
inline constexpr std::uint16_t FtFlowNone = 0x0000;
inline constexpr std::uint16_t FtFlowRtsCts = 0x0100;
inline constexpr std::uint16_t FtFlowXonXoff = 0x0400;

// An opened device as the backend names it; 0 is never a valid handle.
using FtHandle = std::uintptr_t;

// The ten calls of the USB converter's driver library. One implementation loads the
// vendor's library, one drives the kernel's serial device, tests use a double.
class D2xxBackend {
  public:
    virtual ~D2xxBackend() = default;
    virtual FtStatus Open(std::int32_t index, FtHandle& handle) = 0;
    virtual FtStatus Close(FtHandle handle) = 0;
    virtual FtStatus ResetDevice(FtHandle handle) = 0;
    virtual FtStatus SetBaudRate(FtHandle handle, std::uint32_t baudRate) = 0;
    virtual FtStatus SetDataCharacteristics(FtHandle handle, std::uint8_t wordLength,
                                            std::uint8_t stopBits, std::uint8_t parity) = 0;
    virtual FtStatus SetFlowControl(FtHandle handle, std::uint16_t flowControl, std::uint8_t xon,
                                    std::uint8_t xoff) = 0;
    virtual FtStatus SetTimeouts(FtHandle handle, std::uint32_t readMs, std::uint32_t writeMs) = 0;
    virtual FtStatus GetQueueStatus(FtHandle handle, std::uint32_t& queued) = 0;
    // FTDI's library waits until the buffer is full or the read time-out has passed, so
    // callers ask only for what the queue test reported; the kernel's device returns
    // what it holds at once.
    virtual FtStatus Read(FtHandle handle, std::span<std::uint8_t> buffer,
                          std::uint32_t& bytesRead) = 0;
    virtual FtStatus Write(FtHandle handle, std::span<const std::uint8_t> bytes,
                           std::uint32_t& bytesWritten) = 0;
    // A descriptor that becomes readable when bytes arrive or the device goes away, so
    // the poll can sleep on it; -1 when the backend has none.
    virtual int EventDescriptor(FtHandle) const { return -1; }
};

}  // namespace wavetrak
