#pragma once

#include <complex>
#include <cstddef>
#include <memory>
#include <vector>

#include "scope/spectrum/SpectrumSource.h"
#include "scope/spectrum/SpectrumWindow.h"

namespace wavetrak {

// The spectrum of one trace: the level of each bin from 0 Hz to half the sample rate, as
// volts RMS a sine of that frequency would have (the window's gain taken out), with the
// figures that say how fine it is.
struct Spectrum {
    std::vector<double> rms;
    double binWidth = 0;             // Hz between two bins
    double resolutionBandwidth = 0;  // Hz: the window's noise bandwidth over a bin
    double highestFrequency = 0;     // Hz of the last bin
    std::size_t mainLobeBins = 1;    // bins either side of a line its window spreads it over
    SpectrumWindow window = SpectrumWindow::Rectangular;

    double FrequencyOf(std::size_t bin) const { return static_cast<double>(bin) * binWidth; }
};

// Takes spectra. It keeps the transform's tables and the window's weights for the last
// length and window asked for, so a run of frames alike builds them once.
class SpectrumAnalyser {
  public:
    SpectrumAnalyser();
    ~SpectrumAnalyser();
    SpectrumAnalyser(const SpectrumAnalyser&) = delete;
    SpectrumAnalyser& operator=(const SpectrumAnalyser&) = delete;

    // Fewer than two samples, or no sample rate, give an empty spectrum.
    Spectrum Transform(const SpectrumSamples& samples, SpectrumWindow window);

  private:
    struct Plan;
    const Plan& PlanFor(std::size_t n, SpectrumWindow window);

    std::unique_ptr<Plan> plan_;
    std::vector<std::complex<double>> in_;
    std::vector<std::complex<double>> out_;
};

}  // namespace wavetrak
