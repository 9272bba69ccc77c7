#pragma once

#include <cstdint>
#include <optional>

#include "scope/render/ScopeRaster.h"
#include "scope/render/ScreenShapes.h"

namespace wavetrak {

// Where the scope screen's pixels fall on a device's pixels when the scene is drawn at a
// scale of its own: a screen of fractional density, a large view of any size.
//
// Every screen pixel covers the same number of device pixels across, the pen width, so a
// line of one pixel is equally wide wherever it lies (stretching the raster instead
// makes alternate columns one and two device pixels wide at a scale of 1.5). The pixel's
// device square is centred where the pixel's centre falls and starts on a whole device
// pixel; a box of several pixels runs from its first pixel's square to its last's.
struct SceneViewport {
    double scale = 1.0;
    // Device position of the screen's corner (0, 0).
    double left = 0.0;
    double top = 0.0;
    // Device pixels a one-pixel line is wide: the scale rounded, at least 1.
    int penWidth = 1;
};

SceneViewport ViewportAtScale(double scale, double left = 0.0, double top = 0.0);

// The largest scale at which the whole screen fits the device area, centred in it.
SceneViewport FitViewport(int deviceWidth, int deviceHeight);

// Device pixels left <= x < right, top <= y < bottom.
struct DeviceRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
    bool operator==(const DeviceRect&) const = default;
};

struct DevicePoint {
    double x = 0.0;
    double y = 0.0;
};

// The device pixels of a box; empty for an empty box.
DeviceRect DeviceBoxOf(const SceneViewport& viewport, const PixelBox& box);

// The centre of a pixel's device square, where lines and markers run through. Points far
// off the screen are pulled in to a million device pixels, which keeps every line that
// crosses the screen where it was and the painter's numbers small.
DevicePoint DevicePointOf(const SceneViewport& viewport, RasterPoint pixel);

// The screen pixel under a device position; beyond the screen the pixels go on (a drag
// may leave the screen).
RasterPoint ScreenPixelAt(const SceneViewport& viewport, double deviceX, double deviceY);

// The whole factor of a device pixel ratio, at which the raster is shown pixel for pixel
// as blocks; none for a fractional ratio, at which the scene is drawn at the device's own
// pixels.
std::optional<int> WholePixelFactor(double devicePixelRatio);

// The size a large view opens at: three times the screen, or the largest that fits nine
// tenths of the available area, keeping the screen's proportions.
struct ViewSize {
    int width = 0;
    int height = 0;
    bool operator==(const ViewSize&) const = default;
};
ViewSize LargeViewStartSize(int availableWidth, int availableHeight);

}  // namespace wavetrak
