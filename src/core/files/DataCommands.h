#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "files/DataFile.h"
#include "files/NotesFile.h"

namespace wavetrak {

inline constexpr char SessionDataFileName[] = "OSCTEMP.DSO";
inline constexpr char SessionNotesFileName[] = "OSCTEMP.TXT";

// Save: the frame, then the notes beside it. A failure stops the command where it
// happened: when the frame cannot be written the notes file is left alone (and the
// window keeps its title).
FileStatus SaveFrameAndNotes(const std::filesystem::path& dataFile, const TScopeFrame& frame,
                             const NotesLines& notes);

// What an Open gives the window it creates.
struct OpenedData {
    std::optional<TScopeFrame> frame;  // none: no window is created
    std::string error;                 // shown when there is no frame
    std::optional<NotesLines> notes;   // none: the window keeps its first line
    std::string notesError;            // a notes file that exists but cannot be read
};

OpenedData OpenFrameAndNotes(const std::filesystem::path& dataFile);

// The session save at exit: only when a scope window is current.
FileStatus SaveSession(const std::filesystem::path& folder, const TScopeFrame* frame,
                       const NotesLines& notes);

// The session restore at the first show.
struct SessionRestore {
    enum class Kind {
        EmptyWindow,  // no session file: a plain new scope window
        Refused,      // the session file is there but unusable: show error, no window
        Restored,     // a window with the frame (and the notes, when there are some)
    };
    Kind kind = Kind::EmptyWindow;
    OpenedData data;
};

SessionRestore RestoreSession(const std::filesystem::path& folder);

}  // namespace wavetrak
