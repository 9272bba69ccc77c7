#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "scope/measure/Measurements.h"
#include "scope/measure/MoreMeasurements.h"
#include "scope/trend/TrendLogOutput.h"
#include "scope/trend/TrendSeries.h"

namespace wavetrak {

// The trend log's line on the "Trend" page and its two popup items.
struct TrendLogState {
    // "No trend log", "Logging N lines to FILE" or "Stopped: N lines in FILE".
    std::string text;
    // The log's file, as its path's bytes; empty before the first log.
    std::string file;
    bool startEnabled = true;
    bool stopEnabled = false;
};

// What the window shows after an event of the trend log.
struct TrendLogUpdate {
    std::optional<TrendLogState> state;
    // The plot has new points to draw.
    bool plotChanged = false;
    // Start (true) or stop (false) the ticks that deliver FlushDue.
    std::optional<bool> ticking;
    // A box to show: the log could not start, or stopped on a failed line.
    std::string error;
};

// The measurement trend log of a window: one line per frame with new traces, written to
// its file and kept for the plot. The file's write-out to the disk is started once a
// second, on the ticks the shell delivers every TickMs; time comes in as stamps in
// milliseconds since the epoch.
class TrendRecorder {
  public:
    static constexpr int TickMs = 250;
    static constexpr std::int64_t FlushEveryMs = 1000;

    explicit TrendRecorder(TrendLogOutput& output) : output_(output) {}

    // A file that cannot be written is reported; no log runs then.
    TrendLogUpdate Start(const std::filesystem::path& path, std::int64_t stampMs);
    TrendLogUpdate Stop();
    // The line of a frame's measurements; the state is shown again only where the page
    // is in view. A full disk ends the log with a message; every line before stays.
    TrendLogUpdate Append(std::int64_t stampMs, const ParameterLabels& labels,
                          const MoreMeasurements& more, bool pageShown);
    // A tick: starts the write-out when a second has passed since the last one (or the
    // clock went back).
    void FlushDue(std::int64_t stampMs);

    TrendLogState State() const;
    const TrendSeries& Series() const { return series_; }

  private:
    TrendLogOutput& output_;
    TrendSeries series_;
    std::int64_t lastFlushMs_ = 0;
};

}  // namespace wavetrak
