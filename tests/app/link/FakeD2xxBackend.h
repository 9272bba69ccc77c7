/*
 * Answers the D2XX calls from a State that the test owns, so the test can feed bytes and see
 * results while the code under test owns the back end. Opening, closing and the settings leave a
 * line in calls. Queue tests, reads and writes do not, so polling never disturbs a comparison of
 * that list.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "D2xxBackend.h"

// A converter in memory: bytes to hand out, a switch to pull the cable, and a record of
// the calls.
class FakeD2xxBackend : public wavetrak::D2xxBackend {
  public:
    // present and open are separate: clearing present on an open device plays a pulled cable,
    // where the device still counts as open but transfers fail.
    struct State {
        bool present = true;
        bool open = false;
        std::deque<std::uint8_t> incoming;
        std::string written;
        std::vector<std::string> calls;
        int openAttempts = 0;
        std::uint32_t baudRate = 0;
        std::uint32_t readTimeout = 0;
        std::vector<std::size_t> readSizes;  // what each read asked for
    };

    // Keeps a reference, so the state must outlive the back end.
    explicit FakeD2xxBackend(State& state) : s_(state) {}

    wavetrak::FtStatus Open(std::int32_t, wavetrak::FtHandle& handle) override {
        // Counted before the check, so a failed open shows here though it leaves nothing in calls.
        ++s_.openAttempts;
        if (!s_.present) return wavetrak::FtDeviceNotFound;
        s_.open = true;
        // The other methods ignore the handle, so its value has no effect here.
        handle = 7;
        return Record("Open");
    }
    wavetrak::FtStatus Close(wavetrak::FtHandle) override {
        s_.open = false;
        return Record("Close");
    }
    // This and the setting calls below succeed even on an absent or closed device; only opening,
    // queue tests, reads and writes can fail.
    wavetrak::FtStatus ResetDevice(wavetrak::FtHandle) override { return Record("Reset"); }
    wavetrak::FtStatus SetBaudRate(wavetrak::FtHandle, std::uint32_t rate) override {
        s_.baudRate = rate;
        return Record("BaudRate");
    }
    wavetrak::FtStatus SetDataCharacteristics(wavetrak::FtHandle, std::uint8_t w, std::uint8_t s,
                                              std::uint8_t p) override {
        return Record("Data " + std::to_string(w) + std::to_string(s) + std::to_string(p));
    }
    wavetrak::FtStatus SetFlowControl(wavetrak::FtHandle, std::uint16_t f, std::uint8_t x,
                                      std::uint8_t y) override {
        return Record("Flow " + std::to_string(f) + " " + std::to_string(x) + " " +
                      std::to_string(y));
    }
    wavetrak::FtStatus SetTimeouts(wavetrak::FtHandle, std::uint32_t r, std::uint32_t w) override {
        s_.readTimeout = r;
        return Record("Timeouts " + std::to_string(r) + " " + std::to_string(w));
    }
    wavetrak::FtStatus GetQueueStatus(wavetrak::FtHandle, std::uint32_t& queued) override {
        // On failure queued is left as the caller set it.
        if (!s_.present || !s_.open) return wavetrak::FtIoError;
        queued = static_cast<std::uint32_t>(s_.incoming.size());
        return wavetrak::FtOk;
    }
    wavetrak::FtStatus Read(wavetrak::FtHandle, std::span<std::uint8_t> buffer,
                            std::uint32_t& got) override {
        got = 0;
        // Noted before the check, so the size of a failed read is kept too.
        s_.readSizes.push_back(buffer.size());
        if (!s_.present || !s_.open) return wavetrak::FtIoError;
        // Never waits: a read of 100 with 4 bytes queued gives 4 and FtOk, and an empty queue
        // gives 0 and FtOk.
        while (got < buffer.size() && !s_.incoming.empty()) {
            buffer[got++] = s_.incoming.front();
            s_.incoming.pop_front();
        }
        return wavetrak::FtOk;
    }
    wavetrak::FtStatus Write(wavetrak::FtHandle, std::span<const std::uint8_t> bytes,
                             std::uint32_t& written) override {
        written = 0;
        if (!s_.present || !s_.open) return wavetrak::FtIoError;
        // Writes add up over the whole test, so a test can spot a new command by the growing size.
        s_.written.append(bytes.begin(), bytes.end());
        written = static_cast<std::uint32_t>(bytes.size());
        return wavetrak::FtOk;
    }

  private:
    wavetrak::FtStatus Record(std::string call) {
        s_.calls.push_back(std::move(call));
        return wavetrak::FtOk;
    }
    State& s_;
};
