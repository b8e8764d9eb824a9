// The program's one clock. Reports, file stamps and defaults that print "today" read it here, so that
// a test can fix the moment and compare output byte for byte. Plain C++.
#pragma once

#include <optional>
#include <string>

namespace common {

struct DateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

class Clock {
  public:
    // The current local time, or the fixed moment while one is set.
    static DateTime Now();
    // Fixes the clock (tests); Reset returns it to the system time.
    static void Set(const DateTime& moment);
    static void Reset();
    // "YYYY.MM.DD": the program's short date format.
    static std::string DateText(const DateTime& d);
};

} // namespace common
