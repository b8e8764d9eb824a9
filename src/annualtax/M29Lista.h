// The printed employer's assessment: the main sheet "13M29M" (three pages per assessment, with the
// counts of its annexes), the dependants' annex "13M29M-02", the housing-loan annex "13M29M-03" and
// the voluntary fund annex "13M29M-04", as pages of data (NyilatkozatLap.h), and the statements that
// select what each prints: the assessments of a range of employees, of their present workplaces
// and of a kind (an empty kind: every kind), in the order of the employee numbers.
#pragma once

#include "annualtax/NyilatkozatLap.h"

#include <string>

namespace data {
class TDM1;
}
namespace engine {
class Query;
}

namespace annualtax {

struct M29ListaValasztas {
    std::string munkahelyTol, munkahelyIg;
    std::string dolgozoTol, dolgozoIg;
    std::string jelleg; // "": every kind
};

// The main sheet's rows: the assessment, the employee's register fields, and what the sheet
// computes: M29L_HOZOTT ("Igen"/"Nem"), M29L_JELLEG (the kind's first letter) and the annex counts
// M29L_02 (the larger of the co-claimant flag and the dependants three to a page), M29L_03, M29L_04.
void M29Lekerdezes(engine::Query& q, const data::TDM1& dm, const M29ListaValasztas& v);

// The annex sheets with declaration data: the assessment's number and serial, the employee's
// register row and declaration row; sajat: the sheet's own condition ("NY_S102 IS NOT NULL"),
// fixed text of the program. NYL_S144X and NYL_S145X are "X" when the flags are "I".
void M29NyilatLekerdezes(engine::Query& q, const data::TDM1& dm, const M29ListaValasztas& v,
                         const std::string& sajat);

// The dependants' annex: the employees of the selection who asked for the assessment (NY_ONADOZO
// "N") and have a dependant with a date of birth, a pregnancy or a co-claimant; pDOLGOZO is the
// employee's number, with the declaration's fields. Each employee's dependants, in the order they
// were entered, are read through M29Eltartottak.h.
void M29EltartottLekerdezes(engine::Query& q, const data::TDM1& dm, const M29ListaValasztas& v);

extern const NyilatkozatUrlap kM29Urlap;  // "List_M29QRForm": the main sheet
extern const NyilatkozatUrlap kM293Urlap; // "List_M293QRForm": "13M29M-02", the dependants
extern const NyilatkozatUrlap kM294Urlap; // "List_M294QRForm": "13M29M-03", the housing loan
extern const NyilatkozatUrlap kM295Urlap; // "List_M295QRForm": "13M29M-04", the voluntary fund

} // namespace annualtax
