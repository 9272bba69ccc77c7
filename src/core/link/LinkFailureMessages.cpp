/*
 * Recognises link failure messages by their exact text, so the constants must match the wording
 * the link sends or a box would never count as out of date.
 */
#include "link/LinkFailureMessages.h"

namespace wavetrak {
namespace {

constexpr std::string_view NoConnection = "No connection to the instrument.";
constexpr std::string_view ReceiveTimeOut = "Receive time out.";
constexpr std::string_view LostStart = "The connection to ";
constexpr std::string_view LostEnd = " was lost.";

bool TellsOfLinkFailure(std::string_view message) {
    if (message == ReceiveTimeOut || message == NoConnection) return true;
    // Equality was ruled out above, so the message is longer than the prefix and the index is in
    // range.
    if (message.starts_with(NoConnection) && message[NoConnection.size()] == '\n') return true;
    // The two parts take 28 characters, so a longer message has a non-empty device name between
    // them.
    return message.size() > LostStart.size() + LostEnd.size() && message.starts_with(LostStart) &&
           message.ends_with(LostEnd);
}

}  // namespace

std::string NamingThePort(std::string_view message, std::string_view devicePath) {
    std::string text(message);
    if (message == NoConnection && !devicePath.empty()) text.append("\n").append(devicePath);
    return text;
}

bool OutOfDateOnBytes(std::string_view message) {
    return message == ReceiveTimeOut;
}

bool OutOfDateInState(std::string_view message, std::string_view linkState) {
    return (linkState == "connected" || linkState == "USB") && TellsOfLinkFailure(message);
}

}  // namespace wavetrak
