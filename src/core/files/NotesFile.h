#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/FileIo.h"

namespace wavetrak {

using NotesLines = std::vector<std::string>;

// The notes file beside a data file: a ".DSO" ending (any letter case) becomes ".TXT";
// any other name gets ".TXT" added, so the notes never land on a file of another name.
std::string NotesFileName(const std::string& dataFileName);

// Lines ended by CR LF, in UTF-8.
FileStatus WriteNotesFile(const std::filesystem::path& path, const NotesLines& lines);
std::string EncodeNotes(const NotesLines& lines);

struct NotesFileResult {
    std::optional<NotesLines> lines;
    std::string error;
};

// Reads line by line (CR LF, LF or CR). A file that is not valid UTF-8 was written on
// Windows and is read as Windows-1252, so no character is lost.
NotesFileResult ReadNotesFile(const std::filesystem::path& path);

// The decoding step on its own: bytes of a notes file to lines of UTF-8 text.
NotesLines DecodeNotes(std::string_view bytes);

}  // namespace wavetrak
