#include "scope/render/ScopeRaster.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PngReader.h"
#include "scope/encode/BmpImage.h"
#include "scope/encode/PngImage.h"
#include "scope/render/ScaledPicture.h"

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

// A line inside the picture and one that crosses its edges take different paths through
// the raster; both must give the pixels of the one rule: step t along the major axis lies
// round(t * minor / major) off it, halves away from the start, the end left out. Ends just
// inside, just outside and far outside every edge, joined in every pair.
TEST(ScopeRaster, LinesAcrossTheEdgesKeepTheRule) {
    const std::int64_t xs[] = {-9, -1, 0, 161, 323, 324, 333};
    const std::int64_t ys[] = {-6, -1, 0, 127, 253, 254, 262};
    std::vector<RasterPoint> ends;
    for (std::int64_t x : xs) {
        for (std::int64_t y : ys) ends.push_back({x, y});
    }
    const ScopeRaster blank;
    ScopeRaster raster;
    for (const RasterPoint& from : ends) {
        for (const RasterPoint& to : ends) {
            raster.MoveTo(from.x, from.y);
            raster.LineTo(to.x, to.y, Ink);
            const std::int64_t dx = to.x - from.x;
            const std::int64_t dy = to.y - from.y;
            const bool xMajor = std::abs(dx) >= std::abs(dy);
            const std::int64_t major = xMajor ? std::abs(dx) : std::abs(dy);
            const std::int64_t minor = xMajor ? std::abs(dy) : std::abs(dx);
            const std::int64_t majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
            const std::int64_t minorSign = (xMajor ? dy : dx) >= 0 ? 1 : -1;
            std::size_t missing = 0;
            for (std::int64_t t = 0; t < major; ++t) {
                const std::int64_t along = majorSign * t;
                const std::int64_t across = minorSign * ((2 * t * minor + major) / (2 * major));
                const std::int64_t x = from.x + (xMajor ? along : across);
                const std::int64_t y = from.y + (xMajor ? across : along);
                if (x < 0 || x >= ScopeRaster::Width || y < 0 || y >= ScopeRaster::Height) {
                    continue;
                }
                missing += raster.Pixel(x, y) != Ink;
                raster.SetPixel(x, y, BlackColor);
            }
            // Every pixel of the rule was drawn, and cleared again nothing else is left.
            EXPECT_EQ(missing, 0u) << from.x << "," << from.y << " -> " << to.x << "," << to.y;
            ASSERT_TRUE(raster == blank)
                << from.x << "," << from.y << " -> " << to.x << "," << to.y;
        }
    }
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

TEST(ScopeRasterFiles, ChecksumsOfTheFormat) {
    const std::string check = "123456789";
    const std::span<const std::uint8_t> checkBytes(
        reinterpret_cast<const std::uint8_t*>(check.data()), check.size());
    EXPECT_EQ(Crc32(checkBytes), 0xCBF43926u);
    EXPECT_EQ(Adler32(checkBytes), 0x091E01DEu);
}

// Read back, every pixel of the PNG is the screen pixel it enlarges, whatever the number
// of colours decides about its storage and however hard it is compressed.
TEST(ScopeRasterFiles, PngHoldsEveryPixelAtEveryScale) {
    struct Case {
        int colors;
        int scale;
        int bits;
        int colorType;
    };
    const Case cases[] = {
        {2, 1, 1, 3},  {4, 2, 2, 3},   {12, 1, 4, 3},  {16, 8, 4, 3},
        {17, 3, 8, 3}, {256, 1, 8, 3}, {300, 2, 8, 2},
    };
    for (const Case& c : cases) {
        // Black and colours - 1 others, the last one in the bottom right corner.
        ScopeRaster raster;
        for (int k = 1; k < c.colors; ++k) {
            const bool last = k == c.colors - 1;
            raster.SetPixel(last ? 323 : k * 7 % ScopeRaster::Width,
                            last ? 253 : k * 13 % ScopeRaster::Height,
                            static_cast<ColorRef>(k * 0x010203));
        }
        for (const PngCompression compression :
             {PngCompression::Smallest, PngCompression::Fastest}) {
            SCOPED_TRACE(compression == PngCompression::Smallest ? "smallest" : "fastest");
            const std::string file = EncodePng(raster, c.scale, compression);
            // Enlarged as it is written, the screen gives the file of its enlarged picture.
            EXPECT_EQ(file, EncodePng(ScaledPicture(raster, c.scale), compression)) << c.colors;
            const test::ReadPng png = test::ReadPngFile(file);
            ASSERT_EQ(png.error, "") << c.colors;
            EXPECT_EQ(png.chunks,
                      (c.colorType == 3 ? std::vector<std::string>{"IHDR", "PLTE", "IDAT", "IEND"}
                                        : std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
            EXPECT_EQ(png.bits, c.bits) << c.colors;
            EXPECT_EQ(png.colorType, c.colorType) << c.colors;
            ASSERT_EQ(png.width, 324u * c.scale);
            ASSERT_EQ(png.height, 254u * c.scale);
            std::size_t wrong = 0;
            for (std::uint32_t y = 0; y < png.height; ++y) {
                for (std::uint32_t x = 0; x < png.width; ++x) {
                    wrong +=
                        png.pixels[y * png.width + x] != raster.Pixel(x / c.scale, y / c.scale);
                }
            }
            EXPECT_EQ(wrong, 0u) << c.colors << " colours at scale " << c.scale;
        }
    }
}

// A picture with a transparent colour marks it in a tRNS chunk beside the colours it is
// stored as, and marks nothing when the colour is not in it.
TEST(ScopeRasterFiles, PngMarksItsTransparentColour) {
    struct Case {
        int colors;
        ColorRef transparent;
        std::string transparency;
    };
    const Case cases[] = {
        {3, 0x000001, std::string("\xFF\x00", 2)},
        {3, 0x123456, ""},
        {300, 0x000001, std::string("\x00\x01\x00\x00\x00\x00", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colors);
        RgbImage image(20, 20);
        for (int k = 1; k < c.colors; ++k) {
            image.SetPixel(static_cast<std::size_t>(k % 20), static_cast<std::size_t>(k / 20 % 20),
                           static_cast<ColorRef>(k));
        }
        const test::ReadPng png = test::ReadPngFile(EncodePng(image, c.transparent));
        ASSERT_EQ(png.error, "");
        EXPECT_EQ(png.transparency, c.transparency);
        EXPECT_EQ(png.pixels[1], 1u);
    }
}

// The rows are deflated as they are made; the stream must be the one a single call at the
// compression's level makes of all of them, so saved files (best compression, unless asked
// otherwise) keep their bytes.
TEST(ScopeRasterFiles, PngDataIsTheOneShotStreamOfItsRows) {
    struct Level {
        std::optional<PngCompression> asked;
        int zlibLevel;
    };
    const Level levels[] = {{std::nullopt, Z_BEST_COMPRESSION},
                            {PngCompression::Fastest, Z_BEST_SPEED}};
    for (const int colors : {12, 300}) {
        ScopeRaster raster;
        for (int k = 1; k < colors; ++k)
            raster.SetPixel(k * 7 % ScopeRaster::Width, k * 13 % ScopeRaster::Height,
                            static_cast<ColorRef>(k * 0x010203));
        for (const auto& [asked, zlibLevel] : levels) {
            for (const int scale : {1, 3, 8}) {
                const std::string file =
                    asked ? EncodePng(raster, scale, *asked) : EncodePng(raster, scale);
                // The one IDAT chunk follows the signature, IHDR and, for a palette, PLTE.
                std::size_t at = 8;
                while (file.compare(at + 4, 4, "IDAT") != 0) at += 12 + test::PngBig32(file, at);
                const std::string idat = file.substr(at + 8, test::PngBig32(file, at));
                std::vector<Bytef> rows(ScopeRaster::Height * scale *
                                        (1 + ScopeRaster::Width * scale * 3));
                uLongf rowsSize = rows.size();
                ASSERT_EQ(uncompress(rows.data(), &rowsSize,
                                     reinterpret_cast<const Bytef*>(idat.data()), idat.size()),
                          Z_OK);
                std::vector<Bytef> oneShot(compressBound(rowsSize));
                uLongf oneShotSize = oneShot.size();
                ASSERT_EQ(compress2(oneShot.data(), &oneShotSize, rows.data(), rowsSize, zlibLevel),
                          Z_OK);
                EXPECT_EQ(std::string(oneShot.begin(), oneShot.begin() + oneShotSize), idat)
                    << colors << " colours at scale " << scale << ", level " << zlibLevel;
            }
        }
    }
}

// Outside 1..8 the nearest scale is used; the command line refuses such scales before.
TEST(ScopeRasterFiles, ScaleIsKeptToOneToEight) {
    const ScopeRaster raster;
    EXPECT_EQ(ScaledPicture(raster, 0).Width(), 324u);
    EXPECT_EQ(ScaledPicture(raster, -5).Height(), 254u);
    EXPECT_EQ(ScaledPicture(raster, 9).Width(), 324u * 8);
    EXPECT_EQ(EncodePng(raster, 0), EncodePng(raster, 1));
    EXPECT_FALSE(IsPictureScale(0));
    EXPECT_TRUE(IsPictureScale(8));
}

}  // namespace
}  // namespace wavetrak
