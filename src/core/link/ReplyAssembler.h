#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace wavetrak {

inline constexpr std::uint8_t STX = 0x02;
inline constexpr std::uint8_t ETX = 0x03;

// Reassembles reply messages (STX, body, ETX) from chunks of any size. Every message
// complete in a chunk is delivered in order, and one split across chunks is kept.
// A body longer than the buffer keeps its first AssemblyCapacity bytes.
class ReplyAssembler {
  public:
    static constexpr std::size_t AssemblyCapacity = 30001;

    // Consumes bytes up to and including the ETX that completes a message (then
    // `complete` is true and Body() holds it) or to the end of the bytes. Returns the
    // number consumed. An STX always restarts the assembly, so a message whose ETX was
    // lost is abandoned; an ETX outside a message completes an empty one. Bytes outside
    // a message are dropped.
    std::size_t Consume(std::span<const std::uint8_t> bytes, bool& complete);

    // The body of the message just completed (or being assembled).
    std::span<const std::uint8_t> Body() const { return {buffer_.data(), count_}; }
    bool MessageInProgress() const { return inProgress_; }

  private:
    void Append(std::span<const std::uint8_t> bytes);

    std::array<std::uint8_t, AssemblyCapacity> buffer_{};
    std::size_t count_ = 0;
    bool inProgress_ = false;
};

}  // namespace wavetrak
