/*
 * Makes the dated first line of the notes from a calendar day.
 */
#include "scope/view/NotesHeader.h"

namespace wavetrak {

CalendarDate LocalCalendarDate(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    // tm counts years from 1900 and months from 0: 104 and 6 give 2004 and 7.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string NotesHeaderLine(const CalendarDate& today) {
    return "Wavetrak - Notes..   " + std::to_string(today.year) + "- " +
           std::to_string(today.month) + "- " + std::to_string(today.day);
}

}  // namespace wavetrak
