#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "scope/history/HistoryBrowser.h"
#include "scope/trend/TrendRecorder.h"
#include "scope/view/ScopeViewUpdate.h"
#include "scope/view/SpectrumViewModel.h"

namespace wavetrak {

// The pages of a scope window, in the order of its tabs.
enum class ScopePage { Scope, ImageView, Notes, Trend, Spectrum };

// A caption of the "RUN"/"STOP" or the "Setup Para." button; alert shows it in red
// rather than blue.
struct ButtonCaption {
    std::string text;
    bool alert = false;
};

// What the host is asked to do with the one real-time run.
enum class RunRequest { None, Start, Stop };

// The picture page's buttons "&Capture" and "Save &As".
struct CaptureButtons {
    bool captureEnabled = true;
    bool saveEnabled = false;
};

// The reference, persistence, gate and mask test of a window: its popup items' states and
// the lines shown under the measurement table.
struct AnalysisReadout {
    bool reference = false;
    bool persistence = false;
    std::size_t persistenceFrames = 0;  // 0 for all
    bool gate = false;
    bool mask = false;
    // The reference's scales when they differ and its measurements; empty without one.
    std::string referenceLine;
    // The reference's nine measurements per channel, a line each channel.
    std::string referenceDetails;
    // The mask test's counts and its first failing point; empty while it is off.
    std::string maskLine;
    bool operator==(const AnalysisReadout&) const = default;
};

// What a window shows and asks for after an event of its model (ScopeWindowModel). The
// window applies the parts that are set, in the order below, and decides nothing.
struct ScopeWindowUpdate {
    // Start: the window starts the run and, when it started, tells the model RunStarted.
    RunRequest run = RunRequest::None;
    // The window's own button started the run: its frames come to this window.
    bool runStartedHere = false;
    // The main window's controls that must not change while a run goes on.
    std::optional<bool> realTimeControlsEnabled;
    // The "Scope" page was shown: the main window enables its instrument controls.
    bool enableScopeControls = false;
    std::optional<ButtonCaption> runCaption;
    std::optional<bool> runEnabled;
    std::optional<ButtonCaption> setupCaption;
    std::optional<bool> setupEnabled;
    // A frame was loaded into the view model.
    std::optional<ScopeViewUpdate> view;
    // The frame loaded brought new traces (it was kept in the history).
    bool tracedFrame = false;
    std::optional<HistoryStrip> strip;
    std::optional<AnalysisReadout> analysis;
    // The spectrum page's picture or texts changed.
    SpectrumUpdate spectrum;
    // The statistics table shown changed, or the strip was shown or hidden.
    bool statistics = false;
    TrendLogUpdate trend;
    // The main window's controls that must not run during a transfer.
    std::optional<bool> hostControlsEnabled;
    std::optional<CaptureButtons> capture;
    // The received picture file is to be read into the "ImageView" page; the window tells
    // the model PictureRead with the outcome.
    bool loadPicture = false;
    // The history is to be written to the folder chosen; the window tells the model
    // ExportDone at its end.
    bool exportHistory = false;
};

}  // namespace wavetrak
