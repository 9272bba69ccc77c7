/*
 * Checks the text side of the trend log: labels turned into plain numbers, the header and lines
 * built from them, and local time stamps. Header and line must agree column by column, so both are
 * compared with literal text. The time stamp test changes the TZ variable of the whole process,
 * and a guard object puts it back so that later tests are unaffected.
 */
#include "scope/trend/TrendLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace wavetrak {
namespace {

TEST(TrendLine, ValuesMoveToTheColumnUnitDigitForDigit) {
    // The texts keep the digits shown: 900.0mV moves three places to 0.9000, while 1.00KHz uses up
    // both decimals and gains a zero for 1000. A space before the unit or an unknown unit gives no
    // value.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"12.5mV", "0.0125"},    {"-0.125mV", "-0.000125"}, {"0.0mV", "0.0000"},
        {"3.125V", "3.125"},     {"900.0mV", "0.9000"},     {"250.00Hz", "250.00"},
        {"1.00KHz", "1000"},     {"1000.00KHz", "1000000"}, {"2.00MHz", "2000000"},
        {"4.00ms", "0.00400"},   {"0.50us", "0.00000050"},  {"40.00ns", "0.00000004000"},
        {"2.00s", "2.00"},       {"???", std::nullopt},     {"", std::nullopt},
        {"mV", std::nullopt},    {"1.2.3V", std::nullopt},  {"12 mV", std::nullopt},
        {"7.00W", std::nullopt},
    };
    for (const auto& [label, value] : cases) EXPECT_EQ(TrendValue(label), value) << label;
    EXPECT_DOUBLE_EQ(*TrendNumber("1.50KHz"), 1500.0);
}

TEST(TrendLine, HeaderAndLineFollowTheParameterTable) {
    const std::string header = TrendLogHeader();
    EXPECT_EQ(header.substr(0, 56), "Time,CH1 P.P (V),CH1 RMS (V),CH1 MEAN (V),CH1 FREQ. (Hz)");
    EXPECT_NE(header.find(",CH1 -WIDTH (s),CH2 P.P (V),"), std::string::npos);
    // The more measurements come after the table's columns, which keep their place.
    EXPECT_NE(header.find(",CH2 -WIDTH (s),CH1 DUTY (%),"), std::string::npos);
    EXPECT_TRUE(
        header.ends_with(",PHASE CH1-CH2 (deg),DELAY CH1-CH2 (s),CH1 AT X1 (V),"
                         "CH1 AT X2 (V),CH2 AT X1 (V),CH2 AT X2 (V)"));
    // One comma precedes each column after Time: 18 from the parameter table, 16 from the further
    // measurements.
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), 18 + 16);

    ParameterLabels labels;
    labels.fill("???");
    labels[CPPCH1] = "4.0mV";
    labels[CFREQCH1] = "250.00Hz";
    labels[CPERIODCH1] = "4.00ms";
    labels[CWIDMCH2] = "1.50us";
    MoreMeasurements more;
    more[DutyCh1] = 25;
    more[DelayCh1Ch2] = -2.5e-7;
    more[Ch2AtX2] = 0.0125;
    // Unmeasured columns stay empty between their commas, so later values keep their place. Small
    // numbers are written without an exponent.
    EXPECT_EQ(TrendLogLine("2024-03-05 14:07:09.250", labels, more),
              "2024-03-05 14:07:09.250,0.0040,,,250.00,,,0.00400,,,,,,,,,,,0.00000150"
              ",25,,,,,,,,,,,-0.00000025,,,,0.0125");
}

// Sets the process's time zone for one test.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        // Copied at once, because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        // An unset TZ is not the same as an empty one, hence the optional.
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

TEST(TrendLine, TimeStampsAreLocalTime) {
    struct Case {
        const char* zone;
        std::int64_t unixMs;
        const char* text;
    };
    // POSIX zones count westward: EST5 is behind UTC, JST-9 ahead. For -1 ms the second must round
    // down, leaving 999 ms.
    const Case cases[] = {
        {"UTC0", 1'700'000'000'123, "2023-11-14 22:13:20.123"},
        {"EST5", 1'700'000'000'123, "2023-11-14 17:13:20.123"},
        {"JST-9", 0, "1970-01-01 09:00:00.000"},
        {"UTC0", -1, "1969-12-31 23:59:59.999"},
    };
    for (const Case& c : cases) {
        TimeZone zone(c.zone);
        EXPECT_EQ(LocalTimeStamp(c.unixMs), c.text) << c.zone;
    }
}

}  // namespace
}  // namespace wavetrak
