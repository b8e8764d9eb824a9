// What every list's page header prints about the program and the current company, and the pick
// dialog that every code field opens with F2. The main window fills the program data once at
// start-up:
//
//   masterdata::SetProgramAdatok({ProgramCim, KeszitoSor});
//
// Until then the header prints empty texts, and F2 shows the shared pick dialog TKivalasztForm
// (created for each showing); SetKivalaszt replaces it (tests install a stand-in).
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace masterdata {

struct ProgramAdatok {
    std::string ProgramCim; // the program title
    std::string KeszitoSor; // the maker line, the header's second line
    // The user name; empty: the value set's parameter row "0"/"02" (EK_ERTEKCHAR) of the
    // value-set table open at that moment (the current company's copy).
    std::function<std::string()> Felhasznalo;
    // The current company's code; empty: characters 10 to 12 of the data module's payroll table
    // name ("Szamfejt_001"), which the company switch sets.
    std::function<std::string()> CegKod;
};

void SetProgramAdatok(ProgramAdatok p);
const ProgramAdatok& GetProgramAdatok();

// The user name and the company code as the header prints them (see ProgramAdatok).
std::string FelhasznaloNev();
std::string AktualisCegKod();
// CG_NEV of the current company ("" when Cegek is closed or holds no such company). Leaves
// TableCegek on that company, as the headers expect.
std::string AktualisCegNev();

// A text without the blanks around it (the value of a masked edit, whose unfilled positions read
// as blanks).
std::string Trim(const std::string& s);

// One showing of the pick dialog: TKivalasztForm::KivalasztBeallit's arguments.
struct KivalasztBeallitas {
    int mod = 0;           // 1 value sets, 2 payment places, 3 workplaces, 4 pay items, 5 employees ...
    std::string tipus;     // the value-set type (mode 1)
    std::string mezo1;     // the columns: field and width in pixels
    int szel1 = 0;
    std::string mezo2;
    int szel2 = 0;
    std::string mezo3;
    int szel3 = 0;
    int pozicio = 0;       // 0: opened at the first row, 1: at the table's current record
};

// Shows the pick dialog; true when the user chose a row. The dialog leaves the data module's table
// of the mode on the chosen record, where the caller reads its key.
using KivalasztFn = std::function<bool(const KivalasztBeallitas&)>;
void SetKivalaszt(KivalasztFn fn); // empty: back to TKivalasztForm
const KivalasztFn& GetKivalaszt();

// Where an unexpected error of a window's handler goes (a database error during a post, a
// failing query): the main window installs the application's exception handling (log and box).
// Default: an error box captioned "Üzenetkezelő" with the error's text. The silent abort of a post
// that the data module has already explained never arrives here.
using HibaKezeloFn = std::function<void(const std::exception&)>;
void SetHibaKezelo(HibaKezeloFn fn);
void HibaKezeles(const std::exception& e);

} // namespace masterdata
