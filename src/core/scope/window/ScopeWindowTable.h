#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wavetrak {

inline constexpr std::size_t ScopeSlotCount = 11;

// Shown when a twelfth scope window is asked for.
inline constexpr std::string_view TooManyScopeWindowsText =
    "No more than 11 scope windows can be open.";
// What a command for the current scope window says when none is open.
inline constexpr std::string_view NoScopeWindowText = "No scope window is selected.";

// "Wavetrak - " and the window number, the slot plus one.
std::string ScopeWindowTitle(std::uint8_t slot);

// A slot taken for a new scope window, or the reason none was.
struct ScopeSlotClaim {
    std::optional<std::uint8_t> slot;
    std::string title;  // the new window's title; empty when refused
    std::string error;  // TooManyScopeWindowsText when refused

    bool ok() const { return slot.has_value(); }
};

// Whether a real-time run goes on, told by whoever asks the table to move a slot.
enum class RunState { Stopped, Running };

// The slots a scope window can take, without the windows themselves: which are in use,
// which one the user acts on (ActiveSlot: Save, Print, the session save) and which one
// receives acquisitions and the maths choice (TargetSlot). A slot index held after its
// window closed is stale; the table answers for it only after testing the in-use flag.
//
// While a run goes on, its frames, history and trend log belong to the window that
// runs: creating, opening or activating another window moves only ActiveSlot, and
// closing another window leaves the run alone. Only with nothing running does the target
// follow the user.
class ScopeSlots {
  public:
    // The lowest free slot marked in use and activated.
    ScopeSlotClaim Claim(RunState run);
    // The window in the slot has closed; ActiveSlot and TargetSlot are left as they are.
    // True when it was the window that runs: the run ends with it.
    bool Release(std::uint8_t slot, RunState run);
    // A window was activated (or created): it becomes the active slot, and the target
    // when nothing runs.
    void Activate(std::uint8_t slot, RunState run);
    // "Setup Para." or RUN of a window: only the target moves.
    void SetTarget(std::uint8_t slot);

    bool InUse(std::uint8_t slot) const { return slot < ScopeSlotCount && inUse_[slot]; }
    bool AnyInUse() const;
    std::optional<std::uint8_t> LowestFreeSlot() const;
    std::uint8_t ActiveSlot() const { return activeSlot_; }
    std::uint8_t TargetSlot() const { return targetSlot_; }

  private:
    std::array<bool, ScopeSlotCount> inUse_{};
    std::uint8_t activeSlot_ = 0;
    std::uint8_t targetSlot_ = 0;
};

// The ScopeWindowTable of the main window: the slots with the window in each one. The
// windows belong to the shell; the table only points at them.
template <typename Window>
class ScopeWindowTable {
  public:
    // Takes the lowest free slot for window and activates it; refused when all eleven are
    // in use, and then nothing changes. The caller sets the title and the window's slot.
    ScopeSlotClaim Add(Window* window, RunState run) {
        ScopeSlotClaim claim = slots_.Claim(run);
        if (claim.ok()) windows_[*claim.slot] = window;
        return claim;
    }
    // The window of the slot closed: its slot is free again. True when the run ends with
    // it.
    bool Remove(std::uint8_t slot, RunState run) {
        if (slot >= ScopeSlotCount) return false;
        windows_[slot] = nullptr;
        return slots_.Release(slot, run);
    }
    void Activate(std::uint8_t slot, RunState run) { slots_.Activate(slot, run); }
    void SetTarget(std::uint8_t slot) { slots_.SetTarget(slot); }

    // The window in the slot, or none for a free or unknown slot.
    Window* At(std::uint8_t slot) const { return slots_.InUse(slot) ? windows_[slot] : nullptr; }
    Window* ActiveWindow() const { return At(slots_.ActiveSlot()); }
    Window* TargetWindow() const { return At(slots_.TargetSlot()); }

    const ScopeSlots& Slots() const { return slots_; }
    bool IsFull() const { return !slots_.LowestFreeSlot().has_value(); }

    // Calls f(slot, window) for each window in use, lowest slot first.
    template <typename F>
    void ForEach(F&& f) const {
        for (std::uint8_t slot = 0; slot < ScopeSlotCount; ++slot) {
            if (Window* window = At(slot)) f(slot, *window);
        }
    }

  private:
    ScopeSlots slots_;
    std::array<Window*, ScopeSlotCount> windows_{};
};

}  // namespace wavetrak
