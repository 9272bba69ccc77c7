// The control socket's readings over more than the frame's own table: the spectrum of a
// trace, and the statistics of the measurements over the window's kept frames.
#include "remote/JsonText.h"
#include "remote/RemoteCommands.h"
#include "scope/spectrum/Spectrum.h"
#include "scope/spectrum/SpectrumPeaks.h"
#include "scope/spectrum/SpectrumSource.h"
#include "scope/spectrum/SpectrumWindow.h"
#include "scope/statistics/MeasurementStatistics.h"

namespace wavetrak {
namespace {

// The argument's text, or fallback when it is not given; none when it is no string.
std::optional<std::string> TextArgument(const JsonValue& body, std::string_view key,
                                        std::string_view fallback) {
    // The three outcomes let the caller tell a missing argument from a wrong one: with no "window"
    // member the fallback "hann" comes back, "window": "flattop" gives that text, and "window": 5
    // or "window": null gives none, which the caller turns into its error.
    const JsonValue* given = body.Member(key);
    if (given == nullptr) return std::string(fallback);
    if (!given->IsString()) return std::nullopt;
    return given->text;
}

// Adds two members to an object the caller has already opened and must close; that is how a
// harmonic gets its "order" in front of them in the same object.
void AppendLine(JsonText& json, const SpectrumLine& line) {
    json.Key("frequency").Number(line.frequency).Key("rms").Number(line.rms);
}

// The key is written in both cases, so a figure without a value shows as null and the reply keeps
// the same members.
void AppendOptional(JsonText& json, std::string_view key, const std::optional<double>& value) {
    json.Key(key);
    if (value) {
        json.Number(*value);
    } else {
        json.Null();
    }
}

}  // namespace

// Checks slot, channel and window in this order and reports the first one that fails; the
// transform runs only when all three are good. Each request works on the frame the window holds at
// that moment, with an analyser that lives for this call alone.
RemoteCommands::Outcome RemoteCommands::Spectrum(const Request& request) {
    int slot = 0;
    if (Outcome chosen = ChooseWindow(request, slot); !chosen.ok) return chosen;
    const std::optional<std::string> channel = TextArgument(request.body, "channel", "1");
    const std::optional<SpectrumSource> source =
        channel ? SpectrumSourceNamed(*channel) : std::nullopt;
    if (!source) return Outcome::Error("channel must be \"1\", \"2\" or \"math\"");
    const std::optional<std::string> windowName = TextArgument(request.body, "window", "hann");
    const std::optional<SpectrumWindow> window =
        windowName ? SpectrumWindowNamed(*windowName) : std::nullopt;
    if (!window)
        return Outcome::Error(
            "window must be \"rectangular\", \"hann\", \"flattop\" or \"blackman-harris\"");
    // A valid source can still be refused for this frame; the reason then goes to the client word
    // for word.
    const SpectrumSamplesResult samples = SamplesOf(program_.View(slot)->Frame(), *source);
    if (!samples.samples) return Outcome::Error(samples.refusal);
    SpectrumAnalyser analyser;
    // The qualified name is needed: inside a member function of this class, plain Spectrum finds
    // the method and not the type.
    const wavetrak::Spectrum spectrum = analyser.Transform(*samples.samples, *window);
    const SpectrumPeaks peaks = FindPeaks(spectrum);
    JsonText json;
    json.BeginObject().Key("channel").String(SpectrumSourceText(*source));
    json.Key("window").String(SpectrumWindowName(*window));
    json.Key("binWidth").Number(spectrum.binWidth);
    json.Key("resolutionBandwidth").Number(spectrum.resolutionBandwidth);
    json.Key("peak");
    if (peaks.peak) {
        json.BeginObject();
        AppendLine(json, *peaks.peak);
        json.EndObject();
    } else {
        json.Null();
    }
    json.Key("harmonics").BeginArray();
    for (const Harmonic& harmonic : peaks.harmonics) {
        json.BeginObject().Key("order").Integer(harmonic.order);
        AppendLine(json, harmonic.line);
        json.EndObject();
    }
    json.EndArray();
    AppendOptional(json, "thdPercent", peaks.thdPercent);
    json.Key("rms").BeginArray();
    for (const double level : spectrum.rms) json.Number(level);
    json.EndArray().EndObject();
    return Outcome::Result(json.Take());
}

// Reads the kept frames anew at each request. The cursors are those the window's display has now,
// one set for the whole history, so the figures can change between two requests without a new
// frame.
RemoteCommands::Outcome RemoteCommands::Stats(const Request& request) {
    int slot = 0;
    if (Outcome chosen = ChooseWindow(request, slot); !chosen.ok) return chosen;
    const FrameHistory* history = program_.History(slot);
    // ChooseWindow has checked the view only; the history comes from a separate call and needs its
    // own null test before it is dereferenced.
    if (history == nullptr)
        return Outcome::Error("no scope window in slot " + std::to_string(slot));
    const MeasurementStatistics statistics =
        StatisticsOfHistory(*history, program_.View(slot)->Display().Cursors);
    JsonText json;
    json.BeginObject().Key("frames").Integer(static_cast<std::int64_t>(statistics.Frames()));
    json.Key("columns").BeginArray();
    // Each column gets an object, with or without values, so an entry's place in the array is its
    // column number.
    for (std::size_t column = 0; column < MeasurementColumnCount; ++column) {
        const RunningStatistics& figures = statistics.Column(column);
        json.BeginObject().Key("measurement").String(MeasurementColumnName(column));
        json.Key("count").Integer(static_cast<std::int64_t>(figures.Count()));
        AppendOptional(json, "last", figures.Last());
        AppendOptional(json, "min", figures.Min());
        AppendOptional(json, "max", figures.Max());
        AppendOptional(json, "mean", figures.Mean());
        AppendOptional(json, "sd", figures.StandardDeviation());
        json.EndObject();
    }
    json.EndArray().EndObject();
    return Outcome::Result(json.Take());
}

}  // namespace wavetrak
