// The previous year's tables of the current company, for the documents that count last year's payroll
// too (the job-seeker's certificate, the income certificate).
//
// A company brought over from the previous year (CG_NYITMOD "E") keeps its previous code in
// CG_ELOZOEVIKOD; its tables of last year are "Szamfejt_" + that code and so on in the previous
// year's database. That database is attached read-only under a schema name of its own for the life of
// the object (never spliced into a statement as a path) and detached at its end. Attaching is
// impossible inside a transaction: make the object before any.
#pragma once

#include "engine/Database.h"

#include <memory>
#include <string>

namespace masterdata {
class ElozoEviCsatolas;
}

namespace documents {

class ElozoEviTablak {
  public:
    // cegKod: this year's company ("001"); adatbazis: the previous year's database file, "" when the
    // program knows none. Nothing is attached when the company is not in Cegek, was not brought over,
    // has no previous code (or one that is not three digits) or the file does not exist. A file that
    // exists but cannot be read raises engine::EngineError naming it.
    ElozoEviTablak(engine::Database& db, const std::string& cegKod, const std::string& adatbazis);
    ~ElozoEviTablak();
    ElozoEviTablak(const ElozoEviTablak&) = delete;
    ElozoEviTablak& operator=(const ElozoEviTablak&) = delete;

    // The name of the company's previous-year table `alap` ("Szamfejt") for the statements
    // ("elozoev.Szamfejt_004", to go through engine::QuoteTableName), or "" when it is not there.
    std::string Tabla(const std::string& alap) const;

  private:
    engine::Database& db_;
    std::unique_ptr<masterdata::ElozoEviCsatolas> csatolas_;
    std::string elozoKod_;
};

// The previous year's database file behind the alias `elozoEviAlias` ("QX14"), when the engine
// configuration knows the alias and its folder holds a year database; "" otherwise.
std::string ElozoEviAdatbazis(const std::string& elozoEviAlias);

} // namespace documents
