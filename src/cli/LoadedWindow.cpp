#include "LoadedWindow.h"

#include <chrono>

namespace wavetrak::cli {
namespace {

CalendarDate Today() {
    const std::chrono::year_month_day date{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

ScopeViewModel LoadedWindow(const TScopeFrame& frame) {
    ScopeViewModel window(Today());
    window.LoadFrame(frame);
    return window;
}

}  // namespace wavetrak::cli
