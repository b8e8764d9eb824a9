// The reading of a typed number: a text read whole as a plain decimal number and checked against
// a range, or refused with a message that names the field by its caption. Every typed number of the
// program goes through it: the data-aware edits and grid cells of the window kit (ui/Bevitel.h) and
// the windows that read their own edits; the ranges of money, days and hours are masterdata's
// (masterdata/ErtekHatarok.h).
//
// A number is read as a Hungarian clerk writes it: digits, a decimal comma where the field has
// decimals, and a blank or "." between the groups of three of the thousands ("105.000", "105 000").
// "." is never a decimal point, and a whole number's field (a forint amount, a count) has no decimal
// comma: "1.5", "12 34" and "12,5" into forints are refused, never read as another figure.
//
// A value outside its range, or a text that is no such number, is refused; it is never stored and
// never reshaped: "1e15" is no number here (no exponent), and a text is read whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

struct ErtekHatar {
    double tol = 0;
    double ig = 0;
    bool egesz = false; // whole numbers only: no decimal comma (forints, counts)
};

// The message for a value outside the range, naming the field by its caption ("Alapbér"); "" when
// the value is in range (and whole where it must be).
std::string HatarHiba(std::string_view felirat, double ertek, const ErtekHatar& h);

// A typed text read as a number of the range: blanks at the ends, an optional sign, digits grouped
// by threes with blanks or "." (or not grouped), and where the range is not whole a decimal comma
// with the decimals after it; nothing else. An empty text is no value and is accepted (whether the
// field may stay empty is another rule).
struct SzamBevitel {
    std::optional<double> ertek;
    std::string hiba; // the message naming the field; "" when accepted
    bool Rendben() const { return hiba.empty(); }
};
SzamBevitel SzamOlvasas(std::string_view felirat, std::string_view szoveg, const ErtekHatar& h);

} // namespace common
