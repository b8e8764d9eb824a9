// The employer's monthly private pension fund return ("Magánnyugdíjpénztári tagdíjbevallás"): for
// one month and a range of funds, each fund's members (the employees with items of the month booked
// to the fund, except the members whose legal-relation code is one of the sole proprietors' codes
// 21, 26, 36, 38, 39: they file for themselves), each member's amounts by the item's type ("A" the
// fee and its base, "B" the employee's and "C" the employer's supplement) and membership dates in
// the month, and the fund's totals. Every amount is the sum of its items made as the fund's file
// makes it (MnypOsszeg: whole fillér added, then rounded to a whole forint).
#pragma once

#include "engine/Database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dataservices {

// The membership legal-relation codes of the members who file for themselves.
bool EgyeniBevallo(const std::string& jogviszonyKod);

struct MnypOsszegek {
    int64_t alap = 0, tagdij = 0, munkKieg = 0, dolgKieg = 0;
    int64_t Osszes() const; // fee and both supplements, checked
    void Hozzaad(const MnypOsszegek& o);
};

struct MnypBevallasTag {
    std::string torzsszam, nev;
    std::string taj;              // DG_TAJSZ, or empty when there is none
    std::string utlevel;          // DG_UTLEVELSZ when there is no TAJ number
    std::string forgKod;          // DG_MNYPFORGKOD
    std::string jogvKod;          // DG_MNYPJOGVKOD
    std::string dolgKiegSzazalek; // DG_MNYPDOLKIEG × 1000 as a whole number, "-" for none
    std::string kezdet, vege;     // the relationship within the month, "YYYY.MM.DD" or empty
    MnypOsszegek osszegek;
};

struct MnypBevallasPenztar {
    std::string kod, nev;         // NP_NEV, empty when NyugP has no such fund
    std::string munkKiegSzazalek; // DG_MNYPVALKIEG of the fund's first member, "-" when null or 0
    std::vector<MnypBevallasTag> tagok;
    MnypOsszegek osszegek;
    int Betetlapok() const; // two members a sheet
};

// The funds of the return in code order, each with its members in employee order. An employee with
// items but missing from the register is left out.
std::vector<MnypBevallasPenztar> MnypBevallasGyujt(engine::Database& db, const std::string& cegKod, int ev,
                                                   int honap, const std::string& penztarTol,
                                                   const std::string& penztarIg);

// Helpers the sole proprietors' return shares: a percentage × 1000 as a whole number ("1500" for
// 1.5); the date of day nap in month honap of year ev ("2015.03.10"), empty for day 0.
std::string EzerszeresSzazalek(double szazalek);
std::string HonapNapja(int ev, int honap, int nap);

} // namespace dataservices
