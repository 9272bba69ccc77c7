/*
 * Answers commands out of one table of settings, which the handlers read and change. Answer tries
 * the plain controls of ControlRules first and then the codes that need handling of their own; a
 * code known to neither gets an empty answer. Signals are not stored as they run but generated
 * from the settings on request. The exceptions are acquired_, which a stopped instrument repeats,
 * and the waveform memories.
 */
#include "Instrument.h"

#include <algorithm>
#include <vector>

#include "ScreenPicture.h"
#include "base/CommandCodes.h"

namespace wavetrak::sim {
namespace {

// Lies outside the selections 0 to 19 that name a memory and channel.
constexpr std::uint16_t NoRecall = 255;
constexpr std::uint16_t LimitMargin = 10;

// A command without values acts as if it carried 0, so a bare 72 saves to memory 0.
std::uint16_t FirstValue(const Command& command) {
    return command.values.empty() ? 0 : command.values.front();
}

}  // namespace

Instrument::Instrument(PictureFormat pictureFormat, LiveSignal live, bool passFailTest)
    : pictureFormat_(pictureFormat),
      live_(live),
      passFailTest_(passFailTest),
      settings_(PowerOnSettings()) {}

Bytes Instrument::Answer(const Command& command) {
    for (const ControlRule& rule : ControlRules()) {
        if (rule.code == command.code) return AnswerControl(rule, command);
    }
    switch (command.code) {
        case 87:
        case 89:
            return AnswerTriggerType(command);
        case 174:
            return AnswerKey(command);
        case 71:
        case 72:
        case 73:
        case 74:
            return AnswerMemory(command);
        case 145:
            settings_[FftRunning] = 1;
            return OneValueReply(144, FirstValue(command));
        case 171:
            return OneValueReply(171, settings_[TimeQuerySel]);
        case 124:
            return OneValueReply(124, settings_[Average]);
        case 70:
            return OneValueReply(70, settings_[RecallSel]);
        case 31:
        case 32:
            return OneValueReply(command.code, settings_[TimeBase]);
        case 200:
            return AnswerData(command);
        case PictureCode:
            return AnswerPicture();
        default:
            return {};
    }
}

Bytes Instrument::AnswerControl(const ControlRule& rule, const Command& command) {
    const std::uint16_t value = FirstValue(command);
    // A value above the maximum changes nothing, and the reply carries the setting in force. At
    // power-on, (6, 9) is answered by (5, 9), while (6, 11) is answered by (5, 8).
    if (value <= rule.maximum) settings_[rule.setting] = value;
    return OneValueReply(rule.code - 1, settings_[rule.setting]);
}

// Edge is (87, 0); the TV types arrive as 89 with the field (0) or line (1) sync.
Bytes Instrument::AnswerTriggerType(const Command& command) {
    const std::uint16_t value = FirstValue(command);
    if (command.code == 87) {
        settings_[TrigIsTV] = 0;
        return OneValueReply(86, settings_[TrigIsTV]);
    }
    settings_[TrigIsTV] = 1;
    // A sync above 1 still switches to TV but keeps the sync set before.
    if (value <= 1) settings_[TvSync] = value;
    return OneValueReply(88, settings_[TvSync]);
}

Bytes Instrument::AnswerKey(const Command& command) {
    // The key is the second value. With fewer than two values it counts as key 0, which does
    // nothing but is still acknowledged.
    const std::uint16_t key = command.values.size() >= 2 ? command.values[1] : 0;
    switch (key) {
        case 238:
            // Only sources 0 and 1, the two channels, have a trace to find the middle of; for the
            // others the level stays.
            if (settings_[TrigSource] <= 1)
                settings_[TrigLevel] = MiddleTriggerLevel(settings_, GenerateTraces(settings_));
            break;
        case 188:
            settings_[Running] = settings_[Running] ? 0 : 1;
            break;
        case 190:
            AutoSet();
            break;
        default:
            break;
    }
    return OneValueReply(173, key);
}

// Settings not named here, such as the probes, the trigger slope and the display, keep their
// values.
void Instrument::AutoSet() {
    const SettingValues powerOn = PowerOnSettings();
    for (Setting s : {Ch1Off, Ch2Off, Ch1Coupling, Ch2Coupling, Ch1Pos, Ch2Pos, TimeBase, HorzPos,
                      TrigIsTV, TrigMode, TrigSource}) {
        settings_[s] = powerOn[s];
    }
    // About three divisions for each signal at the probe in use.
    settings_[Ch1VoltDiv] = 8 - std::min<std::uint16_t>(3 * settings_[Ch1Probe], 8);
    // The min keeps the unsigned result from wrapping below zero: probes 0, 1, 2 and 3 give 7, 4,
    // 1 and 0 here, and 8, 5, 2 and 0 for CH1.
    settings_[Ch2VoltDiv] = 7 - std::min<std::uint16_t>(3 * settings_[Ch2Probe], 7);
    // Comes after the source, scales and positions are set, since the level is worked out from
    // them.
    settings_[TrigLevel] = MiddleTriggerLevel(settings_, GenerateTraces(settings_));
    settings_[Running] = 1;
}

// 71 recall a waveform (2 x memory + channel, 255 none), 72 save the waveforms,
// 73 save the setup, 74 recall a setup.
Bytes Instrument::AnswerMemory(const Command& command) {
    const std::uint16_t value = FirstValue(command);
    switch (command.code) {
        case 71:
            // Selection 7 is memory 3, channel 1 (CH2). A selection out of range is ignored and
            // the old one reported, whereas 72 to 74 echo the number they were sent even if
            // nothing was saved or recalled.
            if (value == NoRecall || value < 2 * MemoryCount) settings_[RecallSel] = value;
            return OneValueReply(70, settings_[RecallSel]);
        case 72:
            // Saves traces generated from the present settings, not the last acquisition, so live
            // jitter does not enter the memory.
            if (value < MemoryCount) waveforms_[value] = GenerateTraces(settings_);
            return OneValueReply(71, value);
        case 73:
            if (value < MemoryCount) setups_[value] = settings_;
            return OneValueReply(72, value);
        default:
            // A recall replaces the whole table, including Running and RecallSel, so a setup saved
            // while stopped also stops the instrument. An empty memory leaves everything as it is.
            if (value < MemoryCount && setups_[value]) settings_ = *setups_[value];
            return OneValueReply(73, value);
    }
}

Bytes Instrument::AnswerData(const Command& command) {
    switch (FirstValue(command)) {
        case 9: {
            // Sends the leading part of the table as it lies in memory, so the order of the
            // Setting values is the order of the fields in the reply.
            const std::span<const std::uint16_t> all(settings_.data(), AllSettingsFieldCount);
            return FieldsReply(209, all);
        }
        case 7:
            return RecallReport();
        case 3:
            return ChannelTraces();
        case 5:
            return RecalledWaveform();
        case 6:
            return PassFailLimits();
        default:
            return {};
    }
}

Bytes Instrument::RecallReport() const {
    const std::uint16_t selection = settings_[RecallSel];
    if (selection == NoRecall) {
        const std::uint16_t fields[] = {selection};
        return FieldsReply(207, fields);
    }
    const std::uint16_t memory = selection / 2;
    const std::uint16_t channel = selection % 2;
    // The bounds test must come first, as it guards the index into waveforms_.
    const bool stored = memory < MemoryCount && waveforms_[memory].has_value();
    const std::uint16_t fields[] = {selection,
                                    memory,
                                    channel,
                                    static_cast<std::uint16_t>(stored ? 1 : 0),
                                    settings_[TimeBase],
                                    settings_[channel == 0 ? Ch1VoltDiv : Ch2VoltDiv]};
    return FieldsReply(207, fields);
}

// A running instrument acquires anew for every request; a stopped one keeps its last.
const Traces& Instrument::Acquire() {
    // An instrument stopped before its first acquisition has nothing to repeat, so it still
    // acquires once.
    if (settings_[Running] == 0 && acquired_) return *acquired_;
    // Steady traces depend on the settings alone. Live ones also take a running number, which
    // advances with each acquisition to tell one from the next. The reference returned points into
    // acquired_, so the next acquisition overwrites what it shows.
    acquired_ = live_.steady ? GenerateTraces(settings_)
                             : GenerateLiveTraces(settings_, acquisitions_++, live_.jitter);
    return *acquired_;
}

Bytes Instrument::ChannelTraces() {
    const Traces& traces = Acquire();
    // CH1 fills the first half of the reply and CH2 the second.
    std::vector<std::uint16_t> samples(traces.ch1.begin(), traces.ch1.end());
    samples.insert(samples.end(), traces.ch2.begin(), traces.ch2.end());
    return SamplesReply(203, static_cast<int>(samples.size()), samples);
}

Bytes Instrument::RecalledWaveform() const {
    std::vector<std::uint16_t> samples(2 * PointsPerTrace, 0);
    const std::uint16_t selection = settings_[RecallSel];
    const std::size_t memory = selection / 2;
    if (selection != NoRecall && memory < MemoryCount && waveforms_[memory]) {
        const Trace& trace = selection % 2 == 0 ? waveforms_[memory]->ch1 : waveforms_[memory]->ch2;
        std::copy(trace.begin(), trace.end(), samples.begin());
        // The first half carries the trace and the second marks each point as present with 1. With
        // no selection or an empty memory both halves stay 0, and the reply keeps its length.
        std::fill(samples.begin() + PointsPerTrace, samples.end(), 1);
    }
    return SamplesReply(205, static_cast<int>(samples.size()), samples);
}

// Testing, a mask of the CH1 signal a few codes above and below it, from its last
// acquisition; not testing, no limits at all (every point 0, below the screen).
Bytes Instrument::PassFailLimits() const {
    std::vector<std::uint16_t> samples(2 * PointsPerTrace, 0);
    if (!passFailTest_) return SamplesReply(206, static_cast<int>(samples.size()), samples);
    // Before any acquisition the mask is built around traces generated from the settings.
    const Traces traces = acquired_.value_or(GenerateTraces(settings_));
    for (std::size_t i = 0; i < PointsPerTrace; ++i) {
        // The upper limits fill the first half and the lower the second: a point at 177 gives 187
        // and 167. The clamps hold the limits within 0 to 255; without the lower one, a point at 5
        // would give -5, which wraps to 65531 in 16 bits.
        samples[i] = static_cast<std::uint16_t>(std::min(traces.ch1[i] + LimitMargin, 255));
        samples[PointsPerTrace + i] =
            static_cast<std::uint16_t>(std::max(traces.ch1[i] - LimitMargin, 0));
    }
    return SamplesReply(206, static_cast<int>(samples.size()), samples);
}

Bytes Instrument::AnswerPicture() {
    // Drawn from freshly generated traces, so a picture neither replaces acquired_ nor advances
    // the acquisition number.
    const std::vector<std::uint8_t> picture = ScreenPicture(settings_, GenerateTraces(settings_));
    if (pictureFormat_ == PictureFormat::Raw) return RawReply(picture);
    const std::vector<std::uint16_t> samples(picture.begin(), picture.end());
    return SamplesReply(PictureCode, static_cast<int>(samples.size()), samples);
}

}  // namespace wavetrak::sim
