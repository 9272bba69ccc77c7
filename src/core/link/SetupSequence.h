#pragma once

#include <cstdint>
#include <optional>

#include "base/ScopeFrame.h"

namespace wavetrak {

// The setup sequence behind a scope window's "Setup Para." button: three queries, the
// time base, then the data requests, one at a time. It only says what to ask next; the
// link sends it and calls Next again once the reply has come or was given up.
class SetupSequence {
  public:
    // One request: a query (no value) or the data request 200 with its value.
    struct Request {
        std::uint16_t code = 0;
        std::optional<std::uint16_t> value;
        bool operator==(const Request&) const = default;
    };

    // Starts the sequence for the window in slot; false (and nothing changes) while one runs.
    bool Start(int slot);
    // The next request, or none when the sequence is complete. Reads TimeQuerySel and
    // RecallSel from the frame as the replies left them and sets its RecallShown.
    std::optional<Request> Next(TScopeFrame& frame);
    // Nothing asked yet: the first request goes out without waiting.
    bool AtStart() const { return step_ < 0; }
    // SetupIdle goes back to 1 ...
    void Finish() { idle_ = true; }
    // ... and SetupLoading to 0 once the frame has been passed on.
    void EndLoading() { loading_ = false; }

    // The user exits: the sequence stops waiting. An exit that did not happen takes
    // that back.
    void Quit() { quitRequested_ = true; }
    void CancelQuit() { quitRequested_ = false; }
    // The link is gone: no further request; the next call of Next ends the sequence.
    void Abandon();
    bool QuitRequested() const { return quitRequested_; }

    bool Idle() const { return idle_; }
    bool Loading() const { return loading_; }
    int Slot() const { return slot_; }

  private:
    bool idle_ = true;
    bool loading_ = false;
    bool quitRequested_ = false;
    int slot_ = 0;
    int step_ = -1;
};

}  // namespace wavetrak
