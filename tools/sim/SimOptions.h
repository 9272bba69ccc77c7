#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wavetrak::sim {

struct SimOptions {
    std::string linkPath;       // where to link the terminal; empty: print its own path
    bool usb = false;           // the USB converter: raw picture, may be unplugged
    long paceBaud = 0;          // 0: as fast as the terminal takes it
    bool silent = false;        // never answer
    long delayMs = 0;           // before each answer
    double dropRate = 0.0;      // share of commands left unanswered
    bool garbage = false;       // junk bytes before each answer
    std::size_t chunkSize = 0;  // 0: each answer in one write
    long unplugAfter = 0;       // USB: gone after this many commands (0: never)
    long returnAfterMs = 1000;  // ... and back after this long
    bool steady = false;        // the same traces at every acquisition
    double jitterPoints = 0.0;  // 0: triggered; else the input runs free by this much
    bool passFail = false;      // limits around the signal; else none (all 0)
    std::uint32_t seed = 1;
    std::string stateFile;   // rewritten with the settings after every command
    std::string faultsFile;  // faults switched while running (FaultsFile.h)
};

// Parses the command line; on an error the text explains it.
struct ParsedOptions {
    std::optional<SimOptions> options;
    std::string error;
};

ParsedOptions ParseSimOptions(std::span<const std::string_view> args);

inline constexpr char SimUsage[] =
    "usage: kx2600-sim [options]\n"
    "  Prints the path of its pseudo-terminal and answers there like a KX2600.\n"
    "  Its inputs: CH1 a 1 kHz sine of 1.5 V amplitude, CH2 a 500 Hz square from 0 to 2 V.\n"
    "  --link PATH         also reachable at PATH (a symbolic link, removed at exit)\n"
    "  --usb               the USB converter: the screen picture comes as raw bytes\n"
    "  --pace BAUD         send no faster than BAUD bit/s (10 bits a byte)\n"
    "  --silent            never answer\n"
    "  --delay MS          wait before each answer\n"
    "  --drop RATE         leave this share (0..1) of the commands unanswered\n"
    "  --garbage           send junk bytes before each answer\n"
    "  --chunk BYTES       write each answer in pieces of this size\n"
    "  --unplug-after N    (--usb) pull the cable after N commands ...\n"
    "  --return-after MS   ... and plug it back in after MS (default 1000)\n"
    "  --steady            the same traces every time (no noise, no movement)\n"
    "  --jitter POINTS     a free-running input: the trace wanders up to POINTS from the\n"
    "                      trigger point (default 0: triggered, still within a sample)\n"
    "  --pass-fail         test: the pass/fail limits follow CH1 (default: none)\n"
    "  --seed N            seed of the random faults and of the signal noise\n"
    "  --state-file PATH   rewrite PATH with the settings after every command\n"
    "  --faults-file PATH  switch faults while running: PATH holds words like the options\n"
    "                      (silent, garbage, drop RATE, chunk BYTES, delay MS, and with\n"
    "                      --usb unplug MS), read again whenever it changes\n";

}  // namespace wavetrak::sim
