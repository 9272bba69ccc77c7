#include "SignalGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "scope/frame/FrameTexts.h"

namespace wavetrak::sim {
namespace {

constexpr double SineAmplitude = 1.5;
constexpr double SquareHigh = 2.0;
constexpr double UnitsPerDivision = 25.0;
constexpr std::size_t HalfRateTimeBase = 6;
// The level's position scale: 225 on the centre line, the screen from 125 to 325.
constexpr double CentrePosition = 225.0;
constexpr double LowestLevel = 125.0;
constexpr double HighestLevel = 325.0;

enum class Shape { Sine, Square };

struct Channel {
    Shape shape;
    double hertz;
    Setting voltDiv, probe, coupling, position;
};

constexpr Channel Channels[] = {
    {Shape::Sine, Ch1SineHertz, Ch1VoltDiv, Ch1Probe, Ch1Coupling, Ch1Pos},
    {Shape::Square, Ch2SquareHertz, Ch2VoltDiv, Ch2Probe, Ch2Coupling, Ch2Pos},
};

// Volts at the probe tip, one cycle = 0..1; AC coupling takes the mean away.
double Volts(Shape shape, double cycle, bool acCoupled) {
    if (shape == Shape::Sine) return SineAmplitude * std::sin(2 * std::numbers::pi * cycle);
    const double high = acCoupled ? SquareHigh / 2 : SquareHigh;
    const double low = acCoupled ? -SquareHigh / 2 : 0.0;
    return cycle - std::floor(cycle) < 0.5 ? high : low;
}

// The highest and the lowest volts of a cycle: the band of an undersampled signal.
double Extreme(Shape shape, bool high, bool acCoupled) {
    if (shape == Shape::Sine) return high ? SineAmplitude : -SineAmplitude;
    return Volts(shape, high ? 0.0 : 0.5, acCoupled);
}

bool IsTriggerSource(const Channel& channel, const SettingValues& settings) {
    return settings[TrigSource] == static_cast<std::uint16_t>(&channel - Channels);
}

// Whether the channel's signal passes through the level, so an edge can be found on it.
bool Crosses(const Channel& channel, const SettingValues& settings, double volts) {
    if (settings[channel.coupling] == 2) return false;
    const bool acCoupled = settings[channel.coupling] == 0;
    return volts > Extreme(channel.shape, false, acCoupled) &&
           volts < Extreme(channel.shape, true, acCoupled);
}

// Where in its cycle the channel is at the trigger point: on the edge of the trigger's
// slope, at the trigger level when the channel is the source. A sine past its peaks is
// taken at the peak.
double TriggerCycle(const Channel& channel, const SettingValues& settings) {
    const bool falling = settings[TrigSlope] == 1;
    double ratio = 0.0;
    if (channel.shape == Shape::Sine && IsTriggerSource(channel, settings)) {
        ratio = std::clamp(TriggerVolts(settings).value_or(0.0) / SineAmplitude, -1.0, 1.0);
    }
    const double rising = std::asin(ratio) / (2 * std::numbers::pi);
    return falling ? 0.5 - rising : rising;
}

Trace Generate(const Channel& channel, const SettingValues& settings, double driftPoints = 0.0) {
    const double voltsPerDiv =
        VoltsPerDiv(settings[channel.voltDiv]) * ProbeFactor(settings[channel.probe]);
    const int ground = GroundBase - static_cast<int>(settings[channel.position]);
    const bool grounded = settings[channel.coupling] == 2;
    const bool acCoupled = settings[channel.coupling] == 0;
    const double pointsPerDivision = settings[TimeBase] == HalfRateTimeBase ? 25.0 : 50.0;
    const double cyclesPerPoint =
        channel.hertz * TimePerDivSeconds(settings[TimeBase]) / pointsPerDivision;
    const bool undersampled = cyclesPerPoint > 0.5;
    // The trigger point (HorzPos in 1/25 division) sits on the trigger's edge.
    const double triggerPoint =
        settings[HorzPos] * pointsPerDivision / UnitsPerDivision + driftPoints;
    const double triggerCycle = TriggerCycle(channel, settings);
    Trace trace{};
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const double cycle =
            (static_cast<double>(i) - triggerPoint) * cyclesPerPoint + triggerCycle;
        const double volts = grounded       ? 0.0
                             : undersampled ? Extreme(channel.shape, i % 2 == 0, acCoupled)
                                            : Volts(channel.shape, cycle, acCoupled);
        const double units = voltsPerDiv > 0 ? volts / voltsPerDiv * UnitsPerDivision : 0.0;
        trace[i] = static_cast<std::uint16_t>(std::clamp(std::lround(ground + units), 0L, 255L));
    }
    return trace;
}

// A channel source whose signal never reaches the level gives no trigger: the input runs free.
bool FreeRunning(const SettingValues& settings) {
    const std::optional<double> level = TriggerVolts(settings);
    return level && !Crosses(Channels[settings[TrigSource]], settings, *level);
}

// How far the acquisition's trigger point lies from the ideal one, in points.
double DriftPoints(const SettingValues& settings, std::uint32_t acquisition, TriggerJitter jitter,
                   std::minstd_rand& random) {
    constexpr double DriftStep = 0.35;
    constexpr double WithinASample = 0.25;
    if (FreeRunning(settings)) {
        return std::uniform_real_distribution<double>(0.0, PointsPerTrace)(random);
    }
    if (jitter.jitterPoints > 0) return jitter.jitterPoints * std::sin(acquisition * DriftStep);
    return std::uniform_real_distribution<double>(-WithinASample, WithinASample)(random);
}

}  // namespace

Traces GenerateTraces(const SettingValues& settings) {
    return {Generate(Channels[0], settings), Generate(Channels[1], settings)};
}

Traces GenerateLiveTraces(const SettingValues& settings, std::uint32_t acquisition,
                          TriggerJitter jitter) {
    std::minstd_rand random(jitter.seed * 7919u + acquisition + 1u);
    const double drift = DriftPoints(settings, acquisition, jitter, random);
    Traces traces{Generate(Channels[0], settings, drift), Generate(Channels[1], settings, drift)};
    std::uniform_int_distribution<int> code(-1, 1);
    for (Trace* trace : {&traces.ch1, &traces.ch2}) {
        for (std::uint16_t& sample : *trace)
            sample = static_cast<std::uint16_t>(std::clamp(sample + code(random), 0, 255));
    }
    return traces;
}

std::uint16_t MidLevel(const Trace& trace) {
    const auto [low, high] = std::minmax_element(trace.begin(), trace.end());
    return static_cast<std::uint16_t>((*low + *high) / 2);
}

std::optional<double> TriggerVolts(const SettingValues& settings) {
    if (settings[TrigSource] > 1) return std::nullopt;
    const Channel& source = Channels[settings[TrigSource]];
    const double voltsPerDiv =
        VoltsPerDiv(settings[source.voltDiv]) * ProbeFactor(settings[source.probe]);
    return (CentrePosition - static_cast<double>(settings[TrigLevel])) * voltsPerDiv /
           UnitsPerDivision;
}

std::uint16_t MiddleTriggerLevel(const SettingValues& settings, const Traces& traces) {
    const bool ch2 = settings[TrigSource] == 1;
    const Trace& trace = ch2 ? traces.ch2 : traces.ch1;
    const auto [low, high] = std::minmax_element(trace.begin(), trace.end());
    const double ground = GroundBase - static_cast<double>(settings[ch2 ? Ch2Pos : Ch1Pos]);
    const double middle = (static_cast<double>(*low) + static_cast<double>(*high)) / 2.0;
    const double level = std::nearbyint(CentrePosition - (middle - ground));
    return static_cast<std::uint16_t>(std::clamp(level, LowestLevel, HighestLevel));
}

}  // namespace wavetrak::sim
