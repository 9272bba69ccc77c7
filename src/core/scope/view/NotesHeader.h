#pragma once

#include <ctime>
#include <string>

namespace wavetrak {

// A day of the calendar; the core has no clock, so the shell passes today's date in.
struct CalendarDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31
};

// The date of a moment on the user's calendar: in the local time zone, as the user reads
// the date off the clock, not in UTC.
CalendarDate LocalCalendarDate(std::time_t moment);

// The first line of a new scope window's notes: "Wavetrak - Notes..   2004- 7- 5".
std::string NotesHeaderLine(const CalendarDate& today);

}  // namespace wavetrak
