/*
 * Gathers what a report prints from the scope's view model, a picture and the notes into one
 * ReportWindow, turning selector positions into their texts on the way.
 */
#include "print/ReportWindow.h"

#include "scope/view/ScopeViewModel.h"

namespace wavetrak {
namespace {

// A selector with nothing selected reads as a value that is not available.
std::string SelectedText(const SelectorItems& items, int selection) {
    // The negative case is caught before the cast, which would turn -1 into the largest size_t;
    // items.size() is the first index past the list.
    return ItemText(items, selection < 0 ? items.size() : static_cast<std::size_t>(selection));
}

}  // namespace

ReportWindow ReportWindowOf(const ScopeViewModel& window, const ScopeRaster& bitmap,
                            std::vector<std::string> notes) {
    const ScopeDisplayState& display = window.Display();
    ReportWindow report;
    report.ScopeBitmap = bitmap;
    report.TimeBaseText = SelectedText(window.TimeItems(), display.TimeSelection);
    report.Ch1VoltText = SelectedText(window.Ch1VoltItems(), display.Ch1VoltSelection);
    report.Ch2VoltText = SelectedText(window.Ch2VoltItems(), display.Ch2VoltSelection);
    report.Readouts = window.Readouts();
    report.Parameters = window.Parameters();
    report.Ch1Probe = window.Frame().Ch1Probe;
    report.Ch2Probe = window.Frame().Ch2Probe;
    report.DisplayFormat = window.Frame().DisplayFormat;
    // The notes came in by value, so they can be moved on without a second copy.
    report.Notes = std::move(notes);
    return report;
}

}  // namespace wavetrak
