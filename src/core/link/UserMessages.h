#pragma once

#include <string_view>

namespace wavetrak {

// Message boxes with an OK button. The link continues after the call returns, so a
// shell that shows a modal box runs the rest of the handler once the box is closed.
class UserMessages {
  public:
    virtual ~UserMessages() = default;
    virtual void ShowError(std::string_view text) = 0;
    virtual void ShowInformation(std::string_view text) = 0;
};

}  // namespace wavetrak
