/*
 * Converts levels held as volts RMS to the unit a spectrum is shown in, and maps units from names
 * and to text. SpectrumUnitNamed gives the unit value that the other functions take; nothing is
 * kept between calls. In both switches dBm breaks out to the code below, as it alone needs the
 * load.
 */
#include "scope/spectrum/SpectrumUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wavetrak {
namespace {

// Keeps log10 finite: zero or negative volts read -240 dBV.
constexpr double FloorVolts = 1e-12;
// 0 dBu: the voltage that puts 1 mW into 600 ohms.
const double DbuReferenceVolts = std::sqrt(0.6);

}  // namespace

std::optional<SpectrumUnit> SpectrumUnitNamed(std::string_view name) {
    if (name == "dbv") return SpectrumUnit{SpectrumUnitKind::Dbv};
    if (name == "dbu") return SpectrumUnit{SpectrumUnitKind::Dbu};
    if (name == "vrms") return SpectrumUnit{SpectrumUnitKind::VoltsRms};
    if (name == "dbm") return SpectrumUnit{SpectrumUnitKind::Dbm};
    return std::nullopt;
}

std::string SpectrumUnitText(const SpectrumUnit& unit) {
    switch (unit.kind) {
        case SpectrumUnitKind::Dbv:
            return "dBV";
        case SpectrumUnitKind::Dbu:
            return "dBu";
        case SpectrumUnitKind::VoltsRms:
            return "V RMS";
        case SpectrumUnitKind::Dbm:
            break;
    }
    char text[48];
    std::snprintf(text, sizeof text, "dBm at %g ohms", unit.loadOhms);
    return text;
}

bool IsDecibels(const SpectrumUnit& unit) {
    return unit.kind != SpectrumUnitKind::VoltsRms;
}

double LevelIn(double voltsRms, const SpectrumUnit& unit) {
    const double volts = std::max(voltsRms, FloorVolts);
    switch (unit.kind) {
        case SpectrumUnitKind::Dbv:
            return 20 * std::log10(volts);
        case SpectrumUnitKind::Dbu:
            return 20 * std::log10(volts / DbuReferenceVolts);
        case SpectrumUnitKind::VoltsRms:
            // A linear reading takes no logarithm, so it skips the floor and 0 stays 0.
            return voltsRms;
        case SpectrumUnitKind::Dbm:
            break;
    }
    // A load of zero or less has no usable power, so 50 ohms stands in.
    const double load = unit.loadOhms > 0 ? unit.loadOhms : 50;
    // Power in milliwatts: 0.2236 V into 50 ohms is 0.05 / 50 = 1 mW, thus 0 dBm.
    return 10 * std::log10(volts * volts / load / 1e-3);
}

}  // namespace wavetrak
