/*
 * Declares a D2xxBackend whose calls go to a library loaded at run time. The constructor is
 * private, so code outside the class gets an object from Load, which hands over sole ownership.
 * Copying is deleted because an object holds one library pointer and one table of entry points
 * that belong together.
 */
#pragma once

#include <memory>

#include "D2xxBackend.h"

namespace wavetrak {

// FTDI's own D2XX library for Linux, loaded at run time when it is installed.
class FtdiLibraryBackend : public D2xxBackend {
  public:
    // None when the library or one of its entry points is missing.
    static std::unique_ptr<FtdiLibraryBackend> Load();
    ~FtdiLibraryBackend() override;
    FtdiLibraryBackend(const FtdiLibraryBackend&) = delete;
    FtdiLibraryBackend& operator=(const FtdiLibraryBackend&) = delete;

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

  private:
    // Incomplete here, so the destructor must be defined where EntryPoints is complete; defaulting
    // it in this header would make unique_ptr delete an unknown type and fail to compile.
    struct EntryPoints;
    FtdiLibraryBackend(void* library, std::unique_ptr<EntryPoints> entries);

    void* library_;
    std::unique_ptr<EntryPoints> entries_;
};

}  // namespace wavetrak
