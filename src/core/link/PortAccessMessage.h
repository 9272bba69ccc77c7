#pragma once

#include <string>

namespace wavetrak {

// What the system says about a serial device that would not open.
struct PortAccessFacts {
    std::string devicePath;    // empty when the COM name stands for no device
    bool exists = false;       // the device file is there
    bool readWrite = false;    // this process may open it for reading and writing
    std::string group;         // group that owns the device file; empty when unknown
    bool groupMember = false;  // the user is listed in that group
    bool groupActive = false;  // ... and this login session already has it
    std::string systemError;   // the system's description of the failure
    bool notADevice = false;   // the path is there but names a file or folder, no device
};

// Where the user chooses the device: the port dialog of the desktop program, or the
// --port option of the command line.
enum class PortChoice { Dialog, CommandLine };

// The text of the error box for a serial port that cannot be opened: "COM port setting
// error !", then what went wrong with which device and how to put it right.
std::string PortAccessMessage(const PortAccessFacts& facts, PortChoice choice = PortChoice::Dialog);

}  // namespace wavetrak
