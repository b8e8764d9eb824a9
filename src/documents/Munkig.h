// The certificates on leaving employment ("Eseti listák/Munkáltatói igazolás"): the selection they
// share and what the employer's certificate and the maintenance sheet read besides the register.
//
// Every document of the window lists the employees of the selection who have payroll items in the
// year, in code order; the workplace range is tested on the employee's workplace in the register now.
#pragma once

#include "engine/Database.h"
#include "engine/Query.h"

#include <cstdint>
#include <string>

namespace documents {

// The selection of the window (codes trimmed).
struct MunkigBeallitas {
    std::string munkahelyTol, munkahelyIg;
    std::string dolgozoTol, dolgozoIg;
};

// Sets q to the employees of the selection with at least one payroll item, every field of their
// register row, in code order (the values bound). q must be closed.
void MunkigDolgozok(engine::Query& q, const std::string& cegKod, const MunkigBeallitas& b);

// The sick-leave days of the employee: SF_NAP of every "103" item of the year. An overflow of the
// 32-bit count is an error.
int32_t BetegszabadsagNapok(engine::Database& db, const std::string& cegKod, const std::string& torzsszam);

// The detail statement of an employee's court-ordered maintenance items (recurring items whose pay
// item code is of kind "3"), in code order; its parameter :DG_TORZSSZAM comes from the master row.
std::string LetiltasokSQL(const std::string& cegKod);

} // namespace documents

namespace documents {

// A payroll row's month must be 1 to 12 before a document files it under a month: otherwise an error
// naming the row (employee, payment date, pay item code).
void HonapEllenoriz(int64_t honap, const std::string& torzsszam, engine::Date kifizDat,
                    const std::string& jckod);

} // namespace documents
