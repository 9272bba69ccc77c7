#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "link/InstrumentLink.h"

namespace wavetrak::testing {

// A timer on the manual clock: repeating, and starting a running one keeps its count.
class ManualTimer : public LinkTimer {
  public:
    explicit ManualTimer(const long& now) : now_(now) {}
    void Start() override {
        if (active_) return;
        active_ = true;
        due_ = now_ + interval_;
    }
    void Stop() override { active_ = false; }
    bool IsActive() const override { return active_; }
    void SetInterval(int milliseconds) override {
        interval_ = milliseconds;
        if (active_) due_ = now_ + interval_;
    }
    int Interval() const override { return interval_; }
    // The instant of its next expiry, or otherwise if it is stopped.
    long DueOr(long otherwise) const { return active_ ? due_ : otherwise; }
    // True when the timer expires at this instant; it then counts the next interval.
    bool Expires() {
        if (!active_ || now_ < due_) return false;
        due_ = now_ + interval_;
        return true;
    }

  private:
    const long& now_;
    bool active_ = false;
    int interval_ = 0;
    long due_ = 0;
};

// keep false counts the bytes without recording the messages (for the fuzz target).
struct RecordingOutput : LinkOutput {
    std::vector<std::string> serial;
    std::vector<std::string> usb;
    bool keep = true;
    std::size_t bytes = 0;
    void WriteSerial(std::span<const std::uint8_t> sent) override {
        bytes += sent.size();
        if (keep) serial.emplace_back(sent.begin(), sent.end());
    }
    void WriteUsb(std::span<const std::uint8_t> sent) override {
        bytes += sent.size();
        if (keep) usb.emplace_back(sent.begin(), sent.end());
    }
};

// whileShown stands for a shell whose box runs a nested event loop: it runs once, inside
// the next call.
struct RecordingMessages : UserMessages {
    std::vector<std::string> errors;
    std::vector<std::string> information;
    std::function<void()> whileShown;
    void ShowError(std::string_view text) override {
        errors.emplace_back(text);
        if (whileShown) std::exchange(whileShown, nullptr)();
    }
    void ShowInformation(std::string_view text) override {
        information.emplace_back(text);
        if (whileShown) std::exchange(whileShown, nullptr)();
    }
};

struct RecordingStatus : StatusPanel {
    std::string txStr, txTotal, rxTotal, frameRate, linkState;
    void SetLinkState(std::string_view text) override { linkState = text; }
    void SetTxStr(std::string_view text) override { txStr = text; }
    void SetTxTotal(std::string_view text) override { txTotal = text; }
    void SetRxTotal(std::string_view text) override { rxTotal = text; }
    void SetFrameRate(std::string_view text) override { frameRate = text; }
};

struct RecordingControls : ShellControls {
    std::vector<bool> enabled;
    int setupStarted = 0;
    int setupFinished = 0;
    int lastSlot = -1;
    int runsEnded = 0;
    void RunEnded() override { ++runsEnded; }
    void SetControlsEnabled(bool on) override { enabled.push_back(on); }
    void SetupStarted(int slot) override {
        ++setupStarted;
        lastSlot = slot;
    }
    void SetupFinished(int slot) override {
        ++setupFinished;
        lastSlot = slot;
    }
};

// keep false counts the frames without copying them (the fuzz target passes thousands).
struct RecordingFrames : FrameTarget {
    std::vector<TScopeFrame> loaded;
    bool keep = true;
    std::size_t count = 0;
    void LoadFrame(const TScopeFrame& frame) override {
        ++count;
        if (keep) loaded.push_back(frame);
    }
};

// captureDisabled stands for the window's "&Capture" button, which the window turns off
// when a capture starts.
struct RecordingCapture : CaptureView {
    bool captureDisabled = false;
    bool pictureLoads = true;
    int picturesShown = 0;
    int capturesEnabled = 0;
    std::function<void()> whileShown;  // as in RecordingMessages
    bool ShowReceivedPicture() override {
        ++picturesShown;
        if (whileShown) std::exchange(whileShown, nullptr)();
        if (pictureLoads) captureDisabled = false;
        return pictureLoads;
    }
    void EnableTargetCapture() override {
        ++capturesEnabled;
        captureDisabled = false;
    }
};

// The transports: bytes put in waiting reach the link when it reads them; what the link
// tells them is recorded.
struct RecordingInput : LinkInput {
    InstrumentLink* link = nullptr;
    std::vector<std::string> waiting;
    bool atLinkPace = false;
    bool replyExpected = false;
    bool usbPolling = true;
    std::vector<std::string> calls;  // "pace on", "reply off", "poll stop", ...
    bool ReadWaiting() override {
        if (waiting.empty()) return false;
        for (const std::string& bytes : std::exchange(waiting, {})) {
            link->ReceiveBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        }
        return true;
    }
    void ReadAtLinkPace(bool on) override {
        atLinkPace = on;
        calls.push_back(on ? "pace on" : "pace off");
    }
    void ExpectReply(bool expected) override {
        replyExpected = expected;
        calls.push_back(expected ? "reply on" : "reply off");
    }
    void StopUsbPoll() override {
        usbPolling = false;
        calls.push_back("poll stop");
    }
    void StartUsbPoll() override {
        usbPolling = true;
        calls.push_back("poll start");
    }
};

struct RecordingPictureFile : PictureFile {
    bool writable = true;
    std::vector<std::string> written;
    bool WritePicture(std::span<const std::uint8_t> bytes) override {
        if (!writable) return false;
        written.emplace_back(bytes.begin(), bytes.end());
        return true;
    }
};

// A USB device that hands out prepared reads.
struct ScriptedUsb : UsbDevice {
    bool present = true;
    std::deque<std::string> reads;
    std::vector<std::pair<int, int>> timeouts;
    void SetTimeouts(int readMs, int writeMs) override { timeouts.emplace_back(readMs, writeMs); }
    bool GetQueueStatus(std::uint32_t& count) override {
        count = reads.empty() ? 0 : static_cast<std::uint32_t>(reads.front().size());
        return present;
    }
    std::vector<std::size_t> readSizes;  // what each read asked for
    std::size_t Read(std::span<std::uint8_t> destination) override {
        readSizes.push_back(destination.size());
        if (reads.empty()) return 0;
        const std::string bytes = reads.front();
        reads.pop_front();
        const std::size_t n = std::min(bytes.size(), destination.size());
        std::copy_n(bytes.begin(), n, destination.begin());
        return n;
    }
};

// The link with recording ports and a manual clock that drives Timer1 and Timer4.
struct LinkHarness {
    long now = 0;
    ManualTimer replyTimer{now};
    ManualTimer pollTimer{now};
    ManualTimer pictureTimer{now};
    RecordingInput input;
    RecordingOutput output;
    RecordingMessages messages;
    RecordingStatus status;
    RecordingControls controls;
    RecordingFrames frames;
    RecordingCapture capture;
    RecordingPictureFile pictureFile;
    ScriptedUsb usb;
    InstrumentLink link{LinkPorts{output, replyTimer, pollTimer, messages, status, controls, frames,
                                  capture, pictureFile, usb, input, pictureTimer}};

    LinkHarness() { input.link = &link; }
    LinkHarness(const LinkHarness&) = delete;
    LinkHarness& operator=(const LinkHarness&) = delete;

    // Moves the clock on, from one expiry to the next: at each instant Timer1 is served
    // before Timer4 and the picture timer, as if the clock ticked every millisecond.
    void Advance(long milliseconds) {
        const long end = now + milliseconds;
        while (now < end) {
            const long next = std::min(
                {end, replyTimer.DueOr(end), pollTimer.DueOr(end), pictureTimer.DueOr(end)});
            now = std::max(next, now + 1);
            if (replyTimer.Expires()) link.ReplyTimeout();
            if (pollTimer.Expires()) link.PollTick();
            if (pictureTimer.Expires()) link.PictureTick();
        }
    }
    void Feed(std::string_view bytes) {
        link.ReceiveBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }
    std::string LastSent() const { return output.serial.empty() ? "" : output.serial.back(); }
};

// The messages sent on the serial link other than the data requests, in order.
std::vector<std::string> Commands(const LinkHarness& h);

// Four-digit fields as the instrument writes them.
std::string Field4(int value);
// STX, code, count, the four-digit fields, ETX (no checksum: it is never read).
std::string ValueReply(int code, std::initializer_list<int> fields, int count = 4);
// STX, code, count, three-digit samples, ETX.
std::string SampleReply(int code, const std::vector<int>& samples, int count = 0);
// A command message as the encoder must write it, for readable expectations.
std::string Message(std::string_view fields);

}  // namespace wavetrak::testing
