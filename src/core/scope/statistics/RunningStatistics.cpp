/*
 * Folds each value into a few running figures, so memory does not grow with the stream. Add is
 * what changes them; the getters read them and give none until enough values are in.
 */
#include "scope/statistics/RunningStatistics.h"

#include <algorithm>
#include <cmath>

namespace wavetrak {

void RunningStatistics::Add(double value) {
    ++count_;
    last_ = value;
    // The first value replaces the initial 0, which would otherwise pass as the least of a
    // positive stream.
    min_ = count_ == 1 ? value : std::min(min_, value);
    max_ = count_ == 1 ? value : std::max(max_, value);
    // One factor uses the mean before the update, the other the mean after it, so the order
    // matters. For 2 then 4 the mean goes from 2 to 3, the sum is 2 * 1 = 2 and the deviation
    // sqrt(2 / 1).
    const double before = value - mean_;
    mean_ += before / static_cast<double>(count_);
    squaredDeviations_ += before * (value - mean_);
}

std::optional<double> RunningStatistics::Last() const {
    return count_ > 0 ? std::optional<double>(last_) : std::nullopt;
}

std::optional<double> RunningStatistics::Min() const {
    return count_ > 0 ? std::optional<double>(min_) : std::nullopt;
}

std::optional<double> RunningStatistics::Max() const {
    return count_ > 0 ? std::optional<double>(max_) : std::nullopt;
}

std::optional<double> RunningStatistics::Mean() const {
    return count_ > 0 ? std::optional<double>(mean_) : std::nullopt;
}

std::optional<double> RunningStatistics::StandardDeviation() const {
    if (count_ < 2) return std::nullopt;
    return std::sqrt(std::max(squaredDeviations_, 0.0) / static_cast<double>(count_ - 1));
}

}  // namespace wavetrak
