/*
 * Exercises the setup sequence alone, without link, clock or replies: the frame is filled
 * beforehand with the selectors that replies would set, and the sequence is asked for one request
 * after another until it has none left. Start, Finish and EndLoading are also called in turn to
 * show when a new start is accepted.
 */
#include <gtest/gtest.h>

#include "link/SetupSequence.h"

namespace wavetrak {
namespace {

// Writes each request as its code, with "/value" where it has one, and a space after each, the
// last included; the expected texts therefore end in a space.
std::string Steps(SetupSequence& sequence, TScopeFrame& frame) {
    std::string steps;
    while (const auto request = sequence.Next(frame)) {
        steps += std::to_string(request->code);
        if (request->value) steps.append("/").append(std::to_string(*request->value));
        steps += ' ';
    }
    return steps;
}

TEST(SetupSteps, TheRequestsFollowWhatTheRepliesSet) {
    struct Case {
        std::uint8_t timeQuerySel;
        std::uint8_t recallSel;
        std::string steps;
        std::uint8_t recallShown;
    };
    // Recall 2 adds 200/5 and sets RecallShown, while 5 and 255 do neither, so a value other than
    // 255 is not enough by itself.
    const Case cases[] = {
        {0, 2, "171 124 70 31 200/9 200/7 200/3 200/5 200/6 ", 1},
        {1, 255, "171 124 70 32 200/9 200/7 200/3 200/6 ", 0},
        {0, 5, "171 124 70 31 200/9 200/7 200/3 200/6 ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        SetupSequence sequence;
        TScopeFrame frame = ZeroFrame();
        frame.TimeQuerySel = c.timeQuerySel;
        frame.RecallSel = c.recallSel;
        ASSERT_TRUE(sequence.Start(3));
        EXPECT_TRUE(sequence.AtStart());
        EXPECT_EQ(Steps(sequence, frame), c.steps);
        EXPECT_EQ(frame.RecallShown, c.recallShown);
    }
}

TEST(SetupSteps, ASecondStartWhileRunningIsIgnored) {
    SetupSequence sequence;
    TScopeFrame frame = ZeroFrame();
    ASSERT_TRUE(sequence.Start(1));
    sequence.Next(frame);
    EXPECT_FALSE(sequence.Start(2));
    EXPECT_EQ(sequence.Slot(), 1);
    EXPECT_FALSE(sequence.Idle());
    EXPECT_TRUE(sequence.Loading());
    // Finish makes the sequence idle but keeps it loading; the test calls EndLoading as well
    // before it starts again.
    sequence.Finish();
    EXPECT_TRUE(sequence.Idle());
    EXPECT_TRUE(sequence.Loading());  // until the frame is passed on
    sequence.EndLoading();
    EXPECT_TRUE(sequence.Start(2));
    EXPECT_EQ(sequence.Slot(), 2);
}

}  // namespace
}  // namespace wavetrak
