#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/DisplayColors.h"

namespace wavetrak {

inline constexpr std::size_t ComPortCount = 4;

// The program-wide settings, read once at start and written once at exit.
struct GlobalSettings {
    std::uint8_t Port = 0;      // 0..3 = COM1..COM4
    std::uint8_t BaudRate = 2;  // 0..5 = 1200..38400 bit/s
    std::uint8_t Parity = 1;    // 0 none, 1 even, 2 odd
    std::uint8_t StopBits = 0;  // kept only; the port always runs with one stop bit
    DisplayColors Colors;
    bool PrintScopeData = true;
    bool PrintNotes = true;
    std::int32_t DelayLevel = 500;
    // Device files that COM1..COM4 stand for on this system.
    std::array<std::string, ComPortCount> ComDevicePaths{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2",
                                                         "/dev/ttyS3"};
    // Serial device of the instrument's USB converter; empty = find it by its USB vendor.
    std::string UsbDevicePath;
    // Frames a running scope window keeps for browsing back (0: none; at most
    // FrameHistory::MaxCapacity).
    std::int32_t HistoryFrames = 500;
    // The loopback TCP port SCPI clients are served on; 0: no SCPI.
    std::int32_t ScpiPort = 0;
};

}  // namespace wavetrak
