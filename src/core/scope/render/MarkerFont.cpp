#include "scope/render/MarkerFont.h"

namespace wavetrak {
namespace {

constexpr GlyphRows One{0b00000000, 0b00011000, 0b00111000, 0b01111000, 0b00011000, 0b00011000,
                        0b00011000, 0b00011000, 0b00011000, 0b01111110, 0b00000000, 0b00000000};

constexpr GlyphRows Two{0b00000000, 0b00111100, 0b01100110, 0b00000110, 0b00001100, 0b00011000,
                        0b00110000, 0b01100000, 0b01100110, 0b01111110, 0b00000000, 0b00000000};

// Six columns wide like the others, so the cell's first and last columns stay background
// and the letter shows whole between the black strip and the graticule.
constexpr GlyphRows Em{0b00000000, 0b01000010, 0b01100110, 0b01011010, 0b01011010, 0b01000010,
                       0b01000010, 0b01000010, 0b01000010, 0b01000010, 0b00000000, 0b00000000};

}  // namespace

std::optional<GlyphRows> MarkerGlyph(char character) {
    switch (character) {
        case '1':
            return One;
        case '2':
            return Two;
        case 'M':
            return Em;
        default:
            return std::nullopt;
    }
}

void DrawMarkerText(ScopeRaster& raster, std::int64_t left, std::int64_t top, char character,
                    ColorRef text, ColorRef back) {
    const GlyphRows rows = MarkerGlyph(character).value_or(GlyphRows{});
    for (int row = 0; row < GlyphHeight; ++row) {
        for (int column = 0; column < GlyphWidth; ++column) {
            const bool set = (rows[row] >> (GlyphWidth - 1 - column)) & 1;
            raster.SetPixel(left + column, top + row, set ? text : back);
        }
    }
}

}  // namespace wavetrak
