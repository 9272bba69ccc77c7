/*
 * Exercises the queue that holds commands back while ticks are counted in rounds of ten, with one
 * command leaving on the sixth tick of a round. Hold adds or replaces a command by its identity,
 * Tick releases the front one when its time comes, and TakeNext hands it out without waiting. The
 * short tests trace exact tick numbers, and the last one runs thousands of random operations
 * against a simple model.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <random>

#include "link/CommandDeferral.h"

namespace wavetrak {
namespace {

// The text shows code and values for easy comparison, so Held(8, 120) reads "8:120,0". The
// identity comes from CommandIdentity and decides which held command a new one replaces.
HeldCommand Held(std::uint16_t code, std::uint16_t a, std::uint16_t b = 0) {
    const std::array<std::uint16_t, 2> values{a, b};
    return {std::to_string(code) + ":" + std::to_string(a) + "," + std::to_string(b),
            CommandIdentity(code, values)};
}

// Runs ticks until nothing is pending; the commands sent, each with its tick.
std::vector<std::string> Drain(CommandDeferral& deferral) {
    // Tick numbers count from the start of this call, not from the start of the deferral's current
    // round. The bound of 100 turns a deferral that never finishes into a failed comparison
    // instead of an endless loop.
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

// The instrument must end up with the user's last choice of each setting, and the
// settings in the order of their last change.
TEST(CommandDeferral, ARechosenSettingMovesToTheEndAndOthersQueue) {
    CommandDeferral deferral;
    deferral.Hold(Held(8, 100));
    deferral.Hold(Held(4, 1));
    deferral.Hold(Held(8, 120));       // the drag goes on
    deferral.Hold(Held(174, 0, 190));  // Auto Set
    deferral.Hold(Held(174, 0, 238));  // another key of the same code
    // Choosing 8 again removed 8:100 from the front and put 8:120 behind 4:1. The two commands
    // with code 174 have different identities, so both remain and each takes a round of ten.
    EXPECT_EQ(Drain(deferral),
              (std::vector<std::string>{"5 4:1,0", "15 8:120,0", "25 174:0,190", "35 174:0,238"}));
}

TEST(CommandDeferral, ACommandChosenAfterTheSendWaitsForTheNextRound) {
    CommandDeferral deferral;
    deferral.Hold(Held(4, 1));
    for (int tick = 0; tick < 7; ++tick) deferral.Tick();  // sent on the sixth
    deferral.Hold(Held(4, 0));
    // Seven ticks of the first round are over, so ticks 0 to 2 here finish it. The next round
    // starts at tick 3 and sends on its sixth tick, number 8.
    EXPECT_EQ(Drain(deferral), (std::vector<std::string>{"8 4:0,0"}));
}

TEST(CommandDeferral, EndRoundKeepsTheQueueForTakeNextInOrder) {
    CommandDeferral deferral;
    deferral.Hold(Held(4, 1));
    for (int tick = 0; tick < 7; ++tick) deferral.Tick();
    deferral.Hold(Held(24, 1));
    deferral.Hold(Held(6, 3));
    // Only the tick count is reset. 4:1 left on the sixth tick, so 24:1 and 6:3 are what still
    // waits.
    deferral.EndRound();
    EXPECT_EQ(deferral.Ticks(), 0);
    EXPECT_EQ(deferral.TakeNext()->text, "24:1,0");
    EXPECT_TRUE(deferral.Pending());
    EXPECT_EQ(deferral.TakeNext()->text, "6:3,0");
    EXPECT_FALSE(deferral.Pending());
    EXPECT_FALSE(deferral.TakeNext());
}

// Long mixes of every operation over a few settings give what a plain queue searched
// from the front gives: the same commands at the same ticks.
TEST(CommandDeferral, AnyMixOfOperationsKeepsTheQueueOfLastChanges) {
    // The fixed seed makes a failing step repeatable with the same standard library, and
    // SCOPED_TRACE reports its number.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> operation(0, 9);
    std::uniform_int_distribution<std::uint16_t> code(1, 6);
    std::uniform_int_distribution<std::uint16_t> value(0, 999);
    CommandDeferral deferral;
    std::deque<HeldCommand> model;
    // Returns an empty optional when the model has nothing waiting, just as TakeNext does.
    auto takeFromModel = [&] {
        std::optional<HeldCommand> front;
        if (!model.empty()) {
            front = model.front();
            model.pop_front();
        }
        return front;
    };
    std::uint8_t modelTicks = 0;
    for (int step = 0; step < 20000; ++step) {
        SCOPED_TRACE(step);
        const int op = operation(random);
        if (op < 5) {
            const HeldCommand held = Held(code(random), value(random));
            // A replaced command must lose its old place, so it is erased first and then appended
            // at the end.
            std::erase_if(model, [&](const HeldCommand& h) { return h.identity == held.identity; });
            model.push_back(held);
            deferral.Hold(held);
        } else if (op < 8) {
            std::optional<HeldCommand> due;
            // The count is compared before it is advanced, and it advances even with an empty
            // queue. A command held in the middle of a round can therefore still leave in that
            // round if the send tick has not passed.
            if (modelTicks == CommandDeferral::SendTick) due = takeFromModel();
            if (++modelTicks == CommandDeferral::TickCount) modelTicks = 0;
            const std::optional<HeldCommand> sent = deferral.Tick();
            ASSERT_EQ(sent.has_value(), due.has_value());
            if (sent) {
                ASSERT_EQ(sent->text, due->text);
            }
        } else if (op == 8) {
            const std::optional<HeldCommand> next = deferral.TakeNext();
            const std::optional<HeldCommand> expected = takeFromModel();
            ASSERT_EQ(next.has_value(), expected.has_value());
            if (next) {
                ASSERT_EQ(next->text, expected->text);
            }
        } else if (value(random) < 20) {
            // Clear drops the queue and the count, while EndRound below drops the count alone.
            deferral.Clear();
            model.clear();
            modelTicks = 0;
        } else {
            deferral.EndRound();
            modelTicks = 0;
        }
        ASSERT_EQ(deferral.HasWaiting(), !model.empty());
        // A round that has started keeps the deferral pending until its count wraps to 0, even
        // with nothing left to send.
        ASSERT_EQ(deferral.Pending(), !model.empty() || modelTicks != 0);
    }
}

}  // namespace
}  // namespace wavetrak
