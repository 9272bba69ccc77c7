/*
 * Joins a frame's two sets of measurements into one array by column: the parameter labels, parsed
 * from text to numbers, then the further ones copied as they are. The name and channel lookups
 * split the index at the same ParameterLabelCount, so all three must keep that order.
 */
#include "scope/statistics/MeasurementReadings.h"

#include "scope/trend/TrendLine.h"

namespace wavetrak {

MeasurementReadings ReadingsOf(const ParameterLabels& labels, const MoreMeasurements& more) {
    MeasurementReadings readings;
    for (std::size_t i = 0; i < ParameterLabelCount; ++i) readings[i] = TrendNumber(labels[i]);
    for (std::size_t i = 0; i < MoreMeasurementCount; ++i) {
        readings[ParameterLabelCount + i] = more[i];
    }
    return readings;
}

std::string MeasurementColumnName(std::size_t column) {
    if (column < ParameterLabelCount) return TrendColumnName(column);
    return MoreColumnName(column - ParameterLabelCount);
}

ColumnChannels ChannelsOfColumn(std::size_t column) {
    if (column < ParameterLabelCount) {
        // Holds only while the labels of channel 1 all come before CPPCH2.
        return column < CPPCH2 ? ColumnChannels::Ch1 : ColumnChannels::Ch2;
    }
    switch (column - ParameterLabelCount) {
        case DutyCh1:
        case TopCh1:
        case BaseCh1:
        case AmplitudeCh1:
        case OvershootCh1:
        case Ch1AtX1:
        case Ch1AtX2:
            return ColumnChannels::Ch1;
        case PhaseCh1Ch2:
        case DelayCh1Ch2:
            return ColumnChannels::Both;
        // A new measurement without a case above counts as channel 2's.
        default:
            return ColumnChannels::Ch2;
    }
}

}  // namespace wavetrak
