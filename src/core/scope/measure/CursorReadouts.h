#pragma once

#include <cstddef>
#include <string>

#include "scope/frame/ScopeDisplayState.h"

namespace wavetrak {

// The "Cursor Position" readouts of a scope window.
struct CursorReadouts {
    std::string C_DX = "???";    // time between the two time cursors
    std::string C_Freq = "???";  // its reciprocal
    std::string C_X1 = "???";    // time of the first time cursor
    std::string C_X2 = "???";    // time of the second
    std::string C_DY = "???";    // CH1 voltage between the two voltage cursors
    std::string C_DY2 = "???";   // CH2 voltage between them

    bool operator==(const CursorReadouts&) const = default;
};

// Readouts of the cursor coordinates at the selected scales, whatever the cursor type.
// A scale selector without a selection (a damaged frame) leaves its readouts "???".
CursorReadouts ComputeCursorReadouts(const ScopeDisplayState& display, std::size_t ch1Probe,
                                     std::size_t ch2Probe);

}  // namespace wavetrak
