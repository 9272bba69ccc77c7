#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "InstrumentSettings.h"

namespace wavetrak::sim {

inline constexpr std::size_t PointsPerTrace = 500;
// The sample code of 0 V is this minus the channel's position.
inline constexpr int GroundBase = 352;
using Trace = std::array<std::uint16_t, PointsPerTrace>;

struct Traces {
    Trace ch1{};
    Trace ch2{};
};

// What the probes see, as from a signal generator on the bench: CH1 a sine of 1.5 V
// amplitude, CH2 a square from 0 to 2 V, each at a fixed frequency, so the time base
// shows more or fewer cycles of the same signal.
inline constexpr double Ch1SineHertz = 1000.0;
inline constexpr double Ch2SquareHertz = 500.0;

// The samples at the time base's rate, placed by volts per division, probe and position
// and clipped to the 8-bit range of the converter. At 0.25 us/div only the first 250
// points are acquired, 25 a division. A signal with fewer than two points a cycle shows
// as the band between its extremes, as a peak-detecting front end draws it.
Traces GenerateTraces(const SettingValues& settings);

// How far the trigger point of a live acquisition may move: less than a sample when the
// input is triggered; a free-running input wanders back and forth by jitterPoints.
struct TriggerJitter {
    double jitterPoints = 0.0;
    std::uint32_t seed = 1;
};

// The same as a live acquisition, the acquisition-th since start: the trigger point moves
// a little and a code of noise rides on every sample, the same each run for the same seed.
// A level the source never crosses leaves the input free-running whatever the jitter.
Traces GenerateLiveTraces(const SettingValues& settings, std::uint32_t acquisition,
                          TriggerJitter jitter);

// The sample code halfway between the trace's extremes.
std::uint16_t MidLevel(const Trace& trace);

// The trigger level in volts of a channel source (CH1 or CH2), as the level's position
// reads: its distance from 225 at the source's volts per division. None for EXT and LINE.
std::optional<double> TriggerVolts(const SettingValues& settings);

// The level that puts the trigger halfway between the source trace's extremes (the
// "Trigger 50 %" key), in the same terms.
std::uint16_t MiddleTriggerLevel(const SettingValues& settings, const Traces& traces);

}  // namespace wavetrak::sim
