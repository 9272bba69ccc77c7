// A frame of the input's bytes loaded into a scope window's model, measured in every maths
// mode, loaded again as it came and drawn, then worked with the mouse and the window's
// controls at points and values the input chooses, and redrawn in colours it chooses. Every
// update from then on is drawn as the window would, on the window's own pair of pictures,
// and the end state written as PNG and SVG when asked.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "scope/encode/PngImage.h"
#include "scope/encode/ScopeSvg.h"
#include "scope/view/ScopePictures.h"
#include "scope/view/ScopeViewModel.h"

namespace {

using namespace wavetrak;

constexpr std::uint8_t MathModeCount = 6;  // off and the five modes

enum class Action : std::uint8_t {
    MouseDown,
    MouseMove,
    MouseUp,
    Drag,
    MathMode,
    Reload,
    Grid,
    CursorType,
    Ch1Volts,
    Ch2Volts,
    Time,
    Toggle,
    Recolour,
    Picture,
    kMaxValue = Picture,
};

// Mostly on and around the screen, now and then anywhere at all.
std::int32_t Coordinate(FuzzedDataProvider& input, std::int32_t extent) {
    if (input.ConsumeBool()) return input.ConsumeIntegral<std::int32_t>();
    return input.ConsumeIntegralInRange<std::int32_t>(-20, extent + 20);
}

MouseButton Button(FuzzedDataProvider& input) {
    constexpr std::array buttons{MouseButton::Left, MouseButton::Right, MouseButton::Middle};
    return buttons[input.ConsumeIntegralInRange<std::size_t>(0, buttons.size() - 1)];
}

// The window of the whole run. Each input starts it afresh (a new model, the default
// colours) but keeps its pictures: the first draw is a full one, which clears and covers
// every pixel and leaves the screen sharing the bitmap's, and making them anew would cost
// more than the drawing.
struct Window {
    ScopeViewModel model = NewModel();
    DisplayColors colors;
    ScopePictures pictures;
    // The scale of the pictures the input asked for, if it asked.
    std::optional<int> pictureScale;

    // A new window's model is always the same: made once, then copied.
    static const ScopeViewModel& NewModel() {
        static const ScopeViewModel fresh{CalendarDate{2026, 12, 15}};
        return fresh;
    }
    void Reset() {
        model = NewModel();
        colors = DisplayColors{};
        pictureScale.reset();
    }
    void Show(const ScopeViewUpdate& update) { pictures.Paint(model, update, colors); }
};

ScopeViewUpdate Toggle(ScopeViewModel& model, int which) {
    switch (which) {
        case 0:
            return model.ToggleCh1Waveform();
        case 1:
            return model.ToggleCh2Waveform();
        case 2:
            return model.ToggleMathWaveform();
        case 3:
            return model.ToggleRecallWaveform();
        default:
            return model.ToggleRangeDisplay();
    }
}

void Act(Window& w, const TScopeFrame& frame, FuzzedDataProvider& input) {
    const int x = ScopeRaster::Width;
    const int y = ScopeRaster::Height;
    ScopeViewModel& m = w.model;
    switch (input.ConsumeEnum<Action>()) {
        case Action::MouseDown:
            w.Show(m.PressMouse(Button(input), Coordinate(input, x), Coordinate(input, y)));
            break;
        case Action::MouseMove:
            w.Show(m.MoveMouse(Coordinate(input, x), Coordinate(input, y)));
            break;
        case Action::MouseUp:
            w.Show(m.ReleaseMouse(Button(input), Coordinate(input, x), Coordinate(input, y)));
            break;
        case Action::Drag: {
            const MouseButton button = Button(input);
            w.Show(m.PressMouse(button, Coordinate(input, x), Coordinate(input, y)));
            const int moves = input.ConsumeIntegralInRange<int>(0, 8);
            for (int i = 0; i < moves; ++i)
                w.Show(m.MoveMouse(Coordinate(input, x), Coordinate(input, y)));
            w.Show(m.ReleaseMouse(button, Coordinate(input, x), Coordinate(input, y)));
            break;
        }
        case Action::MathMode:
            // Beyond the menu's six as well: a frame may carry any mode.
            w.Show(m.SetMathMode(input.ConsumeIntegral<std::uint8_t>()));
            break;
        case Action::Reload:
            // A polled frame arriving, perhaps in the middle of a drag.
            w.Show(m.LoadFrame(frame));
            break;
        case Action::Grid:
            w.Show(m.SelectGridStyle(input.ConsumeIntegralInRange<int>(-1, 3)));
            break;
        case Action::CursorType:
            w.Show(m.SelectCursorType(input.ConsumeIntegralInRange<int>(-1, 4)));
            break;
        case Action::Ch1Volts:
            w.Show(m.SelectChannel1Scale(input.ConsumeIntegralInRange<int>(-1, 12)));
            break;
        case Action::Ch2Volts:
            w.Show(m.SelectChannel2Scale(input.ConsumeIntegralInRange<int>(-1, 12)));
            break;
        case Action::Time:
            w.Show(m.SelectTimeScale(input.ConsumeIntegralInRange<int>(-1, 30)));
            break;
        case Action::Toggle:
            w.Show(Toggle(m, input.ConsumeIntegralInRange<int>(0, 4)));
            break;
        case Action::Recolour:
            // Any 32 bits: the settings file may hold them.
            for (ColorRef* colour :
                 {&w.colors.Ch1, &w.colors.Ch2, &w.colors.Merge, &w.colors.Cursor, &w.colors.Recall,
                  &w.colors.Grid, &w.colors.GoNoGo})
                *colour = input.ConsumeIntegral<ColorRef>();
            w.Show(m.RefreshScope());
            break;
        case Action::Picture:
            // At any scale asked for; written once, after the last action (see below).
            w.pictureScale = input.ConsumeIntegralInRange<int>(-2, 10);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The frame is the input's first bytes, zero-filled when the input is shorter.
    static std::array<std::uint8_t, ScopeFrameSize> frameBytes;
    const std::size_t frameSize = std::min(size, ScopeFrameSize);
    std::copy_n(data, frameSize, frameBytes.begin());
    std::fill(frameBytes.begin() + frameSize, frameBytes.end(), 0);
    static TScopeFrame frame;
    frame = FrameFromBytes(frameBytes.data());
    FuzzedDataProvider input(data + frameSize, size - frameSize);

    static Window w;
    w.Reset();
    // Each mode is measured, its maths computed and its cursor readouts updated as it is
    // set. Each would redraw the whole screen, and so would the load that brings back the
    // maths mode the frame carries: only that last screen is drawn, once, in full whatever
    // the load would redraw, so no pixel of the previous input's pictures survives.
    w.model.LoadFrame(frame);
    for (std::uint8_t mode = 0; mode < MathModeCount; ++mode) w.model.SetMathMode(mode);
    w.model.LoadFrame(frame);
    w.Show(w.model.RefreshScope());
    while (input.remaining_bytes() > 0) Act(w, frame, input);
    // The pictures the window saves and copies. An enlarged one costs as much as a hundred
    // draws, so an input that asks for pictures gets them once, of the state it ends in.
    if (w.pictureScale) {
        // Deflate's effort is zlib's business, not the writer's: the fastest will do.
        const std::string png =
            EncodePng(w.pictures.Bitmap(), *w.pictureScale, PngCompression::Fastest);
        FUZZ_CHECK(png.starts_with("\x89PNG\r\n\x1a\n"));
        const std::string svg =
            RenderScopeSvg(w.model.Frame(), w.model.Display(), w.colors, *w.pictureScale);
        FUZZ_CHECK(svg.starts_with("<?xml") && svg.ends_with("</svg>\n"));
    }
    return 0;
}
