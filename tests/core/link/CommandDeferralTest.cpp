#include <gtest/gtest.h>

#include <array>

#include "link/CommandDeferral.h"

namespace wavetrak {
namespace {

HeldCommand Held(std::uint16_t code, std::uint16_t a, std::uint16_t b = 0) {
    const std::array<std::uint16_t, 2> values{a, b};
    return {std::to_string(code) + ":" + std::to_string(a) + "," + std::to_string(b),
            CommandIdentity(code, values)};
}

// Runs ticks until nothing is pending; the commands sent, each with its tick.
std::vector<std::string> Drain(CommandDeferral& deferral) {
    std::vector<std::string> sent;
    for (int tick = 0; tick < 100 && deferral.Pending(); ++tick) {
        if (const auto due = deferral.Tick())
            sent.push_back(std::to_string(tick) + " " + due->text);
    }
    return sent;
}

TEST(CommandDeferral, EachCommandLeavesOnTheSixthTickOfItsOwnTen) {
    CommandDeferral deferral;
    EXPECT_FALSE(deferral.Pending());
    deferral.Hold(Held(4, 1));
    deferral.Hold(Held(24, 1));
    EXPECT_EQ(Drain(deferral), (std::vector<std::string>{"5 4:1,0", "15 24:1,0"}));
}

TEST(CommandDeferral, TheSameSettingReplacesAndOthersQueue) {
    CommandDeferral deferral;
    deferral.Hold(Held(8, 100));
    deferral.Hold(Held(4, 1));
    deferral.Hold(Held(8, 120));       // the drag goes on
    deferral.Hold(Held(174, 0, 190));  // Auto Set
    deferral.Hold(Held(174, 0, 238));  // another key of the same code
    EXPECT_EQ(Drain(deferral),
              (std::vector<std::string>{"5 8:120,0", "15 4:1,0", "25 174:0,190", "35 174:0,238"}));
}

TEST(CommandDeferral, ACommandChosenAfterTheSendWaitsForTheNextRound) {
    CommandDeferral deferral;
    deferral.Hold(Held(4, 1));
    for (int tick = 0; tick < 7; ++tick) deferral.Tick();  // sent on the sixth
    deferral.Hold(Held(4, 0));
    EXPECT_EQ(Drain(deferral), (std::vector<std::string>{"8 4:0,0"}));
}

TEST(CommandDeferral, TakeAllEmptiesItInOrderAndEndsTheCount) {
    CommandDeferral deferral;
    deferral.Hold(Held(4, 1));
    for (int tick = 0; tick < 7; ++tick) deferral.Tick();
    deferral.Hold(Held(24, 1));
    deferral.Hold(Held(6, 3));
    const std::vector<HeldCommand> all = deferral.TakeAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].text, "24:1,0");
    EXPECT_EQ(all[1].text, "6:3,0");
    EXPECT_FALSE(deferral.Pending());
    EXPECT_EQ(deferral.Ticks(), 0);
}

}  // namespace
}  // namespace wavetrak
