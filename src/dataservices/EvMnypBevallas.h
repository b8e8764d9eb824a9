// The private pension fund return of the members who file for themselves ("Magánnyugdíjpénztári
// havi tagdíjbevallás" of sole proprietors and natural persons obliged to file): for one month and a
// range of funds, the employees of kind (DG_ALKMIN) "6" or "7" with items in the month whose
// membership legal-relation code is 21, 26, 36, 38 or 39, a sheet each under their present fund
// (DG_MNYP), with the month's amounts by pay code, each summed as the fund's file sums (MnypOsszeg).
#pragma once

#include "engine/Database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dataservices {

struct EvMnypBevallo {
    std::string torzsszam, nev, taj, utlevel;
    std::string cim;                    // town, street and number, postcode as the sheet prints them
    std::string penztarKod, penztarNev; // DG_MNYP and its NP_NEV
    std::string forgKod, jogvKod;       // DG_MNYPFORGKOD, DG_MNYPJOGVKOD
    std::string kezdet, vege;           // the relationship within the month, "YYYY.MM.DD" or empty
    std::string kiegSzazalek;           // DG_MNYPDOLKIEG × 1000 as a whole number
    bool eva = false;                   // DG_EVA "I": the EVA base prints
    int64_t evaAlap = 0;                // codes "146" and "147"
    int64_t kivet = 0;                  // the tax bases of the codes that sort before "270" as text
    int64_t jaralap = 0;                // the base of "301"
    int64_t tagdij = 0;                 // the fee "301"
    int64_t kieg = 0;                   // the supplements "302" and "333", each rounded as the file does
    int64_t Osszes() const;             // fee and supplement, checked
};

// The sheets in order of the fund and the employee code.
std::vector<EvMnypBevallo> EvMnypBevallasGyujt(engine::Database& db, const std::string& cegKod, int ev,
                                               int honap, const std::string& penztarTol,
                                               const std::string& penztarIg);

} // namespace dataservices
