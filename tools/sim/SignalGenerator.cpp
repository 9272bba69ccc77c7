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
    // The trigger point (HorzPos in 1/25 division) sits on a rising or falling crossing.
    const double triggerPoint =
        settings[HorzPos] * pointsPerDivision / UnitsPerDivision + driftPoints;
    const double slopeShift = settings[TrigSlope] == 1 ? 0.5 : 0.0;
    Trace trace{};
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const double cycle = (static_cast<double>(i) - triggerPoint) * cyclesPerPoint + slopeShift;
        const double volts = grounded       ? 0.0
                             : undersampled ? Extreme(channel.shape, i % 2 == 0, acCoupled)
                                            : Volts(channel.shape, cycle, acCoupled);
        const double units = voltsPerDiv > 0 ? volts / voltsPerDiv * UnitsPerDivision : 0.0;
        trace[i] = static_cast<std::uint16_t>(std::clamp(std::lround(ground + units), 0L, 255L));
    }
    return trace;
}

}  // namespace

Traces GenerateTraces(const SettingValues& settings) {
    return {Generate(Channels[0], settings), Generate(Channels[1], settings)};
}

Traces GenerateLiveTraces(const SettingValues& settings, std::uint32_t acquisition,
                          std::uint32_t seed) {
    // A free-running input is a little off the trigger each time: the phase wanders back
    // and forth by up to a few points, and a code of noise rides on every sample.
    constexpr double DriftAmplitudePoints = 6.0;
    constexpr double DriftStep = 0.35;
    const double drift = DriftAmplitudePoints * std::sin(acquisition * DriftStep);
    Traces traces{Generate(Channels[0], settings, drift), Generate(Channels[1], settings, drift)};
    std::minstd_rand noise(seed * 7919u + acquisition + 1u);
    std::uniform_int_distribution<int> code(-1, 1);
    for (Trace* trace : {&traces.ch1, &traces.ch2}) {
        for (std::uint16_t& sample : *trace)
            sample = static_cast<std::uint16_t>(std::clamp(sample + code(noise), 0, 255));
    }
    return traces;
}

std::uint16_t MidLevel(const Trace& trace) {
    const auto [low, high] = std::minmax_element(trace.begin(), trace.end());
    return static_cast<std::uint16_t>((*low + *high) / 2);
}

}  // namespace wavetrak::sim
