#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/history/FrameHistory.h"
#include "scope/render/ScopeRaster.h"
#include "scope/render/ScopeScene.h"

namespace wavetrak {

struct PersistenceOptions {
    // The weight a hit keeps for each newer frame: 1 keeps every hit at full weight, less
    // lets old traces fade.
    double decay = 0.98;
    // The shade of a point hit only once, or long ago: however faint its weight has become,
    // a point a trace ever passed through stays at least this bright.
    double floor = 0.2;
};

// How often the traces of many frames passed through each point of the plot area, per
// channel: the hit counts behind an intensity-graded picture. Each frame is placed at its
// own scales, as a window that loaded it shows it; a point counts once a frame however
// often that frame's trace crosses it.
class PersistenceMap {
  public:
    static constexpr int Width = 300;   // the plot area's columns 12..311
    static constexpr int Height = 240;  // and rows 10..249

    explicit PersistenceMap(PersistenceOptions options = {});

    void Add(const TScopeFrame& frame);
    // Takes back a frame added age frames before the newest (0 the newest), so the map
    // holds the last N frames of a window as it slides on: the frame's hits leave with the
    // weight decay has left them.
    void Remove(const TScopeFrame& frame, std::size_t age);
    void Clear();
    std::size_t Frames() const { return frames_; }

    // 0 for a point no trace of the channel (1 or 2; an XY plot counts as 1) passed
    // through; otherwise floor..1 by the square root of its weight against the heaviest
    // point's, so the most visited point is at 1 and a single old hit at the floor.
    double Shade(int channel, int column, int row) const;
    // The shaded points over the raster (DrawPersistenceShading).
    void DrawShading(const DisplayColors& colors, ScopeRaster& raster) const;
    // The same points as a picture over the plot area, the points no trace passed through
    // left unpainted.
    ScenePixels ShadingPixels(const DisplayColors& colors) const;

  private:
    // Calls visit(column, row, ink) for each shaded point of the map, row by row.
    template <typename Visit>
    void VisitShading(const DisplayColors& colors, Visit visit) const;
    // Draws each shown trace of the frame at its own scales into the scratch and hands
    // visit the map and the plot rows it spans.
    template <typename Visit>
    void TraceFrame(const TScopeFrame& frame, Visit visit);
    // Whether the trace drawn passed through the point.
    bool TakeHit(int column, int row) const;
    void ClearMargins();
    void AddTrace(std::size_t map, int top, int bottom);
    void RemoveTrace(std::size_t map, int top, int bottom, double weight);
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * Width + static_cast<std::size_t>(column);
    }

    PersistenceOptions options_;
    std::vector<double> weights_[2];
    // How many of the frames in the map passed through each point.
    std::vector<std::uint32_t> hits_[2];
    double heaviest_[2] = {0, 0};
    std::size_t frames_ = 0;
    ScopeRaster scratch_;
};

// The display state of a window that loaded the frame: its own positions, trigger and
// scales (a damaged scale without selection), its grid setting.
ScopeDisplayState DisplayAtOwnScales(const TScopeFrame& frame);

// The last count frames of the history (all of them for 0), oldest first.
void AddHistory(PersistenceMap& map, const FrameHistory& history, std::size_t count);

// The intensity-graded screen: the graticule of the newest frame's grid setting, each
// channel's points in its colour scaled by their shade (the brighter of the two where both
// passed), then the newest frame's channel and trigger markers.
ScopeRaster RenderPersistence(const PersistenceMap& map, const TScopeFrame& newest,
                              const DisplayColors& colors);

// The shaded points alone, over what the raster holds: a window's screen lays them under
// its live traces.
void DrawPersistenceShading(const PersistenceMap& map, const DisplayColors& colors,
                            ScopeRaster& raster);

// The shaded points as an SVG image with the id "persistence" over the plot area: a PNG
// of one pixel a screen pixel, the points no trace passed through transparent, so the
// graticule beneath shows. Empty when no point is shaded.
std::string PersistenceShadingSvg(const PersistenceMap& map, const DisplayColors& colors);

}  // namespace wavetrak
