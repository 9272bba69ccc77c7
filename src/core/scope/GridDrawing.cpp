#include "scope/ScopeRenderer.h"
#include "scope/ScreenGeometry.h"

namespace wavetrak {
namespace {

constexpr int Left = PlotLeft;
constexpr int Right = PlotRight - 1;
constexpr int Top = PlotTop;
constexpr int Bottom = PlotBottom - 1;
constexpr int CentreX = 162;
constexpr int CentreY = 130;
constexpr int Division = 30;
constexpr int Minor = 6;

void Line(ScopeRaster& raster, int x0, int y0, int x1, int y1, ColorRef color) {
    raster.MoveTo(x0, y0);
    raster.LineTo(x1, y1, color);
}

void DrawBorderWithTicks(ColorRef color, ScopeRaster& raster) {
    raster.MoveTo(Left, Top);
    raster.LineTo(Right, Top, color);
    raster.LineTo(Right, Bottom, color);
    raster.LineTo(Left, Bottom, color);
    raster.LineTo(Left, Top, color);
    for (int x = Left; x <= 306; x += Minor) {
        Line(raster, x, Top, x, Top + 4, color);
        Line(raster, x, Bottom, x, Bottom - 4, color);
    }
    for (int y = Top; y <= 244; y += Minor) {
        Line(raster, Left, y, Left + 4, y, color);
        Line(raster, Right, y, Right - 4, y, color);
    }
}

// Division ticks across the centre lines are longer than the minor ones.
void DrawCentreCross(ColorRef color, ScopeRaster& raster) {
    Line(raster, Left, CentreY, Right + 1, CentreY, color);
    Line(raster, CentreX, Top, CentreX, Bottom + 1, color);
    for (int k = 0; k <= 294; k += Minor) {
        const bool major = k % Division == 0;
        Line(raster, Left + k, major ? 126 : 127, Left + k, major ? 135 : 134, color);
    }
    for (int k = 0; k <= 234; k += Minor) {
        const bool major = k % Division == 0;
        Line(raster, major ? 158 : 159, Top + k, major ? 167 : 166, Top + k, color);
    }
}

void DrawDivisionDots(ColorRef color, ScopeRaster& raster) {
    for (int x = Left; x < Right; x += Division) {
        for (int y = Top; y <= 244; y += Minor) raster.SetPixel(x, y, color);
    }
    for (int y = Top; y < Bottom; y += Division) {
        for (int x = Left; x <= 306; x += Minor) raster.SetPixel(x, y, color);
    }
}

}  // namespace

void DrawGrid(std::uint8_t gridStyle, ColorRef gridColor, ScopeRaster& raster) {
    raster.FillRect(0, 0, ScopeRaster::Width, ScopeRaster::Height, BlackColor);
    DrawBorderWithTicks(gridColor, raster);
    if (gridStyle == 1 || gridStyle == 2) DrawCentreCross(gridColor, raster);
    if (gridStyle == 2) DrawDivisionDots(gridColor, raster);
}

}  // namespace wavetrak
