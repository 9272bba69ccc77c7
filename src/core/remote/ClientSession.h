#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wavetrak {

// What a client of the control socket asked to be told without asking again.
struct RemoteSubscriptions {
    bool frames = false;
    bool link = false;
};

// One connected automation client, without its socket: the request lines cut from the
// bytes it sends and the replies and events that wait to be written to it. Both are
// bounded, so a client can neither grow the program nor make it wait: a line longer than
// the limit, or more output waiting than the limit because the client stopped reading,
// and the client is to be dropped.
class ClientSession {
  public:
    static constexpr std::size_t LineLimit = std::size_t{1} << 20;
    static constexpr std::size_t OutputLimit = std::size_t{1} << 20;

    // The complete lines in bytes (after those left over from before), without their
    // "\n" or "\r\n". False once a line runs past LineLimit: the client is dropped.
    bool Receive(std::string_view bytes, std::vector<std::string>& lines);

    // Puts text behind what waits for the client. False when that would leave more than
    // OutputLimit waiting: the client is dropped and the text is not kept.
    bool Queue(std::string_view text);
    // Up to most bytes of what waits, oldest first, taken from the queue.
    std::string TakeOutput(std::size_t most);
    std::size_t Waiting() const { return output_.size() - sent_; }

    bool Dropped() const { return dropped_; }
    RemoteSubscriptions subscriptions;

  private:
    std::string partial_;
    std::string output_;
    std::size_t sent_ = 0;
    bool dropped_ = false;
};

}  // namespace wavetrak
