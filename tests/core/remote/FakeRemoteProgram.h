/*
 * Gives the remote tests a program whose state they can set and whose calls they can read back.
 * Queries answer from one fixed view, screen and history while open is true; actions go through
 * Record, which notes the call and returns success or the error set for it.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../scope/ModelDate.h"
#include "remote/RemoteProgram.h"

namespace wavetrak {

// A running program of one window in slot 2 showing a 250 Hz square wave on CH1; it
// records what the commands asked of it, and fails an action whose name is in fail.
class FakeRemoteProgram : public RemoteProgram {
  public:
    FakeRemoteProgram() : view_(SomeDay) {
        TScopeFrame frame = FreshFrame();
        frame.Ch2Off = 1;
        frame.TimeBase = 17;
        // The level changes every 100 samples: 0 to 99 are 177, 100 to 199 are 227. Together with
        // time base 17 this reads as 250 Hz, so changing either breaks the numbers the tests
        // expect.
        for (std::size_t i = 0; i < TracePoints; ++i)
            frame.Ch1Data[i] = static_cast<std::uint16_t>(177 + ((i / 100) % 2 ? 50 : 0));
        view_.LoadFrame(frame);
        // Three equal frames, so statistics over them count 3 with a deviation of 0.
        for (std::int64_t stamp : {1000, 2000, 3000}) history_.Push(view_.Frame(), stamp);
    }

    std::vector<RemoteWindow> Windows() const override {
        if (!open) return {};
        return {{2, "Wavetrak - 3", running}};
    }
    std::optional<int> ActiveSlot() const override {
        return open ? std::optional(2) : std::nullopt;
    }
    const ScopeViewModel* View(int slot) const override {
        return open && slot == 2 ? &view_ : nullptr;
    }
    const ScopeRaster* Screen(int slot) const override {
        return open && slot == 2 ? &screen_ : nullptr;
    }
    const FrameHistory* History(int slot) const override {
        return open && slot == 2 ? &history_ : nullptr;
    }
    RemoteError Run(int slot) override { return Record("run", slot); }
    RemoteError Stop(int slot) override { return Record("stop", slot); }
    RemoteError Setup(int slot) override { return Record("setup", slot); }
    RemoteError Capture(int slot) override { return Record("capture", slot); }
    RemoteError Send(std::uint16_t code, std::span<const std::uint16_t> values) override {
        // Copied, as the span just borrows the caller's values.
        sent.push_back({code, std::vector<std::uint16_t>(values.begin(), values.end())});
        return Record("send", -1);
    }
    RemoteError Save(int slot, const std::string& path) override {
        saved = path;
        return Record("save", slot);
    }

    const ScopeViewModel& View() const { return view_; }

    bool open = true;
    bool running = false;
    std::vector<std::string> calls;
    std::vector<std::pair<std::uint16_t, std::vector<std::uint16_t>>> sent;
    std::string saved;
    std::map<std::string, std::string> fail;

  private:
    // Slot 2 is noted as "run 2", a negative slot as the bare "send". The call is noted before the
    // failure is looked up, so failed actions are recorded too.
    RemoteError Record(const std::string& action, int slot) {
        calls.push_back(action + (slot >= 0 ? " " + std::to_string(slot) : ""));
        if (const auto failing = fail.find(action); failing != fail.end()) return failing->second;
        return std::nullopt;
    }
    ScopeViewModel view_;
    ScopeRaster screen_;
    FrameHistory history_{8};
};

}  // namespace wavetrak
