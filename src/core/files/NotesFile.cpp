/*
 * Converts notes between a list of UTF-8 lines and the bytes of a text file. Writing joins the
 * lines with CR LF; reading strips one byte-order mark, settles the encoding for the file as a
 * whole and then splits at line ends. The two directions mirror each other, so a change to the
 * mark or the line ends in one needs its match in the other.
 */
#include "files/NotesFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>

namespace wavetrak {
namespace {

// Notes are typed by hand; a file larger than this is not a notes file.
constexpr std::size_t MaxNotesFileBytes = 16u << 20;

// U+FEFF in UTF-8.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Decodes each sequence and checks its value as well as its shape, since overlong forms,
// surrogates and codes above 0x10FFFF can have well-formed bytes. C0 80, for example, decodes to
// 0, below the minimum of 0x80 for two bytes, and is refused.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        std::uint32_t min;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            min = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid; this also keeps the loop below
        // within bounds.
        if (i + length > text.size()) return false;
        // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4.
        std::uint32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// Writes at most three bytes, so code must not exceed 0xFFFF; the table and single bytes stay
// below that. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Windows-1252 bytes 0x80..0x9F; the five unassigned ones map to the C1 controls.
constexpr std::array<std::uint16_t, 32> Cp1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Outside 0x80..0x9F a Windows-1252 byte equals its code point.
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : b);
    }
    return out;
}

}  // namespace

std::string NotesFileName(const std::string& dataFileName) {
    constexpr std::string_view DataExtension = ".DSO";
    const bool hasDataExtension =
        dataFileName.size() >= DataExtension.size() &&
        std::equal(DataExtension.begin(), DataExtension.end(),
                   dataFileName.end() - static_cast<std::ptrdiff_t>(DataExtension.size()),
                   [](char wanted, char c) {
                       return wanted == std::toupper(static_cast<unsigned char>(c));
                   });
    // "a.dso" keeps one character and gives "a.TXT", while "a.dat" is kept whole and gives
    // "a.dat.TXT".
    const std::size_t keep =
        hasDataExtension ? dataFileName.size() - DataExtension.size() : dataFileName.size();
    return dataFileName.substr(0, keep) + ".TXT";
}

FileStatus WriteNotesFile(const std::filesystem::path& path, const NotesLines& lines) {
    return WriteWholeFile(path, EncodeNotes(lines));
}

std::string EncodeNotes(const NotesLines& lines) {
    std::string text;
    // Reading drops one byte-order mark at the start of the file, so a first line that
    // begins with U+FEFF gets one in front of it.
    if (!lines.empty() && lines.front().starts_with(ByteOrderMark)) text = ByteOrderMark;
    // The last line is ended too, and no lines give an empty text. A line holding CR or LF itself
    // would read back as several.
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

NotesLines DecodeNotes(std::string_view bytes) {
    if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
    // One invalid sequence anywhere turns the whole file to Windows-1252; encodings are never
    // mixed within a file.
    const std::string text = IsValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
    NotesLines lines;
    std::size_t start = 0;
    // A line end at the very end of the text starts no further line: "a\r\n" gives one line,
    // "a\n\nb" three with an empty one between.
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        // Takes CR LF as a single end, which would otherwise add an empty line after each line.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

NotesFileResult ReadNotesFile(const std::filesystem::path& path) {
    FileContents contents = ReadWholeFile(path, MaxNotesFileBytes, FileErrorText(EFBIG));
    if (!contents.bytes) return {std::nullopt, contents.error};
    return {DecodeNotes(*contents.bytes), {}};
}

}  // namespace wavetrak
