#include "scope/FrameCsv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace wavetrak {
namespace {

std::vector<std::string> Rows(const std::string& csv) {
    std::vector<std::string> rows;
    std::istringstream in(csv);
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    return rows;
}

std::string TimeOf(const std::string& row) {
    return row.substr(0, row.find(','));
}

// The time column counts from the trigger point, where the screen's trigger marker
// stands and its zoom holds still: the points before it have negative times.
TEST(FrameCsv, TimesCountFromTheTriggerPoint) {
    struct Case {
        std::uint16_t horzPos;
        const char *first, *atTrigger, *last;
        std::size_t triggerRow;
    };
    const Case cases[] = {
        {131, "-0.005", "0", "0.00498", 250},  // the trigger at the centre
        {6, "0", "0", "0.00998", 0},           // at the left edge
        {0, "0", "0", "0.00998", 0},           // left of it: at the edge
        {56, "-0.002", "0", "0.00798", 100},   // two divisions in
        {1000, "-0.00998", "0", "0", 499},     // beyond the right edge: at it
    };
    for (const Case& c : cases) {
        TScopeFrame frame = FreshFrame();
        frame.TimeBase = 17;  // 1 ms/div: 20 us a point
        frame.HorzPos = c.horzPos;
        const std::vector<std::string> rows = Rows(FrameCsv(frame));
        ASSERT_EQ(rows.size(), 501u);
        EXPECT_EQ(rows[0], "time (s),CH1 (V),CH2 (V)");
        EXPECT_EQ(TimeOf(rows[1]), c.first) << c.horzPos;
        EXPECT_EQ(TimeOf(rows[1 + c.triggerRow]), c.atTrigger) << c.horzPos;
        EXPECT_EQ(TimeOf(rows[500]), c.last) << c.horzPos;
    }
}

}  // namespace
}  // namespace wavetrak
