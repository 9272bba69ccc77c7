#include "scope/encode/PngImage.h"

#include <zlib.h>

#include <algorithm>
#include <array>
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
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::string& png, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> chunk;
    chunk.reserve(data.size() + 12);
    PutBig32(chunk, static_cast<std::uint32_t>(data.size()));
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
    std::unordered_map<ColorRef, std::uint8_t> index;
};

// A picture read as colours, a row at a time: an RGB image as it stores them, or the scope
// screen's pixel words, so the screen is written without first being copied to RGB.
class RgbPixels {
  public:
    explicit RgbPixels(const RgbImage& image) : image_(image) {}
    std::size_t Width() const { return image_.Width(); }
    std::size_t Height() const { return image_.Height(); }
    // Row y's colours, left to right, into colors, which holds Width() of them.
    void ReadRow(std::size_t y, std::vector<ColorRef>& colors) const {
        auto rgb = image_.Row(y).begin();
        for (ColorRef& color : colors) {
            color = ColorRef{rgb[0]} | ColorRef{rgb[1]} << 8 | ColorRef{rgb[2]} << 16;
            rgb += 3;
        }
    }

  private:
    const RgbImage& image_;
};

class ScreenPixels {
  public:
    explicit ScreenPixels(const ScopeRaster& raster) : raster_(raster) {}
    static constexpr std::size_t Width() { return ScopeRaster::Width; }
    static constexpr std::size_t Height() { return ScopeRaster::Height; }
    void ReadRow(std::size_t y, std::vector<ColorRef>& colors) const {
        const std::span<const std::uint32_t> words = raster_.Pixels().subspan(y * Width(), Width());
        std::transform(words.begin(), words.end(), colors.begin(), ScopeRaster::ColorOf);
    }

  private:
    const ScopeRaster& raster_;
};

template <typename Pixels>
std::optional<Palette> PaletteOf(const Pixels& pixels) {
    Palette palette;
    std::optional<ColorRef> last;
    std::vector<ColorRef> row(pixels.Width());
    for (std::size_t y = 0; y < pixels.Height(); ++y) {
        pixels.ReadRow(y, row);
        for (const ColorRef color : row) {
            // Screen pictures come in long runs of one colour: only a change is looked up.
            if (color == last) continue;
            last = color;
            if (palette.index.contains(color)) continue;
            if (palette.colors.size() == MaxPaletteColors) return std::nullopt;
            palette.index.emplace(color, static_cast<std::uint8_t>(palette.colors.size()));
            palette.colors.push_back(color);
        }
    }
    return palette;
}

// Fewest bits a pixel that index every colour: 1, 2, 4 or 8.
int BitDepthFor(std::size_t colors) {
    int bits = 1;
    while ((std::size_t{1} << bits) < colors) bits *= 2;
    return bits;
}

// Deflates rows as they are made, so an enlarged picture is never held whole before it is
// compressed. Fed in any pieces, deflate writes the stream it writes of the whole.
class Deflater {
  public:
    explicit Deflater(PngCompression compression) {
        const int level =
            compression == PngCompression::Fastest ? Z_BEST_SPEED : Z_BEST_COMPRESSION;
        if (deflateInit(&stream_, level) != Z_OK) throw std::bad_alloc();
    }
    ~Deflater() { deflateEnd(&stream_); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void Add(std::span<const std::uint8_t> bytes) { Deflate(bytes, Z_NO_FLUSH); }
    std::vector<std::uint8_t> Finish() {
        Deflate({}, Z_FINISH);
        out_.resize(stream_.total_out);
        return std::move(out_);
    }

  private:
    void Deflate(std::span<const std::uint8_t> bytes, int flush) {
        stream_.next_in = const_cast<Bytef*>(bytes.data());
        stream_.avail_in = static_cast<uInt>(bytes.size());
        for (;;) {
            if (stream_.total_out == out_.size()) out_.resize(std::max(2 * out_.size(), MinOut));
            stream_.next_out = out_.data() + stream_.total_out;
            stream_.avail_out = static_cast<uInt>(out_.size() - stream_.total_out);
            const int result = deflate(&stream_, flush);
            if (result == Z_STREAM_END) return;
            if (result != Z_OK && result != Z_BUF_ERROR) throw std::bad_alloc();
            // Everything taken, and room to spare: deflate waits for more.
            if (flush == Z_NO_FLUSH && stream_.avail_in == 0 && stream_.avail_out != 0) return;
        }
    }

    static constexpr std::size_t MinOut = 16384;
    z_stream stream_{};
    std::vector<std::uint8_t> out_;
};

// The rows of the picture enlarged factor times: each pixel repeated across, each row
// repeated down. Each row is preceded by its filter type, 0 (none): the palette indices of
// a screen picture repeat in long runs, which deflate finds by itself.
template <typename Pixels>
void IndexedRows(const Pixels& pixels, const Palette& palette, int bits, std::size_t factor,
                 Deflater& out) {
    const auto bitCount = static_cast<std::size_t>(bits);
    const std::size_t width = pixels.Width() * factor;
    const std::size_t rowBytes = (width * bitCount + 7) / 8;
    std::vector<std::uint8_t> row(rowBytes + 1);
    std::vector<ColorRef> colors(pixels.Width());
    for (std::size_t y = 0; y < pixels.Height(); ++y) {
        std::fill(row.begin(), row.end(), 0);
        pixels.ReadRow(y, colors);
        ColorRef last = palette.colors.front();
        std::uint8_t lastIndex = 0;
        // The bit at which the next enlarged pixel starts; the leftmost pixel of a byte
        // in its highest bits.
        std::size_t bit = 0;
        for (const ColorRef color : colors) {
            if (color != last) {
                last = color;
                lastIndex = palette.index.at(color);
            }
            for (std::size_t copy = 0; copy < factor; ++copy, bit += bitCount) {
                const auto shift = static_cast<int>(8 - bitCount - bit % 8);
                row[1 + bit / 8] |= static_cast<std::uint8_t>(lastIndex << shift);
            }
        }
        for (std::size_t copy = 0; copy < factor; ++copy) out.Add(row);
    }
}

template <typename Pixels>
void RgbRows(const Pixels& pixels, std::size_t factor, Deflater& out) {
    // A row: its filter type 0, then the pixels.
    std::vector<std::uint8_t> row(1 + pixels.Width() * factor * 3, 0);
    std::vector<ColorRef> colors(pixels.Width());
    for (std::size_t y = 0; y < pixels.Height(); ++y) {
        pixels.ReadRow(y, colors);
        auto at = row.begin() + 1;
        for (const ColorRef color : colors) {
            const std::array<std::uint8_t, 3> rgb{static_cast<std::uint8_t>(color & 0xFF),
                                                  static_cast<std::uint8_t>((color >> 8) & 0xFF),
                                                  static_cast<std::uint8_t>((color >> 16) & 0xFF)};
            for (std::size_t copy = 0; copy < factor; ++copy)
                at = std::copy(rgb.begin(), rgb.end(), at);
        }
        for (std::size_t copy = 0; copy < factor; ++copy) out.Add(row);
    }
}

std::vector<std::uint8_t> Header(std::size_t width, std::size_t height, int bits,
                                 std::uint8_t colorType) {
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    // Bit depth, colour type, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {static_cast<std::uint8_t>(bits), colorType, 0, 0, 0});
    return header;
}

std::vector<std::uint8_t> PaletteChunk(const Palette& palette) {
    std::vector<std::uint8_t> entries;
    for (ColorRef color : palette.colors) {
        entries.insert(entries.end(), {static_cast<std::uint8_t>(color & 0xFF),
                                       static_cast<std::uint8_t>((color >> 8) & 0xFF),
                                       static_cast<std::uint8_t>((color >> 16) & 0xFF)});
    }
    return entries;
}

// The alpha of each palette entry up to the transparent one, the rest opaque; nothing when
// the colour is not in the picture.
std::vector<std::uint8_t> PaletteAlphaChunk(const Palette& palette, ColorRef transparent) {
    const auto found = palette.index.find(transparent);
    if (found == palette.index.end()) return {};
    std::vector<std::uint8_t> alpha(std::size_t{found->second} + 1, 0xFF);
    alpha.back() = 0;
    return alpha;
}

// The transparent colour of a true-colour picture: three 16-bit samples.
std::vector<std::uint8_t> RgbAlphaChunk(ColorRef transparent) {
    return {0, static_cast<std::uint8_t>(transparent & 0xFF),
            0, static_cast<std::uint8_t>((transparent >> 8) & 0xFF),
            0, static_cast<std::uint8_t>((transparent >> 16) & 0xFF)};
}

// The picture enlarged factor times. Its colours, in the order they first appear, are
// those of the enlarged picture, so the palette is found on the picture itself: at the
// largest scale that is 64 times fewer pixels.
template <typename Pixels>
std::string EncodeEnlargedPng(const Pixels& pixels, std::size_t factor, PngCompression compression,
                              std::optional<ColorRef> transparent = std::nullopt) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    const std::size_t width = pixels.Width() * factor;
    const std::size_t height = pixels.Height() * factor;
    const std::optional<Palette> palette = PaletteOf(pixels);
    if (palette && !palette->colors.empty()) {
        const int bits = BitDepthFor(palette->colors.size());
        PutChunk(png, "IHDR", Header(width, height, bits, Indexed));
        PutChunk(png, "PLTE", PaletteChunk(*palette));
        if (transparent) {
            const std::vector<std::uint8_t> alpha = PaletteAlphaChunk(*palette, *transparent);
            if (!alpha.empty()) PutChunk(png, "tRNS", alpha);
        }
        Deflater rows(compression);
        IndexedRows(pixels, *palette, bits, factor, rows);
        PutChunk(png, "IDAT", rows.Finish());
    } else {
        PutChunk(png, "IHDR", Header(width, height, 8, TrueColor));
        if (transparent) PutChunk(png, "tRNS", RgbAlphaChunk(*transparent));
        Deflater rows(compression);
        RgbRows(pixels, factor, rows);
        PutChunk(png, "IDAT", rows.Finish());
    }
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), bytes.data(), bytes.size()));
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(
        adler32_z(adler32_z(0, nullptr, 0), bytes.data(), bytes.size()));
}

std::string EncodePng(const RgbImage& image, PngCompression compression) {
    return EncodeEnlargedPng(RgbPixels(image), 1, compression);
}

std::string EncodePng(const RgbImage& image, ColorRef transparent, PngCompression compression) {
    return EncodeEnlargedPng(RgbPixels(image), 1, compression, transparent);
}

std::string EncodePng(const ScopeRaster& raster, int scale, PngCompression compression) {
    const auto factor =
        static_cast<std::size_t>(std::clamp(scale, MinPictureScale, MaxPictureScale));
    return EncodeEnlargedPng(ScreenPixels(raster), factor, compression);
}

}  // namespace wavetrak
