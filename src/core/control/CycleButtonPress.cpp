/*
 * Steps a setting through its values, storing the new value in the receive frame before sending so
 * that the next press continues from it.
 */
#include "control/CycleButtonPress.h"

namespace wavetrak {

void PressCycleButton(InstrumentLink& link, const CycleButton& button) {
    const std::uint8_t next = NextCycleValue(link.ReceiveFrame().*button.field, button.length);
    link.SetReceiveField(button.field, next);
    link.SendValueCommand(next, button.code);
}

}  // namespace wavetrak
