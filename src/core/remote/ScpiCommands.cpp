/*
 * Answers SCPI lines about the active scope window. Execute parses a line and picks the command by
 * its header and by whether it is a query; queries return text ending in a newline, everything
 * else returns none. Failures are not part of a reply: they go into the error queue, which the
 * client reads one entry at a time with SYSTem:ERRor? and empties with *CLS. So a query that fails
 * gives no reply at all, only a queued error.
 */
#include "remote/ScpiCommands.h"

#include <array>

#include "remote/JsonText.h"
#include "scope/frame/PointValues.h"
#include "scope/measure/Measurements.h"
#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

// The standard error numbers the commands report.
constexpr int ParameterNotAllowed = -108;
constexpr int MissingParameter = -109;
constexpr int UndefinedHeader = -113;
constexpr int ExecutionError = -200;
constexpr int DataOutOfRange = -222;
constexpr int QueueOverflow = -350;

// A reading of :MEASure by its mnemonic, as the label of channel 1; channel 2's follow
// nine places on.
struct MeasureReading {
    std::string_view mnemonic;
    ParameterLabel ch1Label;
};

constexpr std::array<MeasureReading, 9> MeasureReadings{{
    {"FREQuency", CFREQCH1},
    {"PERiod", CPERIODCH1},
    {"VPP", CPPCH1},
    {"VRMS", CRMSCH1},
    {"VAVerage", CMEANCH1},
    {"RISetime", CRISECH1},
    {"FALLtime", CFALLCH1},
    {"PWIDth", CWIDPCH1},
    {"NWIDth", CWIDMCH1},
}};

// The labels hold channel 1's readings first and channel 2's in the same order after them, so half
// the count leads from one to the other: 18 labels give a step of 9.
constexpr std::size_t ChannelLabels = ParameterLabelCount / 2;

// The lengths are compared first, which keeps the index below in range and stops a longer header
// from matching by its beginning.
bool Matches(const ScpiMessage& message, std::initializer_list<std::string_view> path) {
    if (message.nodes.size() != path.size()) return false;
    std::size_t i = 0;
    for (const std::string_view mnemonic : path) {
        if (!MatchesMnemonic(message.nodes[i++], mnemonic)) return false;
    }
    return true;
}

}  // namespace

// When the queue is full the new error is dropped and the newest entry is overwritten with the
// overflow notice, so the oldest errors, which usually explain the rest, survive. The text is put
// between quotes unescaped.
void ScpiCommands::PushError(int code, std::string_view text) {
    if (errors_.size() >= ErrorQueueLimit) {
        errors_.back() = std::to_string(QueueOverflow) + ",\"Queue overflow\"";
        return;
    }
    errors_.push_back(std::to_string(code) + ",\"" + std::string(text) + "\"");
}

// Takes the oldest entry out, so reading an error also removes it; an empty queue answers with
// number 0.
std::string ScpiCommands::NextError() {
    if (errors_.empty()) return "0,\"No error\"";
    std::string error = std::move(errors_.front());
    errors_.pop_front();
    return error;
}

// Queues the error itself when it returns null, so callers just return and must not report it
// again.
const ScopeViewModel* ScpiCommands::ActiveView() {
    const std::optional<int> slot = program_.ActiveSlot();
    const ScopeViewModel* view = slot ? program_.View(*slot) : nullptr;
    if (view == nullptr) PushError(ExecutionError, "Execution error; no scope window");
    return view;
}

// Wants exactly one parameter, channel 1 or 2, and queues the fitting error otherwise. The number
// starts at 0, so a match that sets none fails the range test.
std::optional<int> ScpiCommands::ChannelParameter(const ScpiMessage& message) {
    if (message.parameters.empty()) {
        PushError(MissingParameter, "Missing parameter");
        return std::nullopt;
    }
    if (message.parameters.size() > 1) {
        PushError(ParameterNotAllowed, "Parameter not allowed");
        return std::nullopt;
    }
    int channel = 0;
    if (!MatchesMnemonic(message.parameters[0], "CHANnel", true, &channel) || channel < 1 ||
        channel > 2) {
        PushError(DataOutOfRange, "Data out of range");
        return std::nullopt;
    }
    return channel;
}

// The reading's name is checked before the parameter and the parameter before the window, so a
// line with several mistakes queues only the first.
std::optional<std::string> ScpiCommands::Measure(const ScpiMessage& message,
                                                 std::string_view reading) {
    for (const MeasureReading& measure : MeasureReadings) {
        if (!MatchesMnemonic(reading, measure.mnemonic)) continue;
        const std::optional<int> channel = ChannelParameter(message);
        if (!channel) return std::nullopt;
        const ScopeViewModel* view = ActiveView();
        if (view == nullptr) return std::nullopt;
        // For VPP on channel 2 this is CPPCH1 + 9.
        const std::size_t label = measure.ch1Label + (*channel == 2 ? ChannelLabels : 0);
        const std::optional<std::string> value = TrendValue(view->Parameters()[label]);
        return (value ? *value : std::string(NotANumber)) + '\n';
    }
    PushError(UndefinedHeader, "Undefined header");
    return std::nullopt;
}

std::optional<std::string> ScpiCommands::WaveformData(const ScpiMessage& message) {
    const std::optional<int> channel = ChannelParameter(message);
    if (!channel) return std::nullopt;
    const ScopeViewModel* view = ActiveView();
    if (view == nullptr) return std::nullopt;
    std::string data;
    // Room for about twelve characters a point, comma included; longer numbers only make the
    // string grow.
    data.reserve(TracePoints * 12);
    for (std::size_t point = 0; point < TracePoints; ++point) {
        const PointValues values = ValuesAt(view->Frame(), point);
        // A point without a value still takes its place as the not-a-number text, so the position
        // in the list remains the point's index.
        const std::optional<double> volts = *channel == 1 ? values.ch1Volts : values.ch2Volts;
        if (point > 0) data += ',';
        data += volts ? ShortestNumberText(*volts) : std::string(NotANumber);
    }
    return data + '\n';
}

std::optional<std::string> ScpiCommands::Execute(std::string_view line) {
    // A blank line is no command and queues no error.
    if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    const ScpiParse parse = ParseScpiLine(line);
    const ScpiMessage& m = parse.message;
    // Returns true when it has refused, with the error already queued; the branches below then
    // fall through to the empty return at the end.
    const auto refuseParameters = [&] {
        if (m.parameters.empty()) return false;
        PushError(ParameterNotAllowed, "Parameter not allowed");
        return true;
    };
    // Runs one of the program's window actions. These are commands and not queries, so success is
    // silent and a failure shows only in the error queue.
    const auto act = [&](RemoteError (RemoteProgram::*action)(int)) -> std::optional<std::string> {
        if (refuseParameters()) return std::nullopt;
        const std::optional<int> slot = program_.ActiveSlot();
        if (!slot || program_.View(*slot) == nullptr) {
            PushError(ExecutionError, "Execution error; no scope window");
        } else if (const RemoteError error = (program_.*action)(*slot)) {
            PushError(ExecutionError, "Execution error; " + *error);
        }
        return std::nullopt;
    };
    // The query flag is part of each test, so RUN? or *CLS? matches no branch and ends as an
    // undefined header.
    if (!parse.ok) {
        PushError(UndefinedHeader, "Undefined header");
    } else if (m.query && Matches(m, {"*IDN"})) {
        if (!refuseParameters()) return "Wavetrak,KX2600 companion,0," + version_ + '\n';
    } else if (!m.query && Matches(m, {"*CLS"})) {
        if (!refuseParameters()) errors_.clear();
    } else if (m.query && Matches(m, {"*OPC"})) {
        if (!refuseParameters()) return std::string("1\n");
    } else if (!m.query && Matches(m, {"RUN"})) {
        return act(&RemoteProgram::Run);
    } else if (!m.query && Matches(m, {"STOP"})) {
        return act(&RemoteProgram::Stop);
    } else if (m.query &&
               (Matches(m, {"SYSTem", "ERRor"}) || Matches(m, {"SYSTem", "ERRor", "NEXT"}))) {
        if (!refuseParameters()) return NextError() + '\n';
    } else if (m.query && m.nodes.size() == 2 && MatchesMnemonic(m.nodes[0], "MEASure")) {
        // The second node goes on unchecked; Measure itself reports a reading it does not know.
        return Measure(m, m.nodes[1]);
    } else if (m.query && Matches(m, {"WAVeform", "DATA"})) {
        return WaveformData(m);
    } else {
        PushError(UndefinedHeader, "Undefined header");
    }
    return std::nullopt;
}

}  // namespace wavetrak
