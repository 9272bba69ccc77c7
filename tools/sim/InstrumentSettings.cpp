/*
 * Tabulates which command writes which setting and up to what value, names the settings, and gives
 * the state at power-on. Instrument searches the rules before its own cases, so a row here is all
 * that a plain control needs.
 */
#include "InstrumentSettings.h"

namespace wavetrak::sim {
namespace {

// Positions are bound only by what four digits can hold, not by the screen; 10000 and above are
// refused.
constexpr std::uint16_t AnyPosition = 9999;

// Each row is command code, setting and largest value, with 0 as the implied least. The reply goes
// out under the code minus one.
constexpr ControlRule Rules[] = {
    {2, Ch1Coupling, 2},
    {4, Ch1Off, 1},
    {6, Ch1VoltDiv, 10},
    {8, Ch1Pos, AnyPosition},
    {10, Ch1Probe, 3},
    {22, Ch2Coupling, 2},
    {24, Ch2Off, 1},
    {26, Ch2VoltDiv, 10},
    {28, Ch2Pos, AnyPosition},
    {30, Ch2Probe, 3},
    {33, TimeBase, 28},
    {41, TimeReference, 2},
    {43, HorzPos, AnyPosition},
    {53, MathMode, 5},
    {61, Measure, 10},
    {81, TrigMode, 2},
    {83, TrigSource, 3},
    {85, TrigCoupling, 3},
    {91, TrigSlope, 1},
    {93, TrigLevel, AnyPosition},
    {111, GridSetting, 2},
    {113, DisplayType, 1},
    {115, DisplayFormat, 1},
    {117, Persist, 1},
    {119, Contrast, 255},
    {121, PeakDetect, 1},
    {125, Average, 7},
    {141, FftWindow, 2},
    {143, FftSource, 1},
};

// Indexed by Setting, so the order must follow that enum; a name left out would shift those after
// it and leave the last one empty.
constexpr std::string_view Names[SettingCount] = {
    "Ch1Off",     "Ch1VoltDiv",   "Ch1Coupling",   "Ch1Pos",      "Ch1Probe",  "Ch2Off",
    "Ch2VoltDiv", "Ch2Coupling",  "Ch2Pos",        "Ch2Probe",    "TimeBase",  "HorzPos",
    "TrigIsTV",   "TrigSource",   "TrigCoupling",  "TvSync",      "TrigSlope", "TrigMode",
    "TrigLevel",  "DisplayType",  "DisplayFormat", "GridSetting", "MathMode",  "Average",
    "RecallSel",  "TimeQuerySel", "TimeReference", "FftWindow",   "FftSource", "FftRunning",
    "PeakDetect", "Persist",      "Measure",       "Contrast",    "Running",
};

}  // namespace

std::string_view SettingName(Setting setting) {
    // SettingCount itself and anything above it would read past the table, so they give "?".
    return setting < SettingCount ? Names[setting] : std::string_view("?");
}

SettingValues PowerOnSettings() {
    // Zeroes the whole table first, so settings not listed below start at 0, among them TrigSource
    // (CH1) and TrigSlope (rising).
    SettingValues values{};
    values[Ch1VoltDiv] = 8;
    values[Ch2VoltDiv] = 8;
    values[Ch1Coupling] = 1;
    values[Ch2Coupling] = 1;
    values[Ch1Pos] = 175;
    values[Ch2Pos] = 275;
    values[TimeBase] = 17;
    values[HorzPos] = 125;
    values[TrigCoupling] = 1;
    values[TrigLevel] = 225;  // 0 V: CH1's zero line
    values[DisplayType] = 1;
    values[RecallSel] = 255;
    values[Contrast] = 128;
    values[Running] = 1;
    return values;
}

std::span<const ControlRule> ControlRules() {
    // The span views a constant table that lives as long as the program, so callers may keep it.
    return Rules;
}

}  // namespace wavetrak::sim
