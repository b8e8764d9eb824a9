// A company's tables, laid down when the company is made: the one routine the company window, the
// transfer from the previous year, the import and the test fixtures share.
#pragma once

#include "engine/Database.h"

#include <stdexcept>
#include <string>

namespace data {

// A company's tables could not be made. The text is the engine's (or says which table holds rows).
class CegTablaHiba : public std::runtime_error {
  public:
    enum class Ok {
        Sablon,   // a template is missing or cannot be copied
        Tortenet, // the employee history (DolgRegi_) cannot be created
        Foglalt,  // a table of the new code exists and holds rows
    };
    CegTablaHiba(Ok ok, std::string tabla, const std::string& szoveg)
        : std::runtime_error(szoveg), ok_(ok), tabla_(std::move(tabla)) {}
    Ok Oka() const { return ok_; }
    // The table at fault ("MHely" for a missing template, "DolgRegi_001", "Dolgozo_001").
    const std::string& Tabla() const { return tabla_; }

  private:
    Ok ok_;
    std::string tabla_;
};

// Lays down the tables of company kod in the order a new company gets them (data::TablaLista):
// a copy of each template with its rows (the value sets and the pay item codes arrive with the
// template's rows, the other templates are empty), and the employee history from the employee
// fields. All of it in one transaction (a savepoint of the caller's): on any error nothing is left.
// A table of the code that exists but is empty is replaced; one that holds rows (the data of a
// company whose Cegek row was lost, a partial restore) is never replaced: CegTablaHiba Foglalt,
// checked before anything is written.
void CegTablakLetrehoz(engine::Database& db, const std::string& kod);

} // namespace data
