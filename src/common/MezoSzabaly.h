// The reading of a field's value against the rule declared with the field (engine::MezoSzabaly): a
// typed text read by the field's type, a number within its type and its range, a text of digits, an
// identifier with its check digits. The window kit's edits and grid cells (ui/Bevitel.h), the import,
// the copy of last year's company and the totals read every value through here, so that a field
// refuses the same text wherever it is typed or brought in. Plain C++.
#pragma once

#include "common/SzamOlvasas.h"
#include "engine/Dataset.h"

#include <string>
#include <string_view>

namespace common {

// The plausible ranges of money, days and hours, declared with the fields that hold them
// (src/data/tables) and read by the windows whose edits are no field's. A value outside its range, or
// a text that is no plain number, is refused; it is never stored and never reshaped. Money holds up
// to eight digits, what an item's amount field holds (99 999 999 Ft).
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
// A count of the months of the year (the months of a tax credit, of a family allowance).
inline constexpr ErtekHatar kHonapszamHatar{0, 12, true};
// The service days of an insured period of the pension record: a year's days at most, never below 0.
inline constexpr ErtekHatar kSzolgalatiNapHatar{0, 366, true};

// A refusal that names the field it is told for ("A(z) "Belépés dátuma" mező: Ilyen dátum nem
// létezik!"), as a number's refusal does; the message alone when there is no caption.
std::string MezoHiba(std::string_view felirat, std::string_view hiba);

// A pay item code: one or more digits and at most one capital letter after them ("100", "3271",
// "327R", "999X").
bool JogcimKodHelyes(std::string_view s);
// A field that holds a pay item code: its mask is of digits with a last position of a letter or a
// digit (">999a;1;_"), as the code field's own.
bool JogcimKodMezo(const engine::FieldDef& d);

// An employee's tax identification number: ten digits beginning with 8, the tenth the remainder
// of the sum of the first nine, each times its place (1 to 9), divided by 11 (a remainder of 10
// makes no valid number).
bool AdoazonositoJelHelyes(std::string_view s);
// A TAJ number: nine digits, the ninth the last digit of the first eight weighted 3 and 7 in turn
// (odd places 3, even places 7).
bool TajSzamHelyes(std::string_view s);
// A company tax number: eight, one and two digits (with or without the hyphens); the eighth digit
// is the check digit of the first seven, weighted 9, 7, 3, 1, 9, 7, 3: ten minus the last digit of
// the sum, 0 when that is 10; the ninth, the VAT code, is 1 to 5; the last two, the code of the
// tax office that keeps the taxpayer, are 02-20, 22-44 or 51.
bool CegAdoszamHelyes(std::string_view s);

// The text a text field stores of szoveg: without the blanks around it, so that a blank typed or
// brought in before a code never pushes its last character past the field's width, and a name typed
// with a blank before it is stored as the same name pasted (a paste is trimmed as it goes in); a
// memo's text as written.
std::string SzovegErtek(const engine::FieldDef& d, std::string_view szoveg);

// The message for a wrong identifier of the kind, or "" when it is right or empty (blanks only).
std::string AzonositoHiba(engine::Azonosito a, std::string_view ertek);
// Asked after the message where the clerk may keep a wrong one (engine::MezoSzabaly::megtarthato):
// Yes keeps the value.
inline constexpr const char* kAzonositoMegtartja = "\rMegtartja mégis?";

// The range a number field may hold: what its type holds (a small integer, a whole number of 32
// bits, a number exact in a double), narrowed by its declared range.
ErtekHatar SzamHatar(const engine::FieldDef& d);

// A text typed into (or read for) a field: the value it stands for, or the refusal naming felirat.
struct MezoBevitel {
    engine::Value ertek;
    std::string hiba; // "" when accepted
    bool Rendben() const { return hiba.empty(); }
};
// A number by its type and range (a range with its own message tells that message), a day by the
// calendar, a text by its digits and identifier check. An empty text is no value and is accepted,
// save where the field is filled with its default when saved empty (nemUres): that is refused.
// A wrong identifier that the clerk may keep (megtarthato) is left to the window that asks. The value
// of a text field is the text its rule read (a code, a number or an identifier without the blanks
// around it); a text longer than the field holds is refused, never cut to the field's width.
MezoBevitel MezoOlvasas(const engine::FieldDef& d, std::string_view felirat, std::string_view szoveg);

// What is wrong with a value a field holds or is about to hold from a file (the import, the copy of
// last year's company, the totals), naming felirat; "" when the field's rule takes it. A wrong
// identifier is named here whether or not a clerk could keep it.
std::string ErtekHiba(const engine::FieldDef& d, std::string_view felirat, const engine::Value& v);

// The check every file writer makes of each value it is about to write (the monthly return's, the
// assessment's, the funds' and the pension record's files): the rule of ErtekHiba, and a figure
// below nothing where the field takes none said so, naming the field by felirat (d's caption, or its
// name when it has none). "" when the rule takes it (an empty value included). A file carries no
// identifier that fails its check and no figure its format does not take.
std::string IrasHiba(const engine::FieldDef& d, const engine::Value& v, std::string_view felirat = {});

} // namespace common
