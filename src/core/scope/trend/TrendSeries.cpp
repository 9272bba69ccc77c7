/*
 * Keeps a bounded, evenly spaced sample of the trend log for its plot. Add turns labels into
 * numbers and hands them to AddValues, which counts the line, thins the points when they are full,
 * and stores the line if it falls on the current step.
 */
#include "scope/trend/TrendSeries.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "scope/trend/TrendLine.h"

namespace wavetrak {

TrendSeries::TrendSeries(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 2)) {}

void TrendSeries::Add(std::int64_t stampMs, const ParameterLabels& labels) {
    Values values{};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::optional<double> value = TrendNumber(labels[i]);
        values[i] = value ? *value : std::numeric_limits<double>::quiet_NaN();
    }
    AddValues(stampMs, values);
}

void TrendSeries::AddValues(std::int64_t stampMs, const Values& values) {
    if (lines_ == 0) firstMs_ = stampMs;
    const std::uint64_t line = lines_++;
    // Lines are counted from 0, so the first is kept at any step.
    if (line % step_ != 0) return;
    if (points_.size() == capacity_) {
        // Keep the points of every other kept line: those of lines at multiples of the
        // doubled step, the first among them.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < points_.size(); i += 2) points_[kept++] = points_[i];
        points_.resize(kept);
        step_ *= 2;
        if (line % step_ != 0) return;
    }
    points_.push_back({static_cast<double>(stampMs - firstMs_) / 1000.0, values});
}

void TrendSeries::Clear() {
    points_.clear();
    lines_ = 0;
    step_ = 1;
    firstMs_ = 0;
}

}  // namespace wavetrak
