#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wavetrak::sim {

// The bytes that open and close every message on the line, both ways.
inline constexpr std::uint8_t Stx = 0x02;
inline constexpr std::uint8_t Etx = 0x03;

// One command as the instrument understands it: a code and its 16-bit values.
struct Command {
    int code = 0;
    std::vector<std::uint16_t> values;
};

// The body between STX and ETX: code, length, values and checksum as decimal fields of
// four digits (five when the number needs it). A body whose fields do not add up to its
// checksum is not a command.
std::optional<Command> ParseCommandBody(std::string_view body);

// Cuts commands out of the received byte stream. Bytes outside STX..ETX are dropped, a
// new STX restarts the message, and a message longer than any command is abandoned, so
// garbage can neither overrun the buffer nor hide the next command for long.
class CommandReader {
  public:
    static constexpr std::size_t MaxBody = 100;

    std::vector<Command> Feed(std::span<const std::uint8_t> bytes);

  private:
    std::string body_;
    bool inMessage_ = false;
};

}  // namespace wavetrak::sim
