#pragma once

#include "control/ToolbarTable.h"
#include "link/InstrumentLink.h"

namespace wavetrak {

// A press of a cycling toolbar button: the next value after what the instrument last
// reported goes into the receive frame and out as the button's command.
void PressCycleButton(InstrumentLink& link, const CycleButton& button);

}  // namespace wavetrak
