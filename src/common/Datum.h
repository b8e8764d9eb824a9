// The program's date helpers over engine::Date (whole days since 1899-12-30, which is day 0).
//
// The program shows and takes dates as "YYYY.MM.DD" (the short date format set at start-up).
// Entry fields accept real dates within kDateEntryRange only. The day number 0 doubles as
// "no date" for the routines that say so (DatumSzoveg, KorabbiDatum, ...); the helpers here treat it
// as the plain day 1899.12.30.
//
// The civil-date arithmetic (proleptic Gregorian calendar) is engine::Date's; this unit adds the
// program's text form and the entry check.
#pragma once

#include "engine/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace common {

struct Ymd {
    int year = 0;
    int month = 0;
    int day = 0;
    auto operator<=>(const Ymd&) const = default;
};

// The dates an entry field accepts; both limits are valid entries. The upper limit lies well past
// any date the program proposes (today, a payroll's payment date), so that a proposed date is never
// refused by the check it must pass.
struct DateRange {
    Ymd first;
    Ymd last;
};
inline constexpr DateRange kDateEntryRange{{1900, 1, 1}, {2079, 12, 31}};

// The day-count origin: day 0.
inline constexpr Ymd kDayZero{1899, 12, 30};

// Messages of the entry check: a text that is no date, and a date outside kDateEntryRange.
inline constexpr const char* kMsgNoSuchDate = "Ilyen dátum nem létezik!";
inline constexpr const char* kMsgCheckDate = "Ellenőrizze le helyesen írta-e be a dátumot!";

// The empty text of a masked date entry: four blanks, point, two blanks, point, two blanks.
inline constexpr std::string_view kEmptyDateMask = "    .  .  ";

// True for a real calendar day of the years 1 to 9999.
bool IsValidYmd(int year, int month, int day);
// The day number of a real calendar day; std::nullopt for a day that does not exist.
std::optional<engine::Date> DateFromYmd(int year, int month, int day);
// Year, month and day of a day number.
Ymd SplitDate(engine::Date d);

// "YYYY.MM.DD" (day 0 gives "1899.12.30").
std::string FormatDate(engine::Date d);
// Reads "YYYY.MM.DD" as an entry field holds it: three numbers separated by "."; blanks around a
// number are ignored (the mask leaves them when a digit is not typed), and so is the day's closing
// point ("2012.01.01.", as Hungarian writes a date in a file or a pasted text). nullopt for anything
// that is not a real calendar day.
std::optional<engine::Date> ParseDate(std::string_view text);
// The year, the month and the day of a text in the form ParseDate reads, whether or not they make a
// day ("2012.1.32" is 2012, 1, 32); nullopt for a text of another form ("2012.01.1x", "20120101").
std::optional<Ymd> DateForm(std::string_view text);

// The check of a date entry when the user leaves the field.
enum class DateEntry {
    Empty,      // the empty mask or blank text: no date, accepted
    NotADate,   // kMsgNoSuchDate; the field is emptied
    OutOfRange, // kMsgCheckDate; the text is kept
    Valid,
};
struct DateEntryCheck {
    DateEntry result = DateEntry::Empty;
    engine::Date date{}; // set when result is Valid or OutOfRange
};
DateEntryCheck CheckDateEntry(std::string_view text);
// The message for a check result; empty for Empty and Valid.
std::string DateEntryMessage(DateEntry result);

} // namespace common
