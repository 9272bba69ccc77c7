/*
 * Returns a window model by value, dated from the current local time, with the frame loaded.
 */
#include "LoadedWindow.h"

#include <ctime>

namespace wavetrak::cli {

ScopeViewModel LoadedWindow(const TScopeFrame& frame) {
    ScopeViewModel window(LocalCalendarDate(std::time(nullptr)));
    window.LoadFrame(frame);
    return window;
}

}  // namespace wavetrak::cli
