#pragma once

#include "scope/view/NotesHeader.h"

namespace wavetrak {

// The date a test's scope window is created on; it only dates the notes line.
inline constexpr CalendarDate SomeDay{2004, 7, 5};

}  // namespace wavetrak
