#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace wavetrak {

// The last screen picture, a bitmap file image.
inline constexpr std::size_t PictureBufferSize = 12197;
// Bytes of the picture the instrument sends, and the size of "Test.BMP" from the serial link.
inline constexpr std::size_t PictureBytes = 9662;

using PictureBuffer = std::array<std::uint8_t, PictureBufferSize>;

}  // namespace wavetrak
