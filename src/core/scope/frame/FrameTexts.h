#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "base/ScopeFrame.h"
#include "scope/frame/ScaleUnits.h"

namespace wavetrak {

// Display texts of the frame's settings. Every look-up is bounded: an index outside
// its table gives UnknownText, never a read outside the table.
inline constexpr std::string_view UnknownText = "???";

std::string_view TextAt(std::span<const std::string_view> table, std::size_t index);

std::span<const std::string_view> TimeBaseTexts();      // 29 entries, "2 ns".."5 s"
std::span<const std::string_view> VoltDivTexts();       // 11 entries, "2 mV".."5 V"
std::span<const std::string_view> ProbeVoltDivTexts();  // 20 entries, "2 mV".."5000 V"
std::span<const std::string_view> ProbeTexts();         // "X1".."X1000"
std::span<const std::string_view> CouplingTexts();      // "AC", "DC", "GND"
std::span<const std::string_view> TrigModeTexts();      // "Auto".."TV-H"
std::span<const std::string_view> TrigSourceTexts();    // "CH1".."LINE"
std::span<const std::string_view> TrigSlopeTexts();     // "+", "-"
std::span<const std::string_view> TrigCouplingTexts();  // "AC", "DC", "LFr", "HFr"
std::span<const std::string_view> TvSyncTexts();        // "Field", "Line"

std::string_view TimeBaseText(std::size_t index);
std::string_view VoltDivText(std::size_t index);
// Volts per division at the probe tip: the list of 20 at probe * 3 + voltDiv.
std::string_view ProbeVoltDivText(std::size_t probe, std::size_t voltDiv);
std::string_view ProbeText(std::size_t probe);
std::string_view CouplingText(std::size_t index);
std::string_view TrigModeText(std::size_t index);
std::string_view TrigSourceText(std::size_t index);
std::string_view TrigSlopeText(std::size_t index);
std::string_view TrigCouplingText(std::size_t index);
std::string_view TvSyncText(std::size_t index);

// Numeric scales behind the texts; 0 for an index outside the table. The probe factor is
// ProbeFactor of the scale units.
double TimePerDivSeconds(std::size_t timeBase);
double VoltsPerDiv(std::size_t voltDiv);  // at probe x1

// A number in fixed-point notation with the given decimals, padded on the left to at
// least minWidth characters, followed directly by its unit ("12.50mV", "-40.00us").
std::string FixedText(double value, int decimals, std::string_view unit, int minWidth = 0);

// One settings field of the frame, for listings (command-line info, reports).
struct FrameField {
    std::string_view name;                         // the record's field name
    long (*value)(const TScopeFrame&);             // the stored value
    std::string_view (*text)(const TScopeFrame&);  // its display text; null when it has none
};

// Every field after the trace arrays, in record order, LinkFlag last.
std::span<const FrameField> FrameSettingsFields();

}  // namespace wavetrak
