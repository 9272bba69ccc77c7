/*
 * Fills the settings texts of a scope window from a frame and offers them as a name-to-member
 * table for listings. Scale texts are taken from the caller's selector lists, the rest from the
 * frame text tables.
 */
#include "scope/frame/SettingsReadouts.h"

#include <array>

#include "scope/frame/FrameTexts.h"

namespace wavetrak {
namespace {

// Member pointers let one constant table serve every SettingsReadouts object; its order is the
// listing order.
constexpr std::array<SettingsReadoutField, 10> Fields{{
    {"C1A", &SettingsReadouts::C1A},
    {"C2A", &SettingsReadouts::C2A},
    {"C1B", &SettingsReadouts::C1B},
    {"C2B", &SettingsReadouts::C2B},
    {"CM1", &SettingsReadouts::CM1},
    {"CM2", &SettingsReadouts::CM2},
    {"Cm3", &SettingsReadouts::Cm3},
    {"CM4", &SettingsReadouts::CM4},
    {"CT1", &SettingsReadouts::CT1},
    {"CT2", &SettingsReadouts::CT2},
}};

}  // namespace

std::span<const SettingsReadoutField> SettingsReadoutFields() {
    return Fields;
}

void FillSettingsReadouts(SettingsReadouts& readouts, const TScopeFrame& frame,
                          const SelectorItems& ch1Volts, const SelectorItems& ch2Volts,
                          const SelectorItems& times) {
    // The index carries no probe, so the list must have been built for this channel's probe: index
    // 0 reads "20 mV" in an x10 list.
    readouts.C1A = ItemText(ch1Volts, frame.Ch1VoltDiv);
    readouts.C2A = ItemText(ch2Volts, frame.Ch2VoltDiv);
    readouts.C1B = CouplingText(frame.Ch1Coupling);
    readouts.C2B = CouplingText(frame.Ch2Coupling);
    readouts.CM1 = TrigModeText(frame.TrigMode);
    readouts.CM2 = TrigSourceText(frame.TrigSource);
    if (frame.TrigIsTV == 0) {
        readouts.Cm3 = TrigSlopeText(frame.TrigSlope);
        readouts.CM4 = TrigCouplingText(frame.TrigCoupling);
    } else {
        // Cleared because a reused object would otherwise still show the slope of an earlier
        // frame.
        readouts.Cm3.clear();
        readouts.CM4 = TvSyncText(frame.TvSync);
    }
    readouts.CT1 = ItemText(times, frame.TimeBase);
}

}  // namespace wavetrak
