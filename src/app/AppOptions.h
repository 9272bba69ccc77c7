#pragma once

#include <QStringList>
#include <optional>

namespace wavetrak {

// The command line of wavetrak.
struct AppOptions {
    bool demo = false;         // --demo: run against kx2600-sim from the program's folder
    QString screenshot;        // --screenshot FILE: save the main window as a picture ...
    int quitAfterSeconds = 0;  // --quit-after SECONDS: ... and end after this long
    bool help = false;
    bool version = false;
};

struct ParsedAppOptions {
    std::optional<AppOptions> options;
    QString error;
};

ParsedAppOptions ParseAppOptions(const QStringList& arguments);

inline constexpr char AppUsage[] =
    "usage: wavetrak [--demo] [--screenshot FILE] [--quit-after SECONDS]\n"
    "  --demo                 start kx2600-sim beside the program and show live traces\n"
    "  --screenshot FILE      save a picture of the main window (PNG) before ending\n"
    "  --quit-after SECONDS   end the program after this many seconds\n"
    "  --version              print the version\n"
    "  --help                 print this text\n";

}  // namespace wavetrak
