#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ScopeFrame.h"
#include "scope/history/FrameHistory.h"

namespace wavetrak {

// The history strip at the foot of the "Scope" page.
struct HistoryStrip {
    // "History: no frames", "History: N frames" or, while browsing,
    // "Frame N of M, 2024-03-05 14:07:09.250".
    std::string text;
    int maximum = 0;
    int value = 0;
    bool sliderEnabled = false;
    bool exportEnabled = false;
};

// A window's frame history and its browsing: the frames kept while the window runs, and
// which of them is shown instead of the last frame loaded while it is stopped.
class HistoryBrowser {
  public:
    explicit HistoryBrowser(std::size_t capacity) : history_(capacity) {}

    const FrameHistory& History() const { return history_; }
    // A frame of the history is shown instead of the last one loaded.
    bool Browsing() const { return browsing_; }

    void Keep(const TScopeFrame& frame, std::int64_t stampMs) { history_.Push(frame, stampMs); }
    // Another frame was loaded; true when a kept one was shown until then.
    bool EndBrowsing();

    // Frame stepping as in a video player, from the frame the window shows: the first
    // step back from the newest kept frame shows the one before it, the first step from
    // any other frame shows the newest. The frame to show, or none.
    const HistoryEntry* Step(int direction, const TScopeFrame& shown);
    const HistoryEntry* ShowAge(std::size_t age);
    // RUN again: the newest kept frame, to show until the next one comes, when a kept
    // frame was shown.
    const HistoryEntry* ReturnToLive();

    // An export of the history to a folder runs; false when one runs already or there is
    // nothing to export.
    bool StartExport();
    void EndExport() { exporting_ = false; }

    // While the window runs, the disabled slider rests at its end, as at the newest frame,
    // instead of moving for every frame kept; the run's end sets the real range.
    HistoryStrip Strip(bool runsHere) const;

  private:
    const HistoryEntry* Show(const HistoryEntry* entry);

    FrameHistory history_;
    bool browsing_ = false;
    bool exporting_ = false;
};

}  // namespace wavetrak
