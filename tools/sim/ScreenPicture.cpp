/*
 * Draws the instrument's screen into a one-bit bitmap in memory and returns the bytes of a whole
 * picture file. The header is written on construction, then the graticule and the traces of the
 * channels that are on turn pixels white. Pixels are never cleared, so the drawing order does not
 * matter. Take moves the buffer out and must come last.
 */
#include "ScreenPicture.h"

#include <algorithm>

namespace wavetrak::sim {
namespace {

constexpr int Width = 320;
constexpr int Height = 240;
// 40 bytes is already a multiple of four, as BMP rows must be, so no padding is needed.
constexpr int RowBytes = Width / 8;
constexpr int HeaderSize = 62;
constexpr int PlotLeft = 10;
constexpr int PlotTop = 20;
constexpr int PlotWidth = 300;
constexpr int PlotHeight = 200;
constexpr int TopCode = 226;  // the sample code on the plot's top row

static_assert(HeaderSize + RowBytes * Height == PictureFileSize);

class Bitmap {
  public:
    Bitmap() : bytes_(PictureFileSize, 0) { WriteHeader(); }

    // Rows are stored bottom-up; the most significant bit is the leftmost pixel.
    void Set(int x, int y) {
        if (x < 0 || x >= Width || y < 0 || y >= Height) return;
        // Pixel (10, 20) goes to byte 62 + 219 * 40 + 1 = 8823, with the mask 0x80 >> 2 = 0x20.
        const std::size_t offset = HeaderSize +
                                   static_cast<std::size_t>(Height - 1 - y) * RowBytes +
                                   static_cast<std::size_t>(x / 8);
        bytes_[offset] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }

    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    void Put16(std::size_t at, std::uint16_t v) {
        bytes_[at] = v & 0xFF;
        bytes_[at + 1] = v >> 8;
    }
    void Put32(std::size_t at, std::uint32_t v) {
        Put16(at, v & 0xFFFF);
        Put16(at + 2, v >> 16);
    }
    void WriteHeader() {
        bytes_[0] = 'B';
        bytes_[1] = 'M';
        Put32(2, PictureFileSize);
        // The pixels start after 14 bytes of file header, 40 of info header and 8 of palette.
        Put32(10, HeaderSize);
        Put32(14, 40);
        Put32(18, Width);
        // A positive height declares the rows bottom-up, which is the order Set stores them in.
        Put32(22, Height);
        Put16(26, 1);
        Put16(28, 1);
        Put32(34, RowBytes * Height);
        Put32(38, 2835);
        Put32(42, 2835);
        Put32(46, 2);
        Put32(50, 2);
        // Palette: index 0 black, index 1 white.
        bytes_[58] = bytes_[59] = bytes_[60] = 0xFF;
    }

    std::vector<std::uint8_t> bytes_;
};

void DrawGraticule(Bitmap& bitmap) {
    for (int x = PlotLeft; x <= PlotLeft + PlotWidth; ++x) {
        bitmap.Set(x, PlotTop);
        bitmap.Set(x, PlotTop + PlotHeight);
    }
    for (int y = PlotTop; y <= PlotTop + PlotHeight; ++y) {
        bitmap.Set(PlotLeft, y);
        bitmap.Set(PlotLeft + PlotWidth, y);
    }
    // The dot steps of 6 and 5 divide the line spacings of 30 and 25, so the dotted lines meet in
    // a shared dot at each crossing.
    for (int x = PlotLeft; x <= PlotLeft + PlotWidth; x += 6) {
        for (int y = PlotTop; y <= PlotTop + PlotHeight; y += 25) bitmap.Set(x, y);
    }
    for (int y = PlotTop; y <= PlotTop + PlotHeight; y += 5) {
        for (int x = PlotLeft; x <= PlotLeft + PlotWidth; x += 30) bitmap.Set(x, y);
    }
}

void DrawTrace(Bitmap& bitmap, const Trace& trace) {
    int previousY = -1;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const int x = PlotLeft + static_cast<int>(i) * PlotWidth / static_cast<int>(trace.size());
        // Code 226 lands on row 20 and code 26 on row 220; codes beyond these lie flat along the
        // frame.
        const int y = std::clamp(PlotTop + TopCode - static_cast<int>(trace[i]), PlotTop,
                                 PlotTop + PlotHeight);
        // A vertical run joins each sample to the one before, so a steep edge leaves no gap; the
        // first sample has none before it and is a single pixel.
        const int from = previousY < 0 ? y : std::min(previousY, y);
        const int to = previousY < 0 ? y : std::max(previousY, y);
        for (int row = from; row <= to; ++row) bitmap.Set(x, row);
        previousY = y;
    }
}

}  // namespace

std::vector<std::uint8_t> ScreenPicture(const SettingValues& settings, const Traces& traces) {
    Bitmap bitmap;
    DrawGraticule(bitmap);
    if (settings[Ch1Off] == 0) DrawTrace(bitmap, traces.ch1);
    if (settings[Ch2Off] == 0) DrawTrace(bitmap, traces.ch2);
    return bitmap.Take();
}

}  // namespace wavetrak::sim
