#pragma once

#include <functional>
#include <memory>

#include "link/LinkTimer.h"

namespace wavetrak {

// A timer of the shell: a LinkTimer that runs its handler at each expiry.
class ShellTimer : public LinkTimer {
  public:
    virtual void SetHandler(std::function<void()> handler) = 0;
};

// Where the shell's link takes its timers: Qt's own, or a test's manual clock.
class ShellTimers {
  public:
    virtual ~ShellTimers() = default;
    virtual std::unique_ptr<ShellTimer> MakeTimer() = 0;
};

// Qt's timers (QtLinkTimer), for the programs.
ShellTimers& QtShellTimers();

}  // namespace wavetrak
