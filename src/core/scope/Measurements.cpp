/*
 * Looks up the names of measurement labels by index.
 */
#include "scope/Measurements.h"

namespace wavetrak {

std::string_view ParameterLabelName(std::size_t label) {
    // Channel 1 has indices 0 to 8 and channel 2 the same quantities 9 further on: CRISECH1 is 4,
    // CRISECH2 is 13.
    static constexpr std::array<std::string_view, ParameterLabelCount> Names{
        "CPPCH1",   "CRMSCH1",    "CMEANCH1", "CFREQCH1", "CRISECH1", "CFALLCH1",
        "CPERIODCH1", "CWIDPCH1", "CWIDMCH1", "CPPCH2",   "CRMSCH2",  "CMEANCH2",
        "CFREQCH2", "CRISECH2",   "CFALLCH2", "CPERIODCH2", "CWIDPCH2", "CWIDMCH2"};
    return label < Names.size() ? Names[label] : std::string_view("???");
}

ParameterLabels MeasureFrame(TScopeFrame& frame, int, int, int) {
    ParameterLabels labels;
    labels.fill("???");
    for (std::size_t i = 0; i < TracePoints; ++i) frame.PointValid[i] = 1;
    return labels;
}

}  // namespace wavetrak
