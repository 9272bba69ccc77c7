/*
 * Runs the driver change and translates its outcome into a message and an exit status. The search
 * for an installed driver must come before the copies, since the first file copied is the very
 * library it looks for.
 */
#include "DriverSwitch.h"

#include "DriverCopy.h"
#include "DriverSearch.h"

namespace fs = std::filesystem;

namespace {

bool copyDriverFile(const DriverFile& file, const fs::path& systemFolder,
                    const fs::path& programFolder) {
    // Both the subfolder and the file are matched without regard to case, so an existing
    // Drivers/ftd2xx.sys is the file replaced.
    const fs::path folder =
        file.inDriversFolder ? destinationIn(systemFolder, kDriversFolderName) : systemFolder;
    return programFolder.is_absolute() &&
           replaceFile(programFolder / file.name, destinationIn(folder, file.name));
}

}  // namespace

SwitchOutcome switchDrivers(const fs::path& systemFolder, const fs::path& programFolder) {
    if (!driverInstalled(systemFolder)) return SwitchOutcome::DriverAbsent;
    bool reportedCopyMade = false;
    for (const DriverFile& file : kDriverFiles) {
        allowOwnerWrites(systemFolder);
        const bool copied = copyDriverFile(file, systemFolder, programFolder);
        // A failed copy does not stop the loop, and only FTD2XX.sys, the one reported entry, sets
        // the result.
        if (file.reported) reportedCopyMade = copied;
    }
    return reportedCopyMade ? SwitchOutcome::Success : SwitchOutcome::Failed;
}

std::string_view messageFor(SwitchOutcome outcome) {
    switch (outcome) {
        case SwitchOutcome::Success:
            return kSuccessMessage;
        case SwitchOutcome::Failed:
            return kFailedMessage;
        case SwitchOutcome::DriverAbsent:
            break;
    }
    return kDriverAbsentMessage;
}

int exitStatusFor(SwitchOutcome outcome) {
    switch (outcome) {
        case SwitchOutcome::Success:
            return kExitSuccess;
        case SwitchOutcome::Failed:
            return kExitFailed;
        case SwitchOutcome::DriverAbsent:
            break;
    }
    return kExitDriverAbsent;
}
