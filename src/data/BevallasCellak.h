// The cells of the monthly tax and contribution return (form 1508): the employee part (1508M, a
// header and eleven sheets) and the employer part (1508A, a header and five sheets).
//
// This catalogue is the one description of the form's cells. The tables' field lists, the sheet
// editors' pages, the identifiers of the cells in the declaration file and the tests all read it, so
// a cell is named, typed and placed in one line below and nowhere else.
//
// A cell is a field named "S", the row number (no leading zeros) and a column letter: row 361,
// column B is S361B. Row numbers are unique over the whole form (employer rows 1-143, employee rows
// 360-716), so a cell's name alone tells its sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data {

enum class CellaFajta {
    Szam,   // whole forints, days or persons: a 32-bit integer
    Szoveg, // text of `szelesseg` characters
    Datum,  // a date
};

struct BevallasCella {
    std::string tabla; // "MAB04", "MABOSZ01b"
    int sor = 0;       // row number
    char oszlop = 'A'; // column letter "A"-"K"
    CellaFajta fajta = CellaFajta::Szam;
    int szelesseg = 0;                // characters of a text cell; 0 for the other kinds
    std::vector<std::string> ertekek; // the only values offered for entry; empty: any
    std::string lapKod;               // sheet code of the cell's identifier ("0B")
    char szakasz = 0;                 // section letter of the cell's identifier ("C")
    bool nullaIsIrando = false;       // written to the file even when 0
    std::string kulonKod;             // special code in place of row, column and closing letter
    bool feor = false;                // an occupation code (FEOR): four digits, the field's rule

    std::string Nev() const; // "S361B"
};

// One sheet (or header) table of the form.
struct BevallasLap {
    std::string tabla;      // "MAB04"
    std::string fulFelirat; // the editor's tab caption ("1508-04"); empty for the two headers
    bool munkaltatoi;       // part of the employer part (1508A)
    std::string lapKod;     // sheet code ("0B"); empty for the two headers
};

// The sheets in the order the form lists them: the employee sheets MAB04-MAB13 with MAB09a after
// MAB09, then the employer sheets MABOSZ01, MABOSZ01b, MABOSZ02, MABOSZ02b, MABOSZ02c.
const std::vector<BevallasLap>& BevallasLapok();
const BevallasLap* FindBevallasLap(std::string_view tabla);

// Every cell, sheet by sheet in the order above, within a sheet by row and then column.
const std::vector<BevallasCella>& BevallasCellak();
// The cells of one sheet, in catalogue order.
std::vector<const BevallasCella*> LapCellai(std::string_view tabla);
// The cell of that name on that sheet, or nullptr.
const BevallasCella* FindBevallasCella(std::string_view tabla, std::string_view nev);
// The cell of that name on whichever sheet holds it (row numbers are unique), or nullptr.
const BevallasCella* FindBevallasCella(std::string_view nev);

// The row of a cell's name: what stands between the leading "S" and the final letter ("S76C" 76,
// "S143B" 143). Throws std::invalid_argument with a Hungarian message for a name that is not a
// cell's: empty, not beginning with "S", or without a number between.
int CellaSor(std::string_view nev);

// The employee sheets a header's pages are kept in; the employer sheets of an employer header.
inline constexpr const char* kMunkavallaloiFej = "MAB00";
inline constexpr const char* kMunkaltatoiFej = "MABOSZ";

// The 21 kinds of a declaration ("E" when none is given), in the order they are offered.
const std::vector<std::string>& BevallasJellegek();

} // namespace data
