/*
 * Turns the facts gathered about a serial port that would not open into the text of its error box.
 * The checks run in a fixed order (no device set, path missing, not a device, no access, anything
 * else), and the first that applies picks the advice. The port choice changes the wording of the
 * first three cases only.
 */
#include "link/PortAccessMessage.h"

namespace wavetrak {
namespace {

constexpr char Heading[] = "COM port setting error !";
constexpr char UdevRule[] = "70-wavetrak-kx2600.rules";

std::string MissingDevice(const std::string& path, PortChoice choice) {
    return path +
           " does not exist: the device is missing. Check that the instrument's cable "
           "or USB converter is plugged in, or " +
           (choice == PortChoice::Dialog ? "pick the device in Comm. Port Setting."
                                         : "give the device with --port PATH.");
}

std::string NotADevice(const std::string& path, PortChoice choice) {
    return path +
           " is not a device: a serial port is a character device such as /dev/ttyUSB0 or "
           "/dev/pts/3. " +
           (choice == PortChoice::Dialog
                ? "Pick the device, or type its path, in Comm. Port Setting."
                : "Give its path with --port PATH.");
}

std::string GroupAdvice(const PortAccessFacts& facts) {
    // With no known group there is nothing to join, and root is not offered as a group to join, so
    // the advice is direct access or the udev rule.
    if (facts.group.empty() || facts.group == "root") {
        return "Give your user read and write access to it, or install the udev rule " +
               std::string(UdevRule) + " for the instrument's USB converter.";
    }
    // A session keeps the groups it had at login, so a user added later is listed as a member but
    // still refused; being added again would not help.
    if (facts.groupMember && !facts.groupActive) {
        return "You are in the group \"" + facts.group +
               "\", but this login session began before you were added: log out and in again.";
    }
    return "It belongs to the group \"" + facts.group +
           "\". To get access, add your user to that group (sudo adduser $USER " + facts.group +
           ") and log in again; for the instrument's USB converter, the udev rule " + UdevRule +
           " installed with Wavetrak gives the user at the desktop access without it.";
}

std::string NoPermission(const PortAccessFacts& facts) {
    return "Permission denied: you may not open " + facts.devicePath + ". " + GroupAdvice(facts);
}

std::string OtherFailure(const PortAccessFacts& facts) {
    // With an empty systemError the text for /dev/ttyUSB0 begins "/dev/ttyUSB0: it could not be
    // opened".
    const std::string cause =
        facts.systemError.empty() ? std::string("it could not be opened") : facts.systemError;
    return facts.devicePath + ": " + cause +
           ". Another program may be using the port; close it and try again.";
}

std::string Detail(const PortAccessFacts& facts, PortChoice choice) {
    if (facts.devicePath.empty()) {
        return choice == PortChoice::Dialog
                   ? "No device is set for this COM port: pick one in Comm. Port Setting."
                   : "No device is set for this COM port: give one with --port PATH.";
    }
    // Existence is tested before access because readWrite defaults to false: an unplugged
    // converter would otherwise be reported as a permission problem.
    if (!facts.exists) return MissingDevice(facts.devicePath, choice);
    if (facts.notADevice) return NotADevice(facts.devicePath, choice);
    if (!facts.readWrite) return NoPermission(facts);
    return OtherFailure(facts);
}

}  // namespace

std::string PortAccessMessage(const PortAccessFacts& facts, PortChoice choice) {
    return std::string(Heading) + "\n\n" + Detail(facts, choice);
}

}  // namespace wavetrak
