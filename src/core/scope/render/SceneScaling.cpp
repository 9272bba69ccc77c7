/*
 * Maps between screen pixels and device pixels through a SceneViewport, and picks scales for
 * views. ViewportAtScale makes the numbers usable, and FitViewport ends in it. Boxes and points
 * both go through SquareStart, so lines, markers and fills agree on where a pixel lies.
 */
#include "scope/render/SceneScaling.h"

#include <algorithm>
#include <cmath>

namespace wavetrak {
namespace {

// Far enough off any device for the lines that cross it, small enough for any painter.
constexpr double DeviceReach = 1'000'000.0;
// A view may be tiny or span a wall of monitors; the scale stays where the arithmetic is
// sound.
constexpr double MinScale = 1.0 / 16.0;
constexpr double MaxScale = 64.0;
constexpr double StartScale = 3.0;
constexpr double StartShare = 0.9;

double Reachable(double value) {
    return std::clamp(value, -DeviceReach, DeviceReach);
}

// The first device pixel of a screen pixel's square along one axis.
double SquareStart(double origin, double scale, int pen, std::int64_t pixel) {
    // At scale 1.5, origin 0 and pen 2, pixels 0 to 3 start at 0, 1, 3 and 4: neighbouring squares
    // may overlap by a device pixel, but all are two wide.
    const double centre = origin + (static_cast<double>(pixel) + 0.5) * scale;
    return std::floor(Reachable(centre - pen / 2.0) + 0.5);
}

std::int64_t ScreenPixelAlong(double origin, double scale, double device) {
    // Floor rather than truncation keeps positions left of the origin apart from pixel 0: -1 at
    // scale 2 gives pixel -1. The clamp comes before the cast so that the value fits.
    return static_cast<std::int64_t>(std::floor(Reachable((device - origin) / scale)));
}

}  // namespace

SceneViewport ViewportAtScale(double scale, double left, double top) {
    // Finiteness is tested first because clamp lets a NaN through.
    const double sound = std::isfinite(scale) ? std::clamp(scale, MinScale, MaxScale) : 1.0;
    SceneViewport viewport;
    viewport.scale = sound;
    viewport.left = std::isfinite(left) ? Reachable(left) : 0.0;
    viewport.top = std::isfinite(top) ? Reachable(top) : 0.0;
    viewport.penWidth = std::max(1, static_cast<int>(std::lround(sound)));
    return viewport;
}

SceneViewport FitViewport(int deviceWidth, int deviceHeight) {
    const double width = std::max(deviceWidth, 1);
    const double height = std::max(deviceHeight, 1);
    // Clamped here too, so that the centring below uses the scale the viewport will have. A 972 x
    // 508 area gives min(3, 2) = 2 and left = (972 - 648) / 2 = 162.
    const double scale = std::clamp(
        std::min(width / ScopeRaster::Width, height / ScopeRaster::Height), MinScale, MaxScale);
    return ViewportAtScale(scale, std::floor((width - scale * ScopeRaster::Width) / 2.0),
                           std::floor((height - scale * ScopeRaster::Height) / 2.0));
}

DeviceRect DeviceBoxOf(const SceneViewport& viewport, const PixelBox& box) {
    // Without this an empty box could still get a width, since its last pixel would lie before its
    // first and the pen is added to that.
    if (box.right <= box.left || box.bottom <= box.top) return {};
    const double s = viewport.scale;
    const int pen = viewport.penWidth;
    return {static_cast<std::int64_t>(SquareStart(viewport.left, s, pen, box.left)),
            static_cast<std::int64_t>(SquareStart(viewport.top, s, pen, box.top)),
            static_cast<std::int64_t>(SquareStart(viewport.left, s, pen, box.right - 1)) + pen,
            static_cast<std::int64_t>(SquareStart(viewport.top, s, pen, box.bottom - 1)) + pen};
}

DevicePoint DevicePointOf(const SceneViewport& viewport, RasterPoint pixel) {
    const double half = viewport.penWidth / 2.0;
    return {SquareStart(viewport.left, viewport.scale, viewport.penWidth, pixel.x) + half,
            SquareStart(viewport.top, viewport.scale, viewport.penWidth, pixel.y) + half};
}

RasterPoint ScreenPixelAt(const SceneViewport& viewport, double deviceX, double deviceY) {
    return {ScreenPixelAlong(viewport.left, viewport.scale, deviceX),
            ScreenPixelAlong(viewport.top, viewport.scale, deviceY)};
}

std::optional<int> WholePixelFactor(double devicePixelRatio) {
    if (!std::isfinite(devicePixelRatio) || devicePixelRatio < 0.5) return std::nullopt;
    // 1.5 rounds to 2, misses it by 0.5 and gives none; the tolerance only absorbs floating-point
    // noise.
    const long factor = std::lround(devicePixelRatio);
    if (factor < 1 || std::abs(devicePixelRatio - static_cast<double>(factor)) > 1e-6) {
        return std::nullopt;
    }
    return static_cast<int>(factor);
}

ViewSize LargeViewStartSize(int availableWidth, int availableHeight) {
    const double width = std::max(availableWidth, 1) * StartShare;
    const double height = std::max(availableHeight, 1) * StartShare;
    // For 1920 x 1080 the limits are 3, 5.33 and 3.83, so the view opens at 972 x 762.
    const double scale =
        std::min({StartScale, width / ScopeRaster::Width, height / ScopeRaster::Height});
    return {std::max(1, static_cast<int>(std::floor(scale * ScopeRaster::Width))),
            std::max(1, static_cast<int>(std::floor(scale * ScopeRaster::Height)))};
}

}  // namespace wavetrak
