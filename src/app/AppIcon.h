#pragma once

#include <QIcon>

namespace wavetrak {

// The program's icon: the desktop theme's installed one, else the copy built into the
// program, so a run from the build folder shows it too (scope windows take it for their
// title bars).
QIcon WavetrakIcon();

}  // namespace wavetrak
