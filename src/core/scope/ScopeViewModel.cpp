/*
 * Keeps one frame with the display state, selector lists and readouts that belong to it, and
 * answers user operations with a ScopeViewUpdate saying what to redraw. Nothing is painted here.
 * LoadFrame rebuilds the derived state in a fixed order, while the toggles and selectors change
 * one value and go through Refresh. A drag spans several calls: mouse down picks the target, moves
 * follow the pointer, and mouse up may add a command for the instrument.
 */
#include "scope/ScopeViewModel.h"

#include <algorithm>

#include "scope/ChannelMaths.h"
#include "scope/FrameTexts.h"
#include "scope/ScopeHitTest.h"
#include "scope/ScreenGeometry.h"
#include "scope/TriggerLevelReadout.h"

namespace wavetrak {
namespace {

// Command codes of the values a marker drag sets on the instrument.
constexpr std::uint16_t Ch1PositionCode = 8;
constexpr std::uint16_t Ch2PositionCode = 28;
constexpr std::uint16_t MathPositionCode = 27;
constexpr std::uint16_t HorizontalPositionCode = 43;
constexpr std::uint16_t TriggerLevelCode = 93;

// A dragged level or position stays where its marker can be seen: the pointer may be
// released far off the screen, and the instrument should get the value the marker shows.
std::int32_t DraggedLevel(std::int32_t y) {
    // The bounds come out as 125 and 325, since (250 - 10) * 5 / 6 + 125 = 325. A pointer at y 130
    // gives 225, the middle of the range.
    return std::clamp(YToLevel(y), YToLevel(10), YToLevel(250));
}

bool TriggersOnChannel(const TScopeFrame& frame) {
    return frame.TrigSource == 0 || frame.TrigSource == 1;
}

bool IsItemOf(const SelectorItems& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

// Any non-zero flag becomes 0, so the result is 0 or 1 whatever value the frame brought.
std::uint8_t Toggled(std::uint8_t flag) {
    return flag == 0 ? 1 : 0;
}

}  // namespace

ScopeViewModel::ScopeViewModel(const CalendarDate& today) {
    FormCreate(today);
}

// The display state is reset before the frame is loaded, because loading sets no cursor and leaves
// the grid style alone when the frame's setting is unknown.
void ScopeViewModel::FormCreate(const CalendarDate& today) {
    display_ = ScopeDisplayState{};
    display_.TriggerLevel = 187;
    display_.Ch1VoltSelection = 0;
    display_.Ch2VoltSelection = 0;
    display_.TimeSelection = 0;
    display_.Cursors = CursorState{};
    notes_ = {NotesHeaderLine(today)};
    parameters_.fill(std::string(UnknownText));
    frame_ = FreshFrame();
    LoadFrame(frame_);
}

ScopeViewUpdate ScopeViewModel::LoadFrame(const TScopeFrame& source) {
    // Copied first: the source may be a buffer the caller reuses, or this very frame
    // (a plain record, so assigning it to itself is harmless).
    frame_ = source;
    // The selectors come first: the settings readouts take the new item lists, and the
    // measurements further down take the new selections.
    FillSelectors();
    FillSettingsReadouts(readouts_, frame_, ch1VoltItems_, ch2VoltItems_, timeItems_);
    if (std::optional<std::string> level = TakeTriggerLevelReadout(frame_)) {
        // Written after the general fill, so a level text, when there is one, replaces whatever
        // that fill left in CT2.
        readouts_.CT2 = std::move(*level);
    }
    ApplyGridSetting();
    display_.Ch1Position = frame_.Ch1Pos;
    display_.Ch2Position = frame_.Ch2Pos;
    display_.TriggerPosition = frame_.HorzPos;
    display_.TriggerLevel = frame_.TrigLevel;
    MeasureFrame();
    // The channel positions must already be copied from the frame, as ComputeMath passes them on
    // from the display state.
    ClearOrComputeMath();
    // A newly loaded frame shows its maths trace again even if the user had switched it off; with
    // the maths mode off, WaveformLayers still leaves it out.
    frame_.MathShown = 1;
    return Refresh();
}

// A selection is looked up in the list just built for the frame's probe or time base, so each list
// has to be filled before its selection.
void ScopeViewModel::FillSelectors() {
    ch1VoltItems_ = VoltSelectorItems(frame_.Ch1Probe);
    ch2VoltItems_ = VoltSelectorItems(frame_.Ch2Probe);
    display_.Ch1VoltSelection = SelectionFor(ch1VoltItems_, frame_.Ch1VoltDiv);
    display_.Ch2VoltSelection = SelectionFor(ch2VoltItems_, frame_.Ch2VoltDiv);
    timeItems_ = TimeSelectorItems(frame_.TimeBase);
    display_.TimeSelection = SelectionFor(timeItems_, frame_.TimeBase);
}

void ScopeViewModel::ApplyGridSetting() {
    // The instrument counts its grids the other way round; unknown settings keep the grid.
    switch (frame_.GridSetting) {
        case 0:
            display_.GridStyle = 2;
            break;
        case 1:
            display_.GridStyle = 1;
            break;
        case 2:
            display_.GridStyle = 0;
            break;
        default:
            break;
    }
}

// With maths off the data is zeroed, so no result of an earlier mode stays in the frame. The
// update ComputeMath returns is dropped here, as the callers return their own.
void ScopeViewModel::ClearOrComputeMath() {
    if (frame_.MathMode != MathOff) {
        ComputeMath();
    } else {
        frame_.MathData.fill(0);
    }
}

ScopeViewUpdate ScopeViewModel::SetMathMode(std::uint8_t mode) {
    // The new mode is passed separately while the frame still holds the old one. It is stored
    // before ClearOrComputeMath, which reads it from the frame.
    ApplyMathChannelDisplay(frame_, mode);
    frame_.MathMode = mode;
    MeasureFrame();
    ClearOrComputeMath();
    return Refresh();
}

ScopeViewUpdate ScopeViewModel::ComputeMath() {
    // Without a marker value the maths position stays where it was.
    if (const std::optional<std::int32_t> marker =
            ComputeMathTrace(frame_, display_.Ch1Position, display_.Ch2Position)) {
        display_.MathPosition = *marker;
    }
    return Refresh();
}

void ScopeViewModel::MeasureFrame() {
    parameters_ = wavetrak::MeasureFrame(frame_, display_.Ch1VoltSelection,
                                         display_.Ch2VoltSelection, display_.TimeSelection);
}

void ScopeViewModel::UpdateCursorReadouts() {
    cursorTexts_ = ComputeCursorReadouts(display_, frame_.Ch1Probe, frame_.Ch2Probe);
}

ScopeViewUpdate ScopeViewModel::ToggleCh1Waveform() {
    frame_.Ch1Off = Toggled(frame_.Ch1Off);
    return Refresh();
}

ScopeViewUpdate ScopeViewModel::ToggleCh2Waveform() {
    frame_.Ch2Off = Toggled(frame_.Ch2Off);
    return Refresh();
}

ScopeViewUpdate ScopeViewModel::ToggleMathWaveform() {
    frame_.MathShown = Toggled(frame_.MathShown);
    return Refresh();
}

ScopeViewUpdate ScopeViewModel::ToggleRecallWaveform() {
    frame_.RecallShown ^= 1;
    return Refresh();
}

ScopeViewUpdate ScopeViewModel::ToggleRangeDisplay() {
    // This flag hides rather than shows: WaveformLayers draws the limit traces when it is 0.
    frame_.LimitHidden = frame_.LimitHidden == 1 ? 0 : 1;
    return Refresh();
}

// The tag is the grid style itself, 0 to 2, not the frame's setting, which ApplyGridSetting maps
// in reverse. The choice holds until a frame with a known setting is loaded.
ScopeViewUpdate ScopeViewModel::RadioButton3Click(int tag) {
    if (tag < 0 || tag > 2) return Shown(RedrawNothing);
    display_.GridStyle = static_cast<std::uint8_t>(tag);
    return Refresh();
}

ScopeViewUpdate ScopeViewModel::ComboBox1Change(int index) {
    if (index < CursorNone || index > CursorPair) return Shown(RedrawNothing);
    display_.Cursors.CursorType = static_cast<std::uint8_t>(index);
    return Refresh();
}

ScopeViewUpdate ScopeViewModel::ComboBox2Change(int index) {
    // The list depends on the loaded frame, so the index is checked against its present size; -1,
    // no selection, is refused and the old selection stays.
    if (!IsItemOf(ch1VoltItems_, index)) return Shown(RedrawNothing);
    display_.Ch1VoltSelection = index;
    return Refresh();
}

ScopeViewUpdate ScopeViewModel::ComboBox3Change(int index) {
    if (!IsItemOf(ch2VoltItems_, index)) return Shown(RedrawNothing);
    display_.Ch2VoltSelection = index;
    return Refresh();
}

ScopeViewUpdate ScopeViewModel::ComboBox4Change(int index) {
    if (!IsItemOf(timeItems_, index)) return Shown(RedrawNothing);
    display_.TimeSelection = index;
    return Refresh();
}

ScopeViewUpdate ScopeViewModel::PaintBox1MouseDown(MouseButton button, std::int32_t x,
                                                   std::int32_t y) {
    if (button == MouseButton::Right) return Shown(RedrawPopupMenu);
    if (button != MouseButton::Left) return Shown(RedrawNothing);
    CursorState& cursors = display_.Cursors;
    // Cleared first, so a press that hits nothing cannot go on with an earlier drag.
    cursors.Dragging = false;
    // Markers are tested before cursors, so a marker wins where both lie under the pointer.
    if (const std::optional<DragTargetValue> marker = HitMarker(display_, x, y)) {
        cursors.DragTarget = *marker;
        cursors.Dragging = true;
        return Shown(RedrawNothing);
    }
    if (const std::optional<std::uint8_t> cursor = HitCursor(cursors, x, y)) {
        cursors.DragCursor = *cursor;
        cursors.DragTarget = DragCursorTarget;
        cursors.Dragging = true;
        // The scene is asked for without cursors because MoveCursor then asks for a copy of the
        // bitmap with the cursors drawn directly on top.
        return Shown(RedrawSceneWithoutCursors);
    }
    return Shown(RedrawNothing);
}

ScopeViewUpdate ScopeViewModel::PaintBox1MouseMove(std::int32_t x, std::int32_t y) {
    if (!display_.Cursors.Dragging) return Shown(RedrawNothing);
    if (display_.Cursors.DragTarget == DragCursorTarget) return MoveCursor(x, y);
    return MoveMarker(x, y);
}

// A dragged trigger marker changes just the values in the update, and the display state keeps the
// old ones until release. The channel and maths positions are stored at once, which is where
// ReleaseDrag later reads them.
ScopeViewUpdate ScopeViewModel::MoveMarker(std::int32_t x, std::int32_t y) {
    ScopeViewUpdate update = Shown(RedrawTriggerPosMark | RedrawCopyBitmap);
    switch (display_.Cursors.DragTarget) {
        case DragTriggerPosition:
            update.shownTriggerPosition = XToTrigPos(x);
            break;
        case DragTriggerLevel:
            update.shownTriggerLevel = DraggedLevel(y);
            // With another trigger source there is no level mark to redraw, as in RenderScope.
            if (TriggersOnChannel(frame_)) update.redraw = update.redraw | RedrawTriggerLevelMark;
            break;
        case DragCh1:
            display_.Ch1Position = DraggedLevel(y);
            update.redraw = update.redraw | RedrawChannelMarks;
            break;
        case DragCh2:
            display_.Ch2Position = DraggedLevel(y);
            update.redraw = update.redraw | RedrawChannelMarks;
            break;
        case DragMath:
            display_.MathPosition = DraggedLevel(y);
            update.redraw = update.redraw | RedrawChannelMarks;
            break;
        default:
            return Shown(RedrawNothing);
    }
    return update;
}

ScopeViewUpdate ScopeViewModel::MoveCursor(std::int32_t x, std::int32_t y) {
    CursorState& cursors = display_.Cursors;
    // References let one code path move either cursor; 0 is the first, any other value the second.
    std::int32_t& cursorX = cursors.DragCursor == 0 ? cursors.CursorX1 : cursors.CursorX2;
    std::int32_t& cursorY = cursors.DragCursor == 0 ? cursors.CursorY1 : cursors.CursorY2;
    if (cursors.CursorType == CursorTime || cursors.CursorType == CursorPair) cursorX = x;
    if (cursors.CursorType == CursorVoltage || cursors.CursorType == CursorPair) cursorY = y;
    // Both coordinates are clamped, even one the cursor type does not move, so the dragged cursor
    // ends within x 12 to 312 and y 10 to 250.
    cursorX = std::clamp(cursorX, 12, 312);
    cursorY = std::clamp(cursorY, 10, 250);
    // This path does not go through Refresh, so the readouts are brought up to date here to follow
    // the pointer.
    UpdateCursorReadouts();
    return Shown(RedrawCopyBitmap | RedrawCursorsDirect);
}

ScopeViewUpdate ScopeViewModel::PaintBox1MouseUp(MouseButton button, std::int32_t x,
                                                 std::int32_t y) {
    // Releasing another button leaves a left-button drag running.
    if (button != MouseButton::Left || !display_.Cursors.Dragging) return Shown(RedrawNothing);
    display_.Cursors.Dragging = false;
    return ReleaseDrag(x, y);
}

// Trigger values are taken from the release point: x 311 gives position 255. Channel and maths
// positions come from the last move, so a click without a move sends the position unchanged.
ScopeViewUpdate ScopeViewModel::ReleaseDrag(std::int32_t x, std::int32_t y) {
    std::uint16_t code = 0;
    std::int32_t value = 0;
    switch (display_.Cursors.DragTarget) {
        case DragTriggerPosition:
            display_.TriggerPosition = XToTrigPos(x);
            code = HorizontalPositionCode;
            value = display_.TriggerPosition;
            break;
        case DragTriggerLevel:
            display_.TriggerLevel = DraggedLevel(y);
            code = TriggerLevelCode;
            value = display_.TriggerLevel;
            break;
        case DragCh1:
            code = Ch1PositionCode;
            value = display_.Ch1Position;
            break;
        case DragCh2:
            code = Ch2PositionCode;
            value = display_.Ch2Position;
            break;
        case DragMath:
            code = MathPositionCode;
            value = display_.MathPosition;
            break;
        default:
            // A cursor drag has no instrument value to send. Choosing the current cursor type
            // again gives the full redraw that follows the scene without cursors.
            return ComboBox1Change(display_.Cursors.CursorType);
    }
    // Refreshed before the command leaves, so the trace already shows the new value.
    ScopeViewUpdate update = Refresh();
    update.command = ScopeCommand{code, static_cast<std::uint16_t>(value)};
    return update;
}

// The readouts are recomputed before the full redraw is requested, so both reflect the same
// display state.
ScopeViewUpdate ScopeViewModel::Refresh() {
    UpdateCursorReadouts();
    return Shown(RedrawFull);
}

// Even an update that redraws nothing carries the current trigger position and level; MoveMarker
// then overwrites the one being dragged.
ScopeViewUpdate ScopeViewModel::Shown(ScopeRedraw redraw) const {
    ScopeViewUpdate update;
    update.redraw = redraw;
    update.shownTriggerPosition = display_.TriggerPosition;
    update.shownTriggerLevel = display_.TriggerLevel;
    return update;
}

}  // namespace wavetrak
