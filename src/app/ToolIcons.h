#pragma once

#include <QIcon>
#include <string_view>

#include "control/ToolbarTable.h"

namespace wavetrak {

// The toolbar buttons' pictures, drawn here at 16 and 32 pixels so they stay sharp on
// screens with twice the pixel density.
QIcon ToolIcon(const ToolButton& button);

}  // namespace wavetrak
