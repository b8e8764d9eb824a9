// The payroll item: one row of a company's `Szamfejt` table, as the calculation holds it in memory.
//
// Members carry the fields' own names. An empty number or date is std::nullopt, distinct from 0:
// the calculation leaves a base empty rather than writing 0, and whoever sums a field counts an
// empty one as 0 (Szam). Texts are "" when empty (the store keeps an empty text as NULL anyway).
// The stamp and spare fields, which no calculation reads, travel in `egyeb` so that loading and
// storing an item loses nothing.
#pragma once

#include "engine/Value.h"

#include <map>
#include <optional>
#include <string>

namespace payroll {

struct Tetel {
    std::string SF_DGTORZSSZAM;          // the employee (DG_TORZSSZAM)
    int SF_HONAP = 0;                    // the month the pay belongs to, 1..12
    engine::Date SF_KIFIZDAT;            // the payment date
    std::string SF_JCKOD;                // pay item code; compared and ordered as a byte string
    std::optional<int> SF_SORSZAM;       // serial within employee, month and payment date, 1..n
    std::optional<int> SF_RJSORSZAM;     // serial (RJ_SORSZAM) of the recurring item that made it
    std::string SF_DGNEV;                // copy of DG_NEV
    std::string SF_JCNEV;                // copy of JC_NEV
    std::optional<double> SF_OSSZEG;     // amount
    std::optional<double> SF_EHOSZAZLEV; // EHO percent deduction the item carries
    std::optional<int> SF_NAP;           // days
    std::optional<double> SF_ORA;        // hours
    std::optional<engine::Date> SF_TOL;  // period start
    std::optional<engine::Date> SF_IG;   // period end
    std::optional<double> SF_SZAZALEK;   // percent (from RJ_SZAZ)
    std::string SF_MHKOD;                // workplace the item is booked to
    std::string SF_MUNKSZAM;             // job number
    std::string SF_GYUJTO;               // cost collector
    std::optional<double> SF_ADOALAP;    // tax base
    std::optional<double> SF_JARALAP;    // contribution base
    std::optional<double> SF_AANOV;      // not filled by the calculation
    std::string SF_SZAMLA;               // bank account (RJ_KEDVSZAMLASZ)
    std::string SF_DGALKMIN;             // not filled by the calculation
    std::string SF_JCTIPUS;              // copy of JC_TIPUS
    std::string SF_DGMHKOD;              // the employee's workplace at calculation time
    std::string SF_DGKHKOD;              // that workplace's payment place (MH_KHKOD)
    std::string SF_DGMNYP;               // the employee's private pension fund (DG_MNYP)
    // The figures the clerk typed (BeirtErtek.h: BeirtMezo); none on a row stored before the mark
    // existed (KorabbiJelolesek, KorabbiJelek.h), "" on one of this build where he typed none.
    std::optional<std::string> SF_BEIRT = std::string();
    std::map<std::string, engine::Value> egyeb; // stamp and spare fields that hold a value

    bool operator==(const Tetel&) const = default;
};

// An empty number counts as 0 where numbers are summed or compared.
inline double Szam(const std::optional<double>& v) {
    return v.value_or(0.0);
}
inline int Szam(const std::optional<int>& v) {
    return v.value_or(0);
}
// 0 leaves a base empty: the way the item routines write a base.
inline std::optional<double> UresHaNulla(double v) {
    return v != 0 ? std::optional<double>(v) : std::nullopt;
}

// A number field of the item, for the sum helpers: &Tetel::SF_JARALAP.
using SzamMezo = std::optional<double> Tetel::*;

} // namespace payroll
