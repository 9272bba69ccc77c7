/*
 * Accumulates measured frames into running statistics and turns them into the texts of a table.
 * Live frames add up until a run start or a reset clears them; a stop with a filled history
 * replaces them by figures computed from that history, at once when the strip is shown, otherwise
 * at the next showing while stopped. ofHistory_ records which kind statistics_ holds, so live
 * frames never mix with history figures. Table only reads this state and formats it through the
 * helper functions.
 */
#include "scope/view/StatisticsViewModel.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace wavetrak {
namespace {

// One past the last valid column, so it cannot clash with a real one; Table leaves such a cell
// empty.
constexpr std::size_t NoColumn = MeasurementColumnCount;
constexpr std::size_t NineColumns = 9;

const std::array<std::string, StatisticsTableColumns> ParameterHeaders{
    "P.P", "RMS", "MEAN", "FREQ.", "RISE T", "FALL T", "PERIOD", "+WIDTH", "-WIDTH"};
const std::array<std::string, StatisticsTableColumns> MoreHeaders{
    "DUTY", "TOP", "BASE", "AMPL.", "OVERSH.", "AT X1", "AT X2", "PHASE", "DELAY"};
const std::array<std::string, StatisticsRowsPerChannel> RowNames{"n",   "last", "min",
                                                                 "max", "mean", "\u03c3"};

// The column of each cell of a channel's rows.
std::array<std::size_t, StatisticsTableColumns> ColumnsOf(StatisticsSet set, int channel) {
    if (set == StatisticsSet::Parameters) {
        // Each channel owns nine consecutive columns: channel 1 with c = 3 gives column 12.
        std::array<std::size_t, StatisticsTableColumns> columns{};
        for (std::size_t c = 0; c < columns.size(); ++c)
            columns[c] = static_cast<std::size_t>(channel) * NineColumns + c;
        return columns;
    }
    if (channel == 0) {
        return {MoreColumn(DutyCh1),      MoreColumn(TopCh1),       MoreColumn(BaseCh1),
                MoreColumn(AmplitudeCh1), MoreColumn(OvershootCh1), MoreColumn(Ch1AtX1),
                MoreColumn(Ch1AtX2),      MoreColumn(PhaseCh1Ch2),  MoreColumn(DelayCh1Ch2)};
    }
    return {MoreColumn(DutyCh2),
            MoreColumn(TopCh2),
            MoreColumn(BaseCh2),
            MoreColumn(AmplitudeCh2),
            MoreColumn(OvershootCh2),
            MoreColumn(Ch2AtX1),
            MoreColumn(Ch2AtX2),
            NoColumn,
            NoColumn};
}

// The unit is chosen before rounding, so 999.999 reads "1000.00Hz" and not as KHz.
std::string HertzText(double hertz) {
    char text[48];
    if (std::fabs(hertz) >= 1e6) {
        std::snprintf(text, sizeof text, "%.3fMHz", hertz / 1e6);
    } else if (std::fabs(hertz) >= 1e3) {
        std::snprintf(text, sizeof text, "%.3fKHz", hertz / 1e3);
    } else {
        std::snprintf(text, sizeof text, "%.2fHz", hertz);
    }
    return text;
}

// Adds text only for a channel whose segment is above 1; the leading semicolon joins it to the
// frame count in Table's note.
std::string SegmentNote(const MeasurementStatistics& statistics) {
    std::string note;
    for (const auto& [channels, name] :
         {std::pair{ColumnChannels::Ch1, "CH1"}, std::pair{ColumnChannels::Ch2, "CH2"}}) {
        const std::uint32_t segment = statistics.Segment(channels);
        if (segment > 1) {
            note += std::string("; ") + name + " segment " + std::to_string(segment) +
                    " since a scale change";
        }
    }
    return note;
}

}  // namespace

std::string StatisticsValueText(std::size_t column, std::optional<double> value) {
    // The emptiness test has to precede the dereference; NaN and infinity read like a missing
    // value.
    if (column >= MeasurementColumnCount || !value || !std::isfinite(*value)) return "???";
    if (column >= ParameterLabelCount)
        return MoreMeasurementText(column - ParameterLabelCount, value);
    // The remainder drops the channel: columns 3 and 12 both give kind 3, a frequency. Kinds 4 to
    // 8 are times.
    const std::size_t kind = column % NineColumns;
    if (kind <= 2) return MoreMeasurementText(TopCh1, value);  // volts, as the top reads
    if (kind == 3) return HertzText(*value);
    return MoreMeasurementText(DelayCh1Ch2, value);  // seconds, as the delay reads
}

bool StatisticsViewModel::FrameMeasured(const MeasurementReadings& readings,
                                        const MeasuredScales& scales) {
    // Figures taken from the history are dropped before the first live frame is added, or both
    // would be counted together.
    if (ofHistory_) statistics_.Reset();
    ofHistory_ = false;
    historyDue_ = false;
    statistics_.Add(readings, scales);
    return shown_;
}

bool StatisticsViewModel::RunStarted() {
    statistics_.Reset();
    ofHistory_ = false;
    historyDue_ = false;
    return shown_;
}

bool StatisticsViewModel::Stopped(const FrameHistory& history, const CursorState& cursors) {
    // With an empty history the run's figures and ofHistory_ stay as they are, and nothing becomes
    // due.
    if (history.Size() == 0) return false;
    if (!shown_) {
        // Only the need is remembered; Show measures the history handed to it later.
        historyDue_ = true;
        return false;
    }
    TakeHistory(history, cursors);
    return true;
}

bool StatisticsViewModel::Show(bool on, bool running, const FrameHistory& history,
                               const CursorState& cursors) {
    if (on == shown_) return false;
    shown_ = on;
    if (on && !running && historyDue_) TakeHistory(history, cursors);
    // Hiding yields false; showing yields true even when no history was measured.
    return on;
}

bool StatisticsViewModel::Reset() {
    statistics_.Reset();
    ofHistory_ = false;
    historyDue_ = false;
    return shown_;
}

void StatisticsViewModel::TakeHistory(const FrameHistory& history, const CursorState& cursors) {
    statistics_ = StatisticsOfHistory(history, cursors);
    ofHistory_ = true;
    historyDue_ = false;
}

StatisticsTableTexts StatisticsViewModel::Table(StatisticsSet set) const {
    StatisticsTableTexts table;
    table.headers = set == StatisticsSet::Parameters ? ParameterHeaders : MoreHeaders;
    table.rowNames = RowNames;
    for (int channel = 0; channel < 2; ++channel) {
        const auto columns = ColumnsOf(set, channel);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // CH1 takes rows 0 to 5 and CH2 rows 6 to 11, so CH2's mean lands in row 10; the
            // offsets below must follow the order of RowNames.
            const std::size_t first = static_cast<std::size_t>(channel) * StatisticsRowsPerChannel;
            if (columns[c] == NoColumn) continue;
            const RunningStatistics& s = statistics_.Column(columns[c]);
            table.cells[first][c] = std::to_string(s.Count());
            table.cells[first + 1][c] = StatisticsValueText(columns[c], s.Last());
            table.cells[first + 2][c] = StatisticsValueText(columns[c], s.Min());
            table.cells[first + 3][c] = StatisticsValueText(columns[c], s.Max());
            table.cells[first + 4][c] = StatisticsValueText(columns[c], s.Mean());
            table.cells[first + 5][c] = StatisticsValueText(columns[c], s.StandardDeviation());
        }
    }
    table.note = (ofHistory_ ? "History: " : "Since RUN or Reset: ") +
                 std::to_string(statistics_.Frames()) + " frames" + SegmentNote(statistics_);
    return table;
}

}  // namespace wavetrak
