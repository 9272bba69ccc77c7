/*
 * Cuts a client's incoming bytes into lines and holds its outgoing text until it is taken. Receive
 * carries an unfinished line over in partial_, while Queue and TakeOutput share output_ and the
 * sent_ offset into it. Passing either limit sets dropped_, after which both Receive and Queue
 * refuse everything.
 */
#include "remote/ClientSession.h"

#include <algorithm>

namespace wavetrak {

bool ClientSession::Receive(std::string_view bytes, std::vector<std::string>& lines) {
    if (dropped_) return false;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // Tested before appending, so partial_ never outgrows the limit; a trailing '\r' counts
        // towards it. Lines completed earlier in the same call stay in lines.
        if (partial_.size() + piece.size() > LineLimit) {
            dropped_ = true;
            partial_.clear();
            return false;
        }
        partial_.append(piece);
        if (end == std::string_view::npos) break;
        if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
        lines.push_back(std::move(partial_));
        partial_.clear();
        bytes.remove_prefix(end + 1);
    }
    return true;
}

bool ClientSession::Queue(std::string_view text) {
    if (dropped_) return false;
    if (Waiting() + text.size() > OutputLimit) {
        dropped_ = true;
        output_.clear();
        sent_ = 0;
        return false;
    }
    // What was sent is cut away only now and then, so a queue written in small pieces is
    // not moved at every one.
    if (sent_ > 0 && sent_ >= output_.size() / 2) {
        // With 100 bytes held and 60 sent, the 40 unsent ones move to the front.
        output_.erase(0, sent_);
        sent_ = 0;
    }
    output_.append(text);
    return true;
}

std::string ClientSession::TakeOutput(std::size_t most) {
    const std::size_t count = std::min(most, Waiting());
    std::string taken = output_.substr(sent_, count);
    sent_ += count;
    if (sent_ == output_.size()) {
        output_.clear();
        sent_ = 0;
    }
    return taken;
}

}  // namespace wavetrak
