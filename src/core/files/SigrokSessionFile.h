#pragma once

#include <cstdint>
#include <string>

#include "scope/session/SessionData.h"

namespace wavetrak {

struct SessionFileBytes {
    std::string bytes;
    std::string error;  // empty when bytes hold the file
};

// The session as the sigrok tools' session file (".sr", an srzip archive) in memory, so
// the caller puts the file in place like every other file it saves. The archive holds,
// in this order: "version" (the format version, "2"), "metadata" (a key file naming the
// sample rate and the analog channels) and one member "analog-1-N-1" per channel, N
// counting the channels written from 1, of its volts as 32-bit little-endian floats.
SessionFileBytes EncodeSigrokSession(const SessionData& data);

// The "metadata" member's text.
std::string SigrokSessionMetadata(const SessionData& data);

// A sample rate as the sigrok tools write it: "50 kHz", "2.5 MHz", "10 Hz".
std::string SigrokSampleRateText(std::uint64_t samplesPerSecond);

}  // namespace wavetrak
