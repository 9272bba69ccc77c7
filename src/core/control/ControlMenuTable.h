#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "control/ControlEnabling.h"

namespace wavetrak {

// How an item of a Control submenu turns its tag into a command message.
enum class ControlRule {
    Tag,          // the row's code with the item's tag
    Arithmetic,   // code 53 with the tag, then the maths mode of the target window
    TriggerType,  // tag 0: (87, 0); tag 1: (89, 0); any other: (89, 1)
    Key,          // code 174 with the values 0 and the tag
};

// What a row of the Control menu sets, for the code that finds a row.
enum class ControlRowId : std::uint8_t {
    Ch1Display,
    Ch1Coupling,
    Ch1VoltDivision,
    Ch1Probe,
    Ch2Display,
    Ch2Coupling,
    Ch2VoltDivision,
    Ch2Probe,
    MathArithmetic,
    FftWindow,
    FftSource,
    FftExecute,
    TimeReference,
    TimeScale,
    TriggerType,
    TriggerCoupling,
    TriggerSlope,
    TriggerMode,
    TriggerLevel50,
    TriggerSource,
    PeakDetect,
    Average,
    Persist,
    DisplayType,
    DisplayFormat,
    DisplayGrid,
    SaveSetup,
    RecallSetup,
    SaveWaveform,
    RecallCh1,
    RecallCh2,
    Measure,
    RunStop,
};

struct ControlItem {
    std::string_view caption;
    std::uint16_t tag;
};

// One submenu of the Control menu, or a single item: then its one item carries the last
// caption of the path and stands in the menu the rest of the path names.
struct ControlRow {
    ControlRowId id;
    ControlId menu;                      // the Control menu's entry it stands under
    std::vector<std::string_view> path;  // captions under "&Control"
    ControlRule rule;
    std::uint16_t code;
    std::vector<ControlItem> items;

    bool IsSingleItem() const { return items.size() == 1 && items.front().caption == path.back(); }
};

// A command message before encoding.
struct ControlMessage {
    std::uint16_t code = 0;
    std::vector<std::uint16_t> values;
};

// The whole Control menu, submenus in menu order.
const std::vector<ControlRow>& ControlMenuRows();

// The row that sets what id names.
const ControlRow& ControlMenuRow(ControlRowId id);

// The message a tag of a row sends.
ControlMessage ControlMessageFor(const ControlRow& row, std::uint16_t tag);

}  // namespace wavetrak
