// The private pension fund's data service files: for the company a header file (the employer
// summary) and an item file (a line a member) in a folder of its own, and for the fund and month a
// control file in the base folder listing the header files of every company of the year found
// there. Fixed-width records in code page 852, each line ended by CR LF, nothing else in the file.
//
//   base/F00001/B00001F5.mar   header      (company 001, 2015, March)
//   base/F00001/B00001T5.mar   items
//   base/BEVA1503.123          control     (fund 0123)
#pragma once

#include "engine/Database.h"
#include "engine/MemTable.h"

#include <string>

namespace dataservices {

// The month's abbreviation in the file names ("jan" ... "dec"); "" for any other number.
std::string HonapRovidites(int honap);

struct MnypFajlnevek {
    std::string alap;    // the base folder, ending in "/"
    std::string ceg;     // alap + "F00" + company code + "/"
    std::string fej;     // ceg + "B00" + company code + "F" + year's last digit + "." + month abbreviation
    std::string tetel;   // the same with "T"
    std::string kontrol; // alap + "BEVA" + year's last two digits + month + "." + fund code's last three
};

// The names for the company (cgKod empty when it is not in Cegek) and the fund: empty names when
// either is missing.
MnypFajlnevek MnypFajlnevekKepzes(const std::string& alap, const std::string& cgKod, int ev, int honap,
                                  const std::string& penztarKod);

// The default base folder: ADATSZLG/<year>/MNYP_<fund code>/<month> under the program's base folder,
// made level by level (files::KonyvtarHiba when a level cannot be made).
std::string MnypAlapKonyvtar(int honap, const std::string& penztarKod);

// Writes the three files from the collected tables, the user's corrections carried into the summary
// first. The three are one set (files::FajlokIrasa): each is written under a temporary name and
// they are put in place together only when all three are whole, as one change a kill cannot split
// (a set killed half-way is settled by the next run before it reads anything); a failure leaves the
// earlier set as it was, shows the error box naming the file that failed and ends the run (false). Header
// files of another fund or month in the company folder are not replaced: the run is refused before anything
// is written.
// A bank account that fails its check (the company's or the fund's in the header, the fund's
// account in NyugP for the control file: common/Bankszamla.h) fails its file the same way, naming
// the field and the account.
// A member row with neither a TAJ nor a passport number writes nothing: the members are named
// (MnypAzonositoNelkul) and the result is false.
// On success "Az adatszolgáltatás fájlok elkészültek." is shown.
bool MnypFajlokIras(engine::Database& db, const std::string& cgKod, int ev, int honap,
                    const std::string& penztarKod, const MnypFajlnevek& nevek, engine::MemTable& haviForg,
                    engine::MemTable& foglOssz);

} // namespace dataservices
