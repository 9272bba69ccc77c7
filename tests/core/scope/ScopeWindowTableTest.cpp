#include "scope/window/ScopeWindowTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace wavetrak {
namespace {

constexpr RunState Stopped = RunState::Stopped;
constexpr RunState Running = RunState::Running;

// The id shows which window a slot holds when ForEach walks the table.
struct FakeWindow {
    int id = 0;
};

TEST(ScopeWindowTable, NumbersWindowsFromOneAndReusesTheLowestFreeSlot) {
    ScopeWindowTable<FakeWindow> table;
    FakeWindow windows[5] = {{1}, {2}, {3}, {4}, {5}};
    EXPECT_EQ(table.Add(&windows[0], Stopped).title, "Wavetrak - 1");
    EXPECT_EQ(table.Add(&windows[1], Stopped).slot, 1);
    EXPECT_EQ(table.Add(&windows[2], Stopped).slot, 2);
    table.Remove(0, Stopped);
    table.Remove(1, Stopped);
    const ScopeSlotClaim reused = table.Add(&windows[3], Stopped);
    EXPECT_EQ(reused.slot, 0);
    EXPECT_EQ(reused.title, "Wavetrak - 1");
    EXPECT_EQ(table.Add(&windows[4], Stopped).title, "Wavetrak - 2");
    EXPECT_EQ(table.At(0), &windows[3]);
    EXPECT_EQ(table.At(1), &windows[4]);
    EXPECT_EQ(table.At(2), &windows[2]);
    std::vector<int> ids;
    table.ForEach([&](std::uint8_t, FakeWindow& window) { ids.push_back(window.id); });
    EXPECT_EQ(ids, (std::vector<int>{4, 5, 3}));
}

TEST(ScopeWindowTable, TheTwelfthWindowIsRefusedAndChangesNothing) {
    ScopeWindowTable<FakeWindow> table;
    FakeWindow windows[ScopeSlotCount + 1];
    for (std::size_t i = 0; i < ScopeSlotCount; ++i)
        ASSERT_TRUE(table.Add(&windows[i], Stopped).ok());
    EXPECT_EQ(ScopeWindowTitle(10), "Wavetrak - 11");
    table.Activate(4, Stopped);
    const ScopeSlotClaim refused = table.Add(&windows[ScopeSlotCount], Stopped);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error, TooManyScopeWindowsText);
    EXPECT_TRUE(refused.title.empty());
    EXPECT_TRUE(table.IsFull());
    EXPECT_EQ(table.Slots().ActiveSlot(), 4);
    EXPECT_EQ(table.ActiveWindow(), &windows[4]);
}

TEST(ScopeWindowTable, ActiveAndTargetSlots) {
    ScopeWindowTable<FakeWindow> table;
    FakeWindow a, b, c;
    EXPECT_EQ(table.ActiveWindow(), nullptr);  // slot 0 is named but free
    table.Add(&a, Stopped);
    table.Add(&b, Stopped);
    table.Add(&c, Stopped);
    // Creation activates the new window.
    EXPECT_EQ(table.ActiveWindow(), &c);
    EXPECT_EQ(table.TargetWindow(), &c);
    table.Activate(0, Stopped);
    EXPECT_EQ(table.ActiveWindow(), &a);
    EXPECT_EQ(table.TargetWindow(), &a);
    table.SetTarget(1);  // "Setup Para." of window 2
    EXPECT_EQ(table.ActiveWindow(), &a);
    EXPECT_EQ(table.TargetWindow(), &b);
    // A closed window leaves its slot named but answers no window until another is
    // activated.
    table.Remove(0, Stopped);
    EXPECT_EQ(table.Slots().ActiveSlot(), 0);
    EXPECT_EQ(table.ActiveWindow(), nullptr);
    EXPECT_EQ(table.TargetWindow(), &b);
    // Slots beyond the table are ignored.
    table.Activate(11, Stopped);
    table.SetTarget(200);
    table.Remove(11, Stopped);
    EXPECT_EQ(table.At(11), nullptr);
    EXPECT_EQ(table.Slots().ActiveSlot(), 0);
    EXPECT_EQ(table.Slots().TargetSlot(), 1);
    table.Remove(1, Stopped);
    table.Remove(2, Stopped);
    EXPECT_FALSE(table.Slots().AnyInUse());
}

// While window 1 runs, what the user creates, opens, activates or closes elsewhere leaves
// its frames with it; Save and Print still follow activation. Once stopped, activation
// moves the target again.
TEST(ScopeWindowTable, TheWindowThatRunsKeepsTheTarget) {
    ScopeWindowTable<FakeWindow> table;
    FakeWindow one, two, three;
    table.Add(&one, Stopped);
    table.SetTarget(0);  // RUN of window 1
    table.Add(&two, Running);
    EXPECT_EQ(table.ActiveWindow(), &two);
    EXPECT_EQ(table.TargetWindow(), &one);
    table.Add(&three, Running);
    table.Activate(1, Running);
    EXPECT_EQ(table.ActiveWindow(), &two);
    EXPECT_EQ(table.TargetWindow(), &one);
    EXPECT_FALSE(table.Remove(2, Running));
    EXPECT_EQ(table.TargetWindow(), &one);
    table.Activate(1, Stopped);
    EXPECT_EQ(table.TargetWindow(), &two);
    // Closing the window that runs ends the run; a slot already free ends nothing.
    EXPECT_TRUE(table.Remove(1, Running));
    EXPECT_FALSE(table.Remove(1, Running));
    EXPECT_FALSE(table.Remove(0, Stopped));
}

}  // namespace
}  // namespace wavetrak
