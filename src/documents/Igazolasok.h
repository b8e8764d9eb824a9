// The two certificates for the private person's tax return: the EKHO certificate (the income taxed
// under the simplified public burden contribution and the EKHO deducted from it, for one employee
// over the whole year) and the EFO certificate (the payments of one pay item to people in
// simplified employment, one certificate per person).
#pragma once

#include "engine/Database.h"
#include "engine/Dataset.h"
#include "engine/Query.h"

#include <cstdint>
#include <string>

namespace documents {

// The person's address as both certificates print it (data::DolgozoLakcime): the town, three
// blanks, the street address with its staircase, three blanks, the postcode.
std::string IgazolasDolgozoCime(const engine::DataSet& dolgozo);

// The figures of the EKHO certificate over every month and payment of the year.
struct EkhoOsszegek {
    double bevetel = 0;  // "282A": income from employment taxed under EKHO
    int64_t honapok = 0; // the distinct months of "282A" items
    double ekho15 = 0;   // "320A", "320B", "320C": EKHO deducted at 15 %
    double ekho111 = 0;  // "340C": EKHO deducted at 11.1 %
    double szja95 = 0;   // "320A": of the deducted EKHO, the 9.5 % personal income tax part
};
EkhoOsszegek EkhoIgazolasOsszegek(engine::Database& db, const std::string& cegKod,
                                  const std::string& torzsszam);

// The EKHO certificate's texts: the issuer (without the company's row, empty), the person, the
// figures, and the year's lines; ev is the program year (2015).
struct EkhoIgazolasAdat {
    std::string cim;
    std::string cegNev, cegCim, cegAdoszam;
    std::string nev, adoaz, dolgozoCim, feor;
    std::string ertekhatar = "1";
    std::string bevetel, ekho15, ekho111, ekho95 = "0";
    std::string honapok, szja;
    std::string kelt;
};
EkhoIgazolasAdat EkhoIgazolasKitolt(const engine::DataSet* ceg, const engine::DataSet& dolgozo,
                                    const EkhoOsszegek& o, int ev);

// The selection of the EFO certificate.
struct EfoBeallitas {
    int honapTol = 1, honapIg = 12;
    engine::Date datumTol, datumIg; // payment dates
    std::string munkahelyTol, munkahelyIg, kifhelyTol, kifhelyIg, dolgozoTol, dolgozoIg;
    std::string jogcim; // the pay item
};
// The payments of the selection, every column of the payroll table, each person's rows together:
// by the stored name, the employee code, the month and the payment date.
void EfoLekerdezes(engine::Query& q, const std::string& cegKod, const EfoBeallitas& b);

// One person's total and months of entitlement, row by row in month order: a month different from
// the last one seen counts once more.
class EfoSzamlalo {
  public:
    void Uj(); // a new person
    void Sor(int honap, double osszeg);
    double Osszeg() const { return osszeg_; }
    int32_t Honapok() const { return honapok_; }

  private:
    int utolsoHonap_ = 0;
    int32_t honapok_ = 0;
    double osszeg_ = 0;
};

// The EFO certificate's year lines; ev is the program year (2015).
std::string EfoAdoevMondat(int ev); // "Az igazolást a 2015. évi adóbevalláshoz állítottuk ki."
std::string EfoKeltSor(int ev);     // "......................... 2016. ............hó ......nap"
std::string EfoMegorzesMondat(int ev); // "Az igazolást a magánszemélynek 2020. XII. 31-éig kell megőriznie."

} // namespace documents
