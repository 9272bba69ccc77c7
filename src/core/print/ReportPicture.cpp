#include "print/ReportPicture.h"

#include "scope/render/ScreenGeometry.h"

namespace wavetrak {
namespace {

// Left of the plot area, below the top margin, the channel markers are drawn.
bool InMarkerStrip(int x, int y) {
    return x < PlotLeft && y >= PlotTop;
}

bool IsTraceColor(ColorRef color, const DisplayColors& colors) {
    return color == colors.Ch1 || color == colors.Ch2 || color == colors.Merge ||
           color == colors.Recall || color == colors.GoNoGo || color == colors.Reference;
}

}  // namespace

bool PrintsBlack(const ScopeRaster& picture, int x, int y, const DisplayColors& colors) {
    const ColorRef color = picture.Pixel(x, y);
    // Background stays paper even where a trace colour was set to black.
    if (color == BlackColor) return false;
    return !InMarkerStrip(x, y) || IsTraceColor(color, colors);
}

void PrintPicture(PageCanvas& canvas, const ScopeRaster& picture, const DisplayColors& colors,
                  int left, int top, int d) {
    if (d <= 0) return;
    // Neighbouring black squares of a row are printed as one rectangle: the page looks
    // the same and the print job (or PDF file) is a fraction of the size.
    for (int y = 0; y < ScopeRaster::Height; ++y) {
        int x = 0;
        while (x < ScopeRaster::Width) {
            if (!PrintsBlack(picture, x, y, colors)) {
                ++x;
                continue;
            }
            const int runStart = x;
            while (x < ScopeRaster::Width && PrintsBlack(picture, x, y, colors)) ++x;
            canvas.FillRect(left + runStart * d, top + y * d, left + x * d, top + y * d + d);
        }
    }
}

}  // namespace wavetrak
