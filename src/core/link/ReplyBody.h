#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace wavetrak {

// A decimal field as the instrument writes it: an optional sign and digits. Anything
// else (a blank, a NUL, a letter, an empty field) reads as 0.
std::int32_t ParseDecimal(std::span<const std::uint8_t> text);

// Read-only view of a complete reply body. Reads beyond the body see NUL bytes, so a
// short reply decodes its missing fields as 0 and nothing is read outside the buffer.
class ReplyBody {
  public:
    static constexpr std::size_t CodeOffset = 0;
    static constexpr std::size_t CountOffset = 4;
    static constexpr std::size_t ValueOffset = 8;
    static constexpr std::size_t FieldWidth = 4;
    static constexpr std::size_t SampleWidth = 3;

    explicit ReplyBody(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // A body that is shorter than 12 bytes or holds a NUL in them only acknowledges.
    bool IsAcknowledgement() const;

    std::int32_t Field(std::size_t offset, std::size_t width = FieldWidth) const;
    std::int32_t Code() const { return Field(CodeOffset); }
    std::int32_t Value() const { return Field(ValueOffset); }
    std::uint16_t Count() const { return static_cast<std::uint16_t>(Field(CountOffset)); }
    // Sample k of a sample reply: three characters from offset 8 + 3k.
    std::uint16_t Sample(std::size_t k) const {
        return static_cast<std::uint16_t>(Field(ValueOffset + SampleWidth * k, SampleWidth));
    }
    std::size_t Size() const { return bytes_.size(); }

  private:
    std::span<const std::uint8_t> bytes_;
};

}  // namespace wavetrak
