#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace wavetrak {

// The codes of the command messages the program sends, in one place: the menus' codes
// sit in their tables (control/), these are the ones the code itself names.

// The front-panel keys: code 174 with the values 0 and the key.
inline constexpr std::uint16_t KeyCode = 174;
inline constexpr std::uint16_t RunStopKey = 188;
inline constexpr std::uint16_t AutoSetKey = 190;
inline constexpr std::uint16_t Trigger50Key = 238;

// The data request: code 200 with one value; the instrument answers with code 200 + value.
inline constexpr std::uint16_t DataRequestCode = 200;

namespace DataRequest {
inline constexpr std::uint16_t AllSettings = 9;
inline constexpr std::uint16_t RecallReport = 7;
inline constexpr std::uint16_t Traces = 3;
inline constexpr std::uint16_t RecalledWave = 5;
inline constexpr std::uint16_t Limits = 6;
}  // namespace DataRequest

// The command and reply code of the screen picture.
inline constexpr std::uint16_t PictureCode = 166;

// The settings the setup sequence queries one by one.
inline constexpr std::uint16_t TimeQuerySelCode = 171;
inline constexpr std::uint16_t AverageCode = 124;
inline constexpr std::uint16_t RecallSelCode = 70;
inline constexpr std::uint16_t TimeBaseCode = 31;
inline constexpr std::uint16_t AltTimeBaseCode = 32;

// The trigger types the trigger menu's rows set.
inline constexpr std::uint16_t EdgeTriggerCode = 87;
inline constexpr std::uint16_t VideoTriggerCode = 89;

// The values a marker drag or the contrast slider sets.
inline constexpr std::uint16_t ContrastCode = 119;
inline constexpr std::uint16_t Ch1PositionCode = 8;
inline constexpr std::uint16_t Ch2PositionCode = 28;
inline constexpr std::uint16_t MathPositionCode = 27;
inline constexpr std::uint16_t HorizontalPositionCode = 43;
inline constexpr std::uint16_t TriggerLevelCode = 93;

// The values a scope window sets by dragging a marker or moving the contrast slider. The
// link's SendKnobCommand takes the kind; the maths position has no knob.
enum class KnobKind : int {
    Contrast = 0,
    Ch1Position = 1,
    Ch2Position = 2,
    HorizontalPosition = 3,
    TriggerLevel = 4,
};

inline constexpr std::array<std::uint16_t, 5> KnobCodes{
    ContrastCode, Ch1PositionCode, Ch2PositionCode, HorizontalPositionCode, TriggerLevelCode};

// The code of a kind; none for a kind cast from a number outside the table.
constexpr std::optional<std::uint16_t> KnobCode(KnobKind kind) {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= static_cast<int>(KnobCodes.size())) return std::nullopt;
    return KnobCodes[static_cast<std::size_t>(index)];
}

}  // namespace wavetrak
