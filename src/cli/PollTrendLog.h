#pragma once

#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "files/TrendLogFile.h"
#include "link/InstrumentLink.h"
#include "scope/trend/TrendLogStatistics.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak::cli {

// The measurement trend log of "poll --log", the same file a scope window writes: one
// line for each frame that brings new traces while polling runs, its measurements as a
// window's model finds them. A file that cannot be written, or a disk that fills, is
// reported on the error stream and the polling goes on. With statistics on, the same
// lines feed the statistics of each column, log or not.
class PollTrendLog {
  public:
    PollTrendLog(const InstrumentLink& link, std::ostream& errors);

    void Start(const std::filesystem::path& path);
    void StartStatistics();
    // Every frame the link passes on.
    void LoadFrame(const TScopeFrame& frame);
    void Stop() { log_.Stop(); }

    // Frames with new traces while polling, logged or not.
    std::uint64_t TracedFrames() const { return tracedFrames_; }
    bool Failed() const { return failed_; }
    const TrendLogStatistics& Statistics() const { return statistics_; }

  private:
    const InstrumentLink& link_;
    std::ostream& errors_;
    ScopeViewModel model_;
    TrendLogFile log_;
    TrendLogStatistics statistics_;
    bool statisticsOn_ = false;
    QTimer flush_;
    std::uint32_t lastTraceReplies_ = 0;
    std::uint64_t tracedFrames_ = 0;
    bool failed_ = false;
};

}  // namespace wavetrak::cli
