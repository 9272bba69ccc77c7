#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "scope/render/ScaledPicture.h"
#include "scope/render/ScopeRaster.h"

namespace wavetrak {

// How hard deflate works on the pixel data. Pictures that are kept are made as small as it
// can; Fastest is for a picture that is only read back, where the time matters, not the size.
enum class PngCompression : std::uint8_t { Smallest, Fastest };

// The picture as a compressed PNG file. A picture of at most 256 colours (the scope screen
// has a dozen) is stored with a palette of 1, 2, 4 or 8 bits a pixel, any other as 8-bit
// RGB; no interlace.
std::string EncodePng(const RgbImage& image, PngCompression compression = PngCompression::Smallest);

// The same with every point of the colour transparent (a tRNS chunk), for a picture laid
// over others.
std::string EncodePng(const RgbImage& image, ColorRef transparent,
                      PngCompression compression = PngCompression::Smallest);

// The scope screen at a whole-number scale 1..8 (see ScaledPicture).
std::string EncodePng(const ScopeRaster& raster, int scale = 1,
                      PngCompression compression = PngCompression::Smallest);

// The checksums the format uses: CRC-32 of the chunks, Adler-32 of the zlib stream.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

}  // namespace wavetrak
