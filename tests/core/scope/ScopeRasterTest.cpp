#include "scope/ScopeRaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scope/BmpImage.h"
#include "scope/PngImage.h"

namespace wavetrak {
namespace {

constexpr ColorRef Ink = 0x123456;

std::vector<RasterPoint> InkedPixels(const ScopeRaster& raster) {
    std::vector<RasterPoint> points;
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        for (int x = 0; x < ScopeRaster::Width; ++x) {
            if (raster.Pixel(x, y) == Ink) points.push_back({x, y});
        }
    }
    return points;
}

std::vector<std::string> Picture(const ScopeRaster& raster, int left, int top, int right,
                                 int bottom) {
    std::vector<std::string> rows;
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x) row += raster.Pixel(x, y) == Ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(ScopeRaster, LineCoversItsStartButNotItsEnd) {
    struct Case {
        RasterPoint from, to;
        std::vector<std::pair<int, int>> pixels;
    };
    const std::vector<Case> cases{
        {{5, 5}, {9, 5}, {{5, 5}, {6, 5}, {7, 5}, {8, 5}}},
        {{9, 5}, {5, 5}, {{9, 5}, {8, 5}, {7, 5}, {6, 5}}},
        {{5, 5}, {5, 8}, {{5, 5}, {5, 6}, {5, 7}}},
        {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {{3, 3}, {3, 3}, {}},
    };
    for (const Case& c : cases) {
        ScopeRaster raster;
        raster.MoveTo(c.from.x, c.from.y);
        raster.LineTo(c.to.x, c.to.y, Ink);
        std::vector<std::pair<int, int>> got;
        for (RasterPoint p : InkedPixels(raster))
            got.emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
        std::sort(got.begin(), got.end());
        std::vector<std::pair<int, int>> want = c.pixels;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        EXPECT_EQ(raster.PenPosition().x, c.to.x);
        EXPECT_EQ(raster.PenPosition().y, c.to.y);
    }
}

TEST(ScopeRaster, HugeCoordinatesAreClippedNotWalked) {
    ScopeRaster raster;
    raster.MoveTo(10, -3'000'000'000LL);
    raster.LineTo(10, 4'000'000'000LL, Ink);
    EXPECT_EQ(InkedPixels(raster).size(), static_cast<std::size_t>(ScopeRaster::Height));
    raster.SetPixel(-1, 0, 0xFFFFFF);
    raster.SetPixel(ScopeRaster::Width, 0, 0xFFFFFF);
    EXPECT_EQ(raster.Pixel(-1, 0), BlackColor);
}

TEST(ScopeRaster, TriangleFillsInsideAndOutline) {
    ScopeRaster raster;
    raster.Triangle({20, 8}, {17, 3}, {23, 3}, Ink, Ink);
    const std::vector<std::string> want{
        "#######",                                              // y 3
        ".#####.", ".#####.", "..###..", "..###..", "...#...",  // y 4..8
    };
    EXPECT_EQ(Picture(raster, 17, 3, 23, 8), want);
    EXPECT_EQ(InkedPixels(raster).size(), 24u);
}

TEST(ScopeRaster, RectangleOutlinesInPenAndFillsWithBrush) {
    ScopeRaster raster;
    raster.Rectangle(8, 8, 13, 13, Ink, 0xFFFFFF);
    EXPECT_EQ(raster.Pixel(8, 8), Ink);
    EXPECT_EQ(raster.Pixel(12, 12), Ink);
    EXPECT_EQ(raster.Pixel(10, 10), 0xFFFFFFu);
    EXPECT_EQ(raster.Pixel(13, 10), BlackColor);
    EXPECT_EQ(InkedPixels(raster).size(), 16u);
}

TEST(ScopeRasterFiles, BmpIsBottomUpBgr) {
    ScopeRaster raster;
    raster.SetPixel(0, 0, 0x0000FF);  // red, top left
    const std::string bmp = EncodeBmp(raster);
    ASSERT_EQ(bmp.size(), 54u + 324u * 254u * 3u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // The top row is stored last; its first pixel is blue, green, red.
    const std::size_t topRow = 54 + 253u * 324u * 3u;
    EXPECT_EQ(static_cast<unsigned char>(bmp[topRow]), 0);
    EXPECT_EQ(static_cast<unsigned char>(bmp[topRow + 2]), 255);
    EXPECT_EQ(static_cast<unsigned char>(bmp[54 + 2]), 0);
}

std::uint32_t Big32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

TEST(ScopeRasterFiles, PngChunksCarryValidChecksumsAndThePixels) {
    const std::string check = "123456789";
    const std::span<const std::uint8_t> checkBytes(
        reinterpret_cast<const std::uint8_t*>(check.data()), check.size());
    EXPECT_EQ(Crc32(checkBytes), 0xCBF43926u);
    EXPECT_EQ(Adler32(checkBytes), 0x091E01DEu);

    ScopeRaster raster;
    raster.SetPixel(323, 253, 0xABCDEF);
    const std::string png = EncodePng(raster);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // Walk the chunks, checking each CRC, and undo the stored deflate blocks of IDAT.
    std::vector<std::uint8_t> zlib;
    std::vector<std::string> types;
    for (std::size_t at = 8; at < png.size();) {
        const std::uint32_t length = Big32(png, at);
        const std::string type = png.substr(at + 4, 4);
        const auto* body = reinterpret_cast<const std::uint8_t*>(png.data() + at + 4);
        EXPECT_EQ(Crc32({body, length + 4}), Big32(png, at + 8 + length)) << type;
        if (type == "IDAT") zlib.insert(zlib.end(), body + 4, body + 4 + length);
        types.push_back(type);
        at += 12 + length;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    std::vector<std::uint8_t> rows;
    std::size_t at = 2;
    for (bool last = false; !last;) {
        last = zlib[at] & 1;
        const std::size_t length = zlib[at + 1] | zlib[at + 2] << 8;
        EXPECT_EQ(length ^ (zlib[at + 3] | zlib[at + 4] << 8), 0xFFFFu);
        rows.insert(rows.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + length);
        at += 5 + length;
    }
    ASSERT_EQ(rows.size(), 254u * (1 + 324u * 3u));
    EXPECT_EQ(Adler32(rows), (std::uint32_t{zlib[at]} << 24 | zlib[at + 1] << 16 |
                              zlib[at + 2] << 8 | zlib[at + 3]));
    EXPECT_EQ(rows.back(), 0xAB);            // blue of the last pixel
    EXPECT_EQ(rows[rows.size() - 3], 0xEF);  // its red
}

}  // namespace
}  // namespace wavetrak
