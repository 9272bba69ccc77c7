/*
 * Describes the whole Control menu as data and turns a chosen item into the message for the
 * instrument. Each row joins an id, the menu it sits in, its caption path, a rule, a command code
 * and the items with their tags. A caller finds a row by id or walks them all, then passes the row
 * and the chosen item's tag to ControlMessageFor, where the rule decides how code and tag become a
 * message. The rows are built once, on first use, and shared from then on.
 */
#include "control/ControlMenuTable.h"

#include <algorithm>
#include "base/CommandCodes.h"

namespace wavetrak {
namespace {

// The position in the list becomes the tag, counted from 0, and for most rows the tag is the value
// sent. Reordering captions or inserting one in the middle therefore changes what the later items
// send; in VoltDivision "0.1 V" is sixth and so has tag 5.
std::vector<ControlItem> Numbered(std::span<const std::string_view> captions) {
    std::vector<ControlItem> items;
    std::uint16_t tag = 0;
    for (std::string_view caption : captions) items.push_back({caption, tag++});
    return items;
}
// Lets the rows pass a braced list. The list's array lives until the call ends, so the span over
// it is valid for as long as the other overload reads it.
std::vector<ControlItem> Numbered(std::initializer_list<std::string_view> captions) {
    return Numbered(std::span<const std::string_view>(captions.begin(), captions.size()));
}

// ON is 0 and OFF is 1 here, for the channel display rows. The PK Detect and Persist rows count
// the other way, OFF 0 and ON 1, and so spell out their own lists; this one cannot replace them.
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

// Shared by the setup and waveform rows, where the tag is the memory number itself, and by
// Recalls, which computes its own tags.
constexpr std::string_view MemoryCaptions[] = {"Mem. 0", "Mem. 1", "Mem. 2", "Mem. 3", "Mem. 4",
                                               "Mem. 5", "Mem. 6", "Mem. 7", "Mem. 8", "Mem. 9"};

// Recall CH1 and CH2 share one code and tell the channel by the value's parity.
std::vector<ControlItem> Recalls(std::uint16_t channel) {
    // OFF has the same value in both channels' rows and lies outside the 0 to 19 that the memories
    // take up.
    std::vector<ControlItem> items{{"OFF", 255}};
    std::uint16_t memory = 0;
    for (std::string_view caption : MemoryCaptions) {
        // The channel is 0 for CH1 and 1 for CH2, so CH1 gets the even values and CH2 the odd
        // ones: Mem. 3 is 3 * 2 + 0 = 6 for CH1 and 7 for CH2.
        items.push_back({caption, static_cast<std::uint16_t>(memory * 2 + channel)});
        ++memory;
    }
    return items;
}

std::vector<ControlRow> BuildRows() {
    using R = ControlRule;
    using I = ControlRowId;
    using M = ControlId;
    return {
        {I::Ch1Display, M::ControlCh1, {"CH 1", "Display"}, R::Tag, 4, OnOff()},
        {I::Ch1Coupling, M::ControlCh1, {"CH 1", "Coupling"}, R::Tag, 2, Coupling()},
        {I::Ch1VoltDivision, M::ControlCh1, {"CH 1", "Volt Division"}, R::Tag, 6, VoltDivision()},
        {I::Ch1Probe, M::ControlCh1, {"CH 1", "Ch1 Probe"}, R::Tag, 10, Probe()},
        {I::Ch2Display, M::ControlCh2, {"CH 2", "Display"}, R::Tag, 24, OnOff()},
        {I::Ch2Coupling, M::ControlCh2, {"CH 2", "Coupling"}, R::Tag, 22, Coupling()},
        {I::Ch2VoltDivision, M::ControlCh2, {"CH 2", "Volt Division"}, R::Tag, 26, VoltDivision()},
        {I::Ch2Probe, M::ControlCh2, {"CH 2", "Ch2 Probe"}, R::Tag, 30, Probe()},
        {I::MathArithmetic,
         M::ControlMath,
         {"Math", "Arithmetic"},
         R::Arithmetic,
         53,
         Numbered({"OFF", "Ch1 + Ch2", "Ch1 - Ch2", "Ch2 - Ch1", "Inverse Ch1", "Inverse Ch2"})},
        {I::FftWindow,
         M::ControlMath,
         {"Math", "FFT Window"},
         R::Tag,
         141,
         Numbered({"Rectangular", "Hamming", "Hanning"})},
        {I::FftSource,
         M::ControlMath,
         {"Math", "FFT Source"},
         R::Tag,
         143,
         Numbered({"CH1", "CH2"})},
        {I::FftExecute, M::ControlMath, {"Math", "FFT Execute"}, R::Tag, 145, {{"FFT Execute", 0}}},
        {I::TimeReference,
         M::ControlTime,
         {"Time", "Reference"},
         R::Tag,
         41,
         Numbered({"Left", "Center", "Right"})},
        {I::TimeScale,
         M::ControlTime,
         {"Time", "Scale"},
         R::Tag,
         33,
         Numbered({" 2 ns",  " 5 ns", "10 ns", "20 ns", "50 ns", "0.1 us", "0.25us", "0.5 us",
                   "1 us",   "2 us",  "5 us",  "10 us", "20 us", "50 us",  "0.1 ms", "0.2 ms",
                   "0.5 ms", "1 ms",  "2 ms",  "5 ms",  "10 ms", "20 ms",  "50 ms",  "0.1 s",
                   "0.2 s",  "0.5 s", "1 s",   "2 s",   "5 s"})},
        {I::TriggerType,
         M::ControlTrigger,
         {"Trigger", "Type"},
         R::TriggerType,
         87,
         {{"Edge", 0}, {"TV Line", 2}, {"TV Field", 1}}},
        {I::TriggerCoupling,
         M::ControlTrigger,
         {"Trigger", "Coupling"},
         R::Tag,
         85,
         Numbered({"AC", "DC", "LF-REJ", "HF-REJ"})},
        {I::TriggerSlope,
         M::ControlTrigger,
         {"Trigger", "Slope"},
         R::Tag,
         91,
         Numbered({"Rising", "Falling"})},
        {I::TriggerMode,
         M::ControlTrigger,
         {"Trigger", "Mode"},
         R::Tag,
         81,
         Numbered({"Auto", "Normal", "Single"})},
        {I::TriggerLevel50,
         M::ControlTrigger,
         {"Trigger", "Mode", "Set Level to 50%"},
         R::Key,
         KeyCode,
         {{"Set Level to 50%", Trigger50Key}}},
        {I::TriggerSource,
         M::ControlTrigger,
         {"Trigger", "Source"},
         R::Tag,
         83,
         Numbered({"CH 1", "CH 2", "EXT", "LINE"})},
        {I::PeakDetect,
         M::ControlAcquire,
         {"Acquire", "PK Detect"},
         R::Tag,
         121,
         Numbered({"OFF", "ON"})},
        {I::Average,
         M::ControlAcquire,
         {"Acquire", "Average"},
         R::Tag,
         125,
         Numbered({"OFF", "AVG 2", "AVG 4", "AVG 8", "AVG 16", "AVG 32", "AVG 64", "AVG 128"})},
        {I::Persist,
         M::ControlAcquire,
         {"Acquire", "Persist"},
         R::Tag,
         117,
         Numbered({"OFF", "ON"})},
        {I::DisplayType,
         M::ControlDisplay,
         {"Display", "Type"},
         R::Tag,
         113,
         Numbered({"Dots", "Vectors"})},
        {I::DisplayFormat,
         M::ControlDisplay,
         {"Display", "Format"},
         R::Tag,
         115,
         Numbered({"YT", "XY"})},
        {I::DisplayGrid,
         M::ControlDisplay,
         {"Display", "Grid"},
         R::Tag,
         111,
         Numbered({"Full", "Cross", "Board"})},
        {I::SaveSetup,
         M::ControlSave,
         {"Save", "Save Setup"},
         R::Tag,
         73,
         Numbered(MemoryCaptions)},
        {I::RecallSetup,
         M::ControlSave,
         {"Save", "Recall Setup"},
         R::Tag,
         74,
         Numbered(MemoryCaptions)},
        {I::SaveWaveform,
         M::ControlSave,
         {"Save", "Save Waveform"},
         R::Tag,
         72,
         Numbered(MemoryCaptions)},
        {I::RecallCh1, M::ControlSave, {"Save", "Recall CH1"}, R::Tag, 71, Recalls(0)},
        {I::RecallCh2, M::ControlSave, {"Save", "Recall CH2"}, R::Tag, 71, Recalls(1)},
        {I::Measure,
         M::ControlMeasure,
         {"Measure"},
         R::Tag,
         61,
         Numbered({"OFF", "Peak to Peak", "RMS", "Mean", "Frequency", "Rise Time", "Fall Time",
                   "Period", "+Width", "-Width", "Duty"})},
        {I::RunStop, M::ControlRunStop, {"RUN/STOP"}, R::Key, KeyCode, {{"RUN/STOP", RunStopKey}}},
    };
}

}  // namespace

// The static is initialised once, even with several threads calling, and is never changed, so
// references to its rows stay valid while the program runs.
const std::vector<ControlRow>& ControlMenuRows() {
    static const std::vector<ControlRow> rows = BuildRows();
    return rows;
}

// Linear search by id. The id must have a row in BuildRows, since the search result is
// dereferenced directly; a new ControlRowId needs its row before anyone asks for it.
const ControlRow& ControlMenuRow(ControlRowId id) {
    const std::vector<ControlRow>& rows = ControlMenuRows();
    return *std::find_if(rows.begin(), rows.end(),
                         [id](const ControlRow& row) { return row.id == id; });
}

// The tag must come from one of the row's own items; it is not checked against them here.
ControlMessage ControlMessageFor(const ControlRow& row, std::uint16_t tag) {
    switch (row.rule) {
        case ControlRule::Key:
            // A key press carries two values, a 0 and then the key, which the item holds as its
            // tag: RUN/STOP gives code 174 with 0 and 188.
            return {KeyCode, {0, tag}};
        case ControlRule::TriggerType:
            // The trigger type picks the code as well as the value, so the row's own code is not
            // read in this case. Edge (tag 0) gives code 87 with 0.
            if (tag == 0) return {EdgeTriggerCode, {0}};
            // TV Field (tag 1) gives code 89 with 0 and TV Line (tag 2) gives code 89 with 1, so
            // the tag itself is not what is sent.
            return {VideoTriggerCode, {static_cast<std::uint16_t>(tag == 1 ? 0 : 1)}};
        case ControlRule::Tag:
        case ControlRule::Arithmetic:
            break;
    }
    // The plain case sends the row's code with the tag as its one value: CH 1 Volt Division at
    // "0.1 V" gives code 6 with 5. Arithmetic rows take the same path, so "Ch1 - Ch2" gives code
    // 53 with 2.
    return {row.code, {tag}};
}

}  // namespace wavetrak
