/*
 * Builds the drop-down lists of scale texts and looks items up in them by the same index the frame
 * stores, so an item's place in its list must stay equal to its table index.
 */
#include "scope/frame/ScaleSelectors.h"

#include <algorithm>

#include "scope/frame/FrameTexts.h"
#include "scope/frame/ScopeDisplayState.h"

namespace wavetrak {

SelectorItems VoltSelectorItems(std::size_t probe) {
    SelectorItems items;
    const std::size_t count = VoltDivTexts().size();
    for (std::size_t i = 0; i < count; ++i) items.emplace_back(ProbeVoltDivText(probe, i));
    return items;
}

SelectorItems TimeSelectorItems(std::size_t timeBase) {
    // Time base 8 gives 9 items, its own last; a damaged 40 gives all 29, and SelectionFor then
    // finds no item 40.
    const std::size_t count = std::min(timeBase + 1, TimeBaseTexts().size());
    SelectorItems items;
    for (std::size_t i = 0; i < count; ++i) items.emplace_back(TimeBaseText(i));
    return items;
}

int SelectionFor(const SelectorItems& items, std::size_t wanted) {
    return wanted < items.size() ? static_cast<int>(wanted) : NoSelection;
}

std::string ItemText(const SelectorItems& items, std::size_t index) {
    return index < items.size() ? items[index] : std::string(UnknownText);
}

}  // namespace wavetrak
