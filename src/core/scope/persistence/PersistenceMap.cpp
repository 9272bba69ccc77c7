/*
 * Counts how many frames' traces passed through each plot point, in one map for each channel, and
 * turns the decayed weights into shades for a raster, a pixel picture or an SVG image. Add and
 * Remove both draw the frame through TraceFrame into one scratch raster and scan it, so an
 * unchanged frame gives back the same points it put in. Hit counts, weights and the heaviest
 * weight change together: the count decides whether a point shows, its weight against the heaviest
 * how brightly. VisitShading reads them for the drawing paths.
 */
#include "scope/persistence/PersistenceMap.h"

#include <algorithm>
#include <cmath>

#include "base/Base64.h"
#include "scope/encode/PngImage.h"
#include "scope/frame/FrameTexts.h"
#include "scope/render/ChannelTraces.h"
#include "scope/render/ScopeRenderer.h"
#include "scope/render/ScreenGeometry.h"

namespace wavetrak {
namespace {

constexpr ColorRef HitInk = 0xFFFFFF;

int OwnSelection(std::uint8_t index, std::size_t tableSize) {
    return index < tableSize ? index : NoSelection;
}

// The instrument counts its grids the other way round; an unknown setting keeps BOARD.
std::uint8_t OwnGridStyle(std::uint8_t setting) {
    return setting <= 2 ? static_cast<std::uint8_t>(2 - setting) : std::uint8_t{0};
}

// Each part times the shade (0..1), rounded; in 1/65536 steps, which a part of 255 cannot
// tell from the exact product.
ColorRef ShadedColor(ColorRef color, double shade) {
    // Shade 0.5 becomes 32768, and a part of 255 then gives 128, as 127.5 rounds up.
    const auto fixed = static_cast<std::uint32_t>(std::clamp(shade, 0.0, 1.0) * 65536.0 + 0.5);
    ColorRef scaled = 0;
    for (int shift : {0, 8, 16}) {
        const std::uint32_t part = (color >> shift) & 0xFFu;
        scaled |= std::min<std::uint32_t>((part * fixed + 32768u) >> 16, 255u) << shift;
    }
    return scaled;
}

ColorRef BrighterOf(ColorRef a, ColorRef b) {
    ColorRef mixed = 0;
    for (int shift : {0, 8, 16}) mixed |= std::max(a & (0xFFu << shift), b & (0xFFu << shift));
    return mixed;
}

// A colour none of the shaded points has, for the points left unshaded.
ColorRef UnusedColor(const ScenePixels& pixels) {
    std::vector<ColorRef> used;
    for (std::size_t i = 0; i < pixels.colors.size(); ++i) {
        if (pixels.painted[i] != 0) used.push_back(pixels.colors[i]);
    }
    std::sort(used.begin(), used.end());
    ColorRef unused = BlackColor;
    // Sorted input lets one pass find the first gap from black up: 0, 0, 1, 5 gives 2, the
    // repeated 0 being passed over. The map's 72000 points cannot use up the 24-bit colours.
    for (const ColorRef color : used) {
        if (color > unused) break;
        if (color == unused) ++unused;
    }
    return unused;
}

}  // namespace

// A decay above 1 would make old hits outweigh new ones, so both options are held to 0..1. Clear
// also gives the arrays their size, which the scans rely on when they index them.
PersistenceMap::PersistenceMap(PersistenceOptions options) : options_(options) {
    options_.decay = std::clamp(options_.decay, 0.0, 1.0);
    options_.floor = std::clamp(options_.floor, 0.0, 1.0);
    Clear();
}

void PersistenceMap::Clear() {
    for (std::size_t map = 0; map < 2; ++map) {
        weights_[map].assign(static_cast<std::size_t>(Width) * Height, 0.0);
        hits_[map].assign(static_cast<std::size_t>(Width) * Height, 0);
        heaviest_[map] = 0;
    }
    frames_ = 0;
}

// An XY plot goes to map 0 whatever the channels' off flags say; otherwise a hidden channel draws
// nothing.
template <typename Visit>
void PersistenceMap::TraceFrame(const TScopeFrame& frame, Visit visit) {
    const ScopeDisplayState state = DisplayAtOwnScales(frame);
    // The scratch is black between traces: the rows a scan read are cleared after it, and a
    // line stays within the rows its points span (a margin pixel is never read).
    const auto traced = [&](std::size_t map, const TracePath& path) {
        DrawTracePath(path, HitInk, scratch_);
        std::int64_t top = path.start.y, bottom = path.start.y;
        for (const RasterPoint& point : path.points) {
            top = std::min(top, point.y);
            bottom = std::max(bottom, point.y);
        }
        // The range runs from first up to but not including last, cut to the plot while still 64
        // bits wide. With PlotTop 10, a trace from y 5 to 13 gives 0 and 4.
        const int first = static_cast<int>(std::clamp<std::int64_t>(top - PlotTop, 0, Height));
        const int last =
            static_cast<int>(std::clamp<std::int64_t>(bottom - PlotTop + 1, 0, Height));
        // The visitor has to scan before the rows are blacked out; ink left behind could count as
        // hits of the next trace.
        visit(map, first, last);
        scratch_.FillRect(0, PlotTop + first, ScopeRaster::Width, PlotTop + last, BlackColor);
        ClearMargins();
    };
    if (frame.DisplayFormat != 0) {
        traced(0, XYPlotPath(frame, state));
    } else {
        if (frame.Ch1Off == 0) traced(0, ChannelTracePath(frame, state, 1));
        if (frame.Ch2Off == 0) traced(1, ChannelTracePath(frame, state, 2));
    }
}

void PersistenceMap::Add(const TScopeFrame& frame) {
    for (std::size_t map = 0; map < 2; ++map) {
        // Ageing comes before the new trace, which therefore enters at full weight 1. With decay
        // 0.5, a point hit in three successive frames weighs 1 + 0.5 + 0.25 = 1.75. Both maps age
        // even if the frame shows one channel, so the age in Remove counts frames, not traces.
        if (options_.decay < 1.0) {
            for (double& w : weights_[map]) w *= options_.decay;
            heaviest_[map] *= options_.decay;
        }
    }
    TraceFrame(frame, [this](std::size_t map, int top, int bottom) { AddTrace(map, top, bottom); });
    ++frames_;
}

// The frame must be one that was added, with age the number of frames added since; otherwise
// weight is taken from other frames' hits. With decay 0.5 and age 2, a weight of 1.75 falls by
// 0.25 to 1.5.
void PersistenceMap::Remove(const TScopeFrame& frame, std::size_t age) {
    if (frames_ == 0) return;
    const double weight = std::pow(options_.decay, static_cast<double>(age));
    TraceFrame(frame, [this, weight](std::size_t map, int top, int bottom) {
        RemoveTrace(map, top, bottom, weight);
    });
    // The heaviest point may have lost weight and its successor is not known, so both maps are
    // scanned in full.
    for (std::size_t map = 0; map < 2; ++map) {
        heaviest_[map] = *std::max_element(weights_[map].begin(), weights_[map].end());
    }
    --frames_;
}

bool PersistenceMap::TakeHit(int column, int row) const {
    const std::uint32_t word =
        scratch_.Pixels()[static_cast<std::size_t>(PlotTop + row) * ScopeRaster::Width +
                          static_cast<std::size_t>(PlotLeft + column)];
    // The top byte is masked off, so a colour other than black is a hit whatever that byte holds.
    return (word & 0xFFFFFFu) != 0;
}

// A trace clamped to the rows just outside the plot, or begun in the left margin, leaves
// pixels the scans never read.
void PersistenceMap::ClearMargins() {
    scratch_.FillRect(0, 0, ScopeRaster::Width, PlotTop, BlackColor);
    scratch_.FillRect(0, PlotBottom, ScopeRaster::Width, ScopeRaster::Height, BlackColor);
    scratch_.FillRect(0, PlotTop, PlotLeft, PlotBottom, BlackColor);
    scratch_.FillRect(PlotLeft + Width, PlotTop, ScopeRaster::Width, PlotBottom, BlackColor);
}

void PersistenceMap::AddTrace(std::size_t map, int top, int bottom) {
    for (int row = top; row < bottom; ++row) {
        for (int column = 0; column < Width; ++column) {
            if (!TakeHit(column, row)) continue;
            const std::size_t i = Index(column, row);
            weights_[map][i] += 1.0;
            ++hits_[map][i];
            // Only a point that just gained weight can pass the old maximum, so no full scan is
            // needed.
            heaviest_[map] = std::max(heaviest_[map], weights_[map][i]);
        }
    }
}

void PersistenceMap::RemoveTrace(std::size_t map, int top, int bottom, double weight) {
    for (int row = top; row < bottom; ++row) {
        for (int column = 0; column < Width; ++column) {
            if (!TakeHit(column, row)) continue;
            const std::size_t i = Index(column, row);
            // The count is unsigned, so taking one from 0 would wrap round to a huge number of
            // hits.
            if (hits_[map][i] == 0) continue;
            // The last hit gone leaves nothing, not what rounding left of the sums.
            weights_[map][i] =
                --hits_[map][i] == 0 ? 0.0 : std::max(weights_[map][i] - weight, 0.0);
        }
    }
}

double PersistenceMap::Shade(int channel, int column, int row) const {
    if (channel < 1 || channel > 2 || column < 0 || column >= Width || row < 0 || row >= Height)
        return 0;
    const auto map = static_cast<std::size_t>(channel - 1);
    const std::size_t i = Index(column, row);
    // Without this test the floor below would light points no trace touched.
    if (hits_[map][i] == 0) return 0;
    // The heaviest weight can be 0 while hits remain, as with decay 0 after a frame that hides the
    // channel; such points get the floor. At the default floor, a quarter of the heaviest weight
    // gives shade 0.5.
    const double relative = heaviest_[map] > 0 ? weights_[map][i] / heaviest_[map] : 0;
    return std::max(options_.floor, std::sqrt(std::clamp(relative, 0.0, 1.0)));
}

ScopeDisplayState DisplayAtOwnScales(const TScopeFrame& frame) {
    ScopeDisplayState state;
    state.GridStyle = OwnGridStyle(frame.GridSetting);
    state.TriggerPosition = frame.HorzPos;
    state.TriggerLevel = frame.TrigLevel;
    state.Ch1Position = frame.Ch1Pos;
    state.Ch2Position = frame.Ch2Pos;
    state.MathPosition = frame.MathPos;
    state.Ch1VoltSelection = OwnSelection(frame.Ch1VoltDiv, VoltDivTexts().size());
    state.Ch2VoltSelection = OwnSelection(frame.Ch2VoltDiv, VoltDivTexts().size());
    state.TimeSelection = OwnSelection(frame.TimeBase, TimeBaseTexts().size());
    return state;
}

void AddHistory(PersistenceMap& map, const FrameHistory& history, std::size_t count) {
    const std::size_t size = history.Size();
    // With 10 frames and a count of 3 this starts at index 7; a count past the size would wrap in
    // the subtraction, so it takes the whole history instead. The loop's age runs from the oldest,
    // the opposite of Remove's, and the map is not cleared first.
    const std::size_t first = count == 0 || count >= size ? 0 : size - count;
    for (std::size_t age = first; age < size; ++age) map.Add(history.At(age)->frame);
}

void DrawPersistenceShading(const PersistenceMap& map, const DisplayColors& colors,
                            ScopeRaster& raster) {
    map.DrawShading(colors, raster);
}

// Shade() for each point hit, without its checks: the picture visits every point.
template <typename Visit>
void PersistenceMap::VisitShading(const DisplayColors& colors, Visit visit) const {
    const ColorRef inks[2] = {colors.Ch1, colors.Ch2};
    const double scale[2] = {heaviest_[0] > 0 ? 1.0 / heaviest_[0] : 0.0,
                             heaviest_[1] > 0 ? 1.0 / heaviest_[1] : 0.0};
    for (std::size_t i = 0; i < weights_[0].size(); ++i) {
        if ((hits_[0][i] | hits_[1][i]) == 0) continue;
        ColorRef ink = 0;
        for (std::size_t map = 0; map < 2; ++map) {
            if (hits_[map][i] == 0) continue;
            const double relative = std::clamp(weights_[map][i] * scale[map], 0.0, 1.0);
            // Below the floor's square the root is not needed.
            const double shade =
                relative <= options_.floor * options_.floor ? options_.floor : std::sqrt(relative);
            ink = BrighterOf(ink, ShadedColor(inks[map], shade));
        }
        // The inverse of Index: 905 is row 3, column 5.
        const auto row = static_cast<int>(i / Width);
        const auto column = static_cast<int>(i % Width);
        visit(column, row, ink);
    }
}

void PersistenceMap::DrawShading(const DisplayColors& colors, ScopeRaster& raster) const {
    VisitShading(colors, [&raster](int column, int row, ColorRef ink) {
        raster.SetPixel(PlotLeft + column, PlotTop + row, ink);
    });
}

ScenePixels PersistenceMap::ShadingPixels(const DisplayColors& colors) const {
    ScenePixels pixels{{PlotLeft, PlotTop, PlotLeft + Width, PlotTop + Height},
                       std::vector<ColorRef>(std::size_t{Width} * Height, BlackColor),
                       std::vector<std::uint8_t>(std::size_t{Width} * Height, 0)};
    VisitShading(colors, [this, &pixels](int column, int row, ColorRef ink) {
        const std::size_t i = Index(column, row);
        pixels.colors[i] = ink;
        // Kept apart from the colour because a hit point may itself be shaded to black, at floor 0
        // or with a black ink.
        pixels.painted[i] = 1;
    });
    return pixels;
}

ScopeRaster RenderPersistence(const PersistenceMap& map, const TScopeFrame& newest,
                              const DisplayColors& colors) {
    const ScopeDisplayState state = DisplayAtOwnScales(newest);
    ScopeRaster raster;
    // The order is the layering: shading over the grid, then the marks, so that hits do not cover
    // them.
    DrawGrid(state.GridStyle, colors.Grid, raster);
    DrawPersistenceShading(map, colors, raster);
    DrawChannelMarks(newest, state, colors, raster);
    DrawTriggerPosMark(state.TriggerPosition, raster);
    return raster;
}

std::string PersistenceShadingSvg(const PersistenceMap& map, const DisplayColors& colors) {
    const ScenePixels pixels = map.ShadingPixels(colors);
    if (std::find(pixels.painted.begin(), pixels.painted.end(), 1) == pixels.painted.end()) {
        return {};
    }
    // One colour stands for transparency in the PNG, so a shaded point of that same colour would
    // vanish from the picture.
    const ColorRef unshaded = UnusedColor(pixels);
    RgbImage image(PersistenceMap::Width, PersistenceMap::Height);
    for (std::size_t i = 0; i < pixels.colors.size(); ++i) {
        image.SetPixel(i % PersistenceMap::Width, i / PersistenceMap::Width,
                       pixels.painted[i] != 0 ? pixels.colors[i] : unshaded);
    }
    return "<image id=\"persistence\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" x=\"" +
           std::to_string(PlotLeft) + "\" y=\"" + std::to_string(PlotTop) + "\" width=\"" +
           std::to_string(PersistenceMap::Width) + "\" height=\"" +
           std::to_string(PersistenceMap::Height) +
           "\" style=\"image-rendering:pixelated\" xlink:href=\"data:image/png;base64," +
           EncodeBase64(EncodePng(image, unshaded)) + "\"/>\n";
}

}  // namespace wavetrak
