/*
 * Chooses which kept frame a stopped window shows and words that choice for the history strip. The
 * position lives in history_, while browsing_ says whether that position or the last loaded frame
 * is on screen. Moves pass through Show, so browsing starts only once there is a frame to show.
 */
#include "scope/history/HistoryBrowser.h"

#include <cstring>
#include <utility>

#include "scope/trend/TrendLine.h"

namespace wavetrak {

bool HistoryBrowser::EndBrowsing() {
    return std::exchange(browsing_, false);
}

const HistoryEntry* HistoryBrowser::Step(int direction, const TScopeFrame& shown) {
    if (history_.Empty()) return nullptr;
    if (browsing_) return Show(direction < 0 ? history_.StepBack() : history_.StepForward());
    // Not browsing yet: the loaded frame may differ from the newest kept one, so their bytes
    // decide. If they differ, either direction leads to the newest; if equal, only a step back can
    // move.
    const HistoryEntry* newest = history_.At(history_.Size() - 1);
    history_.ShowNewest();
    const bool showsNewest = std::memcmp(&newest->frame, &shown, sizeof(TScopeFrame)) == 0;
    if (!showsNewest) return Show(newest);
    return direction < 0 ? Show(history_.StepBack()) : nullptr;
}

const HistoryEntry* HistoryBrowser::ShowAge(std::size_t age) {
    return Show(history_.ShowAge(age));
}

const HistoryEntry* HistoryBrowser::ReturnToLive() {
    history_.ShowNewest();
    const bool wasBrowsing = std::exchange(browsing_, false);
    return wasBrowsing ? history_.Shown() : nullptr;
}

bool HistoryBrowser::StartExport() {
    if (exporting_ || history_.Empty()) return false;
    exporting_ = true;
    return true;
}

// A null entry leaves browsing_ as it was, so a refused step at either end changes nothing.
const HistoryEntry* HistoryBrowser::Show(const HistoryEntry* entry) {
    if (entry != nullptr) browsing_ = true;
    return entry;
}

HistoryStrip HistoryBrowser::Strip(bool runsHere) const {
    const std::size_t size = history_.Size();
    HistoryStrip strip;
    if (browsing_ && history_.Shown() != nullptr) {
        strip.text = "Frame " + std::to_string(*history_.ShownAge() + 1) + " of " +
                     std::to_string(size) + ", " + LocalTimeStamp(history_.Shown()->stampMs);
    } else if (size == 0) {
        strip.text = "History: no frames";
    } else {
        strip.text = "History: " + std::to_string(size) + (size == 1 ? " frame" : " frames");
    }
    // Stopped with 500 frames, the range is 0..499; browsing the oldest gives value 0 and the text
    // "Frame 1 of 500".
    const int last = size == 0 ? 0 : static_cast<int>(size - 1);
    const bool resting = runsHere && size > 1;
    strip.maximum = resting ? 1 : last;
    strip.value = resting     ? 1
                  : browsing_ ? static_cast<int>(history_.ShownAge().value_or(0))
                              : last;
    strip.sliderEnabled = !runsHere && size > 1;
    strip.exportEnabled = size != 0 && !exporting_;
    return strip;
}

}  // namespace wavetrak
