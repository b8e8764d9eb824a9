// The amounts of the items to be transferred to third parties (the company table Utal): each row
// names a pay code, and optionally a field of the employee table (UT_DOLGKAPCS) whose value must be
// the row's identifier (UT_AZON); a run over a range of months and workplaces stores in UT_OSSZEG the
// sum of the code's payroll amounts (of the linked employees only, when the row has a link).
//
// The link is a column of the employee table, picked in the window from the columns with their
// captions; what is stored is read as the column it names whatever its case ("dg_mnyp" is DG_MNYP),
// it is used only when it is a field of the employee table, and the identifier is a bound value, so
// nothing stored in Utal becomes part of a statement.
// A row whose amount cannot be computed keeps an empty amount (the list leaves it out) and is
// reported with its cause, so that no money to transfer is missing from the list unnoticed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dataservices {

struct UtalIdoszak {
    int honapTol = 1, honapIg = 12;
    std::string munkahelyTol, munkahelyIg; // SF_DGMHKOD, compared as text
};

// A row whose amount stayed empty, and why ("A(z) DG_XYZ mező nem létezik a dolgozók között.").
struct UtalHiba {
    std::string jcKod, azon, dolgKapcs, ok;
    // "Jogcím: 400, azonosító: ..., kapcsolat: ...: <ok>"
    std::string Szoveg() const;
};

// The employee table's column a link names, as the table spells it: "dg_mnyp" and the pick list's
// "DG_MNYP - Magánnyugdíjpénztár" both give "DG_MNYP"; nullopt for a blank link or one that names no
// column.
std::optional<std::string> UtalKapcsolatMezo(const std::string& kapcs);
// The link's pick list: each column of the employee table, with its caption when it has one
// ("DG_MNYP - Magánnyugdíjpénztár").
std::vector<std::string> UtalKapcsolatValasztek();

// Recomputes UT_OSSZEG of every row of the current company's Utal (DM1->TableUtal, opened for
// writing by the caller), in stored order, in one transaction. The rows that failed are returned.
std::vector<UtalHiba> UtalOsszegekFrissit(const UtalIdoszak& idoszak);

// The statement of the transfer items list: the rows with an amount other than 0 and a pay code
// known in Jogcim, with the code's name (JC_NEV), ordered by account and then in stored order.
std::string UtalListaSql();

// The integer total of one account's group: each row's amount rounded to whole forints (halves away
// from zero) before it is added, in 64 bits.
class UtalCsoportOsszeg {
  public:
    void Nullaz() { egesz_ = 0, osszeg_ = 0; }
    void Hozzaad(double osszeg);
    // The amounts as stored, summed ("Összesen :").
    double Osszeg() const { return osszeg_; }
    int64_t Egesz() const { return egesz_; }
    // The integer total rounded to thousands, halves away from zero ("Utalandó :"): 12 500 -> 13 000,
    // 12 499 -> 12 000, -12 500 -> -13 000.
    int64_t Utalando() const;

  private:
    int64_t egesz_ = 0;
    double osszeg_ = 0;
};

} // namespace dataservices
