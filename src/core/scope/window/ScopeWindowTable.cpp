/*
 * Hands out window slots lowest first and moves the active and target indices, which stay valid
 * array indices because every change to them is range-checked.
 */
#include "scope/window/ScopeWindowTable.h"

#include <algorithm>

namespace wavetrak {

std::string ScopeWindowTitle(std::uint8_t slot) {
    return "Wavetrak - " + std::to_string(slot + 1);
}

ScopeSlotClaim ScopeSlots::Claim(RunState run) {
    const std::optional<std::uint8_t> slot = LowestFreeSlot();
    // Returning here leaves both flags and indices untouched.
    if (!slot) return ScopeSlotClaim{std::nullopt, {}, std::string(TooManyScopeWindowsText)};
    inUse_[*slot] = true;
    Activate(*slot, run);
    return ScopeSlotClaim{slot, ScopeWindowTitle(*slot), {}};
}

bool ScopeSlots::Release(std::uint8_t slot, RunState run) {
    // An unknown or already free slot is refused, so a second release cannot report the run's end
    // again.
    if (!InUse(slot)) return false;
    inUse_[slot] = false;
    return run == RunState::Running && slot == targetSlot_;
}

void ScopeSlots::Activate(std::uint8_t slot, RunState run) {
    if (slot >= ScopeSlotCount) return;
    activeSlot_ = slot;
    // During a run the target stays, which Release relies on to recognise the running window.
    if (run == RunState::Stopped) targetSlot_ = slot;
}

void ScopeSlots::SetTarget(std::uint8_t slot) {
    if (slot < ScopeSlotCount) targetSlot_ = slot;
}

bool ScopeSlots::AnyInUse() const {
    return std::ranges::any_of(inUse_, [](bool used) { return used; });
}

std::optional<std::uint8_t> ScopeSlots::LowestFreeSlot() const {
    for (std::uint8_t slot = 0; slot < ScopeSlotCount; ++slot) {
        if (!inUse_[slot]) return slot;
    }
    return std::nullopt;
}

}  // namespace wavetrak
