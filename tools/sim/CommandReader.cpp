/*
 * Cuts commands out of the incoming bytes and checks each body against its own length and
 * checksum. Feed keeps the partly received body between calls, so a command may arrive in pieces.
 * At Etx the body goes to ParseCommandBody, which reads two fixed four-digit fields and leaves the
 * fields of varying width to ParseFields. A body that fails a check is dropped without an error.
 */
#include "CommandReader.h"

#include <algorithm>

namespace wavetrak::sim {
namespace {

constexpr std::size_t MaxValues = 20;

std::optional<long> DigitsAt(std::string_view text, std::size_t offset, std::size_t width) {
    // Tested before substr, which throws for an offset past the end and shortens a field that runs
    // over it.
    if (offset + width > text.size()) return std::nullopt;
    long number = 0;
    for (char c : text.substr(offset, width)) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// A field is four digits, or five when its number is 10000 or more; try both widths.
bool ParseFields(std::string_view text, std::size_t offset, std::size_t valuesLeft, long sum,
                 std::vector<std::uint16_t>& values) {
    if (valuesLeft == 0) {
        for (std::size_t width : {4u, 5u}) {
            const auto checksum = DigitsAt(text, offset, width);
            if (!checksum || offset + width != text.size()) continue;
            if (width == 5 && *checksum < 10000) continue;
            if (*checksum == sum) return true;
        }
        return false;
    }
    // The text does not mark its widths, so a value is taken on trial and popped again when the
    // rest cannot meet the checksum. Five digits below 10000 are refused, which leaves every
    // number one spelling.
    for (std::size_t width : {4u, 5u}) {
        const auto value = DigitsAt(text, offset, width);
        if (!value || *value > 0xFFFF || (width == 5 && *value < 10000)) continue;
        values.push_back(static_cast<std::uint16_t>(*value));
        if (ParseFields(text, offset + width, valuesLeft - 1, sum + *value, values)) return true;
        values.pop_back();
    }
    return false;
}

}  // namespace

std::optional<Command> ParseCommandBody(std::string_view body) {
    const auto code = DigitsAt(body, 0, 4);
    const auto length = DigitsAt(body, 4, 4);
    if (!code || !length || *length % 4 != 0) return std::nullopt;
    // The length counts four per value, even for one written with five digits.
    const auto count = static_cast<std::size_t>(*length / 4);
    if (count > MaxValues) return std::nullopt;
    Command command;
    command.code = static_cast<int>(*code);
    // The sum starts with code and length: 0093 0004 0225 must end in 0322, as 93 + 4 + 225 = 322.
    if (!ParseFields(body, 8, count, *code + *length, command.values)) return std::nullopt;
    return command;
}

std::vector<Command> CommandReader::Feed(std::span<const std::uint8_t> bytes) {
    std::vector<Command> commands;
    for (std::uint8_t byte : bytes) {
        if (byte == Stx) {
            body_.clear();
            inMessage_ = true;
        } else if (!inMessage_) {
            continue;
        } else if (byte == Etx) {
            inMessage_ = false;
            if (auto command = ParseCommandBody(body_)) commands.push_back(std::move(*command));
        } else if (body_.size() < MaxBody) {
            body_.push_back(static_cast<char>(byte));
        } else {
            inMessage_ = false;
        }
    }
    return commands;
}

}  // namespace wavetrak::sim
