// A picture of the input's size and colours, written as PNG and read back: every pixel
// must come back, whether the colours fit a palette or not. The scope target writes the
// scope window's own pictures (PNG at any scale and SVG) as well.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

#include "FuzzCheck.h"
#include "PngReader.h"
#include "scope/encode/PngImage.h"
#include "scope/render/ScaledPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wavetrak;
    FuzzedDataProvider input(data, size);
    const auto width = input.ConsumeIntegralInRange<std::size_t>(1, 200);
    const auto height = input.ConsumeIntegralInRange<std::size_t>(1, 200);
    // A few colours (a palette of 1, 2, 4 or 8 bits) or any (RGB past 256 of them).
    const bool anyColour = input.ConsumeBool();
    std::vector<ColorRef> colours(input.ConsumeIntegralInRange<std::size_t>(1, 20));
    for (ColorRef& colour : colours) colour = input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
    RgbImage image(width, height);
    for (std::size_t y = 0; y < height && input.remaining_bytes() > 0; ++y) {
        for (std::size_t x = 0; x < width && input.remaining_bytes() > 0; ++x) {
            image.SetPixel(
                x, y,
                anyColour
                    ? input.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF
                    : colours[input.ConsumeIntegralInRange<std::size_t>(0, colours.size() - 1)]);
        }
    }
    const test::ReadPng png = test::ReadPngFile(EncodePng(image));
    FUZZ_CHECK(png.error.empty());
    FUZZ_CHECK(png.width == width && png.height == height);
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            FUZZ_CHECK(png.pixels[y * width + x] == image.Pixel(x, y));
        }
    }
    return 0;
}
