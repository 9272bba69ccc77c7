#pragma once

#include <optional>
#include <string>
#include <vector>

#include "print/PageCanvas.h"

namespace wavetrak::testing {

struct DrawnText {
    int page;
    int x;
    int y;
    int points;
    std::string text;
};

struct DrawnRect {
    int page;
    int left;
    int top;
    int right;
    int bottom;
};

struct DrawnRule {
    int page;
    int x1;
    int x2;
    int y;
    int penWidth;
};

// A page of the given size whose text is 10 device pixels high per point.
class RecordingCanvas : public PageCanvas {
  public:
    RecordingCanvas(int width, int height) : width_(width), height_(height) {}

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    int TextHeight(int points) const override { return 10 * points; }

    void DrawText(int x, int y, int points, std::string_view text) override {
        texts.push_back({pages - 1, x, y, points, std::string(text)});
    }
    void FillRect(int left, int top, int right, int bottom) override {
        rects.push_back({pages - 1, left, top, right, bottom});
    }
    void DrawRule(int x1, int x2, int y, int penWidth) override {
        rules.push_back({pages - 1, x1, x2, y, penWidth});
    }
    void NewPage() override { ++pages; }

    // The text drawn at x on the line of the n-th text `name` (none: no such line; an
    // empty text: the line has nothing at x).
    std::optional<std::string> TextBeside(std::string_view name, int x, int n = 0) const {
        for (const DrawnText& label : texts) {
            if (label.text != name || n-- > 0) continue;
            for (const DrawnText& cell : texts) {
                if (cell.page == label.page && cell.y == label.y && cell.x == x) return cell.text;
            }
            return std::string();
        }
        return std::nullopt;
    }

    int pages = 1;
    std::vector<DrawnText> texts;
    std::vector<DrawnRect> rects;
    std::vector<DrawnRule> rules;

  private:
    int width_;
    int height_;
};

}  // namespace wavetrak::testing
