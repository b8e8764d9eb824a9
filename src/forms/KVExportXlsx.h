// The grid search dialog's export: its columns, rows, filter lines and totals lines written into a
// new workbook (.xlsx, through libxlsxwriter). Plain C++: no Qt, testable without a display.
//
// Layout: row 1 the column titles (bold, centred; width the larger of the title's length × 1.3 and
// the field's display width); from row 2 one row per record (numbers as numbers, dates as dates,
// empty fields empty); after one empty row the filter caption (bold, centred) and the filter lines
// in column A; after another empty row the totals caption and the totals lines. At most 256 columns.
#pragma once

#include "engine/Value.h"

#include <string>
#include <vector>

namespace forms {

struct KVExportOszlop {
    std::string cim;                // the column title
    int megjelenitesiSzelesseg = 0; // the field's display width in characters
};

struct KVExportAdat {
    std::vector<KVExportOszlop> oszlopok;
    std::vector<std::vector<engine::Value>> sorok; // one value per column (dates as engine::Date)
    std::string szuroCim;                          // "Szűrő feltételek"
    std::vector<std::string> szurok;               // the filter list's lines
    std::string osszegCim;                         // "Összegek"
    std::vector<std::string> osszegek;             // the totals list's lines
};

// The most columns a sheet of the export takes (A .. IV).
inline constexpr int kKVMaxOszlop = 256;

// The sheet column of grid column c (from 0): "A" .. "Z", "AA" .. "AZ", "BA" .. "IV".
std::string KVOszlopNev(int c);
// The chosen file name with its extension replaced by ".xlsx" (the format written).
std::string KVExportFajlNev(const std::string& valasztott);
// Writes the workbook; std::runtime_error with the library's message when it cannot.
void KVExportXlsx(const std::string& fajl, const KVExportAdat& adat);

} // namespace forms
