#include "scope/history/FrameHistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace wavetrak {
namespace {

// A frame told apart by a sample and a setting.
TScopeFrame Numbered(int n) {
    TScopeFrame frame = ZeroFrame();
    frame.Ch1Data[0] = static_cast<std::uint16_t>(n);
    frame.TimeBase = static_cast<std::uint8_t>(n);
    return frame;
}

int NumberOf(const HistoryEntry* entry) {
    return entry == nullptr ? -1 : entry->frame.Ch1Data[0];
}

// Frames 1..count pushed at 1000 ms apart, as a manual clock gives them.
void Fill(FrameHistory& history, int count) {
    for (int n = 1; n <= count; ++n) history.Push(Numbered(n), 1000 * n);
}

TEST(FrameHistory, KeepsTheNewestFramesUpToItsCapacity) {
    struct Case {
        std::size_t capacity;
        int pushed;
        std::vector<int> kept;  // oldest first
    };
    const Case cases[] = {
        {3, 0, {}},        {3, 2, {1, 2}},    {3, 3, {1, 2, 3}},
        {3, 4, {2, 3, 4}}, {3, 8, {6, 7, 8}},  // wrapped more than once
        {1, 3, {3}},       {0, 2, {}},         // no capacity keeps nothing
    };
    for (const Case& c : cases) {
        FrameHistory history(c.capacity);
        Fill(history, c.pushed);
        ASSERT_EQ(history.Size(), c.kept.size()) << c.capacity << "/" << c.pushed;
        for (std::size_t age = 0; age < c.kept.size(); ++age) {
            EXPECT_EQ(NumberOf(history.At(age)), c.kept[age]);
            EXPECT_EQ(history.At(age)->stampMs, 1000 * c.kept[age]);
        }
        EXPECT_EQ(history.At(c.kept.size()), nullptr);
    }
    EXPECT_EQ(FrameHistory(1'000'000).Capacity(), FrameHistory::MaxCapacity);
    EXPECT_EQ(FrameHistory().Capacity(), 500u);
}

TEST(FrameHistory, StepsStopAtBothEnds) {
    FrameHistory history(3);
    EXPECT_EQ(history.StepBack(), nullptr);
    EXPECT_FALSE(history.ShownAge());
    Fill(history, 5);  // keeps 3, 4, 5 and shows 5
    EXPECT_EQ(NumberOf(history.Shown()), 5);
    EXPECT_EQ(history.StepForward(), nullptr);
    EXPECT_EQ(NumberOf(history.StepBack()), 4);
    EXPECT_EQ(NumberOf(history.StepBack()), 3);
    EXPECT_EQ(history.StepBack(), nullptr);  // past the oldest: stays on it
    EXPECT_EQ(NumberOf(history.Shown()), 3);
    EXPECT_FALSE(history.ShowingNewest());
    EXPECT_EQ(NumberOf(history.StepForward()), 4);
    EXPECT_EQ(NumberOf(history.ShowAge(99)), 5);
    EXPECT_EQ(NumberOf(history.ShowAge(0)), 3);
    // A new frame is shown at once, and the oldest makes way for it.
    history.Push(Numbered(6), 6000);
    EXPECT_TRUE(history.ShowingNewest());
    EXPECT_EQ(NumberOf(history.Shown()), 6);
    EXPECT_EQ(NumberOf(history.At(0)), 4);
}

TEST(FrameHistory, RefusesRecordsOfAnotherSize) {
    FrameHistory history(4);
    const auto bytes = FrameBytes(Numbered(7));
    for (std::size_t size : {std::size_t{0}, ScopeFrameSize - 1}) {
        EXPECT_FALSE(history.Push(std::span(bytes.data(), size), 1));
    }
    const std::vector<std::uint8_t> longer(ScopeFrameSize + 1, 0);
    EXPECT_FALSE(history.Push(longer, 1));
    EXPECT_TRUE(history.Empty());
    ASSERT_TRUE(history.Push(bytes, 42));
    EXPECT_EQ(FrameBytes(history.At(0)->frame), bytes);
    EXPECT_EQ(history.At(0)->stampMs, 42);
}

}  // namespace
}  // namespace wavetrak
