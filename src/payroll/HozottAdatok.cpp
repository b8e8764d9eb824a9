#include "payroll/HozottAdatok.h"

#include "common/Datum.h"
#include "common/SegedUnit.h"
#include "data/HatarKivonat.h"
#include "engine/Names.h"
#include "masterdata/JogcimSzabalyok.h"
#include "payroll/Hibak.h"
#include "payroll/Rekord.h"

#include <algorithm>
#include <charconv>

namespace payroll {

int HozottEv(const std::string& parameter04, int programEv) {
    const std::string_view s = parameter04;
    int ev = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), ev);
    if (s.size() != 4 || ec != std::errc() || p != s.data() + s.size() || ev < 1900)
        return programEv;
    return ev;
}

engine::Date HozottDatumJavaslat(int ev, int honap) {
    // The rule writes the next month after the year; for December that would be a 13th month, so the
    // proposal moves into January of the next year.
    if (honap >= 12)
        return engine::Date::FromYmd(ev + 1, 1, 3);
    return engine::Date::FromYmd(ev, std::max(honap, 0) + 1, 3);
}

std::optional<HozottDolgozo> HozottDolgozoOlvasas(engine::Database& db, const std::string& dolgozoTabla,
                                                  const std::string& mhelyTabla,
                                                  const std::string& torzsszam) {
    const std::optional<Rekord> dg =
        RekordKulcsra(db, dolgozoTabla, "DG_TORZSSZAM", engine::Value(torzsszam));
    if (!dg)
        return std::nullopt;
    HozottDolgozo d{
        dg->Szoveg("DG_TORZSSZAM"), dg->Szoveg("DG_NEV"), dg->Szoveg("DG_MHKOD"), {}, dg->Szoveg("DG_MNYP")};
    if (!d.mhkod.empty())
        if (const std::optional<Rekord> mh = RekordKulcsra(db, mhelyTabla, "MH_KOD", engine::Value(d.mhkod)))
            d.khkod = mh->Szoveg("MH_KHKOD");
    return d;
}

std::vector<Tetel> HozottLista(engine::Database& db, const std::string& jogcimTabla, const HozottDolgozo& d,
                               int honap, engine::Date datum) {
    // The codes in key order, which is the order of codes (the store compares texts as bytes).
    engine::Statement st = db.Cached("SELECT JC_KOD, JC_NEV, JC_TIPUS FROM " +
                                     engine::QuoteTableName(jogcimTabla) + " ORDER BY JC_KOD");
    std::vector<Tetel> lista;
    while (st.Step()) {
        if (!masterdata::HozottAdatKod(st.Column(0).AsString()))
            continue;
        Tetel t;
        t.SF_JCKOD = st.Column(0).AsString();
        t.SF_JCNEV = st.Column(1).AsString();
        t.SF_JCTIPUS = st.Column(2).AsString();
        t.SF_OSSZEG = 0.0;
        t.SF_HONAP = honap;
        t.SF_KIFIZDAT = datum;
        t.SF_DGTORZSSZAM = d.torzsszam;
        t.SF_DGNEV = d.nev;
        t.SF_DGMHKOD = d.mhkod;
        t.SF_DGMNYP = d.mnyp;
        t.SF_DGKHKOD = d.khkod;
        lista.push_back(std::move(t));
    }
    return lista;
}

std::vector<Tetel> HozottTarolando(const std::vector<Tetel>& lista) {
    std::vector<Tetel> v;
    for (const Tetel& t : lista)
        if (common::Kerekit(Szam(t.SF_OSSZEG)) != 0)
            v.push_back(t);
    return v;
}

int HozottAdatokRogzitese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs,
                          const std::vector<Tetel>& lista, bool regiekTorlese) {
    std::vector<Tetel> uj = HozottTarolando(lista);
    for (const Tetel& t : uj) {
        if (t.SF_DGTORZSSZAM != kulcs.torzsszam || t.SF_HONAP != kulcs.honap ||
            t.SF_KIFIZDAT != kulcs.kifizDat)
            throw SzamfejtesHiba("A(z) " + t.SF_JCKOD +
                                 " jogcímű hozott adat nem ehhez a dolgozóhoz, hónaphoz "
                                 "és dátumhoz tartozik (törzsszám " +
                                 kulcs.torzsszam + ", hónap " + std::to_string(kulcs.honap) + ", dátum " +
                                 common::FormatDate(kulcs.kifizDat) + ")!");
        if (!masterdata::HozottAdatKod(t.SF_JCKOD))
            throw SzamfejtesHiba("A(z) " + t.SF_JCKOD + " jogcím nem hozott adat jogcíme!");
    }

    const std::string q = engine::QuoteTableName(tabla);
    const auto kotes = [&](engine::Statement& st) {
        st.Bind(1, engine::Value(kulcs.torzsszam));
        st.Bind(2, engine::Value(kulcs.honap));
        st.Bind(3, engine::Value(kulcs.kifizDat));
    };

    engine::Database::Transaction tx(db);
    data::KivonatPotlasa(db, tabla);
    if (!uj.empty())
        DolgozoLetezikEllenorzes(db, tabla, kulcs.torzsszam);
    if (regiekTorlese) {
        // The payment's rows are few: those of brought-forward codes are picked by the codes' rule.
        std::vector<int64_t> torlendok;
        engine::Statement sorok =
            db.Cached("SELECT rowid, SF_JCKOD FROM " + q +
                      " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT = ?3");
        kotes(sorok);
        while (sorok.Step())
            if (masterdata::HozottAdatKod(sorok.Column(1).AsString()))
                torlendok.push_back(sorok.ColumnInt(0));
        engine::Statement del = db.Cached("DELETE FROM " + q + " WHERE rowid = ?1");
        for (int64_t sor : torlendok) {
            del.Bind(1, engine::Value(sor));
            del.Exec();
        }
        if (!torlendok.empty() && uj.empty())
            KifizetesKivonata(db, tabla, kulcs); // the store of the new items makes it otherwise
    }
    // The serials go on after the highest one stored for the payment (a kept brought-forward item, or
    // an item of a calculation with the same date), and never start below 8001.
    int64_t sorszam = kHozottElsoSorszam - 1;
    {
        engine::Statement max =
            db.Cached("SELECT MAX(SF_SORSZAM) FROM " + q +
                      " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT = ?3");
        kotes(max);
        if (max.Step() && !max.ColumnIsNull(0))
            sorszam = std::max(sorszam, max.ColumnInt(0));
        max.Reset();
    }
    for (Tetel& t : uj)
        t.SF_SORSZAM = static_cast<int>(++sorszam);
    TetelekBeszurasa(db, tabla, uj);
    tx.Commit();
    return static_cast<int>(uj.size());
}

} // namespace payroll
