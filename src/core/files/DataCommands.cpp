#include "files/DataCommands.h"

#include <system_error>

namespace wavetrak {

FileStatus SaveFrameAndNotes(const std::filesystem::path& dataFile, const TScopeFrame& frame,
                             const NotesLines& notes) {
    FileStatus status = WriteDataFile(dataFile, frame);
    if (!status.ok()) return status;
    return WriteNotesFile(NotesFileName(dataFile.string()), notes);
}

OpenedData OpenFrameAndNotes(const std::filesystem::path& dataFile) {
    OpenedData opened;
    FrameFileResult read = ReadDataFile(dataFile);
    if (!read.frame) {
        opened.error = read.error;
        return opened;
    }
    opened.frame = read.frame;
    const std::filesystem::path notesFile = NotesFileName(dataFile.string());
    std::error_code ec;
    if (!std::filesystem::exists(notesFile, ec)) return opened;
    NotesFileResult notes = ReadNotesFile(notesFile);
    opened.notes = std::move(notes.lines);
    opened.notesError = std::move(notes.error);
    return opened;
}

FileStatus SaveSession(const std::filesystem::path& folder, const TScopeFrame* frame,
                       const NotesLines& notes) {
    if (frame == nullptr) return {};
    return SaveFrameAndNotes(folder / SessionDataFileName, *frame, notes);
}

SessionRestore RestoreSession(const std::filesystem::path& folder) {
    const std::filesystem::path dataFile = folder / SessionDataFileName;
    std::error_code ec;
    if (!std::filesystem::exists(dataFile, ec)) return {};
    SessionRestore restore;
    // The notes go by their own fixed name, which is what the data name gives too.
    restore.data = OpenFrameAndNotes(dataFile);
    restore.kind =
        restore.data.frame ? SessionRestore::Kind::Restored : SessionRestore::Kind::Refused;
    return restore;
}

}  // namespace wavetrak
