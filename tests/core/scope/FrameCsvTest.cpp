#include "scope/encode/FrameCsv.h"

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

// The time column counts from the trigger point under the screen's centre, as the time
// cursors read: the points before it have negative times, whatever the trigger marker's
// place.
TEST(FrameCsv, TimesCountFromTheTriggerPoint) {
    struct Case {
        std::uint8_t timeBase;
        std::uint16_t horzPos;
        const char *first, *last;
    };
    const Case cases[] = {
        {17, 131, "-0.005", "0.00498"},  // 1 ms/div: 20 us a point
        {17, 0, "-0.005", "0.00498"},    // the marker's place changes nothing
        {17, 1000, "-0.005", "0.00498"},
        {14, 125, "-0.0005", "0.000498"},  // 100 us/div
    };
    for (const Case& c : cases) {
        TScopeFrame frame = FreshFrame();
        frame.TimeBase = c.timeBase;
        frame.HorzPos = c.horzPos;
        const std::vector<std::string> rows = Rows(FrameCsv(frame));
        ASSERT_EQ(rows.size(), 501u);
        EXPECT_EQ(rows[0], "time (s),CH1 (V),CH2 (V)");
        EXPECT_EQ(TimeOf(rows[1]), c.first) << c.horzPos;
        EXPECT_EQ(TimeOf(rows[251]), "0") << c.horzPos;
        EXPECT_EQ(TimeOf(rows[500]), c.last) << c.horzPos;
    }
}

}  // namespace
}  // namespace wavetrak
