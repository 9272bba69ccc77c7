#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scope/frame/SettingsReadouts.h"
#include "scope/measure/Measurements.h"
#include "scope/render/ScopeRaster.h"

namespace wavetrak {

class ScopeViewModel;

// What the report reads from a scope window, copied out at the moment of printing.
struct ReportWindow {
    ScopeRaster ScopeBitmap;
    std::string TimeBaseText;  // the time selector's text
    std::string Ch1VoltText;   // the CH1 volts selector's text
    std::string Ch2VoltText;
    SettingsReadouts Readouts;
    ParameterLabels Parameters;
    std::uint8_t Ch1Probe = 0;
    std::uint8_t Ch2Probe = 0;
    std::uint8_t DisplayFormat = 0;
    std::vector<std::string> Notes;
};

// The window's picture as last drawn, its selectors, labels and frame bytes, and the
// notes as the window's notes page holds them.
ReportWindow ReportWindowOf(const ScopeViewModel& window, const ScopeRaster& bitmap,
                            std::vector<std::string> notes);

}  // namespace wavetrak
