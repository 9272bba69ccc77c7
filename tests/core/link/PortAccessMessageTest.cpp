/*
 * Checks the text shown when a serial port cannot be used by searching it for phrases, so the
 * wording around them is free to change. The facts are filled in by hand rather than read from a
 * real device, then passed to PortAccessMessage. Phrases that must be absent matter as much as
 * those that must appear: they show that one cause does not bring along the remedy of another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "link/PortAccessMessage.h"

namespace wavetrak {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The braces fill PortAccessFacts by position, so two swapped flags would still compile.
// notADevice is not among the parameters and keeps its default; a case that needs it sets it
// afterwards.
PortAccessFacts Facts(bool exists, bool readWrite, std::string group, bool member, bool active) {
    return {"/dev/ttyUSB0", exists, readWrite, std::move(group), member, active, "Device busy"};
}

TEST(PortAccessMessage, NamesTheDeviceTheCauseAndTheRemedy) {
    struct Case {
        const char* what;
        PortAccessFacts facts;
        std::vector<const char*> says;
        std::vector<const char*> saysNot;
    };
    const Case cases[] = {
        {"missing device",
         Facts(false, false, "", false, false),
         {"/dev/ttyUSB0 does not exist", "missing"},
         {"Permission", "dialout"}},
        {"not in the group",
         Facts(true, false, "dialout", false, false),
         {"Permission denied", "/dev/ttyUSB0", "\"dialout\"", "adduser $USER dialout",
          "70-wavetrak-kx2600.rules"},
         {"missing", "log out"}},
        {"added to the group but not logged in again",
         Facts(true, false, "dialout", true, false),
         {"Permission denied", "/dev/ttyUSB0", "\"dialout\"", "log out and in again"},
         {"adduser"}},
        {"a device of root's alone",
         Facts(true, false, "root", false, false),
         {"Permission denied", "/dev/ttyUSB0", "70-wavetrak-kx2600.rules"},
         {"adduser", "\"root\""}},
        {"a file or folder, not a device",
         [] {
             // exists and readWrite are both true here, as in the busy case below, so notADevice
             // has to win over blaming another program.
             PortAccessFacts facts = Facts(true, true, "", false, false);
             facts.notADevice = true;
             return facts;
         }(),
         {"/dev/ttyUSB0 is not a device", "type its path"},
         {"Permission", "missing", "Another program"}},
        {"opened by someone else",
         Facts(true, true, "dialout", true, true),
         {"/dev/ttyUSB0: Device busy", "Another program"},
         {"Permission", "missing", "adduser"}},
    };
    for (const Case& c : cases) {
        const std::string text = PortAccessMessage(c.facts);
        EXPECT_THAT(text, StartsWith("COM port setting error !\n\n")) << c.what;
        for (const char* phrase : c.says) EXPECT_THAT(text, HasSubstr(phrase)) << c.what;
        for (const char* phrase : c.saysNot) EXPECT_THAT(text, Not(HasSubstr(phrase))) << c.what;
    }
}

// The command line has no port dialog: its messages point to --port instead.
TEST(PortAccessMessage, TheRemedyIsWhereTheUserChoosesThePort) {
    PortAccessFacts notADevice = Facts(true, true, "", false, false);
    notADevice.notADevice = true;
    for (const PortAccessFacts& facts :
         {Facts(false, false, "", false, false), notADevice, PortAccessFacts{}}) {
        // With one argument the advice is worded for the port dialog; the PortChoice argument
        // below switches the same facts to the command line.
        EXPECT_THAT(PortAccessMessage(facts), HasSubstr("in Comm. Port Setting."));
        const std::string text = PortAccessMessage(facts, PortChoice::CommandLine);
        EXPECT_THAT(text, AllOf(StartsWith("COM port setting error !\n\n"),
                                HasSubstr("with --port PATH."), Not(HasSubstr("Comm. Port"))));
    }
}

TEST(PortAccessMessage, AComNameWithoutADeviceSaysSo) {
    // Default facts name no device, which must read as nothing chosen rather than as a device that
    // has gone missing.
    PortAccessFacts facts;
    EXPECT_THAT(PortAccessMessage(facts),
                AllOf(StartsWith("COM port setting error !\n\n"), HasSubstr("No device is set"),
                      Not(HasSubstr("missing"))));
}

}  // namespace
}  // namespace wavetrak
