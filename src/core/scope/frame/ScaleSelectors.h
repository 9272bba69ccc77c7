#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace wavetrak {

// Items of a scale selector drop-down list.
using SelectorItems = std::vector<std::string>;

// The 11 volts-per-division items of a channel at its probe ("20 mV" ... "50 V" at x10);
// a probe outside the table gives "???" items rather than another probe's texts.
SelectorItems VoltSelectorItems(std::size_t probe);

// Time-per-division items from "2 ns" up to the frame's own time base, at most all 29.
SelectorItems TimeSelectorItems(std::size_t timeBase);

// The index to select for a wanted item: NoSelection when the list has no such item,
// as a drop-down list leaves itself when told to select a missing item.
int SelectionFor(const SelectorItems& items, std::size_t wanted);

// The text of a selected or wanted item; "???" when the list has none.
std::string ItemText(const SelectorItems& items, std::size_t index);

}  // namespace wavetrak
