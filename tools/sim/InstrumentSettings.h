#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace wavetrak::sim {

// Everything the virtual instrument remembers. The first 23 are the fields of the
// all-settings reply, in its order.
enum Setting : std::size_t {
    Ch1Off,
    Ch1VoltDiv,
    Ch1Coupling,
    Ch1Pos,
    Ch1Probe,
    Ch2Off,
    Ch2VoltDiv,
    Ch2Coupling,
    Ch2Pos,
    Ch2Probe,
    TimeBase,
    HorzPos,
    TrigIsTV,
    TrigSource,
    TrigCoupling,
    TvSync,
    TrigSlope,
    TrigMode,
    TrigLevel,
    DisplayType,
    DisplayFormat,
    GridSetting,
    MathMode,
    Average,
    RecallSel,
    TimeQuerySel,
    TimeReference,
    FftWindow,
    FftSource,
    FftRunning,
    PeakDetect,
    Persist,
    Measure,
    Contrast,
    Running,
    SettingCount
};

inline constexpr std::size_t AllSettingsFieldCount = 23;

using SettingValues = std::array<std::uint16_t, SettingCount>;

// The setting's name, as the frame record calls it where it has one.
std::string_view SettingName(Setting setting);

// The state after power-on: both channels on at 1 V/div DC, 1 ms/div, edge trigger on CH1.
SettingValues PowerOnSettings();

// How a control command changes one setting: the code it arrives with, the highest value
// it accepts (larger values leave the setting as it was).
struct ControlRule {
    int code;
    Setting setting;
    std::uint16_t maximum;
};

// The control commands that set one setting directly; the reply code is one less.
std::span<const ControlRule> ControlRules();

}  // namespace wavetrak::sim
