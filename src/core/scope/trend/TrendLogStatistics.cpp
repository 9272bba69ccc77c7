/*
 * Reads a CSV trend log in pieces and keeps running statistics for each column. Feed joins the
 * pieces into lines in pending_ and hands each complete one to TakeLine, which takes names from
 * the first line and values from later ones. Finish must follow the last Feed, or a last line
 * without a line end is not counted.
 */
#include "scope/trend/TrendLogStatistics.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace wavetrak {
namespace {

std::vector<std::string_view> LogLineFields(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string_view> fields;
    // Even an empty line yields one empty field, which lets TakeLine call front().
    for (;;) {
        const std::size_t comma = line.find(',');
        fields.push_back(line.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

std::optional<double> LogFieldNumber(std::string_view field) {
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must parse, so 12abc is not read as 12. Infinity and NaN parse but are
    // refused, as one would spoil the column's mean for good.
    if (field.empty() || error != std::errc() || end != field.data() + field.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

void TrendLogStatistics::Feed(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view piece = text.substr(0, end);
        // A line over MaxLineBytes is dropped whole: the flag stays set until its line end, so its
        // tail is not taken for a new line.
        if (!overlong_ && pending_.size() + piece.size() <= MaxLineBytes) {
            pending_.append(piece);
        } else {
            overlong_ = true;
            pending_.clear();
        }
        if (end == std::string_view::npos) return;
        if (!overlong_) TakeLine(pending_);
        pending_.clear();
        overlong_ = false;
        text.remove_prefix(end + 1);
    }
}

void TrendLogStatistics::Finish() {
    if (!overlong_ && !pending_.empty()) TakeLine(pending_);
    pending_.clear();
    overlong_ = false;
}

void TrendLogStatistics::TakeLine(std::string_view line) {
    const std::vector<std::string_view> fields = LogLineFields(line);
    if (!header_) {
        header_ = true;
        firstColumn_ = fields.front() == "Time" ? 1 : 0;
        for (std::size_t i = firstColumn_; i < fields.size(); ++i) names_.emplace_back(fields[i]);
        columns_.resize(names_.size());
        return;
    }
    ++lines_;
    // A short line feeds only the columns it reaches, and fields beyond the header are ignored.
    for (std::size_t i = 0; i < columns_.size() && firstColumn_ + i < fields.size(); ++i) {
        if (const std::optional<double> value = LogFieldNumber(fields[firstColumn_ + i])) {
            columns_[i].Add(*value);
        }
    }
}

std::vector<StatisticsRow> TrendLogStatistics::Rows() const {
    std::vector<StatisticsRow> rows;
    // The rows point into columns_, so they must not outlive this object.
    for (std::size_t i = 0; i < names_.size(); ++i) rows.push_back({names_[i], &columns_[i]});
    return rows;
}

}  // namespace wavetrak
