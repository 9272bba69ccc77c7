#pragma once

#include <string>
#include <string_view>

namespace wavetrak {

// The error boxes that tell of the link failing ("Receive time out.", "The connection to
// ... was lost.", "No connection to the instrument."), which go out of date once the link
// is back.

// The refusal for want of a connection names the port on a second line; other texts are
// returned as they are.
std::string NamingThePort(std::string_view message, std::string_view devicePath);
// Bytes have come since the box was shown: a time-out is over (the link's own rule).
bool OutOfDateOnBytes(std::string_view message);
// The status panel's link state says the link answers again.
bool OutOfDateInState(std::string_view message, std::string_view linkState);

}  // namespace wavetrak
