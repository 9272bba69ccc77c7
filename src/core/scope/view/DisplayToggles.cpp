/*
 * Holds the user's display choices over newly loaded frames. Remember takes the frame's own flags,
 * Choose compares with them, and ApplyTo writes just the flags that have a choice.
 */
#include "scope/view/DisplayToggles.h"

namespace wavetrak {
namespace {

using FlagField = std::uint8_t TScopeFrame::*;

// Indexed by Flag, so the order must follow that enum.
constexpr std::array<FlagField, DisplayToggles::FlagCount> Fields{
    &TScopeFrame::Ch1Off, &TScopeFrame::Ch2Off, &TScopeFrame::MathShown, &TScopeFrame::RecallShown,
    &TScopeFrame::LimitHidden};

}  // namespace

void DisplayToggles::Remember(const TScopeFrame& source) {
    for (std::size_t flag = 0; flag < FlagCount; ++flag) loaded_[flag] = source.*Fields[flag];
    loaded_[MathShown] = 1;
}

void DisplayToggles::Choose(Flag flag, std::uint8_t value) {
    // With 0 loaded, choosing 1 is stored, and choosing 0 again drops the choice.
    if (value == loaded_[flag]) {
        chosen_[flag].reset();
    } else {
        chosen_[flag] = value;
    }
}

void DisplayToggles::ForgetChannels() {
    chosen_[Ch1Off].reset();
    chosen_[Ch2Off].reset();
}

void DisplayToggles::ApplyTo(TScopeFrame& frame) const {
    for (std::size_t flag = 0; flag < FlagCount; ++flag) {
        if (chosen_[flag]) frame.*Fields[flag] = *chosen_[flag];
    }
}

}  // namespace wavetrak
