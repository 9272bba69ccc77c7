/*
 * Adds the extra columns to the end of the plain trend log's header and lines. Both functions
 * append one comma and one field for each of the TrendExtraColumnCount columns, so names and
 * values stay in step.
 */
#include "scope/trend/TrendExtraColumns.h"

#include "scope/trend/TrendLine.h"

namespace wavetrak {
namespace {

// A field of a CSV line: quoted when it would break the line apart.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // A quote inside a quoted field is doubled, or a reader would take it for the field's end.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

std::string_view TrendExtraColumnName(std::size_t column) {
    // A column added to the enum but not here gets an empty name.
    static constexpr std::array<std::string_view, TrendExtraColumnCount> Names{"Mask"};
    return column < Names.size() ? Names[column] : std::string_view();
}

std::string TrendLogHeaderWithExtras() {
    std::string header = TrendLogHeader();
    for (std::size_t column = 0; column < TrendExtraColumnCount; ++column) {
        header += ',';
        header += TrendExtraColumnName(column);
    }
    return header;
}

std::string TrendLogLineWithExtras(std::string_view localTime, const ParameterLabels& labels,
                                   const MoreMeasurements& more, const TrendExtraFields& extras) {
    std::string line = TrendLogLine(localTime, labels, more);
    // An empty field still gets its comma, so later fields keep their place.
    for (const std::string& field : extras) line += ',' + CsvField(field);
    return line;
}

}  // namespace wavetrak
