// The pension insurance data service's year for the benchmarks: company "001" of bench::BerCeg with
// every employee of legal relation code "20" and twelve months of wage, pension contribution, pension
// insurance contribution and health items; one in twenty with a sick pay interruption in March, one
// in fifty on childcare fee from September (which splits his period into months).
#pragma once

#include "BerCeg.h"

#include "data/TableDefs.h"
#include "engine/Database.h"

#include <cstdio>
#include <string>

namespace bench {

inline std::string NyenyiDatum(int ho, int nap) {
    char b[16];
    std::snprintf(b, sizeof b, "2015-%02d-%02d", ho, nap);
    return b;
}

inline void NyenyiEvLetrehozas(engine::Database& db, const std::string& ceg, int dolgozok) {
    BerCegLetrehozas(db, ceg, "1", dolgozok);
    db.Exec("UPDATE Cegek SET CG_TBTORZSSZAM = '12345678', CG_IRSZ = '1111', CG_VAROS = 'Budapest'");
    db.Exec("UPDATE " + data::CegTablaNev("Dolgozo", ceg) +
            " SET DG_NYENYIJOGVKOD = '20', DG_TAJSZ = '123456789', DG_NEM = '1', DG_SZULDAT = '1980-05-17', "
            "DG_ANYJANEV = 'Minta Anna', DG_SZULHELY = 'Budapest', DG_FEOR = '2511', DG_MUNKAKOR = 'Mérnök'");
    {
        engine::Database::Transaction tx(db);
        engine::Statement ir(db,
                             "INSERT INTO " + data::CegTablaNev("Szamfejt", ceg) +
                                 " (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, SF_OSSZEG, "
                                 "SF_JARALAP, SF_NAP, SF_TOL, SF_IG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 0; i < dolgozok; ++i) {
            const double ber = 150000 + (i % 40) * 5000;
            int sorszam = 0;
            const auto tetel = [&](int ho, const char* kod, double osszeg, double jaralap, int nap = 0,
                                   const std::string& tol = {}, const std::string& ig = {}) {
                ir.Reset();
                ir.Bind(1, engine::Value(Torzsszam(i)));
                ir.Bind(2, engine::Value(ho));
                ir.Bind(3, engine::Value(NyenyiDatum(ho < 12 ? ho + 1 : 12, 10)));
                ir.Bind(4, engine::Value(kod));
                ir.Bind(5, engine::Value(++sorszam));
                ir.Bind(6, engine::Value(osszeg));
                ir.Bind(7, jaralap ? engine::Value(jaralap) : engine::Value());
                ir.Bind(8, nap ? engine::Value(nap) : engine::Value());
                ir.Bind(9, tol.empty() ? engine::Value() : engine::Value(tol));
                ir.Bind(10, ig.empty() ? engine::Value() : engine::Value(ig));
                ir.Exec();
            };
            for (int ho = 1; ho <= 12; ++ho) {
                const bool gyed = i % 50 == 0 && ho >= 9;
                if (gyed) {
                    tetel(ho, "205", 90000, 0, 30, NyenyiDatum(ho, 1), NyenyiDatum(ho, 28));
                    continue;
                }
                tetel(ho, "100", ber, 0);
                tetel(ho, "300", ber * 0.1, ber);
                tetel(ho, "330", ber * 0.27, ber);
                tetel(ho, "304", ber * 0.04, ber);
                if (i % 20 == 1 && ho == 3)
                    tetel(ho, "200", 20000, 0, 5, NyenyiDatum(3, 16), NyenyiDatum(3, 20));
            }
        }
        tx.Commit();
    }
}

} // namespace bench
