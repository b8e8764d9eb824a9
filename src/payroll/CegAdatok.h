// What a calculation reads of one company, loaded once and shared by every employee calculated with
// it (a whole workplace is calculated on one load): the company row, the value sets through the year
// parameter reader, the pay item codes, the calendar and the workplaces.
//
// The data are a snapshot taken at Betolt; a window that lets the user change master data reloads
// before the next calculation. Every Kornyezet made over it refers to it: it must outlive them.
#pragma once

#include "data/EvParameterek.h"
#include "payroll/Jogcimek.h"
#include "payroll/Naptar.h"
#include "payroll/Rekord.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace payroll {

struct CegAdatok {
    engine::Database* db = nullptr;  // the year's database (the stored items are read and written there)
    std::string cegKod;              // CG_KOD, three digits
    Rekord ceg;                      // the company's row of `Cegek`
    data::EvParameterek parameterek; // the company's value sets
    Jogcimek jogcimek;               // the company's pay item codes
    Naptar naptar;                   // the year's calendar
    std::map<std::string, Rekord, std::less<>> munkahelyek; // the company's workplaces by MH_KOD
    // The previous year's database file, when the caller has one (the absence-pay correction reads a
    // brought-over company's payroll of last year there, attached read-only); empty: none.
    std::string elozoEviAdatbazis;

    // Reads everything of the company `cegKod` from db. SzamfejtesHiba for a code that is not three
    // digits or names no company; engine errors (a missing table) go to the caller.
    static CegAdatok Betolt(engine::Database& db, const std::string& cegKod);

    // The company's copy of a table: Tabla("Szamfejt") is "Szamfejt_001".
    std::string Tabla(std::string_view alap) const;
    const Rekord* Munkahely(std::string_view kod) const;
};

// A company code is three digits: it becomes part of table names.
bool ErvenyesCegKod(std::string_view kod);

} // namespace payroll
