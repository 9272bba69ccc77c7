/*
 * Writes the raster as a bitmap file in one string: file header, info header, then the padded
 * pixel rows. The sizes are compile-time constants, so the header fields can be written before any
 * pixel.
 */
#include "scope/encode/BmpImage.h"

#include <cstdint>

namespace wavetrak {
namespace {

// Lowest byte first: 3780 in 4 bytes becomes C4 0E 00 00. At most 4 bytes may be asked for, as a
// shift by 32 is undefined.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
// Rows are padded to a multiple of 4 bytes.
constexpr std::uint32_t RowSize = (ScopeRaster::Width * 3 + 3) / 4 * 4;
constexpr std::uint32_t PixelBytes = RowSize * ScopeRaster::Height;
constexpr std::uint32_t PixelsPerMetre = 3780;  // 96 dpi

}  // namespace

std::string EncodeBmp(const ScopeRaster& raster) {
    std::string out;
    out.reserve(FileHeaderSize + InfoHeaderSize + PixelBytes);
    out += "BM";
    PutLittle(out, FileHeaderSize + InfoHeaderSize + PixelBytes, 4);
    PutLittle(out, 0, 4);
    // The pixels start right after both headers, at byte 54, because 24-bit pixels need no
    // palette.
    PutLittle(out, FileHeaderSize + InfoHeaderSize, 4);
    PutLittle(out, InfoHeaderSize, 4);
    PutLittle(out, ScopeRaster::Width, 4);
    PutLittle(out, ScopeRaster::Height, 4);  // positive: bottom-up
    PutLittle(out, 1, 2);                    // planes
    PutLittle(out, 24, 2);                   // bits per pixel
    PutLittle(out, 0, 4);                    // no compression
    PutLittle(out, PixelBytes, 4);
    PutLittle(out, PixelsPerMetre, 4);
    PutLittle(out, PixelsPerMetre, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 0, 4);
    for (int y = ScopeRaster::Height - 1; y >= 0; --y) {
        for (int x = 0; x < ScopeRaster::Width; ++x) {
            const ColorRef color = raster.Pixel(x, y);
            // The file wants blue first, and blue is the third byte of a ColorRef.
            out.push_back(static_cast<char>((color >> 16) & 0xFF));
            out.push_back(static_cast<char>((color >> 8) & 0xFF));
            out.push_back(static_cast<char>(color & 0xFF));
        }
        // A width of 321, for example, would give 963 bytes and one byte of padding.
        for (std::uint32_t pad = ScopeRaster::Width * 3; pad < RowSize; ++pad) out.push_back(0);
    }
    return out;
}

}  // namespace wavetrak
