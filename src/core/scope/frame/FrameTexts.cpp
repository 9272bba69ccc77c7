/*
 * Translates the setting codes stored in a frame into display texts and physical scales. The
 * string tables are indexed directly by code, and the text lookups answer an out-of-range code
 * with UnknownText instead of failing. The numeric scales come from the unit helpers, with 0.0 for
 * a code that has none. Number formatting and the table of frame settings complete the file; that
 * table calls the text lookups for its display texts.
 */
#include "scope/frame/FrameTexts.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "scope/frame/ScaleUnits.h"

namespace wavetrak {
namespace {

// The position is the time base code, so entries must keep their places: code 6 is "0.25 us".
// TimePerDivSeconds also takes its valid range from this table's size.
constexpr std::array<std::string_view, 29> TimeBaseTable{
    "2 ns",  "5 ns",  "10 ns", "20 ns", "50 ns",  "0.1 us", "0.25 us", "0.5 us", "1 us", "2 us",
    "5 us",  "10 us", "20 us", "50 us", "0.1 ms", "0.2 ms", "0.5 ms",  "1 ms",   "2 ms", "5 ms",
    "10 ms", "20 ms", "50 ms", "0.1 s", "0.2 s",  "0.5 s",  "1 s",     "2 s",    "5 s"};

// Three entries further on is ten times the voltage, which ProbeVoltDivText relies on. The highest
// index it can form is 3 * 3 + 10 = 19, the last entry here.
constexpr std::array<std::string_view, 20> ProbeVoltDivTable{
    "2 mV", "5 mV", "10 mV", "20 mV", "50 mV", "0.1 V", "0.2 V", "0.5 V",  "1 V",    "2 V",
    "5 V",  "10 V", "20 V",  "50 V",  "100 V", "200 V", "500 V", "1000 V", "2000 V", "5000 V"};

// Each factor is ten times the one before, so a probe's index also counts the steps of three
// entries to move in the table above.
constexpr std::array<std::string_view, 4> ProbeTable{"X1", "X10", "X100", "X1000"};
constexpr std::array<std::string_view, 3> CouplingTable{"AC", "DC", "GND"};
constexpr std::array<std::string_view, 5> TrigModeTable{"Auto", "Norm", "Single", "TV-V", "TV-H"};
constexpr std::array<std::string_view, 4> TrigSourceTable{"CH1", "CH2", "EXT", "LINE"};
constexpr std::array<std::string_view, 2> TrigSlopeTable{"+", "-"};
constexpr std::array<std::string_view, 4> TrigCouplingTable{"AC", "DC", "LFr", "HFr"};
constexpr std::array<std::string_view, 2> TvSyncTable{"Field", "Line"};

}  // namespace

std::string_view TextAt(std::span<const std::string_view> table, std::size_t index) {
    // The index is unsigned, so a negative code converted to it becomes huge and ends up as
    // UnknownText too.
    return index < table.size() ? table[index] : UnknownText;
}

std::span<const std::string_view> TimeBaseTexts() {
    return TimeBaseTable;
}
std::span<const std::string_view> VoltDivTexts() {
    // Only "2 mV" to "5 V" are settings of the channel itself; the later entries are reached
    // through a probe factor.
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
    // X100 (2) at "0.1 V" (5) gives index 2 * 3 + 5 = 11, which is "10 V".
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
    // The range is tested before the cast to int, as a huge index could otherwise be narrowed into
    // a valid one.
    const auto scale =
        timeBase < TimeBaseTable.size() ? TimeDivInUnit(static_cast<int>(timeBase)) : std::nullopt;
    // Zero means the scale is unknown, so callers must test for it before dividing by the result.
    return scale ? InBaseUnits(*scale) : 0.0;
}

// Gives the scale without any probe factor: only the 11 settings of VoltDivTexts are accepted, and
// other indices give 0.0.
double VoltsPerDiv(std::size_t voltDiv) {
    const auto scale =
        voltDiv < VoltDivTexts().size() ? VoltDivInUnit(static_cast<int>(voltDiv)) : std::nullopt;
    return scale ? InBaseUnits(*scale) : 0.0;
}

std::string FixedText(double value, int decimals, std::string_view unit, int minWidth) {
    // Non-finite values cannot come from the tables, but a text is better than "inf".
    if (!std::isfinite(value)) return "???";
    std::array<char, 64> buffer{};
    // The width applies to the number alone and the unit is added afterwards: 12.5 with 2
    // decimals, width 7 and "mV" gives "  12.50mV".
    int length = std::snprintf(buffer.data(), buffer.size(), "%*.*f", minWidth, decimals, value);
    // A value that rounds to zero is shown without a sign ("0.00us", not "-0.00us").
    if (length > 0 && std::signbit(value) && std::strtod(buffer.data(), nullptr) == 0.0) {
        // The test reads back the printed text, because only rounding decides: -0.001 becomes
        // "-0.00" at 2 decimals but keeps its sign at 3. Printing again with 0.0 also restores the
        // padding.
        length = std::snprintf(buffer.data(), buffer.size(), "%*.*f", minWidth, decimals, 0.0);
    }
    std::string text;
    // snprintf returns the length it needed, not what it wrote, so 64 or more means the text was
    // cut short. A negative length means it failed.
    if (length > 0 && static_cast<std::size_t>(length) < buffer.size()) {
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    } else {
        // A truncated number would look like a valid smaller one, so the placeholder is returned,
        // without unit or padding.
        return "???";
    }
    text.append(unit);
    return text;
}

namespace {

// Expands to the first two members of a row: the member's name as text and a reader that converts
// its value to long.
#define WAVETRAK_FIELD(NAME) #NAME, [](const TScopeFrame& f) -> long { return f.NAME; }
// The parameter name f is part of the contract, as the expressions in the rows refer to it.
#define WAVETRAK_TEXT(EXPR) [](const TScopeFrame& f) -> std::string_view { return EXPR; }

// The volts texts leave the probe out: code 5 reads "0.1 V" whatever the probe row says. LinkFlag
// shows "USB" for 1 and "serial" for any other value.
const FrameField Fields[] = {
    {WAVETRAK_FIELD(MathPos), nullptr},
    {WAVETRAK_FIELD(Ch1Off), nullptr},
    {WAVETRAK_FIELD(Ch2Off), nullptr},
    {WAVETRAK_FIELD(TimeBase), WAVETRAK_TEXT(TimeBaseText(f.TimeBase))},
    {WAVETRAK_FIELD(Ch1VoltDiv), WAVETRAK_TEXT(VoltDivText(f.Ch1VoltDiv))},
    {WAVETRAK_FIELD(Ch2VoltDiv), WAVETRAK_TEXT(VoltDivText(f.Ch2VoltDiv))},
    {WAVETRAK_FIELD(Ch1Coupling), WAVETRAK_TEXT(CouplingText(f.Ch1Coupling))},
    {WAVETRAK_FIELD(Ch2Coupling), WAVETRAK_TEXT(CouplingText(f.Ch2Coupling))},
    {WAVETRAK_FIELD(Ch1Pos), nullptr},
    {WAVETRAK_FIELD(Ch2Pos), nullptr},
    {WAVETRAK_FIELD(HorzPos), nullptr},
    {WAVETRAK_FIELD(RecallSel), nullptr},
    {WAVETRAK_FIELD(RecallShown), nullptr},
    {WAVETRAK_FIELD(LimitHidden), nullptr},
    {WAVETRAK_FIELD(TrigMode), WAVETRAK_TEXT(TrigModeText(f.TrigMode))},
    {WAVETRAK_FIELD(TrigSource), WAVETRAK_TEXT(TrigSourceText(f.TrigSource))},
    {WAVETRAK_FIELD(TrigCoupling), WAVETRAK_TEXT(TrigCouplingText(f.TrigCoupling))},
    {WAVETRAK_FIELD(TrigSlope), WAVETRAK_TEXT(TrigSlopeText(f.TrigSlope))},
    {WAVETRAK_FIELD(TrigIsTV), nullptr},
    {WAVETRAK_FIELD(TvSync), WAVETRAK_TEXT(TvSyncText(f.TvSync))},
    {WAVETRAK_FIELD(Ch1Probe), WAVETRAK_TEXT(ProbeText(f.Ch1Probe))},
    {WAVETRAK_FIELD(Ch2Probe), WAVETRAK_TEXT(ProbeText(f.Ch2Probe))},
    {WAVETRAK_FIELD(TrigLevel), nullptr},
    {WAVETRAK_FIELD(GridSetting), nullptr},
    {WAVETRAK_FIELD(DisplayFormat), nullptr},
    {WAVETRAK_FIELD(TimeQuerySel), nullptr},
    {WAVETRAK_FIELD(MathMode), nullptr},
    {WAVETRAK_FIELD(MathShown), nullptr},
    {WAVETRAK_FIELD(Average), nullptr},
    {WAVETRAK_FIELD(DisplayType), nullptr},
    {WAVETRAK_FIELD(RecallInfo1), nullptr},
    {WAVETRAK_FIELD(RecallInfo2), nullptr},
    {WAVETRAK_FIELD(RecallInfo3), nullptr},
    {WAVETRAK_FIELD(RecallInfo4), nullptr},
    {WAVETRAK_FIELD(RecallInfo5), nullptr},
    {WAVETRAK_FIELD(LinkFlag), WAVETRAK_TEXT(f.LinkFlag == 1 ? "USB" : "serial")},
};

#undef WAVETRAK_FIELD
#undef WAVETRAK_TEXT

}  // namespace

// The table has static storage, so the view stays valid for as long as the program runs.
std::span<const FrameField> FrameSettingsFields() {
    return Fields;
}

}  // namespace wavetrak
