#pragma once

#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "files/TrendLogFile.h"
#include "link/InstrumentLink.h"
#include "scope/view/ScopeViewModel.h"

namespace wavetrak::cli {

// The measurement trend log of "poll --log", the same file a scope window writes: one
// line for each frame that brings new traces while polling runs, its measurements as a
// window's model finds them. A file that cannot be written, or a disk that fills, is
// reported on the error stream and the polling goes on.
class PollTrendLog {
  public:
    PollTrendLog(const InstrumentLink& link, std::ostream& errors);

    void Start(const std::filesystem::path& path);
    // Every frame the link passes on.
    void LoadFrame(const TScopeFrame& frame);
    void Stop() { log_.Stop(); }

    // Frames with new traces while polling, logged or not.
    std::uint64_t TracedFrames() const { return tracedFrames_; }
    bool Failed() const { return failed_; }

  private:
    const InstrumentLink& link_;
    std::ostream& errors_;
    ScopeViewModel model_;
    TrendLogFile log_;
    QTimer flush_;
    std::uint32_t lastTraceReplies_ = 0;
    std::uint64_t tracedFrames_ = 0;
    bool failed_ = false;
};

}  // namespace wavetrak::cli
