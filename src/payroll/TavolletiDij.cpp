#include "payroll/TavolletiDij.h"
#include "engine/Names.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

namespace payroll {

namespace {

// The schema name under which the correction attaches the previous year's database for its queries.
constexpr const char* kElozoSema = "elozo_tavdij";

// The previous year's database attached read-only for the queries: the schema of an attachment of the
// same file the caller already made, or one of our own, detached again at the end.
class ElozoEviCsatolas {
  public:
    ElozoEviCsatolas(engine::Database& db, const std::string& utvonal) : db_(db) {
        sema_ = MarCsatolt(utvonal);
        if (sema_.empty()) {
            try {
                db_.Attach(utvonal, kElozoSema);
            } catch (const std::exception& e) {
                throw SzamfejtesHiba(
                    engine::Database::CsatolasHibaja("Az előző évi adatbázis", utvonal, e.what()));
            }
            sema_ = kElozoSema;
            sajat_ = true;
        }
    }
    ~ElozoEviCsatolas() {
        if (sajat_) {
            try {
                db_.Detach(sema_);
            } catch (...) {
                // A detach that fails leaves a read-only attachment, which the next call reuses.
            }
        }
    }
    ElozoEviCsatolas(const ElozoEviCsatolas&) = delete;
    ElozoEviCsatolas& operator=(const ElozoEviCsatolas&) = delete;
    const std::string& Sema() const { return sema_; }

  private:
    std::string MarCsatolt(const std::string& utvonal) {
        std::error_code ec;
        const std::filesystem::path cel = std::filesystem::weakly_canonical(utvonal, ec);
        if (ec)
            return {};
        engine::Statement st(db_, "PRAGMA database_list");
        while (st.Step()) {
            const std::string nev = st.Column(1).AsString();
            const std::string fajl = st.Column(2).AsString();
            if (nev == "main" || nev == "temp" || fajl.empty())
                continue;
            if (std::filesystem::weakly_canonical(fajl, ec) == cel && !ec)
                return nev;
        }
        return {};
    }

    engine::Database& db_;
    std::string sema_;
    bool sajat_ = false;
};

// SUM of `mezo` over the employee's items of the months whose code has `jelzo` "I", read as a whole
// number (halves to even); no rows give 0. `szamfejt` and `jogcim` are quoted table names.
int64_t Osszeg(engine::Database& db, const std::string& szamfejt, const std::string& jogcim, const char* mezo,
               const char* jelzo, const std::string& torzsszam, HonapTartomany h) {
    engine::Statement st(db, std::string("SELECT SUM(tSzamf.") + mezo + ") FROM " + szamfejt +
                                 " tSzamf INNER JOIN " + jogcim + " tJogc ON tJogc.JC_KOD = tSzamf.SF_JCKOD" +
                                 " WHERE tJogc." + jelzo + " = 'I' AND tSzamf.SF_DGTORZSSZAM = :pTORZSSZAM" +
                                 " AND tSzamf.SF_HONAP >= :pHOTOL AND tSzamf.SF_HONAP <= :pHOIG");
    st.Bind(":pTORZSSZAM", engine::Value(torzsszam));
    st.Bind(":pHOTOL", engine::Value(h.tol));
    st.Bind(":pHOIG", engine::Value(h.ig));
    if (!st.Step() || st.ColumnIsNull(0))
        return 0;
    return static_cast<int64_t>(std::nearbyint(st.Column(0, engine::FieldType::Float).AsFloat()));
}

struct Osszegek {
    int64_t osszeg = 0; // A: the counted amounts
    int64_t ora = 0;    // T: the counted hours
};

void Hozzaad(Osszegek& o, engine::Database& db, const std::string& szamfejt, const std::string& jogcim,
             const std::string& torzsszam, HonapTartomany h) {
    o.osszeg += Osszeg(db, szamfejt, jogcim, "SF_OSSZEG", "JC_BESZAMOSSZEG", torzsszam, h);
    o.ora += Osszeg(db, szamfejt, jogcim, "SF_ORA", "JC_BESZAMIDOSZTO", torzsszam, h);
}

// The company's code of the previous year, when the company was brought over from it; "" otherwise.
std::string ElozoEviCegKod(const Kornyezet& k) {
    if (k.ceg.ceg.Szoveg("CG_NYITMOD") != "E")
        return {};
    const std::string kod = k.ceg.ceg.Szoveg("CG_ELOZOEVIKOD");
    // The code becomes part of a table name: only three digits are one.
    if (!kod.empty() && !ErvenyesCegKod(kod))
        throw SzamfejtesHiba("A cég előző évi kódja nem három számjegy: \"" + kod + "\"!");
    return kod;
}

double Korrekcio(const Kornyezet& k) {
    engine::Database& db = *k.ceg.db;
    const TavolletiHonapok honapok = TavolletiDijHonapok(k.honap);
    const std::string jogcim = engine::QuoteTableName("main." + k.ceg.Tabla("Jogcim"));
    Osszegek o;
    if (honapok.ezEv)
        Hozzaad(o, db, engine::QuoteTableName("main." + k.ceg.Tabla("Szamfejt")), jogcim, k.Torzsszam(),
                *honapok.ezEv);
    if (honapok.elozoEv) {
        const std::string elozoKod = ElozoEviCegKod(k);
        const std::string& utvonal = k.ceg.elozoEviAdatbazis;
        if (!elozoKod.empty() && !utvonal.empty() && std::filesystem::is_regular_file(utvonal)) {
            ElozoEviCsatolas csatolas(db, utvonal);
            const std::string tabla = csatolas.Sema() + ".Szamfejt_" + elozoKod;
            // A previous year without the company's payroll counts as no previous year.
            if (db.TableExists(tabla))
                Hozzaad(o, db, engine::QuoteTableName(tabla), jogcim, k.Torzsszam(), *honapok.elozoEv);
        }
    }
    if (o.ora == 0)
        return 0;
    return static_cast<double>(o.osszeg) / static_cast<double>(o.ora);
}

} // namespace

TavolletiHonapok TavolletiDijHonapok(int honap) {
    TavolletiHonapok h;
    if (honap >= 2)
        h.ezEv = HonapTartomany{honap <= 7 ? 1 : honap - 6, honap - 1};
    if (honap <= 6)
        h.elozoEv = HonapTartomany{honap + 6, 12};
    return h;
}

double TavolletiDijKorrekcio(const Kornyezet& k) {
    const double sajat = k.dolgozo.Szam("DG_TAVDIJKORR");
    if (sajat != 0)
        return sajat;
    try {
        return Korrekcio(k);
    } catch (const std::exception& e) {
        throw SzamfejtesHiba(std::string(kTavolletiDijHiba) + "\r" + e.what());
    }
}

} // namespace payroll
