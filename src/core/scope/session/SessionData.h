#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ScopeFrame.h"

namespace wavetrak {

// A frame as the data of a session for the sigrok tools: analog channels of volts at one
// sample rate. The rules for what such a session cannot carry:
//  - a channel switched off in the window is left out, as the screen leaves it out;
//  - the maths trace is left out (the tools compute their own);
//  - a damaged probe index counts as x1, as in the CSV export;
//  - a channel whose volts per division index is damaged is left out (its volts are not
//    known; the CSV leaves its cells empty);
//  - a damaged time base, or no channel left, is an error: nothing is written.
struct SessionChannel {
    std::string name;          // "CH1", "CH2"
    std::vector<float> volts;  // the CSV export's values, as 32-bit floats
    double step = 0;           // volts of one sample code
};

struct SessionData {
    std::uint64_t sampleRate = 0;  // samples a second: 50 a division of the time base
    std::vector<SessionChannel> channels;
    std::string error;  // empty when there is something to write
};

SessionData SessionDataOf(const TScopeFrame& frame);

}  // namespace wavetrak
