#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/ScopeFrame.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/history/FrameHistory.h"
#include "scope/statistics/MeasurementReadings.h"
#include "scope/statistics/RunningStatistics.h"

namespace wavetrak {

// The scales a frame was measured at: a mean over two of them means nothing.
struct MeasuredScales {
    int ch1VoltSelection = NoSelection;
    int ch2VoltSelection = NoSelection;
    int timeSelection = NoSelection;
    std::uint8_t ch1Probe = 0;
    std::uint8_t ch2Probe = 0;
    bool operator==(const MeasuredScales&) const = default;
};

MeasuredScales ScalesOf(const TScopeFrame& frame, const ScopeDisplayState& display);

// The statistics of every measurement over the frames since the last reset (RUN, or the
// user's reset). When a channel's volts per division, its probe or the time base change,
// that channel's columns (and the phase and delay, which need both) start again in a new
// segment, counted from 1, so a table can say its figures are from the scales now set.
// A reading that is not there ("???") is not counted.
class MeasurementStatistics {
  public:
    void Reset();
    void Add(const MeasurementReadings& readings, const MeasuredScales& scales);

    const RunningStatistics& Column(std::size_t column) const { return columns_.at(column); }
    // The segment of the column's channels; 0 before the first frame.
    std::uint32_t Segment(ColumnChannels channels) const;
    // Frames added since the reset, in every segment.
    std::uint64_t Frames() const { return frames_; }

  private:
    void StartSegment(ColumnChannels channels);

    std::array<RunningStatistics, MeasurementColumnCount> columns_;
    std::optional<MeasuredScales> scales_;
    std::array<std::uint32_t, 3> segments_{};  // by ColumnChannels
    std::uint64_t frames_ = 0;
};

// Adds a frame measured as a window loading it would: at its own scales, with the given
// cursors.
void AddMeasuredFrame(MeasurementStatistics& statistics, const TScopeFrame& frame,
                      const CursorState& cursors);

// The statistics of a list of frames, or of a history's frames oldest first (a stopped
// window's), each measured as AddMeasuredFrame does.
MeasurementStatistics StatisticsOfFrames(std::span<const TScopeFrame> frames,
                                         const CursorState& cursors);
MeasurementStatistics StatisticsOfHistory(const FrameHistory& history, const CursorState& cursors);

}  // namespace wavetrak
