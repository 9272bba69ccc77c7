#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "link/InstrumentLink.h"

namespace wavetrak {

// The instrument as far as a scope window uses it: run and stop, the setup sequence,
// the picture capture and the picture to save, and the commands of its markers and
// controls. Nothing else of the link is within a window's reach.
class ScopeInstrument {
  public:
    using CaptureDone = std::function<void(UsbPictureStatus)>;

    virtual ~ScopeInstrument() = default;

    // The one program-wide real-time run, shared by all windows. StartRun is refused
    // (false) when the instrument cannot be reached.
    virtual bool StartRun() = 0;
    virtual void StopRun() = 0;
    virtual bool Running() const = 0;
    // "Setup Para." of the window in slot; false when refused or one runs already.
    virtual bool StartSetup(int slot) = 0;
    // "&Capture": over the serial link the reply shows the picture through the host;
    // over USB, done gets the outcome later, from an event, never from inside this call.
    virtual void CapturePicture(CaptureDone done) = 0;
    // The picture last received, as the instrument's picture file.
    virtual std::span<const std::uint8_t> Picture() const = 0;
    // Commands of the window's controls (held back while a run goes on).
    virtual void SendValueCommand(std::uint16_t value, std::uint16_t code) = 0;
    virtual void SendKnobCommand(std::uint16_t value, KnobKind kind) = 0;
    // A command message as the menus and toolbar buttons send it (held back likewise).
    virtual void SendCommand(std::span<const std::uint16_t> values, std::uint16_t code) = 0;
    // Replies with channel samples received so far: a frame loaded while running after
    // this count changed brings new traces.
    virtual std::uint32_t TraceReplies() const = 0;
};

// The scope instrument over the program's instrument link. A test may take the USB
// picture capture in its own hands (usbCapture); otherwise the link runs it.
class LinkScopeInstrument final : public ScopeInstrument {
  public:
    using UsbCapture = std::function<void(CaptureDone)>;

    explicit LinkScopeInstrument(InstrumentLink& link, UsbCapture usbCapture = nullptr)
        : link_(link), usbCapture_(std::move(usbCapture)) {}

    bool StartRun() override { return link_.StartPolling(); }
    void StopRun() override { link_.StopPolling(); }
    bool Running() const override { return link_.IsPolling(); }
    bool StartSetup(int slot) override { return link_.StartSetupPara(slot); }
    void CapturePicture(CaptureDone done) override;
    std::span<const std::uint8_t> Picture() const override;
    void SendValueCommand(std::uint16_t value, std::uint16_t code) override {
        link_.SendValueCommand(value, code);
    }
    void SendKnobCommand(std::uint16_t value, KnobKind kind) override {
        link_.SendKnobCommand(value, kind);
    }
    void SendCommand(std::span<const std::uint16_t> values, std::uint16_t code) override {
        link_.SendCommand(values, code);
    }
    std::uint32_t TraceReplies() const override { return link_.TraceReplies(); }

  private:
    InstrumentLink& link_;
    UsbCapture usbCapture_;
};

}  // namespace wavetrak
