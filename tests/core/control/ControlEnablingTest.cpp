#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "control/ControlEnabling.h"
#include "control/ControlMenuTable.h"
#include "control/ToolbarTable.h"

namespace wavetrak {
namespace {

std::uint8_t GroupsOf(ControlId id) {
    for (const ControlEnablingRule& rule : ControlEnablingRules()) {
        if (rule.control == id) return rule.groups;
    }
    return 0;
}

// A control added to a toolbar or the Control menu without a rule would stay on during a
// transfer: each has one, once, and About and Help stay reachable.
TEST(ControlEnablingRules, EveryInstrumentControlHasOneRule) {
    std::set<ControlId> ruled;
    for (const ControlEnablingRule& rule : ControlEnablingRules()) {
        EXPECT_TRUE(ruled.insert(rule.control).second) << static_cast<int>(rule.control);
    }
    for (const Toolbar& toolbar : MainToolbars()) {
        for (const ToolButton& button : toolbar.buttons) {
            if (button.action == ToolAction::Separator) continue;
            const bool reachable =
                button.action == ToolAction::About || button.action == ToolAction::Help;
            EXPECT_EQ(GroupsOf(button.id) == 0, reachable) << button.hint;
        }
    }
    for (const ControlRow& row : ControlMenuRows()) {
        EXPECT_NE(GroupsOf(row.menu) & OffDuringTransfer, 0) << row.path.front();
    }
}

TEST(ControlMenuRow, FindsEachRowByWhatItSets) {
    for (const ControlRow& row : ControlMenuRows()) {
        EXPECT_EQ(&ControlMenuRow(row.id), &row) << row.path.back();
    }
    EXPECT_EQ(ControlMenuRow(ControlRowId::TimeScale).path,
              (std::vector<std::string_view>{"Time", "Scale"}));
}

}  // namespace
}  // namespace wavetrak
