#include <gtest/gtest.h>

#include <random>
#include <string>

#include "CommandReader.h"
#include "Instrument.h"
#include "ReplyEncoder.h"
#include "ScreenPicture.h"

namespace wavetrak::sim {
namespace {

std::vector<std::uint8_t> Wire(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(SimCommandReader, CutsCommandsOutOfGarbageAndSplitWrites) {
    CommandReader reader;
    const auto bytes = Wire(
        "junk\x02"
        "0004000400010009\x03xx\x02"
        "01740008000001880370\x03");
    std::vector<Command> commands;
    for (std::uint8_t byte : bytes) {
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
    EXPECT_EQ(Text(instrument.Answer({171, {}})),
              "\x02"
              "0171000400000175\x03");
    EXPECT_TRUE(instrument.Answer({999, {}}).empty());
}

TEST(SimInstrument, DataRepliesHaveTheLayoutsTheProgramReads) {
    Instrument instrument(PictureFormat::Decimal);
    const std::string settings = Text(instrument.Answer({200, {9}}));
    ASSERT_GE(settings.size(), 102u);
    EXPECT_EQ(settings.substr(1, 8), "02090092");
    EXPECT_EQ(settings.substr(1 + 48, 4), "0017");  // TimeBase
    const std::string traces = Text(instrument.Answer({200, {3}}));
    EXPECT_EQ(traces.size(), 1 + 8 + 3000 + 1u);
    const std::string picture = Text(instrument.Answer({166, {0}}));
    EXPECT_EQ(picture.size(), 1 + 8 + 3 * PictureFileSize + 1);
    EXPECT_EQ(picture.substr(9, 6), "066077");  // "BM"
    Instrument usb(PictureFormat::Raw);
    const Bytes raw = usb.Answer({166, {0}});
    ASSERT_EQ(raw.size(), PictureFileSize + 2);
    EXPECT_EQ(raw[1], 'B');
    EXPECT_EQ(raw.back(), 0x03);
}

}  // namespace
}  // namespace wavetrak::sim
