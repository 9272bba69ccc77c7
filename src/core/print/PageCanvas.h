#pragma once

#include <string_view>

namespace wavetrak {

// A printed page as the report sees it: device pixels of the printable area, origin at
// its top left corner, everything drawn in black on white paper. The printer shell and
// the tests each implement it.
class PageCanvas {
  public:
    virtual ~PageCanvas() = default;

    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // H(n): the height of a line of text in the report's font at this many points.
    virtual int TextHeight(int points) const = 0;

    // Text with its top left corner at (x, y), without a background.
    virtual void DrawText(int x, int y, int points, std::string_view text) = 0;
    // Pixels left <= x < right, top <= y < bottom, filled black.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    // A horizontal line from x1 to x2 at y, penWidth device pixels thick.
    virtual void DrawRule(int x1, int x2, int y, int penWidth) = 0;
    virtual void NewPage() = 0;
};

}  // namespace wavetrak
