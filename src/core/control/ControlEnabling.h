#pragma once

#include <cstdint>

namespace wavetrak {

// The groups of controls the main window switches together; a toolbar button or a
// Control submenu belongs to any number of them.
enum ControlEnabling : std::uint8_t {
    // Switched on when a scope window's "Scope" page is shown.
    OnScopePage = 1 << 0,
    // Off while a transfer (a setup sequence, a picture capture) runs.
    OffDuringTransfer = 1 << 1,
    // Off while a window runs in real time.
    OffWhileRunning = 1 << 2,
};

}  // namespace wavetrak
