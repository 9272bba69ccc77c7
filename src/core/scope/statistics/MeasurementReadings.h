#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "scope/measure/Measurements.h"
#include "scope/measure/MoreMeasurements.h"

namespace wavetrak {

// Every measurement of a frame as a number in its column's unit: the parameter table's
// 18 in its order, then the more measurements. These are the trend log's columns after
// its time, in the same order.
inline constexpr std::size_t MeasurementColumnCount =
    std::size_t{ParameterLabelCount} + std::size_t{MoreMeasurementCount};

// The column of a more measurement.
constexpr std::size_t MoreColumn(MoreMeasurement measurement) {
    return std::size_t{ParameterLabelCount} + std::size_t{measurement};
}

using MeasurementReadings = std::array<std::optional<double>, MeasurementColumnCount>;

// A "???" label is no reading.
MeasurementReadings ReadingsOf(const ParameterLabels& labels, const MoreMeasurements& more);

// "CH1 P.P (V)" ... "CH2 -WIDTH (s)", "CH1 DUTY (%)" ... "CH2 AT X2 (V)".
std::string MeasurementColumnName(std::size_t column);

// Whose scales a column is measured at: one channel's, or both (the phase and delay).
enum class ColumnChannels { Ch1, Ch2, Both };
ColumnChannels ChannelsOfColumn(std::size_t column);

}  // namespace wavetrak
