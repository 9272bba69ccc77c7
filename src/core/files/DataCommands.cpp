/*
 * Pairs a frame's data file with the notes file whose name is derived from it. Saving encodes both
 * in memory and hands them to one joint write. Opening reads the frame first and looks for notes
 * only once the frame is usable. The session functions run the same two paths on a fixed file name
 * in a given folder.
 */
#include "files/DataCommands.h"

#include <array>
#include <system_error>

namespace wavetrak {

// A new frame never sits beside old notes: both are replaced, or neither.
FileStatus SaveFrameAndNotes(const std::filesystem::path& dataFile, const TScopeFrame& frame,
                             const NotesLines& notes) {
    const auto frameBytes = FrameBytes(frame);
    const std::string notesText = EncodeNotes(notes);
    // The entries only view frameBytes and notesText, so both locals have to live until the write
    // returns.
    const std::array<FileToWrite, 2> files{
        FileToWrite{dataFile,
                    {reinterpret_cast<const char*>(frameBytes.data()), frameBytes.size()}},
        FileToWrite{NotesFileName(dataFile.string()), notesText}};
    return WriteFilesTogether(files);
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
    // Missing notes are no error: notes and notesError both stay empty.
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
    // Only the frame decides the kind; unreadable notes still give Restored, with notesError set.
    restore.kind =
        restore.data.frame ? SessionRestore::Kind::Restored : SessionRestore::Kind::Refused;
    return restore;
}

}  // namespace wavetrak
