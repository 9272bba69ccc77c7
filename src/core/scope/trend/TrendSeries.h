#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "scope/measure/Measurements.h"

namespace wavetrak {

// The trend log's values kept for its plot. A run may last for days, so the memory is
// bounded: when the points reach the capacity every second one is dropped and from then
// on only every second line is kept (then every fourth, ...). The plot keeps the whole
// span of the run at a coarser step; the log file keeps every line.
class TrendSeries {
  public:
    static constexpr std::size_t DefaultCapacity = 2048;

    // The columns of the log, in ParameterLabel order; NaN where the table shows "???".
    using Values = std::array<double, ParameterLabelCount>;

    struct Point {
        double seconds;  // since the first line
        Values values;
    };

    // A capacity below 2 is taken as 2.
    explicit TrendSeries(std::size_t capacity = DefaultCapacity);

    // One line of the log, at the given time since the epoch.
    void Add(std::int64_t stampMs, const ParameterLabels& labels);
    // One line of the log as its numbers, as a log file read back holds them.
    void AddValues(std::int64_t stampMs, const Values& values);
    void Clear();

    const std::vector<Point>& Points() const { return points_; }
    std::uint64_t Lines() const { return lines_; }
    // Lines per kept point.
    std::uint64_t Step() const { return step_; }

  private:
    std::size_t capacity_;
    std::vector<Point> points_;
    std::uint64_t lines_ = 0;
    std::uint64_t step_ = 1;
    std::int64_t firstMs_ = 0;
};

}  // namespace wavetrak
