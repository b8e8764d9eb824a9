#include "annualtax/KOsszesites.h"

#include "annualtax/EvNapjai.h"
#include "common/Kulcs.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "data/DataModule1.h"
#include "engine/Database.h"
#include "engine/Names.h"

#include <algorithm>
#include <stdexcept>

namespace annualtax {

const engine::Value& KSor::Ertek(const std::string& mezo) const {
    static const engine::Value ures;
    const auto it = mezok.find(mezo);
    return it == mezok.end() ? ures : it->second;
}

int64_t KSor::Egesz(const std::string& mezo) const {
    const engine::Value& v = Ertek(mezo);
    return v.IsNull() ? 0 : v.AsInteger();
}

void KSor::MezoHozzaad(const std::string& cella, int elojel, const engine::Value& forras, double szorzo) {
    if (forras.IsNull())
        return;
    const int64_t v = elojel * common::KulcsSzerint(static_cast<long double>(forras.AsFloat()), szorzo);
    const engine::Value& regi = Ertek(cella);
    Beallit(cella, engine::Value(regi.IsNull() ? v : regi.AsInteger() + v));
}

int KeziJavitottSorok(data::TDM1& dm, const std::string& tabla, const std::string& elotag,
                      const KTartomany& t) {
    engine::Statement st(*dm.GetDatabase(),
                         "SELECT COUNT(*) FROM " + engine::QuoteTableName(tabla) + " WHERE " + elotag +
                             "_DGTORZSSZAM BETWEEN :tol AND :ig AND " + elotag + "_TSTR1 = :jel");
    st.Bind(":tol", engine::Value(t.dgTol));
    st.Bind(":ig", engine::Value(t.dgIg));
    st.Bind(":jel", engine::Value(kKeziJavitasJel));
    st.Step();
    return static_cast<int>(st.ColumnInt(0));
}

bool KeziJavitasFelulirhato(int db, const std::string& nyomtatvany) {
    if (db <= 0)
        return true;
    return common::Dlg().Confirm("A tartományban " + std::to_string(db) + " kézzel javított " + nyomtatvany +
                                     " sor van. Az összesítés felülírja őket. Folytatja?",
                                 common::MsgIcon::Question, true);
}

void KSorokIrasa(data::TDM1& dm, const std::string& tabla, const std::string& elotag, const KTartomany& t,
                 const std::vector<KSor>& sorok) {
    engine::Database& db = *dm.GetDatabase();
    const engine::TableDef szerkezet = db.StoredStructure(tabla);
    engine::Database::Transaction tx(db);
    db.Exec("DELETE FROM " + engine::QuoteTableName(tabla) + " WHERE " + elotag +
                "_DGTORZSSZAM BETWEEN ? AND ?",
            {engine::Value(t.dgTol), engine::Value(t.dgIg)});
    for (const KSor& s : sorok) {
        std::string oszlopok, helyek;
        std::vector<engine::Value> ertekek;
        for (const auto& [mezo, ertek] : s.mezok) {
            const auto f = std::find_if(szerkezet.fields.begin(), szerkezet.fields.end(),
                                        [&](const engine::FieldDef& d) { return d.name == mezo; });
            if (f == szerkezet.fields.end())
                throw std::logic_error("Nincs ilyen mező: " + mezo);
            oszlopok += (oszlopok.empty() ? "" : ", ") + engine::QuoteIdentifier(mezo);
            helyek += helyek.empty() ? "?" : ", ?";
            if (!ertek.IsNull() && f->type == engine::FieldType::Integer)
                ertekek.emplace_back(static_cast<int64_t>(common::CheckedInt32(ertek.AsInteger())));
            else if (!ertek.IsNull() && f->type == engine::FieldType::String)
                ertekek.emplace_back(ertek.AsString());
            else
                ertekek.push_back(ertek);
        }
        db.Exec("INSERT INTO " + engine::QuoteTableName(tabla) + " (" + oszlopok + ") VALUES (" + helyek +
                    ")",
                ertekek);
    }
    tx.Commit();
}

std::string DatumNelkuliTetel(const std::string& torzsszam, const std::string& kod) {
    // The register number may be read with a vowel ("1...", "5..."): "a(z)".
    return "Ellenőrizze le a(z) " + torzsszam + " törzsszámú dolgozó " + kod +
           " kódú jogcímének -Tól és -Ig mezőit!";
}

KTavollet::KTavollet(data::TDM1& dm, const std::string& jogcimFeltetel) : q_(dm.GetDatabase()) {
    q_.SetSQL("SELECT SF_TOL, SF_IG, SF_JCKOD FROM " + engine::QuoteTableName(dm.TableSzamfejt.TableName()) +
              " JOIN " + engine::QuoteTableName(dm.TableJogcim.TableName()) +
              " ON SF_JCKOD = JC_KOD WHERE SF_DGTORZSSZAM = :t AND " + jogcimFeltetel +
              " ORDER BY SF_HONAP, SF_SORSZAM");
}

std::vector<KIdoszak> KTavollet::Idoszakok(const std::string& torzsszam,
                                           std::vector<std::string>& ertesitesek) {
    std::vector<KIdoszak> v;
    q_.Close();
    q_.ParamByName("t") = engine::Value(torzsszam);
    q_.Open();
    for (q_.First(); !q_.Eof(); q_.Next()) {
        const engine::Field& tol = q_.FieldByName("SF_TOL");
        const engine::Field& ig = q_.FieldByName("SF_IG");
        if (tol.IsNull() || ig.IsNull()) {
            ertesitesek.push_back(DatumNelkuliTetel(torzsszam, q_.FieldByName("SF_JCKOD").AsString()));
            continue;
        }
        const engine::Date a = tol.AsValue().AsDate(), b = ig.AsValue().AsDate();
        if (a <= b)
            v.emplace_back(a, b);
    }
    q_.Close();
    return v;
}

void KTavollet::Jelol(const std::string& torzsszam, EvNapjai& napok, std::vector<std::string>& ertesitesek) {
    for (const auto& [tol, ig] : Idoszakok(torzsszam, ertesitesek))
        napok.Jelol(tol, ig, 'N');
}

} // namespace annualtax
