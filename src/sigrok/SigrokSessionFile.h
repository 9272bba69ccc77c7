#pragma once

#include <string>

#include "scope/SessionData.h"

namespace wavetrak {

struct SessionFileBytes {
    std::string bytes;
    std::string error;  // empty when bytes hold the file
};

// The session as the sigrok tools' session file (".sr", an srzip archive): one analog
// channel of volts per session channel, under its name, at the session's sample rate.
// Written by libsigrok's srzip writer into a private temporary folder and read back, so
// the caller puts the file in place like every other file it saves.
SessionFileBytes EncodeSigrokSession(const SessionData& data);

}  // namespace wavetrak
