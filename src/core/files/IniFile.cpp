/*
 * Keeps an INI text as a list of raw lines, each tagged with the lower-cased name of its section,
 * so that an edit touches single lines and the rest is written back in place. Parse builds the
 * list and Text joins it again. Reads and writes of a key go through FindKey, which compares
 * section tags and key names in lower case; numbers and booleans are strings converted on the way
 * in or out. The tags must stay right whenever a line is inserted, as a lookup does not search
 * back for a header.
 */
#include "files/IniFile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace wavetrak {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower needs a value in the unsigned char range; a plain negative char would be undefined.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::string> SectionHeaderName(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // Text after the closing bracket is ignored: "[ Main ] x" gives "main".
    return Lower(Trim(line.substr(1, close - 1)));
}

// Key name of a "key=value" line, or nothing for comments and other lines.
std::optional<std::string_view> KeyOf(std::string_view line) {
    auto trimmed = Trim(line);
    // A line that opens with '[' is never a key, even with no closing bracket or with an '=' in
    // it.
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(0, eq));
}

std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base) {
    if (digits.empty() || digits.size() > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        // Checking after each digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit arithmetic cannot overflow.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<long> ParseProfileInteger(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with("$")) {
        base = 16;
        text.remove_prefix(1);
    }
    auto digits = ParseDigits(text, base);
    if (!digits) return std::nullopt;
    std::int64_t value = static_cast<std::int64_t>(*digits);
    if (base == 16) {
        // A hexadecimal value names the 32 bits themselves ("$FFFFFFFF" is -1).
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(*digits));
    } else if (value > std::numeric_limits<std::int32_t>::max() + std::int64_t{negative}) {
        // 2147483648 passes only behind a minus sign, as the lowest 32-bit value is one further
        // from zero than the highest.
        return std::nullopt;
    }
    return static_cast<long>(negative ? -value : value);
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    std::string current;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // A final line without a line feed is still taken, and a line feed at the very end adds no
        // empty line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // A header belongs to the section it opens; lines before the first header have an empty
        // section name.
        if (auto name = SectionHeaderName(raw)) current = *name;
        ini.lines_.push_back({std::string(raw), current});
    }
    return ini;
}

std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
    const std::string wantedSection = Lower(section);
    const std::string wantedKey = Lower(key);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].section != wantedSection || SectionHeaderName(lines_[i].text)) continue;
        auto name = KeyOf(lines_[i].text);
        // The first match wins when a key is repeated, for reading and for writing.
        if (name && Lower(*name) == wantedKey) return i;
    }
    return std::nullopt;
}

// Where a section name occurs more than once, the result lies in its last block.
std::optional<std::size_t> IniFile::LastLineOfSection(std::string_view section) const {
    const std::string wanted = Lower(section);
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].section != wanted) continue;
        // A section's last line is its last non-blank one, so a new key lands above
        // the blank line that separates it from the next section.
        if (SectionHeaderName(lines_[i].text) || !Trim(lines_[i].text).empty()) last = i;
    }
    return last;
}

std::optional<std::string> IniFile::ReadString(std::string_view section,
                                               std::string_view key) const {
    auto index = FindKey(section, key);
    if (!index) return std::nullopt;
    const std::string& line = lines_[*index].text;
    // FindKey returned a line with an '=', and the first one splits it: "a = b=c" reads as "b=c".
    return std::string(Trim(std::string_view(line).substr(line.find('=') + 1)));
}

long IniFile::ReadInteger(std::string_view section, std::string_view key, long fallback) const {
    auto text = ReadString(section, key);
    if (!text) return fallback;
    return ParseProfileInteger(*text).value_or(fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    std::string line;
    line.append(key).append("=").append(value);
    if (auto index = FindKey(section, key)) {
        // The whole line is rebuilt, so blanks around the old key and value go and the key takes
        // the caller's spelling.
        lines_[*index].text = std::move(line);
        return;
    }
    const std::string sectionName = Lower(Trim(section));
    if (auto last = LastLineOfSection(section)) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*last) + 1,
                      {std::move(line), sectionName});
        return;
    }
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) {
        // The separating blank line is tagged with the section above it, since the new one starts
        // at its header.
        lines_.push_back({"", lines_.back().section});
    }
    std::string header = "[";
    header.append(section).append("]");
    lines_.push_back({std::move(header), sectionName});
    lines_.push_back({std::move(line), sectionName});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

std::string IniFile::Text() const {
    std::string out;
    for (const Line& line : lines_) {
        out += line.text;
        out += "\r\n";
    }
    return out;
}

}  // namespace wavetrak
