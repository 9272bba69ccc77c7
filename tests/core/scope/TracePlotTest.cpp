#include "scope/render/TracePlot.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace wavetrak {
namespace {

// The inline rounding must be the library's, sign of zero included, wherever the traces
// can take it: halves either side of zero, the edge of the exact range, and beyond.
TEST(TracePlot, NearestEvenIsNearbyint) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double edge = std::ldexp(1.0, 52);
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             -1.5,
                             2.5,
                             -2.5,
                             0.49999999999999994,
                             -0.49999999999999994,
                             1e-300,
                             -1e-300,
                             123.456,
                             edge - 0.5,
                             edge - 1.5,
                             -edge + 0.5,
                             edge,
                             edge + 2,
                             -edge,
                             1e300,
                             -1e300,
                             inf,
                             -inf};
    for (double v : values) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(NearestEven(v)),
                  std::bit_cast<std::uint64_t>(std::nearbyint(v)))
            << v;
    }
    for (int quarter = -4000; quarter <= 4000; ++quarter) {
        const double v = quarter / 4.0;
        ASSERT_EQ(NearestEven(v), std::nearbyint(v)) << v;
    }
    EXPECT_TRUE(std::isnan(NearestEven(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace wavetrak
