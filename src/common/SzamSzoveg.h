// The program's general number text: how amounts, hours and bases are written into work tables and
// report labels ("1234,5", "-8", "0,1"), and the reading of such a text back into a number.
//
// A value is written as the shortest decimal form of its 15 significant digits (binary noise such
// as 0.1 + 0.2 does not show), without grouping, with the Hungarian decimal comma; a zero of either
// sign is "0" (a deduction of 0 multiplied by -1 never prints "-0"). Very large or small values
// take an exponent ("1E+20"). The report engine's general format is this one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// The decimal separator of the program's number texts.
inline constexpr char kTizedesJel = ',';

std::string SzamSzoveg(double v);

// The blank that holds its neighbours together on one line (U+00A0, no-break space), in UTF-8.
inline constexpr const char* kNemTorhetoSzokoz = "\u00A0";

// A whole number grouped by thousands, as the payroll window's grid shows amounts ("## ### ##0"):
// "50 400", "-23 885", "1 234 567", "0". The notices that tell the clerk a sum of money write it so.
// The groups are parted by a no-break space (kNemTorhetoSzokoz), so that a box never breaks a figure
// across two lines ("1" at a line's end, "310" on the next): a text for the clerk's eyes only, never
// for a file or a printed form.
std::string TagoltSzam(int64_t v);
// A sum of money as the notices write it: grouped, and "Ft" after a no-break space, so that the
// figure and its "Ft" stay on one line ("23 888 Ft").
std::string ForintSzoveg(int64_t osszeg);
// Any number as a message tells the clerk of it: SzamSzoveg's figure with its whole part grouped as
// TagoltSzam groups ("1 234,5", "99 999 999", "-32 768"), so that a stored amount with a fraction or a
// limit with decimals is never rounded for the message and never broken across two lines. A figure
// that takes an exponent stays as SzamSzoveg writes it.
std::string TagoltTizedes(double v);

// The number a text stands for: optional blanks around, an optional sign, digits with a "," or "."
// decimal separator, an optional exponent. ConversionError (floating point) for anything else,
// the empty text included.
double SzovegSzam(std::string_view s);

} // namespace common
