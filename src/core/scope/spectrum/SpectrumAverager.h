#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "scope/spectrum/Spectrum.h"

namespace wavetrak {

// How spectra of successive frames are combined. Levels are combined as power (the mean
// of the squares), so noise averages to its true level.
enum class SpectrumAveraging {
    None,
    Linear,       // the mean of the last N spectra
    Exponential,  // each new spectrum weighs 1/N
    PeakHold,     // the highest level of each bin since the reset
};

struct SpectrumAveragingSettings {
    SpectrumAveraging mode = SpectrumAveraging::None;
    std::size_t count = 8;  // N, kept to 1..MaxAveragedSpectra
    bool operator==(const SpectrumAveragingSettings&) const = default;
};

inline constexpr std::size_t MaxAveragedSpectra = 256;

// The spectra of a run combined. A spectrum that is not like the ones before (another
// source, window, length or sample rate) starts the combination afresh, as does a change
// of the settings or Reset.
class SpectrumAverager {
  public:
    void SetSettings(SpectrumAveragingSettings settings);
    const SpectrumAveragingSettings& Settings() const { return settings_; }
    void Reset();

    // The combination with the new spectrum in it.
    const Spectrum& Add(const Spectrum& spectrum, SpectrumSource source);
    const Spectrum& Combined() const { return combined_; }
    // Spectra in the combination (for linear averaging, at most N).
    std::size_t Count() const { return count_; }

  private:
    bool StartsAfresh(const Spectrum& spectrum, SpectrumSource source) const;
    void AddLinear(const Spectrum& spectrum);
    void AddExponential(const Spectrum& spectrum);
    void AddPeak(const Spectrum& spectrum);

    SpectrumAveragingSettings settings_;
    SpectrumSource source_ = SpectrumSource::Ch1;
    Spectrum combined_;
    std::vector<double> power_;  // the combination's squares
    std::deque<std::vector<double>> recent_;
    std::size_t count_ = 0;
};

}  // namespace wavetrak
