#include "common/Datum.h"

#include <cstdio>

namespace common {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr Ymd CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return Ymd{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr int64_t kOriginFromEpoch = DaysFromCivil(1899, 12, 30);
static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(DaysFromCivil(1900, 1, 1) - kOriginFromEpoch == 2);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// One number of an entry: blanks around it are allowed, then 1 to maxDigits digits.
std::optional<int> ReadNumber(std::string_view part, std::size_t maxDigits) {
    while (!part.empty() && part.front() == ' ')
        part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ')
        part.remove_suffix(1);
    if (part.empty() || part.size() > maxDigits)
        return std::nullopt;
    int v = 0;
    for (char c : part) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

} // namespace

bool IsValidYmd(int year, int month, int day) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const int last = kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
    return day <= last;
}

std::optional<engine::Date> DateFromYmd(int year, int month, int day) {
    if (!IsValidYmd(year, month, day))
        return std::nullopt;
    return engine::Date(static_cast<int32_t>(DaysFromCivil(year, month, day) - kOriginFromEpoch));
}

Ymd SplitDate(engine::Date d) { return CivilFromDays(int64_t{d.days} + kOriginFromEpoch); }

std::string FormatDate(engine::Date d) {
    const Ymd v = SplitDate(d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", v.year, v.month, v.day);
    return buf;
}

std::optional<engine::Date> ParseDate(std::string_view text) {
    const auto p1 = text.find('.');
    if (p1 == std::string_view::npos)
        return std::nullopt;
    const auto p2 = text.find('.', p1 + 1);
    if (p2 == std::string_view::npos || text.find('.', p2 + 1) != std::string_view::npos)
        return std::nullopt;
    const auto y = ReadNumber(text.substr(0, p1), 4);
    const auto m = ReadNumber(text.substr(p1 + 1, p2 - p1 - 1), 2);
    const auto d = ReadNumber(text.substr(p2 + 1), 2);
    if (!y || !m || !d)
        return std::nullopt;
    return DateFromYmd(*y, *m, *d);
}

DateEntryCheck CheckDateEntry(std::string_view text) {
    if (text == kEmptyDateMask || text.find_first_not_of(' ') == std::string_view::npos)
        return {DateEntry::Empty, {}};
    const auto d = ParseDate(text);
    if (!d)
        return {DateEntry::NotADate, {}};
    const Ymd v = SplitDate(*d);
    if (v < kDateEntryRange.first || v > kDateEntryRange.last)
        return {DateEntry::OutOfRange, *d};
    return {DateEntry::Valid, *d};
}

std::string DateEntryMessage(DateEntry result) {
    switch (result) {
    case DateEntry::NotADate:
        return kMsgNoSuchDate;
    case DateEntry::OutOfRange:
        return kMsgCheckDate;
    default:
        return {};
    }
}

} // namespace common
