#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "scope/history/FrameHistory.h"
#include "scope/render/ScopeRaster.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak {

struct RemoteWindow {
    int slot = 0;
    std::string caption;
    bool running = false;
};

// An action's failure as the client reads it; none when it was done.
using RemoteError = std::optional<std::string>;

// The running program as automation clients see it: its scope windows and what a user
// can do with them. The shell implements it over the main window; every call is made on
// the event loop and must return at once (a run, a setup or a capture is started, not
// waited for).
class RemoteProgram {
  public:
    virtual ~RemoteProgram() = default;

    virtual std::vector<RemoteWindow> Windows() const = 0;
    // The window Save and Print act on; none when no window is open.
    virtual std::optional<int> ActiveSlot() const = 0;
    // The window in slot, or null for a free or unknown slot.
    virtual const ScopeViewModel* View(int slot) const = 0;
    virtual const ScopeRaster* Screen(int slot) const = 0;
    // The frames the window keeps for browsing back.
    virtual const FrameHistory* History(int slot) const = 0;

    // The window's continuous acquisition, as its RUN/STOP button: Run while it runs and
    // Stop while it does not change nothing.
    virtual RemoteError Run(int slot) = 0;
    virtual RemoteError Stop(int slot) = 0;
    // "Setup Para." and "&Capture" of the window.
    virtual RemoteError Setup(int slot) = 0;
    virtual RemoteError Capture(int slot) = 0;
    // One command message to the instrument, as a menu sends it.
    virtual RemoteError Send(std::uint16_t code, std::span<const std::uint16_t> values) = 0;
    // The window's frame and notes, as File > Save writes them.
    virtual RemoteError Save(int slot, const std::string& path) = 0;
};

}  // namespace wavetrak
