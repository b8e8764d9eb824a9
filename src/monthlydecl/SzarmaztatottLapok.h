// The work on one header's sheets inside the derived-cells pass (SzarmaztatottCellak.h): what the
// pass keeps for the header, and one routine per sheet, in the order the pass calls them.
#pragma once

#include "common/SegedUnit.h"
#include "data/EvParameterek.h"
#include "monthlydecl/FejLapjai.h"
#include "monthlydecl/MabFej.h"
#include "monthlydecl/SzarmaztatottCellak.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace monthlydecl {

// The rates the form's derived cells are computed with are the year's (common/Ev2015.h), applied
// through common/Kulcs.h.
// Row 366: column C holding a tenth of the income (within 100 Ft) gives code "1".
inline constexpr double kSor366CArany = 0.1;
// The monthly tax base of the first-marriage allowance when one spouse takes it whole.
inline constexpr int64_t kElsoHazasTeljes = 31250;

struct SzarmaztatottParameterek {
    double p17 = 0; // pension contribution, percent
    double p32 = 0; // monthly minimum wage
    double p62 = 0; // social contribution tax up to the limit with the relief, percent
    double p63 = 0; // above the limit, percent
};

// What the pass keeps for the header it works on.
struct FejMunka {
    engine::Database& db;
    MabFejKulcs fej;
    int ev = 0; // year of the return
    OlvasottSor dolgozo;
    engine::Date bizTol; // the insured period on this header: the entry day or the period start
    engine::Date bizIg;  // the exit day or the period end
    const SzarmaztatottParameterek& p;
    const data::EvParameterek& ertekkeszlet; // the value sets (the family allowance reads them)
    std::string szamfejtTabla;               // the current company's payroll and pay item tables
    std::string jogcimTabla;
    std::vector<std::string>& uzenetek;
    bool startAlap = false; // the allowance sheets took the contribution bases of sheet 05
    std::map<std::string, std::unique_ptr<FejLapjai>> lapok;

    // The pages of the header in a sheet ("MAB04").
    FejLapjai& L(const std::string& lap) { return *lapok.at(lap); }
};

// x rounded to whole forints (or days), halves away from zero.
inline int64_t Kerek(double x) {
    return common::Kerekit(x);
}

// Sets the four codes of the employment relation (ALKMIN1-ALKMIN4) on a page.
void KapcsolatKodok(const FejMunka& m, OlvasottSor& lap);
// The insured period of a page: its own working values when given, the header's otherwise.
void BiztositasiIdoszak(const FejMunka& m, OlvasottSor& lap, const char* sajatTol, const char* sajatIg);

void Lap04(FejMunka& m);  // tax sheet: totals, codes, allowances, the tax
void Lap05(FejMunka& m);  // tax of the separately taxed incomes; the tax due on sheet 04
void Lap06(FejMunka& m);  // the exit, the tax of the health contribution items
void Lap07(FejMunka& m);  // the sign of the tax difference
void Lap09a(FejMunka& m); // the family contribution allowance
void Lap09(FejMunka& m);  // contributions
void Lap08(FejMunka& m);  // insured-period pages
void Lap10(FejMunka& m);  // EKHO
void Lap11(FejMunka& m);  // START, career bridge, keeping of jobs
void Lap12(FejMunka& m);  // social contribution tax reliefs
void Lap13(FejMunka& m);  // the last block
void UresLapokTorlese(FejMunka& m);
// A page carries something: a cell (a field whose name begins with "S") or, when `toredek` is given,
// a field whose name contains it, holds a text that is not blank, a number that is not 0, or a date.
bool LapKitoltott(const OlvasottSor& lap, const std::string& toredek = {});

// The proportional insured period in days read from the first page of sheet 09 the pages of
// sheet 08 were not made from (see Lap08): 0 for a full-time employment kind "1", otherwise the
// wage of row 568 measured against the minimum wage of the days insured. A failure is a notice.
int64_t AranyosBiztIdo(FejMunka& m, MunkaLap* lap09);

} // namespace monthlydecl
