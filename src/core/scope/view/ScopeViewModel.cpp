#include "scope/view/ScopeViewModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/CommandCodes.h"
#include "scope/frame/FrameTexts.h"
#include "scope/frame/ScaleUnits.h"
#include "scope/frame/TriggerLevelReadout.h"
#include "scope/gate/MeasurementGate.h"
#include "scope/maths/ChannelMaths.h"
#include "scope/reference/ReferenceMaths.h"
#include "scope/render/ChannelTraces.h"
#include "scope/render/ScreenGeometry.h"
#include "scope/view/ScopeHitTest.h"

namespace wavetrak {
namespace {

// A dragged level or position stays where its marker can be seen: the pointer may be
// released far off the screen, and the instrument should get the value the marker shows.
std::int32_t DraggedLevel(std::int32_t y) {
    return std::clamp(YToLevel(y), YToLevel(10), YToLevel(250));
}

bool IsItemOf(const SelectorItems& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

std::uint8_t Toggled(std::uint8_t flag) {
    return flag == 0 ? 1 : 0;
}

// The record has no hidden padding (its gaps are fields), so its bytes are its value.
bool SameRecord(const TScopeFrame& a, const TScopeFrame& b) {
    return std::memcmp(&a, &b, sizeof(TScopeFrame)) == 0;
}

}  // namespace

ScopeViewModel::ScopeViewModel(const CalendarDate& today) {
    FormCreate(today);
}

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
    // While running, most polled frames repeat the one shown (several polls to a new
    // trace). When nothing else has changed since that load, loading it again would
    // derive the same state: nothing to do.
    toggles_.Remember(source);
    const bool sentReported = sent_.FrameLoaded(source);
    if (!sentReported && RepeatsLastLoad(source)) return Finish(RedrawNothing);
    // What is drawn depends only on the frame and the display state, so an unchanged
    // pair needs no drawing.
    const TScopeFrame shownFrame = frame_;
    const ScopeDisplayState shownDisplay = display_;
    // Copied first: the source may be a buffer the caller reuses, or this very frame
    // (a plain record, so assigning it to itself is harmless).
    sourceMathPos_ = source.MathPos;
    frame_ = source;
    ApplyReferenceMath(frame_);
    frame_.MathShown = 1;
    toggles_.ApplyTo(frame_);
    FillSelectors();
    SettingsReadouts readouts = readouts_;
    if (std::optional<std::string> level = TakeTriggerLevelReadout(frame_)) {
        readouts.CT2 = std::move(*level);
    }
    Assign(readouts_, std::move(readouts), ChangedSettingsReadouts);
    FillReadouts();
    ApplyGridSetting();
    // A frame polled in while a channel marker is dragged must not pull the marker back:
    // the release sends where the user left it.
    std::int32_t* dragged = DraggedPosition();
    const std::int32_t draggedValue = dragged != nullptr ? *dragged : 0;
    display_.Ch1Position = frame_.Ch1Pos;
    display_.Ch2Position = frame_.Ch2Pos;
    display_.TriggerPosition = frame_.HorzPos;
    display_.TriggerLevel = frame_.TrigLevel;
    if (dragged != nullptr) *dragged = draggedValue;
    MeasureFrame();
    ClearOrComputeMath();
    ScopeViewUpdate update = RefreshScope();
    // A drag draws straight onto the screen, so its redraw is always kept.
    if (!display_.Cursors.Dragging && SameRecord(frame_, shownFrame) && display_ == shownDisplay) {
        update.redraw = RedrawNothing;
    }
    displayAfterLoad_ = display_;
    return update;
}

// The load copies the source and derives the rest; of the frame it derives only the
// measured points' validity, the maths trace and the maths shown, and the maths marker
// when a known maths mode is on (otherwise the source's own stands, so it is compared). Everything
// else a load derives (the selectors, readouts, parameters, positions) comes from the frame's other
// fields and the display state, so when those are as the last load left them, so is the rest. An
// external trigger's level is rescaled by every load, even of the frame it gave.
bool ScopeViewModel::RepeatsLastLoad(const TScopeFrame& source) const {
    if (!displayAfterLoad_ || display_.Cursors.Dragging || display_ != *displayAfterLoad_ ||
        frame_.MathShown != 1 || ReadoutRewritesLevel(source)) {
        return false;
    }
    if (source.MathPos != sourceMathPos_) return false;
    TScopeFrame loaded = source;
    MarkMeasuredPointsValid(loaded);
    loaded.MathData = frame_.MathData;
    loaded.MathPos = frame_.MathPos;
    loaded.MathShown = 1;
    ApplyReferenceMath(loaded);
    toggles_.ApplyTo(loaded);
    return SameRecord(loaded, frame_);
}

void ScopeViewModel::FillSelectors() {
    // The lists follow the probes and the time base alone, which a running scope seldom
    // changes: they are built again only when those did.
    const SelectorSources sources{frame_.Ch1Probe, frame_.Ch2Probe, frame_.TimeBase};
    if (sources != selectorSources_) {
        selectorSources_ = sources;
        Assign(ch1VoltItems_, VoltSelectorItems(sources.ch1Probe), ChangedCh1VoltItems);
        Assign(ch2VoltItems_, VoltSelectorItems(sources.ch2Probe), ChangedCh2VoltItems);
        Assign(timeItems_, TimeSelectorItems(sources.timeBase), ChangedTimeItems);
    }
    Assign(display_.Ch1VoltSelection, SelectionFor(ch1VoltItems_, frame_.Ch1VoltDiv),
           ChangedSelections);
    Assign(display_.Ch2VoltSelection, SelectionFor(ch2VoltItems_, frame_.Ch2VoltDiv),
           ChangedSelections);
    Assign(display_.TimeSelection, SelectionFor(timeItems_, frame_.TimeBase), ChangedSelections);
}

void ScopeViewModel::FillReadouts() {
    SettingsReadouts readouts = readouts_;
    if (!sent_.Any()) {
        FillSettingsReadouts(readouts, frame_, ch1VoltItems_, ch2VoltItems_, timeItems_);
    } else {
        TScopeFrame settings = frame_;
        sent_.ApplyTo(settings);
        FillSettingsReadouts(readouts, settings, VoltSelectorItems(settings.Ch1Probe),
                             VoltSelectorItems(settings.Ch2Probe),
                             TimeSelectorItems(settings.TimeBase));
        // A channel's trigger level reads in its volts per division; the frame's level
        // has been taken already, so another source's readout stands.
        if (settings.TrigSource <= 1) {
            if (std::optional<std::string> level = TakeTriggerLevelReadout(settings)) {
                readouts.CT2 = std::move(*level);
            }
        }
    }
    Assign(readouts_, std::move(readouts), ChangedSettingsReadouts);
}

ScopeViewUpdate ScopeViewModel::ScaleSent(SentScale sent) {
    const std::uint8_t shown = sent.field == ScaleField::TimeBase     ? frame_.TimeBase
                               : sent.field == ScaleField::Ch1VoltDiv ? frame_.Ch1VoltDiv
                                                                      : frame_.Ch2VoltDiv;
    sent_.Sent(sent, shown);
    FillReadouts();
    return Finish(RedrawNothing);
}

ScopeViewUpdate ScopeViewModel::TriggerLevelSentToMiddle() {
    if (frame_.TrigSource > 1) return Finish(RedrawNothing);
    const bool ch1 = frame_.TrigSource == 0;
    const auto& codes = ch1 ? frame_.Ch1Data : frame_.Ch2Data;
    const auto [low, high] = std::minmax_element(codes.begin(), codes.begin() + TracePoints);
    const double middle = (static_cast<double>(*low) + static_cast<double>(*high)) / 2.0;
    // The level counts from the centre line in the source's divisions, as its readout reads
    // it: the middle's distance from the channel's ground.
    const double ground = ChannelGround(ch1 ? frame_.Ch1Pos : frame_.Ch2Pos);
    const auto level = static_cast<std::uint16_t>(
        std::clamp(std::nearbyint(225.0 - (middle - ground)), 125.0, 325.0));
    TScopeFrame settings = frame_;
    sent_.ApplyTo(settings);
    settings.TrigLevel = level;
    SettingsReadouts readouts = readouts_;
    if (std::optional<std::string> text = TakeTriggerLevelReadout(settings)) {
        readouts.CT2 = std::move(*text);
    }
    Assign(readouts_, std::move(readouts), ChangedSettingsReadouts);
    display_.TriggerLevel = level;
    return RefreshScope();
}

void ScopeViewModel::ApplyGridSetting() {
    // The instrument counts its grids the other way round; unknown settings keep the grid.
    switch (frame_.GridSetting) {
        case 0:
            Assign(display_.GridStyle, std::uint8_t{2}, ChangedGridStyle);
            break;
        case 1:
            Assign(display_.GridStyle, std::uint8_t{1}, ChangedGridStyle);
            break;
        case 2:
            Assign(display_.GridStyle, std::uint8_t{0}, ChangedGridStyle);
            break;
        default:
            break;
    }
}

void ScopeViewModel::ClearOrComputeMath() {
    if (frame_.MathMode != MathOff) {
        ComputeMath();
    } else {
        frame_.MathData.fill(0);
    }
}

ScopeViewUpdate ScopeViewModel::SetMathMode(std::uint8_t mode) {
    if (MathUsesReference(mode)) {
        if (!reference_) return Finish(RedrawNothing);
        referenceMath_ = mode;
    } else {
        referenceMath_.reset();
    }
    ApplyMathChannelDisplay(frame_, mode);
    toggles_.ForgetChannels();
    frame_.MathMode = mode;
    MeasureFrame();
    ClearOrComputeMath();
    return RefreshScope();
}

// The instrument's frames know nothing of the window's own maths: they show the channels
// as that maths does, until the user's toggles say otherwise.
void ScopeViewModel::ApplyReferenceMath(TScopeFrame& frame) const {
    if (!referenceMath_) return;
    frame.MathMode = *referenceMath_;
    ApplyMathChannelDisplay(frame, *referenceMath_);
}

ScopeViewUpdate ScopeViewModel::SetReference(const TScopeFrame& reference) {
    reference_ = reference;
    ClearOrComputeMath();
    return RefreshScope();
}

ScopeViewUpdate ScopeViewModel::ClearReference() {
    reference_.reset();
    if (referenceMath_) return SetMathMode(MathOff);
    return RefreshScope();
}

ScopeViewUpdate ScopeViewModel::SetGate(bool on) {
    gate_ = on;
    MeasureFrame();
    return RefreshScope();
}

AnalysisLayers ScopeViewModel::Layers() const {
    return {reference_ ? &*reference_ : nullptr, persistence_, gate_};
}

void ScopeViewModel::ComputeMath() {
    const std::optional<std::int32_t> marker =
        MathUsesReference(frame_.MathMode) && reference_
            ? ComputeReferenceMathTrace(frame_, *reference_)
            : ComputeMathTrace(frame_, display_.Ch1Position, display_.Ch2Position);
    // A maths marker being dragged stays under the pointer.
    if (marker && !IsDragging(DragMath)) display_.MathPosition = *marker;
}

void ScopeViewModel::MeasureFrame() {
    if (gate_) {
        // Measuring marks the frame's points valid, which the drawing reads.
        MarkMeasuredPointsValid(frame_);
        Assign(parameters_,
               MeasureGate(frame_, display_, display_.Cursors.CursorX1, display_.Cursors.CursorX2),
               ChangedParameters);
        return;
    }
    Assign(parameters_,
           wavetrak::MeasureFrame(frame_, display_.Ch1VoltSelection, display_.Ch2VoltSelection,
                                  display_.TimeSelection),
           ChangedParameters);
    Assign(more_, MeasureMore(frame_, display_), ChangedParameters);
}

void ScopeViewModel::UpdateCursorReadouts() {
    Assign(cursorTexts_, ComputeCursorReadouts(display_, frame_.Ch1Probe, frame_.Ch2Probe),
           ChangedCursorReadouts);
    // The values under the time cursors follow the cursors; the rest keeps its measuring.
    MoreMeasurements more = more_;
    const MoreMeasurements now = MeasureMore(frame_, display_);
    for (std::size_t m : {Ch1AtX1, Ch1AtX2, Ch2AtX1, Ch2AtX2}) more[m] = now[m];
    Assign(more_, more, ChangedCursorReadouts);
}

ScopeViewUpdate ScopeViewModel::ToggleCh1Waveform() {
    return Toggle(DisplayToggles::Ch1Off, frame_.Ch1Off, Toggled(frame_.Ch1Off));
}

ScopeViewUpdate ScopeViewModel::ToggleCh2Waveform() {
    return Toggle(DisplayToggles::Ch2Off, frame_.Ch2Off, Toggled(frame_.Ch2Off));
}

ScopeViewUpdate ScopeViewModel::ToggleMathWaveform() {
    return Toggle(DisplayToggles::MathShown, frame_.MathShown, Toggled(frame_.MathShown));
}

ScopeViewUpdate ScopeViewModel::ToggleRecallWaveform() {
    return Toggle(DisplayToggles::RecallShown, frame_.RecallShown,
                  static_cast<std::uint8_t>(frame_.RecallShown ^ 1));
}

ScopeViewUpdate ScopeViewModel::ToggleRangeDisplay() {
    return Toggle(DisplayToggles::LimitHidden, frame_.LimitHidden,
                  frame_.LimitHidden == 1 ? std::uint8_t{0} : std::uint8_t{1});
}

// A hidden channel's rows read "???" at once, not at the next frame.
ScopeViewUpdate ScopeViewModel::Toggle(DisplayToggles::Flag flag, std::uint8_t& field,
                                       std::uint8_t value) {
    toggles_.Choose(flag, value);
    field = value;
    MeasureFrame();
    return RefreshScope();
}

ScopeViewUpdate ScopeViewModel::SelectGridStyle(int tag) {
    if (tag < 0 || tag > 2) return Finish(RedrawNothing);
    Assign(display_.GridStyle, static_cast<std::uint8_t>(tag), ChangedGridStyle);
    return RefreshScope();
}

ScopeViewUpdate ScopeViewModel::SelectCursorType(int index) {
    if (index < CursorNone || index > CursorPair) return Finish(RedrawNothing);
    Assign(display_.Cursors.CursorType, static_cast<std::uint8_t>(index), ChangedCursorType);
    return RefreshScope();
}

ScopeViewUpdate ScopeViewModel::SelectChannel1Scale(int index) {
    if (!IsItemOf(ch1VoltItems_, index)) return Finish(RedrawNothing);
    Assign(display_.Ch1VoltSelection, index, ChangedSelections);
    return RefreshScope();
}

ScopeViewUpdate ScopeViewModel::SelectChannel2Scale(int index) {
    if (!IsItemOf(ch2VoltItems_, index)) return Finish(RedrawNothing);
    Assign(display_.Ch2VoltSelection, index, ChangedSelections);
    return RefreshScope();
}

ScopeViewUpdate ScopeViewModel::SelectTimeScale(int index) {
    if (!IsItemOf(timeItems_, index)) return Finish(RedrawNothing);
    Assign(display_.TimeSelection, index, ChangedSelections);
    return RefreshScope();
}

ScopeViewUpdate ScopeViewModel::PressMouse(MouseButton button, std::int32_t x, std::int32_t y) {
    if (button == MouseButton::Right) return Finish(RedrawPopupMenu);
    if (button != MouseButton::Left) return Finish(RedrawNothing);
    CursorState& cursors = display_.Cursors;
    cursors.Dragging = false;
    if (const std::optional<DragTargetValue> marker = HitMarker(display_, x, y)) {
        cursors.DragTarget = *marker;
        cursors.Dragging = true;
        cursors.DraggedTriggerValue =
            *marker == DragTriggerLevel ? display_.TriggerLevel : display_.TriggerPosition;
        return Finish(RedrawNothing);
    }
    if (const std::optional<std::uint8_t> cursor = HitCursor(cursors, x, y)) {
        cursors.DragCursor = *cursor;
        cursors.DragTarget = DragCursorTarget;
        cursors.Dragging = true;
        return Finish(RedrawSceneWithoutCursors);
    }
    return Finish(RedrawNothing);
}

ScopeViewUpdate ScopeViewModel::MoveMouse(std::int32_t x, std::int32_t y) {
    if (!display_.Cursors.Dragging) return Finish(RedrawNothing);
    if (display_.Cursors.DragTarget == DragCursorTarget) return MoveCursor(x, y);
    return MoveMarker(x, y);
}

ScopeViewUpdate ScopeViewModel::MoveMarker(std::int32_t x, std::int32_t y) {
    CursorState& cursors = display_.Cursors;
    ScopeRedraw redraw = RedrawTriggerPosMark | RedrawCopyBitmap;
    switch (cursors.DragTarget) {
        case DragTriggerPosition:
            cursors.DraggedTriggerValue = XToTrigPos(x);
            break;
        case DragTriggerLevel:
            cursors.DraggedTriggerValue = DraggedLevel(y);
            if (TriggersOnChannel(frame_)) redraw = redraw | RedrawTriggerLevelMark;
            break;
        case DragCh1:
        case DragCh2:
        case DragMath:
            *DraggedPosition() = DraggedLevel(y);
            redraw = redraw | RedrawChannelMarks;
            break;
        default:
            return Finish(RedrawNothing);
    }
    return Finish(redraw);
}

ScopeViewUpdate ScopeViewModel::MoveCursor(std::int32_t x, std::int32_t y) {
    CursorState& cursors = display_.Cursors;
    std::int32_t& cursorX = cursors.DragCursor == 0 ? cursors.CursorX1 : cursors.CursorX2;
    std::int32_t& cursorY = cursors.DragCursor == 0 ? cursors.CursorY1 : cursors.CursorY2;
    if (cursors.CursorType == CursorTime || cursors.CursorType == CursorPair) cursorX = x;
    if (cursors.CursorType == CursorVoltage || cursors.CursorType == CursorPair) cursorY = y;
    cursorX = std::clamp(cursorX, PlotLeft, PlotRight);
    cursorY = std::clamp(cursorY, PlotTop, PlotBottom);
    UpdateCursorReadouts();
    if (gate_) MeasureFrame();
    return Finish(RedrawCopyBitmap | RedrawCursorsDirect);
}

ScopeViewUpdate ScopeViewModel::ReleaseMouse(MouseButton button, std::int32_t x, std::int32_t y) {
    if (button != MouseButton::Left || !display_.Cursors.Dragging) return Finish(RedrawNothing);
    display_.Cursors.Dragging = false;
    return ReleaseDrag(x, y);
}

ScopeViewUpdate ScopeViewModel::ReleaseDrag(std::int32_t x, std::int32_t y) {
    std::uint16_t code = 0;
    const std::int32_t* value = nullptr;
    switch (display_.Cursors.DragTarget) {
        case DragTriggerPosition:
            display_.TriggerPosition = XToTrigPos(x);
            code = HorizontalPositionCode;
            value = &display_.TriggerPosition;
            break;
        case DragTriggerLevel:
            display_.TriggerLevel = DraggedLevel(y);
            code = TriggerLevelCode;
            value = &display_.TriggerLevel;
            break;
        case DragCh1:
            code = Ch1PositionCode;
            value = &display_.Ch1Position;
            break;
        case DragCh2:
            code = Ch2PositionCode;
            value = &display_.Ch2Position;
            break;
        case DragMath:
            code = MathPositionCode;
            value = &display_.MathPosition;
            break;
        default:
            return SelectCursorType(display_.Cursors.CursorType);
    }
    // Refreshed before the command leaves, so the trace already shows the new value and
    // the command carries it as the refresh left it (an XY display clamps it).
    ScopeViewUpdate update = RefreshScope();
    update.command = ScopeCommand{code, static_cast<std::uint16_t>(*value)};
    return update;
}

ScopeViewUpdate ScopeViewModel::StepMarker(DragTargetValue target, std::int32_t steps) {
    if (display_.Cursors.Dragging) return Finish(RedrawNothing);
    std::int32_t* value = nullptr;
    std::uint16_t code = 0;
    std::int32_t lowest = DraggedLevel(PlotTop);
    std::int32_t highest = DraggedLevel(PlotBottom);
    switch (target) {
        case DragTriggerPosition:
            value = &display_.TriggerPosition;
            code = HorizontalPositionCode;
            lowest = XToTrigPos(PlotLeft);
            highest = XToTrigPos(PlotRight - 1);
            break;
        case DragCh1:
            value = &display_.Ch1Position;
            code = Ch1PositionCode;
            break;
        case DragCh2:
            value = &display_.Ch2Position;
            code = Ch2PositionCode;
            break;
        default:
            return Finish(RedrawNothing);
    }
    const std::int32_t moved = std::clamp(*value + steps, lowest, highest);
    if (moved == *value) return Finish(RedrawNothing);
    *value = moved;
    ScopeViewUpdate update = RefreshScope();
    update.command = ScopeCommand{code, static_cast<std::uint16_t>(*value)};
    return update;
}

ScopeViewUpdate ScopeViewModel::RefreshScope() {
    if (frame_.DisplayFormat != 0) ClampXYPositions(display_);
    // The gate follows the time cursors and the time scale that zooms them.
    if (gate_) MeasureFrame();
    UpdateCursorReadouts();
    return Finish(RedrawFull);
}

std::int32_t* ScopeViewModel::DraggedPosition() {
    if (!display_.Cursors.Dragging) return nullptr;
    switch (display_.Cursors.DragTarget) {
        case DragCh1:
            return &display_.Ch1Position;
        case DragCh2:
            return &display_.Ch2Position;
        case DragMath:
            return &display_.MathPosition;
        default:
            return nullptr;
    }
}

bool ScopeViewModel::IsDragging(DragTargetValue target) const {
    return display_.Cursors.Dragging && display_.Cursors.DragTarget == target;
}

ScopeViewUpdate ScopeViewModel::Finish(ScopeRedraw redraw) {
    ScopeViewUpdate update;
    update.redraw = redraw;
    update.shownTriggerPosition = display_.TriggerPosition;
    update.shownTriggerLevel = display_.TriggerLevel;
    if (IsDragging(DragTriggerPosition)) {
        update.shownTriggerPosition = display_.Cursors.DraggedTriggerValue;
    }
    if (IsDragging(DragTriggerLevel))
        update.shownTriggerLevel = display_.Cursors.DraggedTriggerValue;
    if (HasRedraw(redraw, RedrawFull)) KeepDragDrawing(update);
    update.changes = changes_;
    changes_ = ChangedNothing;
    return update;
}

// A full redraw in the middle of a drag (a polled frame, new colours) draws what the drag
// has drawn as well: a cursor drag keeps its cursors off the bitmap, since each move
// copies the bitmap and draws them anew; a trigger marker stays where it was dragged.
void ScopeViewModel::KeepDragDrawing(ScopeViewUpdate& update) const {
    if (!display_.Cursors.Dragging) return;
    switch (display_.Cursors.DragTarget) {
        case DragCursorTarget:
            update.redraw = RedrawSceneWithoutCursors | RedrawCopyBitmap | RedrawCursorsDirect;
            break;
        case DragTriggerPosition:
            update.redraw = update.redraw | RedrawTriggerPosMark | RedrawCopyBitmap;
            break;
        case DragTriggerLevel:
            update.redraw =
                update.redraw | RedrawTriggerLevelMark | RedrawTriggerPosMark | RedrawCopyBitmap;
            break;
        default:
            break;  // a dragged channel or maths marker is drawn where the state has it
    }
}

template <typename T>
void ScopeViewModel::Assign(T& field, T value, ScopeChange change) {
    if (field == value) return;
    field = std::move(value);
    changes_ = changes_ | change;
}

}  // namespace wavetrak
