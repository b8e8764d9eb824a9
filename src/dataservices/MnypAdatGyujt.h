// The private pension fund's monthly data collection: for one month of the program year and one
// fund, each member employee's contribution base, fee and supplements from the company's stored
// payroll items (mdHaviForg), and the employer summary (mdFoglOssz). The window shows both tables
// in editable grids; the files and the summary sheet are written from them.
#pragma once

#include "engine/Database.h"
#include "engine/MemTable.h"

#include <string>
#include <vector>

namespace dataservices {

struct MnypFeltetelek {
    std::string cegKod;
    int ev = 0;                // the program year
    int honap = 0;             // 1 to 12
    std::string penztarKod;    // the fund code as entered ("0001")
    std::string bevallJellege; // "", "F", "V" or "A"
    std::string bevallFajtaja; // "", "1", "2" or "3"
    std::string tetelFajlNev;  // the item file's name without its folder
};

// The rate text of a percentage: three decimals, rounded halves away from zero, padded in front
// with "0" to six characters (1.5 -> "01.500", 0 -> "00.000").
std::string MnypSzazalek(double szazalek);

// Opens both tables with their fields (when closed) and empties them.
void MnypTablakNyitasa(engine::MemTable& haviForg, engine::MemTable& foglOssz);

// Fills both tables for the members of the month and the fund: every employee with an item of the
// month whose fund at calculation time (SF_DGMNYP) is the fund, in order of the employee code.
// Each amount is the member's sum of the month's items of its code (MnypOsszeg, as the list and the
// returns sum them); a negative sum or one wider than its field is refused (files::RekordHiba
// naming the member and the field, and for a negative sum that it is negative).
// Returns the notices: an employee with items but missing from the register is left out and named;
// a member with neither a TAJ nor a passport number is collected and named (the files refuse him).
// false (tables untouched) when the company is not in Cegek.
bool MnypAdatGyujt(engine::Database& db, const MnypFeltetelek& f, engine::MemTable& haviForg,
                   engine::MemTable& foglOssz, std::vector<std::string>& ertesitesek);

// Carries the members' rows, as they stand after the user's corrections, into the summary: each
// member's total (fee + both supplements), the member count, the four totals and the amount due.
// files::RekordHiba naming the member and the field when an amount is not plain digits.
void MnypOsszesitoFrissit(engine::MemTable& haviForg, engine::MemTable& foglOssz);

// The message that names the members whose row has neither a TAJ number (HF_TAJSZ) nor a passport
// number (HF_UTLEVELSZ): the fund knows a member by one of them. "" when every member has one; the
// files are not written otherwise.
std::string MnypAzonositoNelkul(engine::MemTable& haviForg);

} // namespace dataservices
