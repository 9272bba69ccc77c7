#pragma once

#include <array>
#include <optional>

#include "CommandReader.h"
#include "InstrumentSettings.h"
#include "ReplyEncoder.h"
#include "SignalGenerator.h"

namespace wavetrak::sim {

enum class PictureFormat {
    Decimal,  // the serial link: three decimal digits a byte
    Raw,      // USB: the file bytes themselves between STX and ETX
};

// Whether the live traces move between acquisitions as a real input does, and how far.
struct LiveSignal {
    bool steady = true;
    TriggerJitter jitter;
};

// The virtual instrument: takes a command, changes its state, and answers as the real
// one does (an empty answer means it stays silent).
class Instrument {
  public:
    // A pass/fail test sends its limits around the signal; without one there are none (all
    // points 0, which lie off the screen).
    explicit Instrument(PictureFormat pictureFormat, LiveSignal live = {},
                        bool passFailTest = false);

    Bytes Answer(const Command& command);
    const SettingValues& Settings() const { return settings_; }

  private:
    static constexpr std::size_t MemoryCount = 10;

    Bytes AnswerControl(const ControlRule& rule, const Command& command);
    Bytes AnswerTriggerType(const Command& command);
    Bytes AnswerKey(const Command& command);
    Bytes AnswerMemory(const Command& command);
    Bytes AnswerData(const Command& command);
    Bytes AnswerPicture();
    Bytes RecallReport() const;
    Bytes RecalledWaveform() const;
    Bytes PassFailLimits() const;
    Bytes ChannelTraces();
    const Traces& Acquire();
    void AutoSet();

    PictureFormat pictureFormat_;
    LiveSignal live_;
    bool passFailTest_;
    std::uint32_t acquisitions_ = 0;
    // The last acquisition: what a stopped instrument keeps sending.
    std::optional<Traces> acquired_;
    SettingValues settings_;
    std::array<std::optional<SettingValues>, MemoryCount> setups_;
    std::array<std::optional<Traces>, MemoryCount> waveforms_;
};

}  // namespace wavetrak::sim
