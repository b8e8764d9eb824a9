// Value-to-text rules of data-bound report items.
#pragma once

#include "common/SzamSzoveg.h"
#include "report/RowSource.h"

#include <string>

namespace report {

enum class CellFormat {
    AsStored, // text as is, integers as digits, numbers in general form, dates "YYYY.MM.DD", null empty
    Date,     // "YYYY.MM.DD"; empty for null
    Integer,  // whole number (rounded to the nearest), no grouping
    General,  // shortest exact decimal form, no grouping, the program's decimal separator
    Mask,     // a number picture such as "00", "## ### ##0" or "#,##0.00" (see FormatNumberMask)
};

// The decimal separator of general numbers and number pictures (the Hungarian ",").
constexpr char kDecimalSeparator = common::kTizedesJel;
// The grouping separator that "," in a number picture stands for.
constexpr char kThousandSeparator = ' ';

// The program's general number text (common::SzamSzoveg).
std::string FormatGeneral(double v);
std::string FormatDate(const CellDate& d);
// Number pictures: "0" a digit always printed, "#" a digit printed when significant, "." the
// decimal point, "," (anywhere in the integer part) grouping by thousands, text in quotes and any
// other character literal; literals between the digit places print only when digits stand to their
// left. Up to three sections "positive;negative;zero".
std::string FormatNumberMask(double v, const std::string& mask);
std::string FormatCell(const Cell& c, CellFormat fmt, const std::string& mask = {});

} // namespace report
