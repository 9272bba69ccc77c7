#include "link/ReplyAssembler.h"

#include <string.h>  // memrchr

#include <algorithm>
#include <cstring>

namespace wavetrak {

std::size_t ReplyAssembler::Consume(std::span<const std::uint8_t> bytes, bool& complete) {
    complete = false;
    if (bytes.empty()) return 0;
    // One scan for the ETX that ends this call, and one back from it for the last STX
    // before it: an STX restarts the assembly, so the bytes before the last one never
    // reach a body.
    const std::uint8_t* begin = bytes.data();
    const auto* etx = static_cast<const std::uint8_t*>(std::memchr(begin, ETX, bytes.size()));
    const std::size_t run = etx != nullptr ? static_cast<std::size_t>(etx - begin) : bytes.size();
    const auto* stx = static_cast<const std::uint8_t*>(memrchr(begin, STX, run));
    std::size_t from = 0;
    if (stx != nullptr) {
        count_ = 0;
        inProgress_ = true;
        from = static_cast<std::size_t>(stx - begin) + 1;
    }
    if (inProgress_) Append(bytes.subspan(from, run - from));
    complete = etx != nullptr;
    if (!complete) return bytes.size();
    // ETX: without a message in progress this completes an empty one, so a waiter
    // still sees the reply end.
    if (!inProgress_) count_ = 0;
    inProgress_ = false;
    return run + 1;
}

void ReplyAssembler::Append(std::span<const std::uint8_t> bytes) {
    const std::size_t room = AssemblyCapacity - count_;
    const std::size_t n = std::min(room, bytes.size());
    if (n == 0) return;
    std::memcpy(buffer_.data() + count_, bytes.data(), n);
    count_ += n;
}

}  // namespace wavetrak
