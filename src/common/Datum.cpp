#include "common/Datum.h"

#include <cstdio>

namespace common {

namespace {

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
    return engine::Date::ValidYmd(year, month, day);
}

std::optional<engine::Date> DateFromYmd(int year, int month, int day) {
    if (!IsValidYmd(year, month, day))
        return std::nullopt;
    return engine::Date::FromYmd(year, month, day);
}

Ymd SplitDate(engine::Date d) {
    Ymd v;
    d.ToYmd(v.year, v.month, v.day);
    return v;
}

std::string FormatDate(engine::Date d) {
    const Ymd v = SplitDate(d);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", v.year, v.month, v.day);
    return buf;
}

std::optional<Ymd> DateForm(std::string_view text) {
    const auto p1 = text.find('.');
    if (p1 == std::string_view::npos)
        return std::nullopt;
    const auto p2 = text.find('.', p1 + 1);
    if (p2 == std::string_view::npos)
        return std::nullopt;
    // The closing point of the day, as Hungarian writes a date ("2012.01.01."), ends the date: only
    // blanks may follow it.
    std::string_view nap = text.substr(p2 + 1);
    if (const auto p3 = nap.find('.'); p3 != std::string_view::npos) {
        if (nap.find_first_not_of(' ', p3 + 1) != std::string_view::npos)
            return std::nullopt;
        nap = nap.substr(0, p3);
    }
    const auto y = ReadNumber(text.substr(0, p1), 4);
    const auto m = ReadNumber(text.substr(p1 + 1, p2 - p1 - 1), 2);
    const auto d = ReadNumber(nap, 2);
    if (!y || !m || !d)
        return std::nullopt;
    return Ymd{*y, *m, *d};
}

std::optional<engine::Date> ParseDate(std::string_view text) {
    const std::optional<Ymd> v = DateForm(text);
    if (!v)
        return std::nullopt;
    return DateFromYmd(v->year, v->month, v->day);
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
