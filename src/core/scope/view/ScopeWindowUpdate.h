#pragma once

#include <optional>
#include <string>

#include "scope/history/HistoryBrowser.h"
#include "scope/trend/TrendRecorder.h"
#include "scope/view/ScopeViewUpdate.h"

namespace wavetrak {

// The pages of a scope window, in the order of its tabs.
enum class ScopePage { Scope, ImageView, Notes, Trend };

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
