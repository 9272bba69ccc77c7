#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DisplayColors.h"
#include "base/ScopeFrame.h"
#include "scope/render/ScopeRaster.h"
#include "scope/spectrum/Spectrum.h"
#include "scope/spectrum/SpectrumAverager.h"
#include "scope/spectrum/SpectrumPeaks.h"
#include "scope/spectrum/SpectrumPicture.h"
#include "scope/spectrum/SpectrumUnit.h"
#include "scope/view/ScopeViewUpdate.h"

namespace wavetrak {

// What the spectrum page is set to show.
struct SpectrumChoice {
    SpectrumSource source = SpectrumSource::Ch1;
    SpectrumWindow window = SpectrumWindow::Hann;
    SpectrumUnit unit;
    SpectrumAveragingSettings averaging;
};

// The page's texts, each ready for its label.
struct SpectrumReadouts {
    std::string refusal;  // why there is no spectrum; empty when there is one
    std::string binWidth;
    std::string resolutionBandwidth;
    std::string highestFrequency;
    std::string peak;
    std::array<std::string, 2> markers;
    std::string markerDelta;
    std::vector<std::string> harmonics;  // "H2 ...", one a harmonic found
    std::string thd;
    std::string averaged;  // how many spectra the trace combines
};

// What the page is to do after an event of its model.
struct SpectrumUpdate {
    bool redraw = false;    // the picture changed
    bool readouts = false;  // a text changed
    SpectrumUpdate& operator|=(const SpectrumUpdate& other) {
        redraw = redraw || other.redraw;
        readouts = readouts || other.readouts;
        return *this;
    }
};

// The spectrum page without its widgets. It takes spectra only while the page is shown:
// a frame loaded behind another page costs nothing, and the page shows the frame of the
// moment when it comes up. While running, each frame with new traces goes into the
// average; a frame loaded while stopped (one stepped to in the history, a file opened) is
// shown alone.
//
// The markers are placed on the plot by the mouse, the left button the first and the right
// button the second; they keep their bins over frames and settings.
class SpectrumViewModel {
  public:
    SpectrumUpdate Show(const TScopeFrame& frame);
    void Hide() { shown_ = false; }
    bool Shown() const { return shown_; }

    // While running only a frame with new traces is taken: the settings replies between
    // them bring the same traces again, and a changed setting shows with the next traces.
    SpectrumUpdate FrameLoaded(const TScopeFrame& frame, bool running, bool newTraces);

    // Each redraws from the frame shown.
    SpectrumUpdate SelectSource(SpectrumSource source, const TScopeFrame& frame);
    SpectrumUpdate SelectWindow(SpectrumWindow window, const TScopeFrame& frame);
    SpectrumUpdate SelectAveraging(SpectrumAveragingSettings averaging, const TScopeFrame& frame);
    // Levels are kept in volts: a unit only changes how they read.
    SpectrumUpdate SelectUnit(SpectrumUnit unit);
    SpectrumUpdate ResetAveraging(const TScopeFrame& frame);

    SpectrumUpdate PressMouse(MouseButton button, int x, int y);
    SpectrumUpdate MoveMouse(int x, int y);
    SpectrumUpdate ReleaseMouse();

    const SpectrumChoice& Choice() const { return choice_; }
    const SpectrumReadouts& Readouts() const { return readouts_; }
    const Spectrum& ShownSpectrum() const { return averager_.Combined(); }
    const SpectrumPeaks& Peaks() const { return peaks_; }
    // The bins of the markers, where placed.
    const std::array<std::optional<std::size_t>, 2>& Markers() const { return markers_; }
    // Spectra taken since the window opened (the page's cost).
    std::uint64_t Transforms() const { return transforms_; }

    // The picture in the window's colours: the trace in its source's colour, the peak and
    // markers in the cursor colour.
    void Paint(const DisplayColors& colors, ScopeRaster& raster) const;
    std::string Svg(const DisplayColors& colors) const;

  private:
    SpectrumUpdate Take(const TScopeFrame& frame, bool average);
    SpectrumUpdate Retake(const TScopeFrame& frame);
    void PlaceMarker(std::size_t marker, int x);
    SpectrumScene SceneIn(const DisplayColors& colors) const;
    void ComposeReadouts();
    void ComposeMarkers();

    SpectrumChoice choice_;
    SpectrumAnalyser analyser_;
    SpectrumAverager averager_;
    SpectrumPeaks peaks_;
    SpectrumPlotScale scale_;
    SpectrumReadouts readouts_;
    std::array<std::optional<std::size_t>, 2> markers_{};
    std::optional<std::size_t> dragging_;
    bool shown_ = false;
    bool hasSpectrum_ = false;
    std::uint64_t transforms_ = 0;
};

}  // namespace wavetrak
