/*
 * Merges successive spectra bin by bin into one running result. Add either restarts from the new
 * spectrum or hands it to the routine of the current mode, which updates power_; the roots of
 * power_ then become the levels of combined_. The other fields of combined_ stay as the first
 * spectrum of the run set them.
 */
#include "scope/spectrum/SpectrumAverager.h"

#include <algorithm>
#include <cmath>

namespace wavetrak {
namespace {

std::vector<double> Squares(const std::vector<double>& rms) {
    std::vector<double> squares(rms.size());
    for (std::size_t k = 0; k < rms.size(); ++k) squares[k] = rms[k] * rms[k];
    return squares;
}

}  // namespace

void SpectrumAverager::SetSettings(SpectrumAveragingSettings settings) {
    // Clamping comes before the comparison, so asking for 300 when 256 is already set changes
    // nothing and keeps the run.
    settings.count = std::clamp<std::size_t>(settings.count, 1, MaxAveragedSpectra);
    if (settings == settings_) return;
    settings_ = settings;
    Reset();
}

void SpectrumAverager::Reset() {
    combined_ = Spectrum{};
    power_.clear();
    recent_.clear();
    count_ = 0;
}

bool SpectrumAverager::StartsAfresh(const Spectrum& spectrum, SpectrumSource source) const {
    // Bin widths are compared exactly, as power_ can only be merged bin by bin with a spectrum on
    // the same frequencies.
    return count_ == 0 || source != source_ || spectrum.window != combined_.window ||
           spectrum.rms.size() != combined_.rms.size() || spectrum.binWidth != combined_.binWidth;
}

// The reference is to combined_ itself, so the next Add or Reset changes what the caller sees.
const Spectrum& SpectrumAverager::Add(const Spectrum& spectrum, SpectrumSource source) {
    if (settings_.mode == SpectrumAveraging::None || StartsAfresh(spectrum, source)) {
        Reset();
        source_ = source;
        combined_ = spectrum;
        power_ = Squares(spectrum.rms);
        // Linear mode must keep the first spectrum's squares too, or they could not be taken out
        // of the sum later.
        if (settings_.mode == SpectrumAveraging::Linear) recent_.push_back(power_);
        count_ = 1;
        return combined_;
    }
    switch (settings_.mode) {
        case SpectrumAveraging::Linear:
            AddLinear(spectrum);
            break;
        case SpectrumAveraging::Exponential:
            AddExponential(spectrum);
            break;
        case SpectrumAveraging::PeakHold:
            AddPeak(spectrum);
            break;
        case SpectrumAveraging::None:
            break;
    }
    for (std::size_t k = 0; k < power_.size(); ++k) combined_.rms[k] = std::sqrt(power_[k]);
    return combined_;
}

// A running sum over the kept spectra; the oldest leaves when the N-th plus one comes.
void SpectrumAverager::AddLinear(const Spectrum& spectrum) {
    std::vector<double> squares = Squares(spectrum.rms);
    std::vector<double> sum(power_.size());
    const auto kept = static_cast<double>(recent_.size());
    // power_ is a mean, so multiplying by the number kept gives back the sum. With N = 2, kept
    // squares 4 and 16 have mean 10; a new 36 gives 20 + 36 = 56, less the oldest 4 is 52, and the
    // new mean is 26.
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] = power_[k] * kept + squares[k];
    recent_.push_back(std::move(squares));
    if (recent_.size() > settings_.count) {
        for (std::size_t k = 0; k < sum.size(); ++k) sum[k] -= recent_.front()[k];
        recent_.pop_front();
    }
    const auto now = static_cast<double>(recent_.size());
    // Rounding in the subtraction can leave a tiny negative sum, which would make the later square
    // root NaN.
    for (std::size_t k = 0; k < sum.size(); ++k) power_[k] = std::max(sum[k], 0.0) / now;
    count_ = recent_.size();
}

// Until N spectra have come each weighs as in a plain mean, so the start is not skewed
// towards the first.
void SpectrumAverager::AddExponential(const Spectrum& spectrum) {
    // With N = 8 the second spectrum weighs 1/2, the third 1/3, and from the eighth on each weighs
    // 1/8.
    count_ = std::min(count_ + 1, settings_.count);
    const double weight = 1.0 / static_cast<double>(count_);
    for (std::size_t k = 0; k < power_.size(); ++k) {
        power_[k] += (spectrum.rms[k] * spectrum.rms[k] - power_[k]) * weight;
    }
}

void SpectrumAverager::AddPeak(const Spectrum& spectrum) {
    for (std::size_t k = 0; k < power_.size(); ++k) {
        power_[k] = std::max(power_[k], spectrum.rms[k] * spectrum.rms[k]);
    }
    ++count_;
}

}  // namespace wavetrak
