/*
 * Gathers running statistics for each measurement column over a stream of frames, and starts
 * columns afresh when the scales they depend on change. AddMeasuredFrame measures a frame, turns
 * the labels into readings and passes them with the scales to Add. Add compares those scales with
 * the previous frame's before it counts anything, so the order of frames affects the result.
 */
#include "scope/statistics/MeasurementStatistics.h"

#include "scope/measure/Measurements.h"
#include "scope/measure/MoreMeasurements.h"

namespace wavetrak {

MeasuredScales ScalesOf(const TScopeFrame& frame, const ScopeDisplayState& display) {
    return {display.Ch1VoltSelection, display.Ch2VoltSelection, display.TimeSelection,
            frame.Ch1Probe, frame.Ch2Probe};
}

void MeasurementStatistics::Reset() {
    *this = MeasurementStatistics{};
}

std::uint32_t MeasurementStatistics::Segment(ColumnChannels channels) const {
    return segments_[static_cast<std::size_t>(channels)];
}

// Clears only columns whose group matches exactly. The columns of Both are not reached by a
// channel's own restart, so Add starts that group separately.
void MeasurementStatistics::StartSegment(ColumnChannels channels) {
    ++segments_[static_cast<std::size_t>(channels)];
    for (std::size_t column = 0; column < MeasurementColumnCount; ++column) {
        if (ChannelsOfColumn(column) == channels) columns_[column].Reset();
    }
}

void MeasurementStatistics::Add(const MeasurementReadings& readings, const MeasuredScales& scales) {
    // Having no scales yet counts as a time base change, so the first frame moves all three
    // segments from 0 to 1. It also short-circuits the tests below, which would otherwise read an
    // empty scales_.
    const bool time = !scales_ || scales_->timeSelection != scales.timeSelection;
    const bool ch1 = time || scales_->ch1VoltSelection != scales.ch1VoltSelection ||
                     scales_->ch1Probe != scales.ch1Probe;
    const bool ch2 = time || scales_->ch2VoltSelection != scales.ch2VoltSelection ||
                     scales_->ch2Probe != scales.ch2Probe;
    if (ch1) StartSegment(ColumnChannels::Ch1);
    if (ch2) StartSegment(ColumnChannels::Ch2);
    if (ch1 || ch2) StartSegment(ColumnChannels::Both);
    // Only the latest scales are kept: switching away and back causes two restarts, not a return
    // to the earlier figures.
    scales_ = scales;
    for (std::size_t column = 0; column < MeasurementColumnCount; ++column) {
        // A missing reading leaves its column alone, so a column's count can be lower than
        // frames_.
        if (readings[column]) columns_[column].Add(*readings[column]);
    }
    ++frames_;
}

void AddMeasuredFrame(MeasurementStatistics& statistics, const TScopeFrame& source,
                      const CursorState& cursors) {
    TScopeFrame frame = source;
    ScopeDisplayState display;
    // The frame's own settings act as the display's selections, so the result does not depend on
    // what a window shows.
    display.Ch1VoltSelection = frame.Ch1VoltDiv;
    display.Ch2VoltSelection = frame.Ch2VoltDiv;
    display.TimeSelection = frame.TimeBase;
    display.Cursors = cursors;
    const ParameterLabels labels = MeasureFrame(frame, display.Ch1VoltSelection,
                                                display.Ch2VoltSelection, display.TimeSelection);
    statistics.Add(ReadingsOf(labels, MeasureMore(frame, display)), ScalesOf(frame, display));
}

MeasurementStatistics StatisticsOfFrames(std::span<const TScopeFrame> frames,
                                         const CursorState& cursors) {
    MeasurementStatistics statistics;
    for (const TScopeFrame& frame : frames) AddMeasuredFrame(statistics, frame, cursors);
    return statistics;
}

MeasurementStatistics StatisticsOfHistory(const FrameHistory& history, const CursorState& cursors) {
    MeasurementStatistics statistics;
    for (std::size_t age = 0; age < history.Size(); ++age) {
        AddMeasuredFrame(statistics, history.At(age)->frame, cursors);
    }
    return statistics;
}

}  // namespace wavetrak
