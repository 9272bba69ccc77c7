#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "scope/statistics/RunningStatistics.h"
#include "scope/statistics/StatisticsTable.h"

namespace wavetrak {

// The statistics of each column of a trend log, read as text in chunks of any size: the
// first line names the columns (a first column "Time" is the time stamp, not a
// measurement), every later line adds its fields. An empty field, "???" or anything else
// that is not a number is not counted, nor a field past the named columns; a line longer
// than MaxLineBytes is damaged and skipped whole, so no input grows the memory.
class TrendLogStatistics {
  public:
    static constexpr std::size_t MaxLineBytes = 64 * 1024;

    void Feed(std::string_view text);
    // The last line, when the text does not end with a line end.
    void Finish();

    std::vector<StatisticsRow> Rows() const;
    std::size_t Lines() const { return lines_; }  // after the header
    bool HasHeader() const { return header_; }

  private:
    void TakeLine(std::string_view line);

    std::string pending_;
    bool overlong_ = false;
    bool header_ = false;
    std::size_t firstColumn_ = 0;
    std::vector<std::string> names_;
    std::vector<RunningStatistics> columns_;
    std::size_t lines_ = 0;
};

}  // namespace wavetrak
