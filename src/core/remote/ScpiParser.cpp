/*
 * Cuts a line of text into a ScpiMessage and compares single header nodes with mnemonics.
 * ParseScpiLine trims the line and takes the text before the first blank as the header. It strips
 * a closing '?', then keeps a '*' header whole or has SplitNodes cut it at the colons; the text
 * after the blank becomes the parameters. ok is set only in the last step, so every early return
 * reports failure, whatever the message already holds.
 */
#include "remote/ScpiParser.h"

#include <cctype>

namespace wavetrak {
namespace {

constexpr std::size_t NodeLimit = 8;
constexpr std::size_t ParameterLimit = 8;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsMnemonicChar(char c) {
    // The cast matters: the cctype functions are undefined for negative values, which a plain char
    // above 127 can have.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) return false;
    }
    return true;
}

bool SplitNodes(std::string_view header, std::vector<std::string>& nodes) {
    // One leading colon is dropped, so ":RUN" and "RUN" give the same single node.
    if (header.starts_with(':')) header.remove_prefix(1);
    while (true) {
        const std::size_t colon = header.find(':');
        const std::string_view node = header.substr(0, colon);
        // An empty node refuses the header, so "MEAS::FREQ", "MEAS:" and a blank line all fail
        // here, as does a ninth node.
        if (node.empty() || nodes.size() == NodeLimit) return false;
        for (const char c : node) {
            if (!IsMnemonicChar(c)) return false;
        }
        nodes.emplace_back(node);
        if (colon == std::string_view::npos) return true;
        header.remove_prefix(colon + 1);
    }
}

}  // namespace

ScpiParse ParseScpiLine(std::string_view line) {
    ScpiParse parse;
    line = Trim(line);
    std::size_t headerEnd = 0;
    while (headerEnd < line.size() && !IsBlank(line[headerEnd])) ++headerEnd;
    std::string_view header = line.substr(0, headerEnd);
    ScpiMessage& message = parse.message;
    if (header.ends_with('?')) {
        message.query = true;
        header.remove_suffix(1);
    }
    if (header.starts_with('*')) {
        message.common = true;
        const std::string_view name = header.substr(1);
        // A common command has one to eight letters after the '*', with no digits.
        if (name.empty() || name.size() > 8) return parse;
        for (const char c : name) {
            if (std::isalpha(static_cast<unsigned char>(c)) == 0) return parse;
        }
        // The node keeps its '*' but not the '?': "*IDN?" becomes "*IDN" with query set.
        message.nodes.emplace_back(header);
    } else if (!SplitNodes(header, message.nodes)) {
        // SplitNodes may have added nodes before it met the bad one; a failed parse keeps none of
        // them.
        message.nodes.clear();
        return parse;
    }
    std::string_view rest = Trim(line.substr(headerEnd));
    while (!rest.empty()) {
        // A ninth parameter fails the line, though the first eight are already in the message.
        if (message.parameters.size() == ParameterLimit) return parse;
        // Empty parameters between commas are kept, but a trailing comma adds none: "1,,2" gives
        // "1", "" and "2", while "1," gives just "1".
        const std::size_t comma = rest.find(',');
        message.parameters.emplace_back(Trim(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    parse.ok = true;
    return parse;
}

bool MatchesMnemonic(std::string_view node, std::string_view mnemonic, bool allowSuffix,
                     int* suffix) {
    std::size_t letters = node.size();
    // Digits are counted back from the end, so "CHAN2" splits into "CHAN" and "2".
    while (letters > 0 && std::isdigit(static_cast<unsigned char>(node[letters - 1])) != 0)
        --letters;
    const std::string_view digits = node.substr(letters);
    node = node.substr(0, letters);
    if (!digits.empty()) {
        // Two digits at most, which also keeps std::stoi within range.
        if (!allowSuffix || digits.size() > 2) return false;
        // Written before the letters are compared, so suffix may change even when the result is
        // false.
        if (suffix != nullptr) *suffix = std::stoi(std::string(digits));
    } else if (suffix != nullptr) {
        *suffix = 1;
    }
    // The leading capitals are the short form: 4 letters for "MEASure". A form in between, such as
    // "MEASU", matches neither and is refused.
    std::size_t shortLength = 0;
    while (shortLength < mnemonic.size() &&
           std::isupper(static_cast<unsigned char>(mnemonic[shortLength])) != 0)
        ++shortLength;
    return SameLetters(node, mnemonic) || SameLetters(node, mnemonic.substr(0, shortLength));
}

}  // namespace wavetrak
