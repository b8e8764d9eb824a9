// The plausible ranges of the numbers that are typed or brought in: money (a base wage, an item's
// amount and bases, a brought-forward amount), days and hours. The employee window, the pay item
// entry dialog and the brought-forward window check what the clerk typed here; an import checks
// what it read with the same rules.
//
// A value outside its range, or a text that is no plain number, is refused with a message that names
// the field; it is never stored and never reshaped: "1e15" is no number here (no exponent), and a
// text is read whole or not at all. The limits: money up to eight digits, which is what the item's
// amount field holds (99 999 999 Ft), a month's days and hours, a day's hours and a week's.
#pragma once

#include "common/SzamOlvasas.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace masterdata {

// The reading and the range check themselves are common's (common/SzamOlvasas.h), so that the
// window kit checks every typed number with them.
using common::ErtekHatar;
using common::HatarHiba;
using common::SzamBevitel;
using common::SzamOlvasas;

inline constexpr double kMaxOsszeg = 99'999'999;
// A base wage (monthly or hourly) and the employee's other amounts: whole forints, never below 0.
inline constexpr ErtekHatar kAlapberHatar{0, kMaxOsszeg, true};
// An item's amount, tax base and contribution base, a brought-forward amount: whole forints; a
// correction may be negative.
inline constexpr ErtekHatar kOsszegHatar{-kMaxOsszeg, kMaxOsszeg, true};
// The days and hours of one item (a month at most; a correction may be negative).
inline constexpr ErtekHatar kTetelNapHatar{-31, 31, true};
inline constexpr ErtekHatar kTetelOraHatar{-744, 744};
// The percentage of an item and its EHO deduction.
inline constexpr ErtekHatar kSzazalekHatar{-999, 999};
// The employee's working hours: of a day, of a week.
inline constexpr ErtekHatar kNapiOraHatar{0, 24};
inline constexpr ErtekHatar kHetiOraHatar{0, 168};
// Leave days of a year (the previous year's may be overdrawn).
inline constexpr ErtekHatar kSzabadsagHatar{0, 366};
inline constexpr ErtekHatar kElozoSzabadsagHatar{-366, 366};
// The service days of an insured period of the pension record (NYENYI): a year's days at most, never
// below 0.
inline constexpr ErtekHatar kSzolgalatiNapHatar{0, 366, true};

// The employee record's fields that hold money, days or hours, with their captions and ranges.
struct HataroltMezo {
    const char* mezo;
    const char* felirat;
    ErtekHatar hatar;
};
const std::vector<HataroltMezo>& DolgozoHataroltMezok();
// The range of an employee field; nullptr when it has none here.
const HataroltMezo* DolgozoHataroltMezo(std::string_view mezo);

// The range of any number field a clerk types into a master-data window (the employee's, the pay
// codes', the recurring items', the value sets', the calendar's, the transfer items'): the one table
// every data-bound edit and grid cell reads through the window kit; nullptr: the field's type alone.
const ErtekHatar* MezoErtekHatar(std::string_view mezo);
// The fields that hold a bank account number (the company's, a pension fund's, a pay code's, a tax
// declaration's two refund accounts, a recurring item's and its beneficiary's, a payroll item's, a
// transfer item's), checked by
// common/Bankszamla.h where they are typed and wherever an account comes in otherwise: the import,
// the copy of last year's company.
bool BankszamlaMezo(std::string_view mezo);
// "" when mezo holds no account, or ertek is empty or an account that passes its check; otherwise
// the reason, with the account as read: "nem létező bankszámlaszám ('...'): " + the check's message.
std::string SzamlaHiba(std::string_view mezo, std::string_view ertek);

} // namespace masterdata
