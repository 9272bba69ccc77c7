#pragma once

#include "base/DisplayColors.h"

namespace wavetrak {

// Display colours that differ from each other and from the defaults, so a picture
// shows which colour drew what.
inline DisplayColors TestColors() {
    DisplayColors c;
    c.Ch1 = 0x10F010;
    c.Ch2 = 0xF01010;
    c.Merge = 0xF010F0;
    c.Cursor = 0x10C0C0;
    c.Recall = 0x808000;
    c.Grid = 0x505050;
    c.GoNoGo = 0x0080FF;
    c.Reference = 0x2060A0;
    return c;
}

}  // namespace wavetrak
