/*
 * Holds the numeric scale tables and the conversions that readouts and exported values share. A
 * look-up by index yields a value with its unit, and UnitFactor brings that to volts or seconds.
 * Scale look-ups outside a table return nothing, while the probe factor falls back to 1.
 */
#include "scope/frame/ScaleUnits.h"

#include <algorithm>
#include <array>

namespace wavetrak {
namespace {

// The values are written out in their own unit, not derived from seconds, so that the
// readouts round exactly as the values read.
constexpr std::array<ScaleInUnit, 11> VoltDivTable{{{2, "mV"},
                                                    {5, "mV"},
                                                    {10, "mV"},
                                                    {20, "mV"},
                                                    {50, "mV"},
                                                    {0.1, "V"},
                                                    {0.2, "V"},
                                                    {0.5, "V"},
                                                    {1, "V"},
                                                    {2, "V"},
                                                    {5, "V"}}};

// The order is the frame's time base index, so entries can't be moved. The steps can't be computed
// by a 2-5-10 rule either: index 6 is 0.25 us, where index 15 is 0.2 ms.
constexpr std::array<ScaleInUnit, 29> TimeDivTable{
    {{2, "ns"},    {5, "ns"},   {10, "ns"},  {20, "ns"},  {50, "ns"},  {0.1, "us"},
     {0.25, "us"}, {0.5, "us"}, {1, "us"},   {2, "us"},   {5, "us"},   {10, "us"},
     {20, "us"},   {50, "us"},  {0.1, "ms"}, {0.2, "ms"}, {0.5, "ms"}, {1, "ms"},
     {2, "ms"},    {5, "ms"},   {10, "ms"},  {20, "ms"},  {50, "ms"},  {0.1, "s"},
     {0.2, "s"},   {0.5, "s"},  {1, "s"},    {2, "s"},    {5, "s"}}};

constexpr std::array<double, 4> ProbeFactors{1, 10, 100, 1000};

template <std::size_t N>
std::optional<ScaleInUnit> EntryAt(const std::array<ScaleInUnit, N>& table, int index) {
    // The index is signed because a selector without a selection passes -1, which ends here as
    // nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

std::optional<ScaleInUnit> VoltDivInUnit(int index) {
    return EntryAt(VoltDivTable, index);
}

std::optional<ScaleInUnit> TimeDivInUnit(int index) {
    return EntryAt(TimeDivTable, index);
}

double UnitFactor(std::string_view unit) {
    if (unit == "ns") return 1e-9;
    if (unit == "us") return 1e-6;
    if (unit == "ms" || unit == "mV") return 1e-3;
    // "V" and "s" are already base units; an unknown unit also passes through unscaled.
    return 1.0;
}

double ProbeFactor(std::size_t probe) {
    return probe < ProbeFactors.size() ? ProbeFactors[probe] : 1.0;
}

std::int32_t ChannelGround(std::uint16_t position) {
    constexpr std::int32_t GroundBase = 352;
    // The position is promoted to a signed int, so the difference can go below zero before the
    // clamp: 100 gives 252, 400 gives -48 and so 0.
    return std::clamp<std::int32_t>(GroundBase - position, 0, 255);
}

}  // namespace wavetrak
