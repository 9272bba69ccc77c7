#include "link/CommandDeferral.h"

#include <algorithm>
#include <utility>

#include "link/CommandEncoder.h"

namespace wavetrak {

std::uint32_t CommandIdentity(std::uint16_t code, std::span<const std::uint16_t> values) {
    const std::uint16_t key = code == KeyCode && values.size() > 1 ? values[1] : 0;
    return (static_cast<std::uint32_t>(code) << 16) | key;
}

void CommandDeferral::Hold(HeldCommand command) {
    const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const HeldCommand& held) {
        return held.identity == command.identity;
    });
    if (same != waiting_.end()) waiting_.erase(same);
    waiting_.push_back(std::move(command));
}

std::optional<HeldCommand> CommandDeferral::Tick() {
    std::optional<HeldCommand> due;
    if (ticks_ == SendTick && !waiting_.empty()) {
        due = std::move(waiting_.front());
        waiting_.pop_front();
    }
    if (++ticks_ == TickCount) ticks_ = 0;
    return due;
}

std::optional<HeldCommand> CommandDeferral::TakeNext() {
    if (waiting_.empty()) return std::nullopt;
    HeldCommand next = std::move(waiting_.front());
    waiting_.pop_front();
    return next;
}

}  // namespace wavetrak
