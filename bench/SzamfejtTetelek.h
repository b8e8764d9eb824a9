// The benchmarks' payroll items: rows of a company's payroll table (Szamfejt) written through one
// prepared statement, as the runs store them; a field not given is left empty (NULL).
#pragma once

#include "data/TableDefs.h"
#include "engine/Database.h"
#include "engine/Names.h"

#include <optional>
#include <string>

namespace bench {

struct SzamfejtTetel {
    std::string torzsszam;
    int honap = 0;
    std::string kifizdat; // "2015-04-10"
    std::string jckod;
    int sorszam = 0;
    double osszeg = 0;
    std::optional<double> adoalap, jaralap;
    std::optional<int> nap;
    std::string tol, ig; // "": empty
};

class SzamfejtIro {
  public:
    SzamfejtIro(engine::Database& db, const std::string& ceg)
        : ir_(db, "INSERT INTO " + engine::QuoteTableName(data::CegTablaNev("Szamfejt", ceg)) +
                      " (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, SF_OSSZEG, SF_ADOALAP, "
                      "SF_JARALAP, SF_NAP, SF_TOL, SF_IG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") {}

    void Ir(const SzamfejtTetel& t) {
        const auto szoveg = [](const std::string& s) {
            return s.empty() ? engine::Value() : engine::Value(s);
        };
        ir_.Reset();
        ir_.Bind(1, engine::Value(t.torzsszam));
        ir_.Bind(2, engine::Value(t.honap));
        ir_.Bind(3, engine::Value(t.kifizdat));
        ir_.Bind(4, engine::Value(t.jckod));
        ir_.Bind(5, engine::Value(t.sorszam));
        ir_.Bind(6, engine::Value(t.osszeg));
        ir_.Bind(7, t.adoalap ? engine::Value(*t.adoalap) : engine::Value());
        ir_.Bind(8, t.jaralap ? engine::Value(*t.jaralap) : engine::Value());
        ir_.Bind(9, t.nap ? engine::Value(*t.nap) : engine::Value());
        ir_.Bind(10, szoveg(t.tol));
        ir_.Bind(11, szoveg(t.ig));
        ir_.Exec();
    }

  private:
    engine::Statement ir_;
};

} // namespace bench
