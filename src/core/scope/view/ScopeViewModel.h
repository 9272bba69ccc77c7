#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ScopeFrame.h"
#include "scope/frame/ScaleSelectors.h"
#include "scope/frame/ScopeDisplayState.h"
#include "scope/frame/SettingsReadouts.h"
#include "scope/measure/CursorReadouts.h"
#include "scope/measure/Measurements.h"
#include "scope/measure/MoreMeasurements.h"
#include "scope/render/ScopeRaster.h"
#include "scope/view/DisplayToggles.h"
#include "scope/view/NotesHeader.h"
#include "scope/view/ScopeHitTest.h"
#include "scope/view/ScopeViewUpdate.h"
#include "scope/view/SentScales.h"

namespace wavetrak {

// Everything a scope window knows and decides, without its widgets: the frame it shows,
// the display state the renderer draws from, the scale selectors, the readouts and the
// parameter table, the cursors and the mouse drags, the notes. Each operation that
// changes what is seen returns what the window must redraw, which of its texts and lists
// changed and, at the end of a marker drag, the command the window must send; the model
// itself sends and draws nothing.
class ScopeViewModel {
  public:
    // A new window: its initial state, the dated notes line and a fresh frame, loaded.
    explicit ScopeViewModel(const CalendarDate& today);

    // Copies the frame in and derives everything shown from it. The source may be the
    // model's own frame. A marker dragged meanwhile keeps its dragged place.
    ScopeViewUpdate LoadFrame(const TScopeFrame& source);
    // The whole screen redrawn, for instance in new colours. During a drag the redraw
    // keeps what the drag has drawn.
    ScopeViewUpdate RefreshScope();
    // The Math > Arithmetic choice (0 off, 1..5 the maths modes).
    ScopeViewUpdate SetMathMode(std::uint8_t mode);
    // Re-measures the parameter table; the caller redraws.
    void MeasureFrame();
    void UpdateCursorReadouts();

    // The popup menu's ON/OFF items; each changes the frame, so a saved frame keeps it,
    // and holds for the frames loaded after it until the user changes it again.
    ScopeViewUpdate ToggleCh1Waveform();
    ScopeViewUpdate ToggleCh2Waveform();
    ScopeViewUpdate ToggleMathWaveform();
    ScopeViewUpdate ToggleRecallWaveform();
    ScopeViewUpdate ToggleRangeDisplay();

    // The grid radio buttons, by their tag 0 BOARD, 1 CROSS, 2 FULL.
    ScopeViewUpdate SelectGridStyle(int tag);
    // The cursor type list (0 "None" .. 3 "Pair"); a release of a cursor drag calls it too.
    ScopeViewUpdate SelectCursorType(int index);
    // The CH1, CH2 volts and the time selectors; an index outside the list is ignored.
    ScopeViewUpdate SelectChannel1Scale(int index);
    ScopeViewUpdate SelectChannel2Scale(int index);
    ScopeViewUpdate SelectTimeScale(int index);

    // Mouse events of the scope screen, in its pixels.
    ScopeViewUpdate PressMouse(MouseButton button, std::int32_t x, std::int32_t y);
    ScopeViewUpdate MoveMouse(std::int32_t x, std::int32_t y);
    ScopeViewUpdate ReleaseMouse(MouseButton button, std::int32_t x, std::int32_t y);

    // A marker moved by steps of its own unit from the keyboard, as a drag releasing it
    // there would: the CH1, CH2 and trigger position markers stay within the range a drag
    // reaches, and the update carries the same command. Nothing moves during a drag or
    // past the end of the range.
    ScopeViewUpdate StepMarker(DragTargetValue target, std::int32_t steps);

    // A key sent a new scale to the instrument: the settings readouts show it until a
    // frame reports a change of that scale.
    ScopeViewUpdate ScaleSent(SentScale sent);
    // "Set Level to 50%" was sent: the instrument puts the trigger level in the middle of
    // its source channel's trace, so the marker and the readout go there at once rather
    // than wait for a frame, which while stopped never comes. An external or line trigger
    // has no trace to go by and stays as it is.
    ScopeViewUpdate TriggerLevelSentToMiddle();
    // The instrument's scales as the window knows them: the frame's, or what its keys
    // sent since.
    InstrumentScales Scales() const { return sent_.Over(frame_); }

    // Carries out an update's redraw on the window's bitmap and screen pictures.
    void Paint(const ScopeViewUpdate& update, const DisplayColors& colors, ScopeRaster& bitmap,
               ScopeRaster& screen) const;

    const TScopeFrame& Frame() const { return frame_; }
    const ScopeDisplayState& Display() const { return display_; }
    const SelectorItems& Ch1VoltItems() const { return ch1VoltItems_; }
    const SelectorItems& Ch2VoltItems() const { return ch2VoltItems_; }
    const SelectorItems& TimeItems() const { return timeItems_; }
    const SettingsReadouts& Readouts() const { return readouts_; }
    const ParameterLabels& Parameters() const { return parameters_; }
    // The measurements beside the table, measured with it; the values under the time
    // cursors also when the cursor readouts are.
    const MoreMeasurements& MoreParameters() const { return more_; }
    const CursorReadouts& CursorTexts() const { return cursorTexts_; }
    const std::vector<std::string>& NotesLines() const { return notes_; }
    // The notes page is edited by the user; the shell hands its lines back.
    void SetNotesLines(std::vector<std::string> lines) { notes_ = std::move(lines); }

  private:
    void FormCreate(const CalendarDate& today);
    // Whether loading the source would change nothing: it is the frame last loaded, and
    // nothing has changed since.
    bool RepeatsLastLoad(const TScopeFrame& source) const;
    void FillSelectors();
    // The settings readouts of the frame, with the scales sent over it.
    void FillReadouts();
    void ApplyGridSetting();
    void ClearOrComputeMath();
    // The maths trace and its marker; no redraw of its own, so the caller's update keeps
    // every change made before it.
    void ComputeMath();
    std::int32_t* DraggedPosition();
    bool IsDragging(DragTargetValue target) const;
    ScopeViewUpdate Finish(ScopeRedraw redraw);
    void KeepDragDrawing(ScopeViewUpdate& update) const;
    template <typename T>
    void Assign(T& field, T value, ScopeChange change);
    ScopeViewUpdate Toggle(DisplayToggles::Flag flag, std::uint8_t& field, std::uint8_t value);
    ScopeViewUpdate MoveMarker(std::int32_t x, std::int32_t y);
    ScopeViewUpdate MoveCursor(std::int32_t x, std::int32_t y);
    ScopeViewUpdate ReleaseDrag(std::int32_t x, std::int32_t y);

    TScopeFrame frame_ = ZeroFrame();
    ScopeDisplayState display_;
    // The display state as the last load left it; none before the first.
    std::optional<ScopeDisplayState> displayAfterLoad_;
    // The maths marker position of the frame last loaded, as it came.
    std::uint16_t sourceMathPos_ = 0;
    // The frame's fields the selector lists were last built from; none before the first.
    struct SelectorSources {
        std::uint8_t ch1Probe;
        std::uint8_t ch2Probe;
        std::uint8_t timeBase;
        bool operator==(const SelectorSources&) const = default;
    };
    std::optional<SelectorSources> selectorSources_;
    SelectorItems ch1VoltItems_;
    SelectorItems ch2VoltItems_;
    SelectorItems timeItems_;
    SettingsReadouts readouts_;
    ParameterLabels parameters_;
    MoreMeasurements more_;
    CursorReadouts cursorTexts_;
    std::vector<std::string> notes_;
    DisplayToggles toggles_;
    SentScales sent_;
    // What changed since the last update was handed out.
    ScopeChange changes_ = ChangedNothing;
};

}  // namespace wavetrak
