/*
 * Loads the settings file and passes any problem found on to the caller's stream.
 */
#include "UserSettings.h"

#include <ostream>

#include "files/SettingsFile.h"

namespace wavetrak::cli {

GlobalSettings LoadUserSettings(std::ostream& errors) {
    LoadedSettings loaded = LoadSettingsFile(SettingsFilePath());
    if (!loaded.problem.empty()) errors << loaded.problem << '\n';
    // A member of a local is not moved implicitly; the move spares copying the path strings.
    return std::move(loaded.settings);
}

}  // namespace wavetrak::cli
