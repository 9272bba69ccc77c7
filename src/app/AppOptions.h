#pragma once

#include <QStringList>
#include <optional>

namespace wavetrak {

// The command line of wavetrak.
struct AppOptions {
    bool demo = false;         // --demo: run against kx2600-sim from the program's folder
    QString screenshot;        // --screenshot FILE: save the main window as a picture ...
    int quitAfterSeconds = 0;  // --quit-after SECONDS: ... and end after this long
    QString dataDir;           // --data-dir DIR: settings, session and picture go here
    int scpiPort = 0;          // --scpi PORT: serve SCPI on 127.0.0.1:PORT
    bool help = false;
    bool version = false;
};

struct ParsedAppOptions {
    std::optional<AppOptions> options;
    QString error;
};

ParsedAppOptions ParseAppOptions(const QStringList& arguments);

inline constexpr char AppUsage[] =
    "usage: wavetrak [--demo] [--data-dir DIR] [--screenshot FILE] [--quit-after SECONDS]\n"
    "                [--scpi PORT]\n"
    "  --demo                 start kx2600-sim beside the program and show live traces;\n"
    "                         the user's settings, session and picture stay untouched\n"
    "                         (a new temporary folder holds the demo's own)\n"
    "  --data-dir DIR         keep the settings file, the session and the picture in DIR\n"
    "  --screenshot FILE      save a picture of the main window (PNG) before ending\n"
    "  --quit-after SECONDS   end the program after this many seconds\n"
    "  --scpi PORT            serve SCPI clients on 127.0.0.1 port PORT (1 to 65535)\n"
    "  --version              print the version\n"
    "  --help                 print this text\n";

}  // namespace wavetrak
