#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace wavetrak {

// A command message held back while real-time polling runs, and what it sets on the
// instrument: the command code, and for the key command the key, since one code serves
// several keys.
struct HeldCommand {
    std::string text;
    std::uint32_t identity = 0;
};

// What a command sets, for deciding whether a later one replaces it.
std::uint32_t CommandIdentity(std::uint16_t code, std::span<const std::uint16_t> values);

// The deferral: commands chosen while polling runs wait for a gap between requests so
// they never interleave with a reply in flight. Each goes out on the sixth of ten polling
// ticks of its own; no frame is passed on during those ticks. A command that sets the
// same thing as one still waiting takes its place at the end of the queue, so the
// instrument gets the user's choices in the order of their last change.
class CommandDeferral {
  public:
    static constexpr std::uint8_t SendTick = 5;
    static constexpr std::uint8_t TickCount = 10;

    void Hold(HeldCommand command);
    // Commands wait, or the ticks of the last one sent are still being counted.
    bool Pending() const { return !waiting_.empty() || ticks_ != 0; }
    std::uint8_t Ticks() const { return ticks_; }
    // One polling tick while Pending(): the command to send now, if this is its tick.
    std::optional<HeldCommand> Tick();
    // Polling stops: the count ends; the waiting commands stay queued and leave one at a
    // time through TakeNext.
    void EndRound() { ticks_ = 0; }
    // The link is gone: nothing waiting will be sent.
    void Clear() {
        waiting_.clear();
        byIdentity_.clear();
        ticks_ = 0;
    }
    bool HasWaiting() const { return !waiting_.empty(); }
    std::optional<HeldCommand> TakeNext();

  private:
    HeldCommand PopFront();

    std::list<HeldCommand> waiting_;
    // Where each waiting command is, by what it sets: a drag held back for long replaces
    // its command many times over while many others wait.
    std::unordered_map<std::uint32_t, std::list<HeldCommand>::iterator> byIdentity_;
    std::uint8_t ticks_ = 0;
};

}  // namespace wavetrak
