#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wavetrak {

// An INI document with the semantics of the Windows profile functions: section and
// key names match without regard to case, and everything we do not write (other
// sections, other keys, comments, blank lines) is kept as it was.
class IniFile {
  public:
    static IniFile Parse(std::string_view text);

    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
    // Decimal, "0x" or "$" hexadecimal; anything else (or a missing key) gives fallback.
    long ReadInteger(std::string_view section, std::string_view key, long fallback) const;
    // True for any non-zero integer.
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // Replaces the key's value in place, or appends the key to its section (and the
    // section to the document) when it is not there yet.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, long value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

    std::string Text() const;  // lines ended by CR LF

  private:
    struct Line {
        std::string text;
        std::string section;  // lower-cased name of the section the line belongs to
    };
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;
    std::optional<std::size_t> LastLineOfSection(std::string_view section) const;

    std::vector<Line> lines_;
};

// The integer reading rule on its own: decimal with an optional sign, or hexadecimal
// after "0x" or "$"; surrounding blanks allowed; out of 32-bit range is no integer.
std::optional<long> ParseProfileInteger(std::string_view text);

}  // namespace wavetrak
