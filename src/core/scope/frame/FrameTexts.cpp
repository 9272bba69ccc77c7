#include "scope/frame/FrameTexts.h"

#include <array>

#include "scope/frame/ScaleUnits.h"

namespace wavetrak {
namespace {

constexpr std::array<std::string_view, 29> TimeBaseTable{
    "2 ns",  "5 ns",  "10 ns", "20 ns", "50 ns",  "0.1 us", "0.25 us", "0.5 us", "1 us", "2 us",
    "5 us",  "10 us", "20 us", "50 us", "0.1 ms", "0.2 ms", "0.5 ms",  "1 ms",   "2 ms", "5 ms",
    "10 ms", "20 ms", "50 ms", "0.1 s", "0.2 s",  "0.5 s",  "1 s",     "2 s",    "5 s"};

constexpr std::array<std::string_view, 20> ProbeVoltDivTable{
    "2 mV", "5 mV", "10 mV", "20 mV", "50 mV", "0.1 V", "0.2 V", "0.5 V",  "1 V",    "2 V",
    "5 V",  "10 V", "20 V",  "50 V",  "100 V", "200 V", "500 V", "1000 V", "2000 V", "5000 V"};

constexpr std::array<std::string_view, 4> ProbeTable{"X1", "X10", "X100", "X1000"};
constexpr std::array<std::string_view, 3> CouplingTable{"AC", "DC", "GND"};
constexpr std::array<std::string_view, 5> TrigModeTable{"Auto", "Norm", "Single", "TV-V", "TV-H"};
constexpr std::array<std::string_view, 4> TrigSourceTable{"CH1", "CH2", "EXT", "LINE"};
constexpr std::array<std::string_view, 2> TrigSlopeTable{"+", "-"};
constexpr std::array<std::string_view, 4> TrigCouplingTable{"AC", "DC", "LFr", "HFr"};
constexpr std::array<std::string_view, 2> TvSyncTable{"Field", "Line"};

}  // namespace

std::string_view TextAt(std::span<const std::string_view> table, std::size_t index) {
    return index < table.size() ? table[index] : UnknownText;
}

std::span<const std::string_view> TimeBaseTexts() {
    return TimeBaseTable;
}
std::span<const std::string_view> VoltDivTexts() {
    return std::span<const std::string_view>(ProbeVoltDivTable).first(11);
}
std::span<const std::string_view> ProbeVoltDivTexts() {
    return ProbeVoltDivTable;
}
std::span<const std::string_view> ProbeTexts() {
    return ProbeTable;
}
std::span<const std::string_view> CouplingTexts() {
    return CouplingTable;
}
std::span<const std::string_view> TrigModeTexts() {
    return TrigModeTable;
}
std::span<const std::string_view> TrigSourceTexts() {
    return TrigSourceTable;
}
std::span<const std::string_view> TrigSlopeTexts() {
    return TrigSlopeTable;
}
std::span<const std::string_view> TrigCouplingTexts() {
    return TrigCouplingTable;
}
std::span<const std::string_view> TvSyncTexts() {
    return TvSyncTable;
}

std::string_view TimeBaseText(std::size_t index) {
    return TextAt(TimeBaseTexts(), index);
}
std::string_view VoltDivText(std::size_t index) {
    return TextAt(VoltDivTexts(), index);
}

std::string_view ProbeVoltDivText(std::size_t probe, std::size_t voltDiv) {
    // Both indices are checked on their own, so a wild probe cannot alias a valid entry.
    if (probe >= ProbeTable.size() || voltDiv >= VoltDivTexts().size()) return UnknownText;
    return TextAt(ProbeVoltDivTexts(), probe * 3 + voltDiv);
}

std::string_view ProbeText(std::size_t probe) {
    return TextAt(ProbeTexts(), probe);
}
std::string_view CouplingText(std::size_t index) {
    return TextAt(CouplingTexts(), index);
}
std::string_view TrigModeText(std::size_t index) {
    return TextAt(TrigModeTexts(), index);
}
std::string_view TrigSourceText(std::size_t index) {
    return TextAt(TrigSourceTexts(), index);
}
std::string_view TrigSlopeText(std::size_t index) {
    return TextAt(TrigSlopeTexts(), index);
}
std::string_view TrigCouplingText(std::size_t index) {
    return TextAt(TrigCouplingTexts(), index);
}
std::string_view TvSyncText(std::size_t index) {
    return TextAt(TvSyncTexts(), index);
}

double TimePerDivSeconds(std::size_t timeBase) {
    const auto scale =
        timeBase < TimeBaseTable.size() ? TimeDivInUnit(static_cast<int>(timeBase)) : std::nullopt;
    return scale ? InBaseUnits(*scale) : 0.0;
}

double VoltsPerDiv(std::size_t voltDiv) {
    const auto scale =
        voltDiv < VoltDivTexts().size() ? VoltDivInUnit(static_cast<int>(voltDiv)) : std::nullopt;
    return scale ? InBaseUnits(*scale) : 0.0;
}

}  // namespace wavetrak
