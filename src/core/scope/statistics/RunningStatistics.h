#pragma once

#include <cstdint>
#include <optional>

namespace wavetrak {

// Count, last, least, greatest, mean and sample standard deviation of a stream of
// values, updated one value at a time (Welford's way: no sum of squares to lose its
// digits over a long run).
class RunningStatistics {
  public:
    void Add(double value);
    void Reset() { *this = RunningStatistics{}; }

    std::uint64_t Count() const { return count_; }
    // None before the first value.
    std::optional<double> Last() const;
    std::optional<double> Min() const;
    std::optional<double> Max() const;
    std::optional<double> Mean() const;
    // None before the second value.
    std::optional<double> StandardDeviation() const;

  private:
    std::uint64_t count_ = 0;
    double last_ = 0, min_ = 0, max_ = 0, mean_ = 0;
    double squaredDeviations_ = 0;
};

}  // namespace wavetrak
