/*
 * Encodes a picture as a PNG held in a string. EncodePng first asks PaletteOf for the colours: up
 * to 256 give an indexed image with packed pixels, more give three bytes a pixel. Either way the
 * rows are compressed by zlib into one IDAT chunk, and PutChunk frames each chunk. The palette's
 * order ties the chunks together, since PaletteChunk writes the colours in the order that the
 * indices from IndexedRows refer to.
 */
#include "scope/PngImage.h"

#include <zlib.h>

#include <new>
#include <optional>
#include <unordered_map>
#include <vector>

namespace wavetrak {
namespace {

constexpr std::size_t MaxPaletteColors = 256;

// Colour types of the header.
constexpr std::uint8_t TrueColor = 2;
constexpr std::uint8_t Indexed = 3;

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Highest byte first, as PNG requires: 320 becomes 00 00 01 40.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::string& png, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> chunk;
    // The 12 extra bytes are the length, the type and the CRC, 4 each.
    chunk.reserve(data.size() + 12);
    PutBig32(chunk, static_cast<std::uint32_t>(data.size()));
    // The type array has a fifth element, the literal's closing zero, which must not be written.
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The CRC covers the type and the data, not the length.
    PutBig32(chunk, Crc32(std::span(chunk).subspan(4)));
    png.append(chunk.begin(), chunk.end());
}

// The picture's colours in the order they first appear, with each one's index; none when
// there are more than a palette holds.
struct Palette {
    std::vector<ColorRef> colors;
    // Inverse of colors: index.at(colors[i]) is i.
    std::unordered_map<ColorRef, std::uint8_t> index;
};

std::optional<Palette> PaletteOf(const RgbImage& image) {
    Palette palette;
    for (std::size_t y = 0; y < image.Height(); ++y) {
        for (std::size_t x = 0; x < image.Width(); ++x) {
            const ColorRef color = image.Pixel(x, y);
            if (palette.index.contains(color)) continue;
            // Tested only for a new colour, so exactly 256 still fit and the 257th gives up. This
            // also keeps the index below within a byte.
            if (palette.colors.size() == MaxPaletteColors) return std::nullopt;
            palette.index.emplace(color, static_cast<std::uint8_t>(palette.colors.size()));
            palette.colors.push_back(color);
        }
    }
    return palette;
}

// Fewest bits a pixel that index every colour: 1, 2, 4 or 8.
int BitDepthFor(std::size_t colors) {
    // Doubling skips depths that are not allowed: 5 colours go from 1 to 2 to 4 bits.
    int bits = 1;
    while ((std::size_t{1} << bits) < colors) bits *= 2;
    return bits;
}

// Each row is preceded by its filter type, 0 (none): the palette indices of a screen
// picture repeat in long runs, which deflate finds by itself.
std::vector<std::uint8_t> IndexedRows(const RgbImage& image, const Palette& palette, int bits) {
    const std::size_t perByte = 8 / static_cast<std::size_t>(bits);
    // Rounded up to whole bytes: 5 pixels of 2 bits, 4 to a byte, take 2 bytes.
    const std::size_t rowBytes = (image.Width() + perByte - 1) / perByte;
    std::vector<std::uint8_t> rows;
    rows.reserve((rowBytes + 1) * image.Height());
    for (std::size_t y = 0; y < image.Height(); ++y) {
        rows.push_back(0);
        const std::size_t rowStart = rows.size();
        // The new bytes must be zero, because the pixels are ORed into them.
        rows.resize(rowStart + rowBytes, 0);
        // Remembers the last lookup, so a run of one colour searches the map once at most. It
        // starts as the first colour with index 0, which needs a palette that is not empty.
        ColorRef last = palette.colors.front();
        std::uint8_t lastIndex = 0;
        for (std::size_t x = 0; x < image.Width(); ++x) {
            const ColorRef color = image.Pixel(x, y);
            if (color != last) {
                last = color;
                lastIndex = palette.index.at(color);
            }
            // The leftmost pixel in the highest bits of its byte.
            const int shift = 8 - bits * static_cast<int>(x % perByte + 1);
            // With 2 bits a pixel, x 1 is shifted by 4 and x 3 by 0; x 4 starts the next byte.
            rows[rowStart + x / perByte] |= static_cast<std::uint8_t>(lastIndex << shift);
        }
    }
    return rows;
}

std::vector<std::uint8_t> RgbRows(const RgbImage& image) {
    std::vector<std::uint8_t> rows;
    rows.reserve((image.Width() * 3 + 1) * image.Height());
    for (std::size_t y = 0; y < image.Height(); ++y) {
        // Filter type 0 here too, so the row's bytes follow unchanged.
        rows.push_back(0);
        const std::span<const std::uint8_t> row = image.Row(y);
        rows.insert(rows.end(), row.begin(), row.end());
    }
    return rows;
}

std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t>& data) {
    // An upper bound for the buffer; compress2 then replaces size with the length really used, to
    // which the buffer is cut.
    uLongf size = compressBound(data.size());
    std::vector<std::uint8_t> out(size);
    const int result = compress2(out.data(), &size, data.data(), data.size(), Z_BEST_COMPRESSION);
    // With a buffer of that size and a valid level, running out of memory is the failure that
    // remains.
    if (result != Z_OK) throw std::bad_alloc();
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> Header(const RgbImage& image, int bits, std::uint8_t colorType) {
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(image.Width()));
    PutBig32(header, static_cast<std::uint32_t>(image.Height()));
    // Bit depth, colour type, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {static_cast<std::uint8_t>(bits), colorType, 0, 0, 0});
    return header;
}

std::vector<std::uint8_t> PaletteChunk(const Palette& palette) {
    std::vector<std::uint8_t> entries;
    for (ColorRef color : palette.colors) {
        // ColorRef holds red in its lowest byte, while PLTE wants red, green, blue: 0x0000FF is
        // written as FF 00 00.
        entries.insert(entries.end(), {static_cast<std::uint8_t>(color & 0xFF),
                                       static_cast<std::uint8_t>((color >> 8) & 0xFF),
                                       static_cast<std::uint8_t>((color >> 16) & 0xFF)});
    }
    return entries;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // The inner call with a null pointer returns zlib's starting value, from which the outer call
    // continues.
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), bytes.data(), bytes.size()));
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(
        adler32_z(adler32_z(0, nullptr, 0), bytes.data(), bytes.size()));
}

std::string EncodePng(const RgbImage& image) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    const std::optional<Palette> palette = PaletteOf(image);
    // A picture without pixels has an empty palette, which IndexedRows cannot start from, so it
    // takes the true colour branch.
    if (palette && !palette->colors.empty()) {
        const int bits = BitDepthFor(palette->colors.size());
        // The chunk order is fixed by the format: IHDR first, PLTE before IDAT, IEND last.
        PutChunk(png, "IHDR", Header(image, bits, Indexed));
        PutChunk(png, "PLTE", PaletteChunk(*palette));
        PutChunk(png, "IDAT", Compressed(IndexedRows(image, *palette, bits)));
    } else {
        PutChunk(png, "IHDR", Header(image, 8, TrueColor));
        PutChunk(png, "IDAT", Compressed(RgbRows(image)));
    }
    PutChunk(png, "IEND", {});
    return png;
}

std::string EncodePng(const ScopeRaster& raster, int scale) {
    return EncodePng(ScaledPicture(raster, scale));
}

}  // namespace wavetrak
