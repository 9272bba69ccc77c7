#include "scope/PngImage.h"

#include <algorithm>
#include <array>
#include <vector>

namespace wavetrak {
namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> CrcTable = MakeCrcTable();

// Largest payload of one stored deflate block.
constexpr std::size_t StoredBlockLimit = 65535;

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

// Each row is preceded by its filter type; 0 = none.
std::vector<std::uint8_t> FilteredRows(const ScopeRaster& raster) {
    constexpr std::size_t rowBytes = ScopeRaster::Width * 3;
    std::vector<std::uint8_t> rows;
    rows.reserve((rowBytes + 1) * ScopeRaster::Height);
    const std::span<const std::uint8_t> rgb = raster.Rgb();
    for (std::size_t y = 0; y < ScopeRaster::Height; ++y) {
        rows.push_back(0);
        const auto row = rgb.subspan(y * rowBytes, rowBytes);
        rows.insert(rows.end(), row.begin(), row.end());
    }
    return rows;
}

std::vector<std::uint8_t> ZlibStored(std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> out{0x78, 0x01};  // deflate, 32 KiB window, no dictionary
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(StoredBlockLimit, data.size() - at);
        const bool last = at + length == data.size();
        out.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
        out.push_back(static_cast<std::uint8_t>(length & 0xFF));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length & 0xFF));
        out.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFF));
        const auto block = data.subspan(at, length);
        out.insert(out.end(), block.begin(), block.end());
        at += length;
    } while (at < data.size());
    PutBig32(out, Adler32(data));
    return out;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) c = CrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : bytes) {
        a = (a + byte) % modulus;
        b = (b + a) % modulus;
    }
    return (b << 16) | a;
}

std::string EncodePng(const ScopeRaster& raster) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::vector<std::uint8_t> header;
    PutBig32(header, ScopeRaster::Width);
    PutBig32(header, ScopeRaster::Height);
    header.insert(header.end(),
                  {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace
    PutChunk(png, "IHDR", header);
    const std::vector<std::uint8_t> rows = FilteredRows(raster);
    PutChunk(png, "IDAT", ZlibStored(rows));
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace wavetrak
