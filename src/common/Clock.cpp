#include "common/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace common {

namespace {
std::mutex g_mutex;
std::optional<DateTime> g_fixed;
} // namespace

DateTime Clock::Now() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_fixed)
            return *g_fixed;
    }
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void Clock::Set(const DateTime& moment) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_fixed = moment;
}

void Clock::Reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_fixed.reset();
}

std::string Clock::DateText(const DateTime& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", d.year, d.month, d.day);
    return buf;
}

} // namespace common
