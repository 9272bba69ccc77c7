/*
 * Counts the polled frames that bring new traces and turns each into one text line for the log,
 * the statistics or both. LoadFrame makes the lines; Start and StartStatistics choose who gets
 * them, and each first hands its consumer the column header. A timer flushes the log once a second
 * after a successful Start, and a failed write stops that timer but not the counting.
 */
#include "PollTrendLog.h"

#include <QDateTime>
#include <ostream>

#include "scope/trend/TrendLine.h"

namespace wavetrak::cli {
namespace {

constexpr int FlushMs = 1000;

CalendarDate Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

}  // namespace

PollTrendLog::PollTrendLog(const InstrumentLink& link, std::ostream& errors)
    : link_(link), errors_(errors), model_(Today()), lastTraceReplies_(link.TraceReplies()) {
    flush_.setInterval(FlushMs);
    QObject::connect(&flush_, &QTimer::timeout, [this] { log_.Flush(); });
}

void PollTrendLog::Start(const std::filesystem::path& path) {
    const FileStatus started = log_.Start(path, TrendLogHeader());
    if (!started.ok()) {
        failed_ = true;
        errors_ << "The trend log cannot be written.\n" << FileErrorMessage(started) << '\n';
        return;
    }
    flush_.start();
}

void PollTrendLog::StartStatistics() {
    statisticsOn_ = true;
    statistics_.Feed(TrendLogHeader() + '\n');
}

void PollTrendLog::LoadFrame(const TScopeFrame& frame) {
    const std::uint32_t traces = link_.TraceReplies();
    const bool newTraces = link_.IsPolling() && traces != lastTraceReplies_;
    // Remembered even while polling is off, so replies that came in meanwhile do not pass as new
    // traces once polling starts.
    lastTraceReplies_ = traces;
    if (!newTraces) return;
    ++tracedFrames_;
    if (!log_.IsOpen() && !statisticsOn_) return;
    model_.LoadFrame(frame);
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    const std::string line =
        TrendLogLine(LocalTimeStamp(now), model_.Parameters(), model_.MoreParameters());
    // The statistics take the line before the write is tried, so a full disk does not cost them
    // this frame.
    if (statisticsOn_) statistics_.Feed(line + '\n');
    if (!log_.IsOpen()) return;
    const FileStatus written = log_.Append(line);
    if (!written.ok()) {
        failed_ = true;
        flush_.stop();
        errors_ << "The trend log has stopped; the lines written before are kept.\n"
                << FileErrorMessage(written) << '\n';
    }
}

}  // namespace wavetrak::cli
