/*
 * Bridges the time between a key sending a new scale and a frame reporting it, by laying the sent
 * value over the frame's own. Each field remembers the value sent and the value frames showed
 * before; FrameLoaded drops the entry when a frame departs from the latter, while Over and ApplyTo
 * use the former.
 */
#include "scope/view/SentScales.h"

#include <algorithm>

namespace wavetrak {
namespace {

using ScaleMember = std::uint8_t TScopeFrame::*;

// The order must match ScaleField, whose values index pending_, and the order of the members of
// InstrumentScales filled in Over.
constexpr std::array<ScaleMember, 3> ScaleFields{&TScopeFrame::TimeBase, &TScopeFrame::Ch1VoltDiv,
                                                 &TScopeFrame::Ch2VoltDiv};

}  // namespace

void SentScales::Sent(SentScale sent, std::uint8_t shown) {
    std::optional<Pending>& pending = pending_[static_cast<std::size_t>(sent.field)];
    // A second press before any report still counts from what the frames showed.
    const std::uint8_t before = pending ? pending->shown : shown;
    pending = Pending{sent.value, before};
}

bool SentScales::FrameLoaded(const TScopeFrame& frame) {
    bool forgot = false;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i] && frame.*ScaleFields[i] != pending_[i]->shown) {
            pending_[i].reset();
            forgot = true;
        }
    }
    return forgot;
}

bool SentScales::Any() const {
    return std::ranges::any_of(pending_, [](const auto& p) { return p.has_value(); });
}

InstrumentScales SentScales::Over(const TScopeFrame& frame) const {
    std::array<std::uint8_t, 3> values{};
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        values[i] = pending_[i] ? pending_[i]->value : frame.*ScaleFields[i];
    }
    return {values[0], values[1], values[2]};
}

void SentScales::ApplyTo(TScopeFrame& frame) const {
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i]) frame.*ScaleFields[i] = pending_[i]->value;
    }
}

}  // namespace wavetrak
