// The pension and health insurance record sheet of the program year ("Nyugdíj- és
// Egészségbiztosítási Egyéni Nyilvántartó Lap"): for every employee of a workplace and employee
// range who has payroll items in the year and whose pension insurance legal-relation code
// (DG_NYENYIJOGVKOD) is above "00", the insured's and the private pension fund's data, the insured
// period of the year, the year's income and contribution totals, the calendar days of service, the
// interruptions of insurance from the items, the working time and the occupation.
#pragma once

#include "data/EvParameterek.h"
#include "dataservices/NyenyiHiba.h"
#include "dataservices/NyenyiKimaradt.h"
#include "engine/Database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dataservices {

struct NyenyiSzunet { // an item whose insured-period code (JC_JARULKOD) is above "00"
    std::string jcKod, jcNev, jarulKod, tol, ig;
};

struct NyenyiLapAdat {
    std::string torzsszam;
    std::string szuldat, taj, nev, szulNev, anyjaNev, szulHely, nem, alkMin, lakcim;
    std::string penztarNev, penztarKod, tagsagKezdete, tagsagVege;
    std::string tol, ig;                            // the insured period, "MM/DD"
    int64_t jovedelem = 0, jutalom = 0, levont = 0; // 9.6 (B − R), 9.7 (R), 9.8 and 9.9 (C)
    int64_t szolgalatiNapok = 0;                    // 9.5
    std::vector<NyenyiSzunet> szunetek;
    std::string hetiOra, feor, munkakor;
};

// The calendar days of service: d days of the insured period, a of them without insurance, income
// of b in a year of n days with the monthly amount m (value set "32"). The days the income pays for
// are b ÷ (m × 12 ÷ n × (d − a)) × d, rounded once, halves away from zero (150.0 and 150.3 are 150);
// the value is the smaller of those and d − a. When d − a is not above 0 the sheet shows 0: a service
// count below 0 is never printed.
int64_t NyilvantartoLapNapok(int64_t d, int64_t a, double b, double m, int n);

// The sheets in employee order. The year is the value set's "04" and the monthly amount its "32":
// NyenyiHiba naming the parameter when either is missing or unusable, or "32" is 0. kimaradtak, when
// given, receives the employees of the ranges with payroll items who get no sheet, and why;
// tajNelkul, when given, those whose sheet has an empty TAJ number (NyenyiTajNelkulUzenet).
std::vector<NyenyiLapAdat> NyenyiLapokGyujt(engine::Database& db, const std::string& cegKod,
                                            const data::EvParameterek& parameterek,
                                            const std::string& munkahelyTol, const std::string& munkahelyIg,
                                            const std::string& dolgozoTol, const std::string& dolgozoIg,
                                            std::vector<NyenyiKimaradt>* kimaradtak = nullptr,
                                            std::vector<NyenyiKimaradt>* tajNelkul = nullptr);

} // namespace dataservices
