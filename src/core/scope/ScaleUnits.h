#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace wavetrak {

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

// Probe factor 1, 10, 100, 1000; a damaged probe index counts as x1.
double ProbeFactorOrOne(std::size_t probe);

}  // namespace wavetrak
