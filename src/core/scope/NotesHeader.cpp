/*
 * Builds the notes heading from a date without zero padding: month 3, day 5 end it as "- 3- 5".
 */
#include "scope/NotesHeader.h"

namespace wavetrak {

std::string NotesHeaderLine(const CalendarDate& today) {
    return "Wavetrak - Notes..   " + std::to_string(today.year) + "- " +
           std::to_string(today.month) + "- " + std::to_string(today.day);
}

}  // namespace wavetrak
