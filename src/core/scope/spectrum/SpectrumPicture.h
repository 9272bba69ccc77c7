#pragma once

#include <string>

#include "base/DisplayColors.h"
#include "scope/render/ScopeRaster.h"
#include "scope/spectrum/Spectrum.h"
#include "scope/spectrum/SpectrumPeaks.h"
#include "scope/spectrum/SpectrumUnit.h"

namespace wavetrak {

// How the levels lie on the plot: the level at the top line and a division's step. The
// frequencies run from 0 Hz at the left line to the highest frequency at the right one,
// over the scope screen's plot area and its 10 by 8 divisions.
struct SpectrumPlotScale {
    double topLevel = 0;
    double levelPerDivision = 10;
};

inline constexpr int SpectrumDivisionsDown = 8;

// Decibels: 10 dB a division from the multiple of 10 at or above the strongest bin.
// Volts: the 1-2-5 step whose 8 divisions hold the strongest bin.
SpectrumPlotScale PlotScaleFor(const Spectrum& spectrum, const SpectrumUnit& unit);

// What the picture shows and in which colours: the trace in the source's colour, the
// peak marked by a cross in the cursor colour.
struct SpectrumScene {
    const Spectrum& spectrum;
    const SpectrumPeaks& peaks;
    SpectrumUnit unit;
    SpectrumPlotScale scale;
    ColorRef trace = DefaultTraceColor;
    ColorRef grid = DefaultGridColor;
    ColorRef marker = DefaultTraceColor;
};

// Black background, the grid's frame and division lines, the trace, the peak cross.
void DrawSpectrum(const SpectrumScene& scene, ScopeRaster& raster);

// The same scene in SVG, one user unit a pixel, with the scale's texts below the plot:
// the top level and the step of a division, the span and the peak.
std::string SpectrumSvg(const SpectrumScene& scene);

}  // namespace wavetrak
