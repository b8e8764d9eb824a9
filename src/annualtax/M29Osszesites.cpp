#include "annualtax/M29Osszesites.h"

#include "annualtax/M29Sorok.h"
#include "annualtax/Tabla.h"
#include "common/Errors.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "engine/Query.h"

#include <map>

namespace annualtax {

namespace {

struct Felmeres {
    std::string adoaz, torzsszam, hozott;
    std::vector<int32_t> cellak;
};

} // namespace

const std::vector<std::pair<const char*, const char*>>& M29M30Cellak() {
    static const std::vector<std::pair<const char*, const char*>> k = {
        {"M29_S1D", "M30_S1D"},     {"M29_S2B", "M30_S2B"},     {"M29_S2C", "M30_S2C"},
        {"M29_S2D", "M30_S2D"},     {"M29_S3B", "M30_S3B"},     {"M29_S3C", "M30_S3C"},
        {"M29_S3D", "M30_S3D"},     {"M29_S4D", "M30_S4D"},     {"M29_S5D", "M30_S5D"},
        {"M29_S6B", "M30_S6B"},     {"M29_S6C", "M30_S6C"},     {"M29_S6D", "M30_S6D"},
        {"M29_S7B", "M30_S7B"},     {"M29_S7D", "M30_S7D"},     {"M29_S13D", "M30_S13D"},
        {"M29_S21D", "M30_S21B"},   {"M29_S34C", "M30_S34B"},   {"M29_S41B", "M30_S41B"},
        {"M29_S42A", "M30_S42A"},   {"M29_S42B", "M30_S42B"},   {"M29_S165D", "M30_S165D"},
        {"M29_S167D", "M30_S167D"}, {"M29_S173D", "M30_S173D"}, {"M29_S165E", "M30_S165E"},
        {"M29_S167E", "M30_S167E"}, {"M29_S173E", "M30_S173E"}, {"M29_S55B", "M30_S55D"},
        {"M29_S57B", "M30_S57E"}};
    return k;
}

std::string M29KeziJavitasTabla(data::TDM1& dm) {
    // "M29_001" -> "M29Kezi_001"
    const std::string m29 = dm.TableM29.TableName();
    const size_t vonal = m29.rfind('_');
    return "M29Kezi" + (vonal == std::string::npos ? std::string() : m29.substr(vonal));
}

void M29KeziJavitasJelol(data::TDM1& dm, const std::string& adoaz) {
    engine::Database& db = *dm.GetDatabase();
    const std::string tabla = engine::QuoteTableName(M29KeziJavitasTabla(dm));
    db.Exec("CREATE TABLE IF NOT EXISTS " + tabla + " (M29_DGADOAZ TEXT PRIMARY KEY)");
    db.Exec("INSERT OR IGNORE INTO " + tabla + " (M29_DGADOAZ) VALUES (?)", {engine::Value(adoaz)});
}

int M29KeziJavitottSorok(data::TDM1& dm, const M29Tartomany& t) {
    engine::Database& db = *dm.GetDatabase();
    const std::string kezi = M29KeziJavitasTabla(dm);
    if (!db.TableExists(kezi))
        return 0;
    engine::Statement st(db, "SELECT COUNT(*) FROM " + Tabla(dm.TableM29) + " m JOIN " +
                                 engine::QuoteTableName(kezi) +
                                 " k ON k.M29_DGADOAZ = m.M29_DGADOAZ WHERE m.M29_JELLEG = 'E'"
                                 " AND m.M29_DGADOAZ >= :tol AND m.M29_DGADOAZ <= :ig");
    st.Bind(":tol", engine::Value(common::Trim(t.adoTol)));
    st.Bind(":ig", engine::Value(common::Trim(t.adoIg)));
    st.Step();
    return static_cast<int>(st.ColumnInt(0));
}

int M29Osszesites(data::TDM1& dm, const M29Tartomany& t) {
    engine::Database* db = dm.GetDatabase();
    const auto& cellak = M29M30Cellak();
    const std::string m29 = Tabla(dm.TableM29);

    engine::Query q(db);
    q.SetSQL("SELECT M30.*, Dolg.DG_ADOAZ FROM " + Tabla(dm.TableM30) + " AS M30 JOIN " +
             Tabla(dm.TableDolgozo) + " AS Dolg ON M30_DGTORZSSZAM = DG_TORZSSZAM JOIN " +
             Tabla(dm.TableNyilat) +
             " AS Nyilat ON M30_DGTORZSSZAM = NY_DGTORZSSZAM WHERE NY_ONADOZO = 'N' "
             "AND DG_ADOAZ >= :adoTol AND DG_ADOAZ <= :adoIg AND DG_MHKOD >= :mhTol AND DG_MHKOD <= :mhIg "
             "ORDER BY DG_ADOAZ, M30_DGTORZSSZAM");
    q.ParamByName("adoTol") = engine::Value(common::Trim(t.adoTol));
    q.ParamByName("adoIg") = engine::Value(common::Trim(t.adoIg));
    q.ParamByName("mhTol") = engine::Value(common::Trim(t.mhTol));
    q.ParamByName("mhIg") = engine::Value(common::Trim(t.mhIg));

    std::string oszlopok = "M29_DGADOAZ, M29_JELLEG, M29_DGTORZSSZAM, M29_HOZOTTJOV";
    std::string ertekek = ":adoaz, 'E', :torzsszam, :hozott";
    for (size_t i = 0; i < cellak.size(); ++i) {
        oszlopok += std::string(", ") + cellak[i].first;
        ertekek += ", :c" + std::to_string(i);
    }
    engine::Query beir(db);
    beir.SetSQL("INSERT INTO " + m29 + " (" + oszlopok + ") VALUES (" + ertekek + ")");
    engine::Query torol(db);
    torol.SetSQL("DELETE FROM " + m29 +
                 " WHERE M29_JELLEG = 'E' AND M29_DGADOAZ >= :tol AND M29_DGADOAZ <= :ig");
    torol.ParamByName("tol") = engine::Value(common::Trim(t.adoTol));
    torol.ParamByName("ig") = engine::Value(common::Trim(t.adoIg));

    int db_ = 0;
    {
        engine::Database::Transaction tr(*db);
        torol.ExecSQL();
        if (const std::string kezi = M29KeziJavitasTabla(dm); db->TableExists(kezi))
            db->Exec("DELETE FROM " + engine::QuoteTableName(kezi) +
                         " WHERE M29_DGADOAZ >= ? AND M29_DGADOAZ <= ?",
                     {engine::Value(common::Trim(t.adoTol)), engine::Value(common::Trim(t.adoIg))});
        // The certificates of one tax identifier follow each other: the first gives the register
        // number and the brought-forward flag, the cells are the sums of all.
        std::vector<Felmeres> sorok;
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const std::string adoaz = q.FieldByName("DG_ADOAZ").AsString();
            if (sorok.empty() || sorok.back().adoaz != adoaz)
                sorok.push_back({adoaz, q.FieldByName("M30_DGTORZSSZAM").AsString(),
                                 q.FieldByName("M30_S0A").AsString(),
                                 std::vector<int32_t>(cellak.size(), 0)});
            Felmeres& f = sorok.back();
            for (size_t i = 0; i < cellak.size(); ++i) {
                const engine::Field& m = q.FieldByName(cellak[i].second);
                if (!m.IsNull())
                    common::Hozzaad(f.cellak[i], common::CheckedInt32(m.AsInteger()));
            }
        }
        q.Close();
        for (const Felmeres& f : sorok) {
            beir.ParamByName("adoaz") = engine::Value(f.adoaz);
            beir.ParamByName("torzsszam") = engine::Value(f.torzsszam);
            beir.ParamByName("hozott") = f.hozott.empty() ? engine::Value() : engine::Value(f.hozott);
            for (size_t i = 0; i < cellak.size(); ++i)
                beir.ParamByName("c" + std::to_string(i)) = engine::Value(f.cellak[i]);
            beir.ExecSQL();
        }
        db_ = static_cast<int>(sorok.size());
        M29Atszamol(dm);
        tr.Commit();
    }
    if (dm.TableM29.Active()) {
        dm.TableM29.Refresh();
        dm.TableM29.First();
    }
    return db_;
}

} // namespace annualtax
