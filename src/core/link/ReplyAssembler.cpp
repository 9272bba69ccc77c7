#include "link/ReplyAssembler.h"

#include <algorithm>
#include <cstring>

namespace wavetrak {

namespace {

bool IsFrameByte(std::uint8_t byte) {
    return byte == STX || byte == ETX;
}

}  // namespace

std::size_t ReplyAssembler::Consume(std::span<const std::uint8_t> bytes, bool& complete) {
    complete = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto rest = bytes.subspan(pos);
        const auto mark = std::find_if(rest.begin(), rest.end(), IsFrameByte);
        const auto run = static_cast<std::size_t>(mark - rest.begin());
        if (inProgress_) Append(rest.first(run));
        pos += run;
        if (mark == rest.end()) break;
        ++pos;
        if (*mark == STX) {
            count_ = 0;
            inProgress_ = true;
            continue;
        }
        // ETX: without a message in progress this completes an empty one, so a
        // waiter still sees the reply end.
        if (!inProgress_) count_ = 0;
        inProgress_ = false;
        complete = true;
        break;
    }
    return pos;
}

void ReplyAssembler::Append(std::span<const std::uint8_t> bytes) {
    const std::size_t room = AssemblyCapacity - count_;
    const std::size_t n = std::min(room, bytes.size());
    if (n == 0) return;
    std::memcpy(buffer_.data() + count_, bytes.data(), n);
    count_ += n;
}

}  // namespace wavetrak
