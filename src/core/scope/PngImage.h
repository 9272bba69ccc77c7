#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "scope/ScopeRaster.h"

namespace wavetrak {

// The picture as a PNG file: 8-bit RGB, no interlace, the image data in uncompressed
// deflate blocks, so no compression library is needed.
std::string EncodePng(const ScopeRaster& raster);

// The checksums the format uses: CRC-32 of the chunks, Adler-32 of the zlib stream.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

}  // namespace wavetrak
