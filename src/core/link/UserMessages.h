#pragma once

#include <string_view>

namespace wavetrak {

// Message boxes with an OK button, as notifications: the link never waits for the user.
// It calls these as the last step of a handler, and the shell shows the box without
// blocking (a window-modal box, or one queued until the handler has returned). A shell
// that still runs a nested event loop here finds the link consistent, and the chunks
// and expiries it delivers meanwhile are handled after the handler, in order.
class UserMessages {
  public:
    virtual ~UserMessages() = default;
    virtual void ShowError(std::string_view text) = 0;
    virtual void ShowInformation(std::string_view text) = 0;
};

}  // namespace wavetrak
