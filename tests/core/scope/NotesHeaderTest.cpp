#include "scope/view/NotesHeader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace wavetrak {
namespace {

// Sets the process's time zone for one test and puts the previous one back.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::optional<std::string> previous_;
};

TEST(NotesHeader, DatedByTheLocalCalendar) {
    // 2026-12-15 06:00 UTC is still the evening of the 14th twelve hours west of UTC,
    // and already the afternoon of the 15th twelve hours east.
    const std::time_t moment = 1797314400;
    struct Case {
        const char* zone;
        const char* line;
    };
    for (const Case& c : {Case{"WTK+12", "Wavetrak - Notes..   2026- 12- 14"},
                          Case{"WTK-12", "Wavetrak - Notes..   2026- 12- 15"},
                          Case{"UTC0", "Wavetrak - Notes..   2026- 12- 15"}}) {
        TimeZone zone(c.zone);
        EXPECT_EQ(NotesHeaderLine(LocalCalendarDate(moment)), c.line) << c.zone;
    }
    TimeZone west("WTK+12");
    EXPECT_EQ(NotesHeaderLine(LocalCalendarDate(1783252800)),  // 2026-07-05 12:00 UTC
              "Wavetrak - Notes..   2026- 7- 5");
}

}  // namespace
}  // namespace wavetrak
