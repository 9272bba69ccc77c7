/*
 * Checks the simulated instrument by direct calls, with no serial line or thread between. Commands
 * are cut out of a byte stream first, then ready-made commands go to an instrument whose replies
 * are compared as text, and last come the levels of the generated traces. Readers and instruments
 * keep state from one call to the next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "CommandReader.h"
#include "Instrument.h"
#include "ReplyEncoder.h"
#include "ScreenPicture.h"
#include "SignalGenerator.h"

#include <algorithm>

namespace wavetrak::sim {
namespace {

std::vector<std::uint8_t> Wire(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(SimCommandReader, CutsCommandsOutOfGarbageAndSplitWrites) {
    CommandReader reader;
    // The literals are split after \x02 because a hex escape would swallow the digits that follow.
    // Each body is code, data length, values and checksum in decimal: 4 + 4 + 1 = 9, and 174 + 8 +
    // 0 + 188 = 370.
    const auto bytes = Wire(
        "junk\x02"
        "0004000400010009\x03xx\x02"
        "01740008000001880370\x03");
    std::vector<Command> commands;
    for (std::uint8_t byte : bytes) {
        // One byte per call, so the reader must carry an unfinished command over from call to
        // call.
        for (Command& c : reader.Feed(std::span(&byte, 1))) commands.push_back(c);
    }
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].code, 4);
    EXPECT_EQ(commands[0].values, std::vector<std::uint16_t>{1});
    EXPECT_EQ(commands[1].code, 174);
    EXPECT_EQ(commands[1].values, (std::vector<std::uint16_t>{0, 188}));
}

TEST(SimCommandReader, BodiesThatAreNotCommands) {
    struct Case {
        const char* body;
        bool valid;
    };
    // The checksum is the decimal sum of the fields before it: 8 + 4 + 12345 = 12357. In the case
    // of length 3 the sum is right (41 + 3 = 44), so the length alone must get it refused.
    const Case cases[] = {
        {"0041"
         "0000"
         "0041",
         true},
        {"0008"
         "0004"
         "12345"
         "12357",
         true},  // a five-digit value shifts the checksum
        {"0041"
         "0000"
         "0042",
         false},  // wrong checksum
        {"0041"
         "0000"
         "004",
         false},  // short
        {"00A1"
         "0000"
         "0041",
         false},
        {"0041"
         "0003"
         "0044",
         false},  // length not a multiple of four
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandBody(c.body).has_value(), c.valid) << c.body;
}

TEST(SimCommandReader, RandomBytesNeverOverrunAndAStxRecovers) {
    CommandReader reader;
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(100000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    // Whatever the noise yields is ignored; it may leave the reader inside a half-read body, which
    // the next STX must discard.
    reader.Feed(noise);
    const auto command = Wire(
        "\x02"
        "0004000400010009\x03");
    const auto commands = reader.Feed(command);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].code, 4);
}

std::string Text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(SimInstrument, ControlCommandsChangeStateAndAnswerOneCodeLower) {
    Instrument instrument(PictureFormat::Decimal);
    EXPECT_EQ(Text(instrument.Answer({6, {3}})),
              "\x02"
              "0005000400030012\x03");
    EXPECT_EQ(instrument.Settings()[Ch1VoltDiv], 3);
    // Out of range: the setting stays and is reported.
    EXPECT_EQ(Text(instrument.Answer({6, {11}})),
              "\x02"
              "0005000400030012\x03");
    EXPECT_EQ(Text(instrument.Answer({89, {1}})),
              "\x02"
              "0088000400010093\x03");
    EXPECT_EQ(instrument.Settings()[TrigIsTV], 1);
    // An exception to the rule of one code lower: 171 is answered under its own code.
    EXPECT_EQ(Text(instrument.Answer({171, {}})),
              "\x02"
              "0171000400000175\x03");
    EXPECT_TRUE(instrument.Answer({999, {}}).empty());
}

TEST(SimInstrument, EveryControlCommandIsAnsweredOneCodeLower) {
    const int codes[] = {2,   4,   6,   8,   10,  22,  24,  26,  28,  30,  33, 41, 43,
                         53,  61,  71,  72,  73,  74,  81,  83,  85,  87,  89, 91, 93,
                         111, 113, 115, 117, 119, 121, 125, 141, 143, 145, 174};
    Instrument instrument(PictureFormat::Decimal);
    for (int code : codes) {
        const Command command{
            code, code == 174 ? std::vector<std::uint16_t>{0, 188} : std::vector<std::uint16_t>{1}};
        const std::string reply = Text(instrument.Answer(command));
        // STX, four fields of four digits and ETX make 18.
        ASSERT_EQ(reply.size(), 18u) << code;
        // Adding 10000 and dropping the first digit pads with zeros: code 2 gives 10001, then
        // "0001".
        const std::string expected = std::to_string(10000 + code - 1).substr(1);
        EXPECT_EQ(reply.substr(1, 8), expected + "0004") << code;
    }
}

TEST(SimInstrument, DataRepliesHaveTheLayoutsTheProgramReads) {
    Instrument instrument(PictureFormat::Decimal);
    const std::string settings = Text(instrument.Answer({200, {9}}));
    ASSERT_GE(settings.size(), 102u);
    EXPECT_EQ(settings.substr(1, 8), "02090092");
    EXPECT_EQ(settings.substr(1 + 48, 4), "0017");  // TimeBase
    const std::string traces = Text(instrument.Answer({200, {3}}));
    // STX, code and length, the trace data and ETX, with no room for a checksum.
    EXPECT_EQ(traces.size(), 1 + 8 + 3000 + 1u);
    const std::string picture = Text(instrument.Answer({166, {0}}));
    // Decimal format spends three digits on each byte of the file, so 'B' (66) travels as "066".
    EXPECT_EQ(picture.size(), 1 + 8 + 3 * PictureFileSize + 1);
    EXPECT_EQ(picture.substr(9, 6), "066077");  // "BM"
    Instrument usb(PictureFormat::Raw);
    const Bytes raw = usb.Answer({166, {0}});
    // Raw format has only STX and ETX around the file, with no code or length.
    ASSERT_EQ(raw.size(), PictureFileSize + 2);
    EXPECT_EQ(raw[1], 'B');
    EXPECT_EQ(raw.back(), 0x03);
}

TEST(SimSignals, PlacedByVoltsPerDivisionProbeCouplingAndPosition) {
    const auto span = [](const Trace& t) {
        const auto [low, high] = std::minmax_element(t.begin(), t.end());
        return *high - *low;
    };
    SettingValues settings = PowerOnSettings();  // 1 V/div, CH1 at 175: ground code 177
    Traces traces = GenerateTraces(settings);
    // Ground is 352 less the position, here 352 - 175 = 177. A division is 25 codes, so 3 V at 1
    // V/div spans 75.
    EXPECT_NEAR(MidLevel(traces.ch1), 177, 1);
    EXPECT_NEAR(span(traces.ch1), 75, 1);  // 3 V peak to peak
    EXPECT_EQ(span(traces.ch2), 50);       // 0..2 V
    EXPECT_EQ(*std::min_element(traces.ch2.begin(), traces.ch2.end()), 352 - 275);

    settings[Ch1Probe] = 1;     // x10: a tenth of the divisions
    settings[Ch2Coupling] = 0;  // AC: the square is centred on ground
    traces = GenerateTraces(settings);
    // 0.3 of a division is 7.5 codes, hence the tolerance.
    EXPECT_NEAR(span(traces.ch1), 8, 1);
    EXPECT_EQ(MidLevel(traces.ch2), 352 - 275);

    settings[Ch1Coupling] = 2;  // GND: a flat line at ground
    settings[Ch2VoltDiv] = 0;   // 2 mV/div: clipped to the converter's range
    traces = GenerateTraces(settings);
    EXPECT_EQ(span(traces.ch1), 0);
    EXPECT_EQ(*std::max_element(traces.ch2.begin(), traces.ch2.end()), 255);
    // The bottom is reached only because CH2 is still AC coupled from the step before; from 0 to 2
    // V it would stop at ground, 77.
    EXPECT_EQ(*std::min_element(traces.ch2.begin(), traces.ch2.end()), 0);
}

// A live input carries noise from one acquisition to the next; --steady keeps every
// acquisition alike, and a seed makes a run repeat.
TEST(SimSignals, LiveTracesCarryNoiseUnlessSteady) {
    const auto traceRequest = [](Instrument& instrument) { return instrument.Answer({200, {3}}); };
    Instrument steady(PictureFormat::Decimal, LiveSignal{true, {}});
    EXPECT_EQ(traceRequest(steady), traceRequest(steady));

    Instrument live(PictureFormat::Decimal, LiveSignal{false, {0.0, 1}});
    const Bytes first = traceRequest(live);
    const Bytes second = traceRequest(live);
    EXPECT_NE(first, second);
    Instrument again(PictureFormat::Decimal, LiveSignal{false, {0.0, 1}});
    // Compared with the first acquisition, since the noise moves on with each request.
    EXPECT_EQ(traceRequest(again), first);  // the same seed, the same run
}

}  // namespace
}  // namespace wavetrak::sim
