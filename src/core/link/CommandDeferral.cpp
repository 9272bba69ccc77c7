/*
 * Keeps waiting commands in a list for their order and in a map by identity, so a repeated setting
 * is replaced without a search; the two must change together.
 */
#include "link/CommandDeferral.h"

#include <iterator>
#include <utility>
#include "base/CommandCodes.h"

namespace wavetrak {

std::uint32_t CommandIdentity(std::uint16_t code, std::span<const std::uint16_t> values) {
    const std::uint16_t key = code == KeyCode && values.size() > 1 ? values[1] : 0;
    return (static_cast<std::uint32_t>(code) << 16) | key;
}

void CommandDeferral::Hold(HeldCommand command) {
    // Read before the move below empties the command.
    const std::uint32_t identity = command.identity;
    waiting_.push_back(std::move(command));
    const auto [at, added] = byIdentity_.try_emplace(identity, std::prev(waiting_.end()));
    if (!added) {
        // List iterators survive other insertions and erasures, so the stored one still marks the
        // older duplicate.
        waiting_.erase(at->second);
        at->second = std::prev(waiting_.end());
    }
}

HeldCommand CommandDeferral::PopFront() {
    // The queue must not be empty; both callers check.
    HeldCommand front = std::move(waiting_.front());
    waiting_.pop_front();
    byIdentity_.erase(front.identity);
    return front;
}

std::optional<HeldCommand> CommandDeferral::Tick() {
    std::optional<HeldCommand> due;
    // Tested before counting up: from 0, the sixth call finds 5.
    if (ticks_ == SendTick && !waiting_.empty()) due = PopFront();
    if (++ticks_ == TickCount) ticks_ = 0;
    return due;
}

std::optional<HeldCommand> CommandDeferral::TakeNext() {
    if (waiting_.empty()) return std::nullopt;
    return PopFront();
}

}  // namespace wavetrak
