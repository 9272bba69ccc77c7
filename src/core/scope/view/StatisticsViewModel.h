#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "scope/frame/ScopeDisplayState.h"
#include "scope/history/FrameHistory.h"
#include "scope/statistics/MeasurementStatistics.h"

namespace wavetrak {

// The two tables the statistics strip can show, nine columns each: the parameter table's
// measurements, or the more measurements (duty cycle ... the values under the cursors,
// the phase and delay from CH1 to CH2 on CH1's rows).
enum class StatisticsSet { Parameters, More };

inline constexpr std::size_t StatisticsTableColumns = 9;
inline constexpr std::size_t StatisticsRowsPerChannel = 6;
inline constexpr std::size_t StatisticsTableRows = 2 * StatisticsRowsPerChannel;

// The table's texts: its column headers, its rows (count, last, min, max, mean, sigma of
// CH1, then of CH2), the row names and a note on what the figures are of.
struct StatisticsTableTexts {
    std::array<std::string, StatisticsTableColumns> headers;
    std::array<std::string, StatisticsRowsPerChannel> rowNames;
    std::array<std::array<std::string, StatisticsTableColumns>, StatisticsTableRows> cells;
    std::string note;
};

// The statistics strip of a window without its widgets. While the window runs, every
// frame with new traces is counted (cheaply, shown or not, so that showing the strip gives
// the figures since RUN); RUN and the user's reset start afresh. Stopped, the strip shows
// the statistics of the frames the history holds (measured when the strip is shown, not
// before), or the run's when the history is empty.
class StatisticsViewModel {
  public:
    // Each returns whether the table shown changed.
    bool FrameMeasured(const MeasurementReadings& readings, const MeasuredScales& scales);
    bool RunStarted();
    bool Stopped(const FrameHistory& history, const CursorState& cursors);
    bool Show(bool on, bool running, const FrameHistory& history, const CursorState& cursors);
    bool Reset();

    bool Shown() const { return shown_; }
    const MeasurementStatistics& Statistics() const { return statistics_; }
    StatisticsTableTexts Table(StatisticsSet set) const;

  private:
    void TakeHistory(const FrameHistory& history, const CursorState& cursors);

    MeasurementStatistics statistics_;
    bool shown_ = false;
    bool ofHistory_ = false;
    // Stopped with the strip hidden: the history is measured when the strip comes up.
    bool historyDue_ = false;
};

// A column's value as the table shows it, in the column's unit; "???" for none.
std::string StatisticsValueText(std::size_t column, std::optional<double> value);

}  // namespace wavetrak
