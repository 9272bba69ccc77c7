/*
 * Decodes a PNG held in a string so that tests can compare its pixels and chunks. ReadPngFile
 * checks the signature, walks the chunks while gathering header, palette and compressed data, then
 * inflates the rows and turns each pixel into a colour. Any failure goes through PngError, which
 * returns a fresh result holding only the message, so callers should check that error is empty
 * before using the rest.
 */
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/DisplayColors.h"

namespace wavetrak::test {

// Reads back the PNG files the encoder writes (unfiltered rows, palette or 8-bit RGB),
// checking every chunk's CRC; error says what was wrong.
struct ReadPng {
    std::string error;
    // Chunk types in file order, each added once its CRC has matched.
    std::vector<std::string> chunks;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bits = 0;
    int colorType = 0;
    std::vector<ColorRef> pixels;  // rows top to bottom
    // Kept raw; pixels hold the plain palette colours whatever it says.
    std::string transparency;      // the tRNS chunk's data
};

inline std::uint32_t PngBig32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    // Without the unsigned cast a byte of 0x80 or more could sign-extend and overwrite the higher
    // bytes. 00 00 01 2C reads as 300.
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

inline ReadPng PngError(const char* why) {
    ReadPng failed;
    failed.error = why;
    return failed;
}

inline ReadPng ReadPngFile(const std::string& png) {
    ReadPng out;
    if (png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0)
        return PngError("no signature");
    std::string idat;
    std::vector<ColorRef> palette;
    // Each chunk has 12 bytes around its body: 4 of length, 4 of type and 4 of CRC.
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = PngBig32(png, at);
        if (at + 12 + length > png.size()) return PngError("chunk beyond the end");
        const std::string type = png.substr(at + 4, 4);
        const std::string body = png.substr(at + 8, length);
        const auto* crcBytes = reinterpret_cast<const Bytef*>(png.data() + at + 4);
        // The CRC covers the type and the body but not the length field, hence the start at at + 4
        // and the length + 4 bytes.
        if (crc32(0, crcBytes, length + 4) != PngBig32(png, at + 8 + length))
            return PngError("CRC");
        out.chunks.push_back(type);
        if (type == "IHDR") {
            out.width = PngBig32(body, 0);
            out.height = PngBig32(body, 4);
            out.bits = static_cast<unsigned char>(body[8]);
            out.colorType = static_cast<unsigned char>(body[9]);
        } else if (type == "PLTE") {
            for (std::size_t i = 0; i + 2 < body.size(); i += 3) {
                // Red goes into the low byte and blue into the third, the same order as the RGB
                // branch below.
                palette.push_back(static_cast<unsigned char>(body[i]) |
                                  static_cast<unsigned char>(body[i + 1]) << 8 |
                                  static_cast<unsigned char>(body[i + 2]) << 16);
            }
        } else if (type == "tRNS") {
            out.transparency = body;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so it is joined before
            // inflating.
            idat += body;
        }
        at += 12 + length;
    }
    const std::size_t bitsPerPixel = out.colorType == 2 ? 24 : static_cast<std::size_t>(out.bits);
    // Rows are padded to whole bytes: 300 pixels of 1 bit take 38. One more byte per row holds the
    // filter type.
    const std::size_t rowBytes = (out.width * bitsPerPixel + 7) / 8;
    std::vector<std::uint8_t> rows((rowBytes + 1) * out.height);
    uLongf size = rows.size();
    // Data too long for the buffer makes uncompress fail; data too short shows only in the size it
    // writes back.
    if (uncompress(rows.data(), &size, reinterpret_cast<const Bytef*>(idat.data()), idat.size()) !=
            Z_OK ||
        size != rows.size()) {
        return PngError("image data does not inflate to the rows");
    }
    for (std::size_t y = 0; y < out.height; ++y) {
        const std::uint8_t* row = rows.data() + y * (rowBytes + 1);
        if (row[0] != 0) return PngError("filtered row");
        for (std::size_t x = 0; x < out.width; ++x) {
            if (out.colorType == 2) {
                const std::uint8_t* p = row + 1 + x * 3;
                out.pixels.push_back(p[0] | p[1] << 8 | p[2] << 16);
                continue;
            }
            const std::size_t bit = x * bitsPerPixel;
            // The leftmost pixel sits in the highest bits. At 2 bits, x = 5 starts at bit 10: byte
            // 1, shifted right by 8 - 2 - 2 = 4, masked with 3.
            const unsigned index =
                (row[1 + bit / 8] >> (8 - bitsPerPixel - bit % 8)) & ((1u << bitsPerPixel) - 1);
            if (index >= palette.size()) return PngError("index beyond the palette");
            out.pixels.push_back(palette[index]);
        }
    }
    return out;
}

}  // namespace wavetrak::test
