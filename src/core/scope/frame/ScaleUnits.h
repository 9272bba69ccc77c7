#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace wavetrak {

// Sample codes in one vertical division, trace points in one horizontal division.
inline constexpr double LevelsPerDivision = 25.0;
inline constexpr double PointsPerDivision = 50.0;

// A scale entry as the readouts write it: its value in its own unit ("2" "mV", "0.25" "us").
struct ScaleInUnit {
    double value;
    std::string_view unit;
};

// Volts per division of index 0..10 in mV or V; nothing for an index outside the table.
std::optional<ScaleInUnit> VoltDivInUnit(int index);

// Time per division of index 0..28 in ns, us, ms or s; nothing outside the table.
std::optional<ScaleInUnit> TimeDivInUnit(int index);

// Factor from a scale's own unit to volts or seconds ("mV" 1e-3, "us" 1e-6, ...).
double UnitFactor(std::string_view unit);

// A scale entry in volts or seconds.
inline double InBaseUnits(const ScaleInUnit& scale) {
    return scale.value * UnitFactor(scale.unit);
}

// Probe factor 1, 10, 100, 1000. A damaged probe index counts as x1 everywhere (readouts,
// cursors, measurements, exported values): the value at the tip of an unknown probe is
// not known, and x1 at least keeps the samples' own scale.
double ProbeFactor(std::size_t probe);

// The sample value of a channel's 0 V level: 352 minus its position, kept to the 8-bit
// sample range (a position of 97 or less puts it at 255, 352 or more at 0).
std::int32_t ChannelGround(std::uint16_t position);

}  // namespace wavetrak
