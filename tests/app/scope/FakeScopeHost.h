/*
 * Lets scope windows and a real InstrumentLink run in tests without a main window, a serial port
 * or a USB device. FakeScopeHost implements both the host interface the windows call and the ports
 * the link calls, and passes calls from one side to the other. What the link writes ends up in
 * output, while frames and setup events go to the window that a slot number selects. Timers do not
 * fire and the inputs have nothing to read, so a test makes each step happen itself.
 */
#pragma once

#include <QFile>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "ScopeWindowHost.h"
#include "TfrmOSCChild.h"
#include "link/InstrumentLink.h"

namespace wavetrak::testing {

// A timer that only remembers whether it runs; the tests fire nothing.
class FlagTimer : public LinkTimer {
  public:
    void Start() override { active_ = true; }
    void Stop() override { active_ = false; }
    bool IsActive() const override { return active_; }
    void SetInterval(int milliseconds) override { interval_ = milliseconds; }
    int Interval() const override { return interval_; }

  private:
    bool active_ = false;
    int interval_ = 0;
};

// Records what the link writes on the serial port.
struct RecordingOutput : LinkOutput {
    // One entry per WriteSerial call, in order, so a test can check how many messages were sent as
    // well as their bytes. Zero bytes are kept, as the strings are built from the whole range.
    std::vector<std::string> serial;
    void WriteSerial(std::span<const std::uint8_t> bytes) override {
        serial.emplace_back(bytes.begin(), bytes.end());
    }
    void WriteUsb(std::span<const std::uint8_t>) override {}
};

// A USB device that is not there: the queue query fails with a count of 0, and a read delivers no
// bytes.
struct NoUsbDevice : UsbDevice {
    void SetTimeouts(int, int) override {}
    bool GetQueueStatus(std::uint32_t& count) override {
        count = 0;
        return false;
    }
    std::size_t Read(std::span<std::uint8_t>) override { return 0; }
};

// Transports with nothing to read.
struct NoLinkInput : LinkInput {
    bool ReadWaiting() override { return false; }
    void ReadAtLinkPace(bool) override {}
    void ExpectReply(bool) override {}
    void StopUsbPoll() override {}
    void StartUsbPoll() override {}
};

// The main window as far as the scope windows and the link see it: one real link over a
// recording output, a table of windows by slot, and a record of every host call.
class FakeScopeHost : public ScopeWindowHost,
                      private UserMessages,
                      private StatusPanel,
                      private ShellControls,
                      private FrameTarget,
                      private CaptureView,
                      private PictureFile {
  public:
    explicit FakeScopeHost(QString pictureFilePath)
        : pictureFilePath_(std::move(pictureFilePath)) {}

    // Public so that tests can inspect and set them. The members up to input must stay above link,
    // which is constructed with references to several of them.
    RecordingOutput output;
    FlagTimer replyTimer;
    FlagTimer pollTimer;
    std::vector<std::string> errors;
    std::vector<bool> controlsEnabled;
    std::vector<bool> realTimeControlsEnabled;
    std::vector<int> activated;
    std::vector<int> closed;
    std::vector<int> shortcuts;
    int scopeControlsEnabled = 0;
    // activeSlot is the window last activated, and targetSlot the one that receives frames. They
    // differ when another window is activated during a run.
    int activeSlot = 0;
    int targetSlot = 0;
    std::map<int, TfrmOSCChild*> windows;
    DisplayColors colors;
    int historyFrames = 500;
    NoUsbDevice usb;

    FlagTimer pictureTimer;
    NoLinkInput input;

    // The repeated *this stands for the six privately inherited ports; the conversion is allowed
    // here, inside the class, but not in a test. Members declared further down, such as
    // pictureFilePath_, do not exist yet while the link is constructed.
    InstrumentLink link{LinkPorts{output, replyTimer, pollTimer, *this, *this, *this, *this, *this,
                                  *this, usb, input, pictureTimer}};
    // A USB capture does not run here: its completion callback is kept in usbDone, and the test
    // calls that with the status it wants. A second capture replaces the first callback.
    LinkScopeInstrument instrument{
        link, [this](ScopeInstrument::CaptureDone done) { usbDone = std::move(done); }};

    // Throws std::out_of_range for a slot without a window, so a call routed to a closed window
    // fails the test loudly.
    TfrmOSCChild* Window(int slot) { return windows.at(slot); }
    // The window has no parent and the host never deletes it, so its lifetime is up to the caller.
    // Reusing a slot only replaces the table entry.
    TfrmOSCChild* Create(int slot) {
        auto* window = new TfrmOSCChild(*this, slot);
        windows[slot] = window;
        return window;
    }

    // ScopeWindowHost
    ScopeInstrument& Instrument() override { return instrument; }
    const DisplayColors& Colors() const override { return colors; }
    int HistoryFrames() const override { return historyFrames; }
    void ScopeWindowActivated(int slot) override {
        activated.push_back(slot);
        activeSlot = slot;
        // A run keeps its window: with slot 0 running, activating slot 1 sets activeSlot to 1 but
        // leaves targetSlot at 0, so frames still go to window 0.
        if (!link.IsPolling()) targetSlot = slot;
    }
    void RunStarted(int slot) override { targetSlot = slot; }
    void EnableScopeControls() override { ++scopeControlsEnabled; }
    void SetControlsEnabled(bool on) override { controlsEnabled.push_back(on); }
    void SetRealTimeControlsEnabled(bool on) override { realTimeControlsEnabled.push_back(on); }
    QString PictureFilePath() const override { return pictureFilePath_; }
    bool ShortcutKey(int key) override {
        shortcuts.push_back(key);
        return true;
    }
    // As the main window: the run ends with the window that runs.
    void ScopeWindowClosed(int slot) override {
        closed.push_back(slot);
        // The entry goes first, as the table must not keep a pointer to a closing window. Closing
        // a window other than the running one leaves the run alone.
        windows.erase(slot);
        if (!link.IsPolling() || slot != targetSlot) return;
        instrument.StopRun();
        SetRealTimeControlsEnabled(true);
    }

    std::function<void(UsbPictureStatus)> usbDone;

  private:
    // UserMessages
    void ShowError(std::string_view text) override { errors.emplace_back(text); }
    void ShowInformation(std::string_view text) override { errors.emplace_back(text); }
    // StatusPanel
    void SetTxStr(std::string_view) override {}
    void SetTxTotal(std::string_view) override {}
    void SetRxTotal(std::string_view) override {}
    void SetFrameRate(std::string_view) override {}
    // ShellControls
    void SetupStarted(int slot) override {
        // Set before the window is told, so that frames arriving from now on go to the window
        // being set up.
        targetSlot = slot;
        Window(slot)->SetupStarted();
    }
    void SetupFinished(int slot) override { Window(slot)->SetupFinished(); }
    // FrameTarget
    void LoadFrame(const TScopeFrame& frame) override { Window(targetSlot)->LoadFrame(frame); }
    // CaptureView
    bool ShowReceivedPicture() override { return Window(activeSlot)->ShowReceivedPicture(); }
    // Capture is enabled again on the target window, while a received picture is shown by the
    // active one.
    void EnableTargetCapture() override { Window(targetSlot)->EnableCapture(); }
    // PictureFile
    bool WritePicture(std::span<const std::uint8_t> bytes) override {
        // Opening for writing empties an existing file, so the path holds only the latest picture.
        // A failed open or a short write is reported as false.
        QFile file(pictureFilePath_);
        if (!file.open(QIODevice::WriteOnly)) return false;
        return file.write(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    }

    QString pictureFilePath_;
};

}  // namespace wavetrak::testing
