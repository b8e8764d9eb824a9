#include "annualtax/M30Osszesites.h"

#include "annualtax/CsaladiKedvezmeny.h"
#include "annualtax/M30SorokSzamol.h"
#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/AdoTablak.h"
#include "data/DataModule1.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "engine/Table.h"

#include <algorithm>
#include <map>

namespace annualtax {

namespace {

// One employee's cells as the items add them up, in whole forints at the end.
struct Bizonylat {
    std::map<std::string, long double> cellak;
};

// The name of an existing money cell of the certificate, or "" (a missing cell, a text cell).
std::string Cella(engine::DataSet& m30, int64_t sor, const std::string& oszlop) {
    if (oszlop.size() != 1 || sor <= 0 || sor > 999)
        return {};
    const std::string nev = data::AdoCellaNev("M30", static_cast<int>(sor), oszlop[0]);
    const engine::Field* f = m30.FindField(nev);
    if (!f || (f->DataType() != engine::FieldType::Integer && f->DataType() != engine::FieldType::SmallInt))
        return {};
    return nev;
}

bool VanHozott(engine::Database& db, const std::string& szamfejt, const std::string& torzsszam) {
    engine::Statement s(db, "SELECT COUNT(*) FROM " + szamfejt +
                                " WHERE SF_DGTORZSSZAM = :t AND SF_JCKOD >= '800'");
    s.Bind(":t", engine::Value(torzsszam));
    s.Step();
    return s.ColumnInt(0) > 0;
}

// The family allowance the employee used against his contributions, from his items of the workplace
// range by their data-sheet placement (row 900), each rounded to whole forints as the sheet adds it.
class JarulekbolErvenyesitett {
  public:
    JarulekbolErvenyesitett(engine::Database& db, const std::string& szamfejt, const std::string& jogcim,
                            const M30Tartomany& t)
        : st_(db, "SELECT SF_OSSZEG, JC_ADATLSOR, JC_ADATLOSZL FROM " + szamfejt + " JOIN " + jogcim +
                      " ON SF_JCKOD = JC_KOD WHERE SF_DGTORZSSZAM = :t AND SF_DGMHKOD >= :mtol"
                      " AND SF_DGMHKOD <= :mig AND SF_OSSZEG IS NOT NULL") {
        st_.Bind(":mtol", engine::Value(t.munkahelyTol));
        st_.Bind(":mig", engine::Value(t.munkahelyIg));
    }
    int64_t operator()(const std::string& torzsszam) {
        st_.Reset();
        st_.Bind(":t", engine::Value(torzsszam));
        int64_t osszeg = 0;
        while (st_.Step())
            osszeg += JarulekbolErvenyesitettResz(st_.Column(1).AsString(), st_.Column(2).AsString(),
                                                  common::Kerekit(st_.Column(0).AsFloat()));
        return osszeg;
    }

  private:
    engine::Statement st_;
};

} // namespace

std::string M30HibasJogcimUzenet(const std::string& torzsszam, const std::string& jckod) {
    // The register number and the code may be read with a vowel ("1...", "5..."): "a(z)".
    return "A(z) " + torzsszam + " törzsszámú dolgozónak a(z) " + jckod +
           " kódú jogcím Adóelsz. sor és Adóelsz. oszl. mezők értékeit ellenőrizze le!";
}

M30OsszesitesEredmeny M30Osszesites(data::TDM1& dm, const M30Tartomany& t, int ev) {
    M30OsszesitesEredmeny e;
    engine::Database& db = *dm.GetDatabase();
    const std::string szamfejt = engine::QuoteTableName(dm.TableSzamfejt.TableName());
    const std::string m30Nev = dm.TableM30.TableName();

    engine::Database::Transaction tx(db);
    engine::Statement torol(db, "DELETE FROM " + engine::QuoteTableName(m30Nev) +
                                    " WHERE M30_DGTORZSSZAM >= :tol AND M30_DGTORZSSZAM <= :ig");
    torol.Bind(":tol", engine::Value(t.dolgozoTol));
    torol.Bind(":ig", engine::Value(t.dolgozoIg));
    torol.Exec();

    engine::Table m30(&db, m30Nev);
    m30.Open();

    // The items of the ranges, employee by employee.
    engine::Statement q(db, "SELECT SF_DGTORZSSZAM, SF_JCKOD, SF_OSSZEG, SF_ADOALAP, JC_ADOELSOR, "
                            "JC_ADOELOSZ, JC_ADOELKTG FROM " +
                                szamfejt + " JOIN " + engine::QuoteTableName(dm.TableJogcim.TableName()) +
                                " ON SF_JCKOD = JC_KOD JOIN " +
                                engine::QuoteTableName(dm.TableDolgozo.TableName()) +
                                " ON SF_DGTORZSSZAM = DG_TORZSSZAM"
                                " WHERE JC_ADOELSOR IS NOT NULL AND JC_ADOELOSZ IS NOT NULL"
                                " AND SF_DGTORZSSZAM >= :dtol AND SF_DGTORZSSZAM <= :dig"
                                " AND SF_DGMHKOD >= :mtol AND SF_DGMHKOD <= :mig"
                                " AND (DG_KILEPDAT >= :datum OR DG_KILEPDAT IS NULL)"
                                " ORDER BY SF_DGTORZSSZAM");
    q.Bind(":dtol", engine::Value(t.dolgozoTol));
    q.Bind(":dig", engine::Value(t.dolgozoIg));
    q.Bind(":mtol", engine::Value(t.munkahelyTol));
    q.Bind(":mig", engine::Value(t.munkahelyIg));
    q.Bind(":datum", engine::Value(engine::Date::FromYmd(ev, 12, 31)));
    std::map<std::string, Bizonylat> bizonylatok;
    while (q.Step()) {
        const std::string torzsszam = q.Column(0).AsString();
        Bizonylat& b = bizonylatok[torzsszam];
        const std::string ktg = common::Trim(q.Column(6).AsString());
        const bool koltseg = ktg == "C" || ktg == "c";
        if (!koltseg && !ktg.empty())
            continue;
        const long double osszeg = q.Column(2).AsFloat();
        const std::string fo = Cella(m30, q.ColumnInt(4), q.Column(5).AsString());
        const std::string ktgCella = koltseg ? Cella(m30, q.ColumnInt(4), "C") : std::string();
        if (!fo.empty())
            b.cellak[fo] += osszeg;
        if (koltseg && !ktgCella.empty() && !fo.empty())
            b.cellak[ktgCella] += osszeg - q.Column(3).AsFloat();
        if (fo.empty() || (koltseg && ktgCella.empty())) {
            const std::string uzenet = M30HibasJogcimUzenet(torzsszam, q.Column(1).AsString());
            if (std::find(e.hibak.begin(), e.hibak.end(), uzenet) == e.hibak.end())
                e.hibak.push_back(uzenet);
        }
    }

    JarulekbolErvenyesitett jarulekbol(db, szamfejt, engine::QuoteTableName(dm.TableJogcim.TableName()), t);
    for (const auto& [torzsszam, b] : bizonylatok) {
        m30.Append();
        m30.FieldByName("M30_DGTORZSSZAM").SetAsString(torzsszam);
        for (const auto& [cella, ertek] : b.cellak)
            m30.FieldByName(cella).SetAsInteger(common::CheckedInt32(common::Kerekit(ertek)));
        // The family allowance (21 B) as the data sheet's 610 B: without the part already used
        // against the contributions. Taken off here, once, like the union fee below.
        if (engine::Field& s21b = m30.FieldByName("M30_S21B"); !s21b.IsNull())
            s21b.SetAsInteger(
                CsaladiKedvezmenyAdoalap(common::CheckedInt32(s21b.AsInteger()), jarulekbol(torzsszam)));
        m30.FieldByName("M30_S0A").SetAsString(VanHozott(db, szamfejt, torzsszam) ? "I" : "N");
        // The wages without the union fee: taken off here, once, so that the editor's recompute
        // starts from the stored figure.
        engine::Field& s1d = m30.FieldByName("M30_S1D");
        const engine::Field& s41b = m30.FieldByName("M30_S41B");
        s1d.SetAsInteger(common::CheckedSub<int32_t>(common::CheckedInt32(s1d.AsInteger()),
                                                     common::CheckedInt32(s41b.AsInteger())));
        M30SorokSzamol(dm, m30);
        m30.Post();
        ++e.dolgozok;
    }
    m30.Close();
    tx.Commit();
    if (dm.TableM30.Active())
        dm.TableM30.Refresh();
    return e;
}

std::string M30OsszesitesUzenet(const M30OsszesitesEredmeny& e) {
    std::vector<std::string> sorok = e.hibak;
    sorok.emplace_back(kM30OsszesitesKesz);
    return common::Join(sorok, "\n");
}

} // namespace annualtax
