/*
 * Keeps a log file and an in-memory series in step: a line is written to the file first and joins
 * the series only if that succeeded. Appending and flushing do nothing until a start has opened
 * the output.
 */
#include "scope/trend/TrendRecorder.h"

#include "scope/trend/TrendLine.h"

namespace wavetrak {

TrendLogUpdate TrendRecorder::Start(const std::filesystem::path& path, std::int64_t stampMs) {
    const std::string error = output_.Start(path, TrendLogHeader());
    // A failed start returns before the series is cleared, so the points of the previous run
    // remain.
    if (!error.empty())
        return {State(), false, std::nullopt, "The trend log cannot be written.\n" + error};
    series_.Clear();
    lastFlushMs_ = stampMs;
    return {State(), true, true, {}};
}

TrendLogUpdate TrendRecorder::Stop() {
    output_.Stop();
    return {State(), false, false, {}};
}

TrendLogUpdate TrendRecorder::Append(std::int64_t stampMs, const ParameterLabels& labels,
                                     const MoreMeasurements& more, bool pageShown) {
    if (!output_.IsOpen()) return {};
    const std::string error = output_.Append(TrendLogLine(LocalTimeStamp(stampMs), labels, more));
    if (!error.empty()) {
        // Stopping comes first, so the state sent along with the error already describes a closed
        // log.
        TrendLogUpdate stopped = Stop();
        stopped.error = "The trend log has stopped; the lines written before are kept.\n" + error;
        return stopped;
    }
    series_.Add(stampMs, labels);
    if (!pageShown) return {};
    return {State(), true, std::nullopt, {}};
}

void TrendRecorder::FlushDue(std::int64_t stampMs) {
    if (!output_.IsOpen()) return;
    // A stamp earlier than the last flush means the clock went back; flushing at once restarts the
    // interval instead of waiting for the clock to catch up.
    if (stampMs - lastFlushMs_ < FlushEveryMs && stampMs >= lastFlushMs_) return;
    output_.Flush();
    lastFlushMs_ = stampMs;
}

TrendLogState TrendRecorder::State() const {
    const bool open = output_.IsOpen();
    TrendLogState state{"No trend log", output_.Path().string(), !open, open};
    const std::string lines = std::to_string(output_.Lines());
    if (open) {
        state.text = "Logging " + lines + " lines to " + state.file;
    } else if (!state.file.empty()) {
        state.text = "Stopped: " + lines + " lines in " + state.file;
    }
    return state;
}

}  // namespace wavetrak
