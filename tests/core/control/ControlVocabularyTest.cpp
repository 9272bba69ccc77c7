/*
 * Checks how a menu row and a tag become a command code with its values, and how a cycling setting
 * steps to its next value. RowOf picks the row from the control table by its rule.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "control/ControlMenuTable.h"
#include "control/ToolbarTable.h"

namespace wavetrak {
namespace {

// Gives the first row with the rule and reads the search result unchecked, so the rule must occur
// in the table.
const ControlRow& RowOf(ControlRule rule) {
    const std::vector<ControlRow>& rows = ControlMenuRows();
    return *std::find_if(rows.begin(), rows.end(),
                         [rule](const ControlRow& row) { return row.rule == rule; });
}

TEST(ControlMessageFor, EachRuleTurnsTheTagIntoItsMessage) {
    struct Case {
        ControlRule rule;
        std::uint16_t tag;
        std::uint16_t code;
        std::vector<std::uint16_t> values;
    };
    // For TriggerType the tag picks the code too: 0 gives 87, while 1, 2 and 7 give 89 with value
    // 0, 1 and 1.
    const Case cases[] = {
        {ControlRule::TriggerType, 0, 87, {0}}, {ControlRule::TriggerType, 1, 89, {0}},
        {ControlRule::TriggerType, 2, 89, {1}}, {ControlRule::TriggerType, 7, 89, {1}},
        {ControlRule::Key, 188, 174, {0, 188}}, {ControlRule::Arithmetic, 3, 53, {3}},
    };
    for (const Case& c : cases) {
        const ControlMessage message = ControlMessageFor(RowOf(c.rule), c.tag);
        EXPECT_EQ(message.code, c.code) << static_cast<int>(c.rule) << " tag " << c.tag;
        EXPECT_EQ(message.values, c.values) << static_cast<int>(c.rule) << " tag " << c.tag;
    }
}

// The receive frame is the instrument's word: a value outside the cycle starts it again.
TEST(NextCycleValue, StepsRoundAndRestartsFromAnyValueOutside) {
    EXPECT_EQ(NextCycleValue(0, 3), 1);
    EXPECT_EQ(NextCycleValue(1, 3), 2);
    EXPECT_EQ(NextCycleValue(2, 3), 0);
    EXPECT_EQ(NextCycleValue(3, 3), 0);
    EXPECT_EQ(NextCycleValue(255, 3), 0);
}

}  // namespace
}  // namespace wavetrak
