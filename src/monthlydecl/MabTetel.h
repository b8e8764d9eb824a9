// One payroll item of the month as the return's totalling reads it (the stored item with its pay
// item code's placement and flags), and what the totalling reads of the item's employee.
#pragma once

#include "engine/Value.h"

#include <string>

namespace monthlydecl {

struct MabTetel {
    std::string kod;         // JC_KOD
    std::string jarulKod;    // JC_JARULKOD (contribution code, "" when empty)
    std::string nyjKot;      // JC_NYJKOT (pension contribution due, "I"/"N")
    std::string havibevSor;  // JC_HAVIBEVSOR as text ("" when empty)
    std::string havibevOszl; // JC_HAVIBEVOSZL ("" when empty)
    engine::Value osszeg;    // SF_OSSZEG (empty when the item has no amount)
    engine::Value adoalap;   // SF_ADOALAP
    engine::Value jaralap;   // SF_JARALAP
    engine::Value tol;       // SF_TOL (a date or empty)
    engine::Value ig;        // SF_IG
};

struct MabDolgozo {
    std::string torzsszam;         // DG_TORZSSZAM
    std::string gyedGyesMelletti;  // DG_GYEDGYESMELLETTI: "1" beside child care fee, "2" beside child care
                                   // allowance, "3" beside both
    std::string alkminAdatsz;      // DG_ALKMINADATSZ (the legal relation's code on the return)
    engine::Value fogljell;        // DG_FOGLJELL (the kind of simplified employment)
    bool nyugdijJarulekos = false; // DG_NYUGJAR "I": the payroll charges the pension contribution
};

} // namespace monthlydecl
