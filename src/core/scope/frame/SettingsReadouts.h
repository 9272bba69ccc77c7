#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/ScopeFrame.h"
#include "scope/frame/ScaleSelectors.h"

namespace wavetrak {

// The "Scope Information" readouts of a scope window.
struct SettingsReadouts {
    std::string C1A = "???";  // CH1 volts per division at the probe
    std::string C2A = "???";
    std::string C1B = "???";  // CH1 coupling
    std::string C2B = "???";
    std::string CM1 = "???";  // trigger mode
    std::string CM2 = "???";  // trigger source
    std::string Cm3 = "???";  // trigger slope; empty for a TV trigger
    std::string CM4 = "???";  // trigger coupling, or the TV sync for a TV trigger
    std::string CT1 = "???";  // time per division
    std::string CT2 = "???";  // trigger level

    bool operator==(const SettingsReadouts&) const = default;
};

// A readout by name, for listings.
struct SettingsReadoutField {
    std::string_view name;
    std::string SettingsReadouts::*text;
};

// C1A ... CT2 in the window's order.
std::span<const SettingsReadoutField> SettingsReadoutFields();

// Fills every readout but CT2 from the frame and the window's freshly filled selector
// lists (C1A, C2A and CT1 are items of those lists).
void FillSettingsReadouts(SettingsReadouts& readouts, const TScopeFrame& frame,
                          const SelectorItems& ch1Volts, const SelectorItems& ch2Volts,
                          const SelectorItems& times);

}  // namespace wavetrak
