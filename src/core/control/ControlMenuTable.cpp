#include "control/ControlMenuTable.h"

#include "base/CommandCodes.h"
#include "control/ControlEnabling.h"

namespace wavetrak {
namespace {

std::vector<ControlItem> Numbered(std::span<const std::string_view> captions) {
    std::vector<ControlItem> items;
    std::uint16_t tag = 0;
    for (std::string_view caption : captions) items.push_back({caption, tag++});
    return items;
}
std::vector<ControlItem> Numbered(std::initializer_list<std::string_view> captions) {
    return Numbered(std::span<const std::string_view>(captions.begin(), captions.size()));
}

const std::vector<ControlItem>& OnOff() {
    static const std::vector<ControlItem> items = Numbered({"ON", "OFF"});
    return items;
}
const std::vector<ControlItem>& Coupling() {
    static const std::vector<ControlItem> items = Numbered({"AC", "DC", "GND"});
    return items;
}
const std::vector<ControlItem>& VoltDivision() {
    static const std::vector<ControlItem> items =
        Numbered({"2 mV", "5 mV", "10 mV", "20 mV", "50 mV", "0.1 V", "0.2 V", "0.5 V", "1 V",
                  "2 V", "5 V"});
    return items;
}
const std::vector<ControlItem>& Probe() {
    static const std::vector<ControlItem> items = Numbered({"X 1", "X 10", "X 100", "X 1000"});
    return items;
}

constexpr std::string_view MemoryCaptions[] = {"Mem. 0", "Mem. 1", "Mem. 2", "Mem. 3", "Mem. 4",
                                               "Mem. 5", "Mem. 6", "Mem. 7", "Mem. 8", "Mem. 9"};

// Recall CH1 and CH2 share one code and tell the channel by the value's parity.
std::vector<ControlItem> Recalls(std::uint16_t channel) {
    std::vector<ControlItem> items{{"OFF", 255}};
    std::uint16_t memory = 0;
    for (std::string_view caption : MemoryCaptions) {
        items.push_back({caption, static_cast<std::uint16_t>(memory * 2 + channel)});
        ++memory;
    }
    return items;
}

std::vector<ControlRow> BuildRows() {
    using R = ControlRule;
    return {
        {{"CH 1", "Display"}, R::Tag, 4, OnOff()},
        {{"CH 1", "Coupling"}, R::Tag, 2, Coupling()},
        {{"CH 1", "Volt Division"}, R::Tag, 6, VoltDivision()},
        {{"CH 1", "Ch1 Probe"}, R::Tag, 10, Probe()},
        {{"CH 2", "Display"}, R::Tag, 24, OnOff()},
        {{"CH 2", "Coupling"}, R::Tag, 22, Coupling()},
        {{"CH 2", "Volt Division"}, R::Tag, 26, VoltDivision()},
        {{"CH 2", "Ch2 Probe"}, R::Tag, 30, Probe()},
        {{"Math", "Arithmetic"},
         R::Arithmetic,
         53,
         Numbered({"OFF", "Ch1 + Ch2", "Ch1 - Ch2", "Ch2 - Ch1", "Inverse Ch1", "Inverse Ch2"})},
        {{"Math", "FFT Window"}, R::Tag, 141, Numbered({"Rectangular", "Hamming", "Hanning"})},
        {{"Math", "FFT Source"}, R::Tag, 143, Numbered({"CH1", "CH2"})},
        {{"Math", "FFT Execute"}, R::Tag, 145, {{"FFT Execute", 0}}},
        {{"Time", "Reference"}, R::Tag, 41, Numbered({"Left", "Center", "Right"})},
        {{"Time", "Scale"},
         R::Tag,
         33,
         Numbered({" 2 ns",  " 5 ns", "10 ns", "20 ns", "50 ns", "0.1 us", "0.25us", "0.5 us",
                   "1 us",   "2 us",  "5 us",  "10 us", "20 us", "50 us",  "0.1 ms", "0.2 ms",
                   "0.5 ms", "1 ms",  "2 ms",  "5 ms",  "10 ms", "20 ms",  "50 ms",  "0.1 s",
                   "0.2 s",  "0.5 s", "1 s",   "2 s",   "5 s"})},
        {{"Trigger", "Type"}, R::TriggerType, 87, {{"Edge", 0}, {"TV Line", 2}, {"TV Field", 1}}},
        {{"Trigger", "Coupling"}, R::Tag, 85, Numbered({"AC", "DC", "LF-REJ", "HF-REJ"})},
        {{"Trigger", "Slope"}, R::Tag, 91, Numbered({"Rising", "Falling"})},
        {{"Trigger", "Mode"}, R::Tag, 81, Numbered({"Auto", "Normal", "Single"})},
        {{"Trigger", "Mode", "Set Level to 50%"},
         R::Key,
         KeyCode,
         {{"Set Level to 50%", Trigger50Key}}},
        {{"Trigger", "Source"}, R::Tag, 83, Numbered({"CH 1", "CH 2", "EXT", "LINE"})},
        {{"Acquire", "PK Detect"}, R::Tag, 121, Numbered({"OFF", "ON"})},
        {{"Acquire", "Average"},
         R::Tag,
         125,
         Numbered({"OFF", "AVG 2", "AVG 4", "AVG 8", "AVG 16", "AVG 32", "AVG 64", "AVG 128"})},
        {{"Acquire", "Persist"}, R::Tag, 117, Numbered({"OFF", "ON"})},
        {{"Display", "Type"}, R::Tag, 113, Numbered({"Dots", "Vectors"})},
        {{"Display", "Format"}, R::Tag, 115, Numbered({"YT", "XY"})},
        {{"Display", "Grid"}, R::Tag, 111, Numbered({"Full", "Cross", "Board"})},
        {{"Save", "Save Setup"}, R::Tag, 73, Numbered(MemoryCaptions)},
        {{"Save", "Recall Setup"}, R::Tag, 74, Numbered(MemoryCaptions)},
        {{"Save", "Save Waveform"}, R::Tag, 72, Numbered(MemoryCaptions)},
        {{"Save", "Recall CH1"}, R::Tag, 71, Recalls(0)},
        {{"Save", "Recall CH2"}, R::Tag, 71, Recalls(1)},
        {{"Measure"},
         R::Tag,
         61,
         Numbered({"OFF", "Peak to Peak", "RMS", "Mean", "Frequency", "Rise Time", "Fall Time",
                   "Period", "+Width", "-Width", "Duty"})},
        {{"RUN/STOP"}, R::Key, KeyCode, {{"RUN/STOP", RunStopKey}}},
    };
}

}  // namespace

const std::vector<ControlMenuEnabling>& ControlMenuEnablings() {
    constexpr std::uint8_t Scope = OnScopePage | OffDuringTransfer;
    static const std::vector<ControlMenuEnabling> menus{
        {"CH 1", Scope},
        {"CH 2", Scope},
        {"Trigger", Scope},
        {"Math", OffDuringTransfer},
        {"Time", OffDuringTransfer},
        {"Acquire", OffDuringTransfer},
        {"Display", OffDuringTransfer},
        {"Save", OffDuringTransfer},
        {"Measure", OffDuringTransfer},
        {"RUN/STOP", OffDuringTransfer},
    };
    return menus;
}

const std::vector<ControlRow>& ControlMenuRows() {
    static const std::vector<ControlRow> rows = BuildRows();
    return rows;
}

ControlMessage ControlMessageFor(const ControlRow& row, std::uint16_t tag) {
    switch (row.rule) {
        case ControlRule::Key:
            return {KeyCode, {0, tag}};
        case ControlRule::TriggerType:
            if (tag == 0) return {EdgeTriggerCode, {0}};
            return {VideoTriggerCode, {static_cast<std::uint16_t>(tag == 1 ? 0 : 1)}};
        case ControlRule::Tag:
        case ControlRule::Arithmetic:
            break;
    }
    return {row.code, {tag}};
}

}  // namespace wavetrak
