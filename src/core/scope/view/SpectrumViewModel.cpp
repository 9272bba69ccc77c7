/*
 * Keeps the spectrum page's state and turns frames into a plot and its texts. Take does the main
 * work: samples, transform, averaging, peaks, scale and then readouts. Frames with new traces join
 * the average, while a frame shown alone or a changed source, window or averaging starts it again.
 * Markers are held as bin numbers, so their texts and positions follow whatever spectrum is
 * current. Painting and SVG export draw from the same scene.
 */
#include "scope/view/SpectrumViewModel.h"

#include <cmath>
#include <cstdio>

namespace wavetrak {
namespace {

constexpr const char* Delta = "\u0394";

// The format must take exactly one double. Text beyond 63 characters would be cut, still with its
// end mark.
std::string Printed(const char* format, double value, const char* unit) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return std::string(text) + unit;
}

std::string FrequencyReadout(double hertz) {
    // The size is judged without its sign because marker differences can be negative: -2500 gives
    // -2.500KHz. The unit is chosen before rounding, so 999.999 reads 1000.00Hz.
    if (std::fabs(hertz) >= 1e9) return Printed("%.3f", hertz / 1e9, "GHz");
    if (std::fabs(hertz) >= 1e6) return Printed("%.3f", hertz / 1e6, "MHz");
    if (std::fabs(hertz) >= 1e3) return Printed("%.3f", hertz / 1e3, "KHz");
    return Printed("%.2f", hertz, "Hz");
}

const char* DecibelUnit(const SpectrumUnit& unit) {
    switch (unit.kind) {
        case SpectrumUnitKind::Dbu:
            return "dBu";
        case SpectrumUnitKind::Dbm:
            return "dBm";
        default:
            return "dBV";
    }
}

std::string LevelReadout(double voltsRms, const SpectrumUnit& unit) {
    // Levels are kept in volts RMS and converted only for display, so changing the unit loses
    // nothing.
    if (IsDecibels(unit)) return Printed("%.2f", LevelIn(voltsRms, unit), DecibelUnit(unit));
    return Printed("%.4g", voltsRms, "V");
}

std::string LineReadout(const std::string& name, double hertz, double voltsRms,
                        const SpectrumUnit& unit) {
    return name + " " + FrequencyReadout(hertz) + " " + LevelReadout(voltsRms, unit);
}

std::string AveragedReadout(const SpectrumAveragingSettings& averaging, std::size_t count) {
    switch (averaging.mode) {
        case SpectrumAveraging::Linear:
            return "Averaged " + std::to_string(count) + " of " + std::to_string(averaging.count);
        case SpectrumAveraging::Exponential:
            return "Exponential 1/" + std::to_string(averaging.count) + ", " +
                   std::to_string(count) + " spectra";
        case SpectrumAveraging::PeakHold:
            return "Peak hold, " + std::to_string(count) + " spectra";
        default:
            return {};
    }
}

ColorRef TraceColor(SpectrumSource source, const DisplayColors& colors) {
    switch (source) {
        case SpectrumSource::Ch2:
            return colors.Ch2;
        case SpectrumSource::Math:
            return colors.Merge;
        default:
            return colors.Ch1;
    }
}

constexpr SpectrumUpdate Everything{true, true};

}  // namespace

// Begins with this frame alone; an average from before the page was hidden is not continued.
SpectrumUpdate SpectrumViewModel::Show(const TScopeFrame& frame) {
    shown_ = true;
    return Take(frame, false);
}

SpectrumUpdate SpectrumViewModel::FrameLoaded(const TScopeFrame& frame, bool running,
                                              bool newTraces) {
    // Hidden pages cost no transform. During a run, a frame without new traces is passed over, as
    // it would otherwise replace the average with a single spectrum.
    if (!shown_ || (running && !newTraces)) return {};
    return Take(frame, newTraces);
}

SpectrumUpdate SpectrumViewModel::SelectSource(SpectrumSource source, const TScopeFrame& frame) {
    choice_.source = source;
    return Retake(frame);
}

SpectrumUpdate SpectrumViewModel::SelectWindow(SpectrumWindow window, const TScopeFrame& frame) {
    choice_.window = window;
    return Retake(frame);
}

SpectrumUpdate SpectrumViewModel::SelectAveraging(SpectrumAveragingSettings averaging,
                                                  const TScopeFrame& frame) {
    choice_.averaging = averaging;
    averager_.SetSettings(averaging);
    // Read back because the averager may settle on other values than those asked for, and the
    // readout must name the ones in use.
    choice_.averaging = averager_.Settings();
    return Retake(frame);
}

// Needs no new transform: the spectrum is in volts, so only the scale and texts are made again,
// and the average survives. On a hidden page the unit is stored for the next Take.
SpectrumUpdate SpectrumViewModel::SelectUnit(SpectrumUnit unit) {
    choice_.unit = unit;
    if (!shown_) return {};
    scale_ = PlotScaleFor(averager_.Combined(), choice_.unit);
    ComposeReadouts();
    return Everything;
}

SpectrumUpdate SpectrumViewModel::ResetAveraging(const TScopeFrame& frame) {
    return Retake(frame);
}

SpectrumUpdate SpectrumViewModel::Retake(const TScopeFrame& frame) {
    // Reset even while hidden, so spectra made under the old choice are not mixed with later ones.
    averager_.Reset();
    if (!shown_) return {};
    return Take(frame, false);
}

// A frame shown alone replaces the combination; one with new traces goes into it.
SpectrumUpdate SpectrumViewModel::Take(const TScopeFrame& frame, bool average) {
    const SpectrumSamplesResult samples = SamplesOf(frame, choice_.source);
    readouts_.refusal = samples.refusal;
    hasSpectrum_ = samples.samples.has_value();
    if (!hasSpectrum_) {
        // Without samples the old average and peaks must not remain on show. The markers are kept
        // and reappear with the next spectrum.
        averager_.Reset();
        peaks_ = {};
        ComposeReadouts();
        return Everything;
    }
    const Spectrum spectrum = analyser_.Transform(*samples.samples, choice_.window);
    ++transforms_;
    // Clearing before adding leaves a combination of just this spectrum, so the code below is the
    // same for single and averaged display.
    if (!average) averager_.Reset();
    const Spectrum& shown = averager_.Add(spectrum, choice_.source);
    peaks_ = FindPeaks(shown);
    scale_ = PlotScaleFor(shown, choice_.unit);
    for (std::optional<std::size_t>& marker : markers_) {
        // A shorter spectrum would leave a marker past its end, where ComposeMarkers reads with at
        // and would throw. With 512 bins, a marker on 1000 moves to 511.
        if (marker && *marker >= shown.rms.size()) marker = shown.rms.size() - 1;
    }
    ComposeReadouts();
    return Everything;
}

SpectrumUpdate SpectrumViewModel::PressMouse(MouseButton button, int x, int /*y*/) {
    if (!hasSpectrum_ || button == MouseButton::Middle) return {};
    // The left button drags the first marker and the right one the second; the choice holds until
    // release.
    dragging_ = button == MouseButton::Left ? 0 : 1;
    PlaceMarker(*dragging_, x);
    return Everything;
}

SpectrumUpdate SpectrumViewModel::MoveMouse(int x, int /*y*/) {
    if (!dragging_ || !hasSpectrum_) return {};
    const std::optional<std::size_t> before = markers_[*dragging_];
    PlaceMarker(*dragging_, x);
    // Several pixels can fall on one bin, so a move that stays on it asks for no redraw.
    if (markers_[*dragging_] == before) return {};
    return Everything;
}

SpectrumUpdate SpectrumViewModel::ReleaseMouse() {
    // The marker stays where it was dropped, so nothing on the page changes.
    dragging_.reset();
    return {};
}

void SpectrumViewModel::PlaceMarker(std::size_t marker, int x) {
    // The x position is mapped over the bins of the combined spectrum, so callers first make sure
    // there is one.
    markers_[marker] = SpectrumBinOfX(x, averager_.Combined().rms.size());
    ComposeMarkers();
}

void SpectrumViewModel::ComposeReadouts() {
    const Spectrum& shown = averager_.Combined();
    // Cleared first, since the harmonics are appended below and would pile up with each frame.
    readouts_.harmonics.clear();
    if (!hasSpectrum_) {
        readouts_.binWidth = readouts_.resolutionBandwidth = readouts_.highestFrequency = {};
        readouts_.peak = readouts_.thd = readouts_.averaged = {};
        // Still called without a spectrum, so that the marker lines fall back to their button
        // hints.
        ComposeMarkers();
        return;
    }
    readouts_.binWidth = std::string(Delta) + "f " + FrequencyReadout(shown.binWidth);
    readouts_.resolutionBandwidth = "RBW " + FrequencyReadout(shown.resolutionBandwidth);
    readouts_.highestFrequency = "to " + FrequencyReadout(shown.highestFrequency);
    readouts_.peak =
        peaks_.peak ? LineReadout("Peak", peaks_.peak->frequency, peaks_.peak->rms, choice_.unit)
                    : "Peak ???";
    for (const Harmonic& harmonic : peaks_.harmonics) {
        readouts_.harmonics.push_back(LineReadout("H" + std::to_string(harmonic.order),
                                                  harmonic.line.frequency, harmonic.line.rms,
                                                  choice_.unit));
    }
    readouts_.thd =
        peaks_.thdPercent ? Printed("THD %.3f", *peaks_.thdPercent, "%") : std::string("THD ???");
    readouts_.averaged = AveragedReadout(choice_.averaging, averager_.Count());
    ComposeMarkers();
}

void SpectrumViewModel::ComposeMarkers() {
    const Spectrum& shown = averager_.Combined();
    // Call only for a marker that is set, as the optional is opened without a test.
    const auto level = [&](std::size_t m) { return shown.rms.at(*markers_[m]); };
    for (std::size_t m = 0; m < markers_.size(); ++m) {
        const std::string name = "M" + std::to_string(m + 1);
        readouts_.markers[m] =
            markers_[m] && hasSpectrum_
                ? LineReadout(name, shown.FrequencyOf(*markers_[m]), level(m), choice_.unit)
                : name + (m == 0 ? " (left button)" : " (right button)");
    }
    if (!markers_[0] || !markers_[1] || !hasSpectrum_) {
        readouts_.markerDelta = std::string(Delta) + " ???";
        return;
    }
    // Second marker minus first: 1000 Hz and 3500 Hz give 2.500KHz, and swapped they give
    // -2.500KHz.
    const double df = shown.FrequencyOf(*markers_[1]) - shown.FrequencyOf(*markers_[0]);
    // In decibels the levels are converted before subtracting, because a difference of volts has
    // no such meaning as a ratio. From 1 V to 0.1 V this reads -20.00dB, in volts -0.9V.
    const double dl = IsDecibels(choice_.unit)
                          ? LevelIn(level(1), choice_.unit) - LevelIn(level(0), choice_.unit)
                          : level(1) - level(0);
    readouts_.markerDelta =
        std::string(Delta) + " " + FrequencyReadout(df) + " " +
        (IsDecibels(choice_.unit) ? Printed("%.2f", dl, "dB") : Printed("%.4g", dl, "V"));
}

SpectrumScene SpectrumViewModel::SceneIn(const DisplayColors& colors) const {
    SpectrumScene scene{averager_.Combined(), peaks_, choice_.unit, scale_};
    scene.trace = TraceColor(choice_.source, colors);
    scene.grid = colors.Grid;
    scene.marker = colors.Cursor;
    // Marker bins kept from an earlier spectrum are left out of the scene when there is none now.
    if (hasSpectrum_) scene.markers = markers_;
    return scene;
}

void SpectrumViewModel::Paint(const DisplayColors& colors, ScopeRaster& raster) const {
    DrawSpectrum(SceneIn(colors), raster);
}

std::string SpectrumViewModel::Svg(const DisplayColors& colors) const {
    return SpectrumSvg(SceneIn(colors));
}

}  // namespace wavetrak
