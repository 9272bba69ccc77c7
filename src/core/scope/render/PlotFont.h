#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "scope/render/ScaledPicture.h"

namespace wavetrak {

// The text of the trend plot's axes, drawn from a built-in 5 by 7 font (two rows more for
// the tails of g, j, p, q and y) so the picture is the same on every machine. It holds the
// digits, the letters, the space and ". - + ( ) %".
inline constexpr int PlotGlyphWidth = 5;
inline constexpr int PlotGlyphRows = 9;
// A character's width with the column of space after it.
inline constexpr int PlotCharAdvance = PlotGlyphWidth + 1;
// Rows above the baseline; a line of text is PlotGlyphRows high.
inline constexpr int PlotTextAscent = 7;

// One row a byte, the leftmost pixel in bit 4.
using PlotGlyph = std::array<std::uint8_t, PlotGlyphRows>;

// None for a character the font does not hold; it is drawn as a space.
std::optional<PlotGlyph> PlotGlyphOf(char character);

// Pixels from the first character's left edge to the last one's right edge.
int PlotTextWidth(std::string_view text);

// The text's glyph pixels in ink, its top-left corner at (left, top); the background is
// left as it is and pixels outside the image are skipped.
void DrawPlotText(RgbImage& image, std::int64_t left, std::int64_t top, std::string_view text,
                  ColorRef ink);

}  // namespace wavetrak
