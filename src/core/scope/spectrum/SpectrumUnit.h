#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wavetrak {

// The unit a spectrum's levels are shown in. Every bin is kept as volts RMS; a unit is
// only how it reads.
enum class SpectrumUnitKind { Dbv, Dbu, VoltsRms, Dbm };

struct SpectrumUnit {
    SpectrumUnitKind kind = SpectrumUnitKind::Dbv;
    // The load dBm is referred to.
    double loadOhms = 50;
};

// "dbv", "dbu", "vrms", "dbm" (at 50 ohms); nothing for another name.
std::optional<SpectrumUnit> SpectrumUnitNamed(std::string_view name);

// "dBV", "dBu", "V RMS", "dBm at 50 ohms".
std::string SpectrumUnitText(const SpectrumUnit& unit);

bool IsDecibels(const SpectrumUnit& unit);

// A level of volts RMS in the unit. Decibels of nothing would be minus infinity: a level
// below a picovolt reads as a picovolt.
double LevelIn(double voltsRms, const SpectrumUnit& unit);

}  // namespace wavetrak
