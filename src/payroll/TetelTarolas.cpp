#include "payroll/TetelTarolas.h"

#include "common/Datum.h"
#include "data/HatarKivonat.h"
#include "data/TableDefs.h"
#include "engine/Collation.h"
#include "engine/Errors.h"
#include "engine/Names.h"
#include "payroll/Hibak.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace payroll {

namespace {

using engine::Value;

// The field of a payment's first row that holds the recurring items deleted from it.
constexpr const char* kToroltIsmetlodok = "SF_TOROLTRJ";

// The mark of a row where the clerk typed no figure. A row of this build always carries its mark, so
// that one stored before the mark existed (NULL: the year's step 8 adds the field empty) is told apart
// and read as the build that stored it read it (KorabbiJelek.h).
constexpr const char* kNincsBeirt = "-";

// How one field of the item is read from and written to its row.
struct Mezo {
    const char* nev;
    std::function<Value(const Tetel&)> olvas;
    std::function<void(Tetel&, const Value&)> ir;
};

template <class T> Value Opt(const std::optional<T>& v) {
    return v ? Value(*v) : Value();
}
std::optional<double> OptSzam(const Value& v) {
    return v.IsNull() ? std::nullopt : std::optional(v.AsFloat());
}
std::optional<int> OptEgesz(const Value& v) {
    return v.IsNull() ? std::nullopt : std::optional(static_cast<int>(v.AsInteger()));
}
std::optional<engine::Date> OptDatum(const Value& v) {
    return v.IsDate() ? std::optional(v.Dt()) : std::nullopt;
}

#define SZOVEG(F)                                                                                            \
    {                                                                                                        \
#F, [](const Tetel& t) { return Value(t.F); }, [](Tetel & t, const Value& v) { t.F = v.AsString(); } \
    }
#define SZAM(F)                                                                                              \
    {                                                                                                        \
#F, [](const Tetel& t) { return Opt(t.F); }, [](Tetel & t, const Value& v) { t.F = OptSzam(v); }     \
    }
#define EGESZ(F)                                                                                             \
    {                                                                                                        \
#F, [](const Tetel& t) { return Opt(t.F); }, [](Tetel & t, const Value& v) { t.F = OptEgesz(v); }    \
    }
#define DATUM(F)                                                                                             \
    {                                                                                                        \
#F, [](const Tetel& t) { return Opt(t.F); }, [](Tetel & t, const Value& v) { t.F = OptDatum(v); }    \
    }

const std::vector<Mezo>& Mezok() {
    static const std::vector<Mezo> m = {
        SZOVEG(SF_DGTORZSSZAM),
        {"SF_HONAP", [](const Tetel& t) { return Value(t.SF_HONAP); },
         [](Tetel& t, const Value& v) { t.SF_HONAP = static_cast<int>(v.AsInteger()); }},
        {"SF_KIFIZDAT", [](const Tetel& t) { return Value(t.SF_KIFIZDAT); },
         [](Tetel& t, const Value& v) { t.SF_KIFIZDAT = v.IsDate() ? v.Dt() : engine::Date(); }},
        SZOVEG(SF_JCKOD),
        EGESZ(SF_SORSZAM),
        EGESZ(SF_RJSORSZAM),
        SZOVEG(SF_DGNEV),
        SZOVEG(SF_JCNEV),
        SZAM(SF_OSSZEG),
        SZAM(SF_EHOSZAZLEV),
        EGESZ(SF_NAP),
        SZAM(SF_ORA),
        DATUM(SF_TOL),
        DATUM(SF_IG),
        SZAM(SF_SZAZALEK),
        SZOVEG(SF_MHKOD),
        SZOVEG(SF_MUNKSZAM),
        SZOVEG(SF_GYUJTO),
        SZAM(SF_ADOALAP),
        SZAM(SF_JARALAP),
        SZAM(SF_AANOV),
        SZOVEG(SF_SZAMLA),
        SZOVEG(SF_DGALKMIN),
        SZOVEG(SF_JCTIPUS),
        SZOVEG(SF_DGMHKOD),
        SZOVEG(SF_DGKHKOD),
        SZOVEG(SF_DGMNYP),
        {"SF_BEIRT",
         [](const Tetel& t) {
             return !t.SF_BEIRT ? Value()
                                : Value(t.SF_BEIRT->empty() ? std::string(kNincsBeirt) : *t.SF_BEIRT);
         },
         [](Tetel& t, const Value& v) {
             // An empty mark is an earlier build's, which wrote one where the clerk typed nothing it
             // could tell apart (an amount typed over a recurring item's of its own formula): read as a
             // row stored before the mark, by the figures it holds (KorabbiJelek.h).
             std::string s = v.IsNull() ? std::string() : v.AsString();
             if (s.empty())
                 t.SF_BEIRT.reset();
             else if (s == kNincsBeirt)
                 t.SF_BEIRT = std::string();
             else
                 t.SF_BEIRT = std::move(s);
         }},
    };
    return m;
}

#undef SZOVEG
#undef SZAM
#undef EGESZ
#undef DATUM

// The fields of the table in order, each with its item field (nullptr: a stamp or spare field kept
// in Tetel::egyeb).
struct Oszlop {
    const engine::FieldDef* def;
    const Mezo* mezo;
};

const std::vector<Oszlop>& Oszlopok() {
    static const std::vector<Oszlop> o = [] {
        std::vector<Oszlop> v;
        for (const engine::FieldDef& f : data::TablaDefinicio("Szamfejt").fields) {
            const Mezo* m = nullptr;
            for (const Mezo& x : Mezok())
                if (f.name == x.nev)
                    m = &x;
            v.push_back({&f, m});
        }
        return v;
    }();
    return o;
}

// The payroll table's columns in their order, quoted, as every statement here names them: made once,
// since a store names them in each of its statements.
const std::string& OszlopLista() {
    static const std::string lista = [] {
        std::string l;
        for (const Oszlop& o : Oszlopok())
            l += (l.empty() ? "" : ", ") + engine::QuoteIdentifier(o.def->name);
        return l;
    }();
    return lista;
}

// The value as the table keeps it (what a dataset's post stores): texts cut to the field's size in
// characters, trailing blanks dropped, an empty text NULL; small integers within their range.
Value Tarolhato(const engine::FieldDef& f, Value v) {
    if (v.IsNull())
        return v;
    switch (f.type) {
    case engine::FieldType::String: {
        std::string s = v.AsString();
        if (f.size > 0 && engine::Utf8Length(s) > static_cast<size_t>(f.size))
            s = engine::Utf8Left(s, static_cast<size_t>(f.size));
        size_t e = s.find_last_not_of(' ');
        if (e == std::string::npos)
            return Value();
        s.resize(e + 1);
        return Value(std::move(s));
    }
    case engine::FieldType::SmallInt: {
        int64_t i = v.AsInteger();
        if (i < -32768 || i > 32767)
            throw SzamfejtesHiba("A(z) " + f.name + " mező értéke (" + std::to_string(i) +
                                 ") nem fér el a mezőben!");
        return Value(i);
    }
    default:
        return v;
    }
}

std::string KulcsSzoveg(const TetelKulcs& k) {
    return "törzsszám " + k.torzsszam + ", hónap " + std::to_string(k.honap) + ", kifizetés dátuma " +
           common::FormatDate(k.kifizDat);
}

} // namespace

std::vector<Value> TetelSor(const Tetel& t) {
    std::vector<Value> sor;
    sor.reserve(Oszlopok().size());
    for (const Oszlop& o : Oszlopok()) {
        if (o.mezo) {
            sor.push_back(o.mezo->olvas(t));
        } else {
            auto it = t.egyeb.find(o.def->name);
            sor.push_back(it == t.egyeb.end() ? Value() : it->second);
        }
    }
    return sor;
}

Tetel SorTetel(const std::vector<Value>& sor) {
    Tetel t;
    const auto& oszlopok = Oszlopok();
    for (size_t i = 0; i < oszlopok.size() && i < sor.size(); ++i) {
        if (oszlopok[i].mezo)
            oszlopok[i].mezo->ir(t, sor[i]);
        else if (!sor[i].IsNull())
            t.egyeb.emplace(oszlopok[i].def->name, sor[i]);
    }
    return t;
}

namespace {

// The payment's rows in serial order, every field; each row also as an item when `tetelek` is given.
TaroltAllapot SorokOlvasasa(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs,
                            TetelLista* tetelek) {
    engine::Statement st = db.Cached("SELECT " + OszlopLista() + " FROM " + engine::QuoteTableName(tabla) +
                                     " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT = ?3 "
                                     "ORDER BY SF_SORSZAM");
    st.Bind(1, Value(kulcs.torzsszam));
    st.Bind(2, Value(kulcs.honap));
    st.Bind(3, Value(kulcs.kifizDat));
    const std::vector<Oszlop>& oszlopok = Oszlopok();
    TaroltAllapot a;
    while (st.Step()) {
        std::vector<Value>& sor = a.sorok.emplace_back(oszlopok.size());
        for (size_t i = 0; i < sor.size(); ++i)
            sor[i] = st.Column(static_cast<int>(i), oszlopok[i].def->type);
        if (tetelek)
            tetelek->Hozzaad(SorTetel(sor));
    }
    return a;
}

} // namespace

TetelLista TetelekBetoltese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs,
                            TaroltAllapot* allapot) {
    TetelLista l;
    TaroltAllapot a = SorokOlvasasa(db, tabla, kulcs, &l);
    // The payment's mark of the recurring items deleted from it, which its first row carries, is the
    // list's, not an item's.
    for (Tetel& t : l)
        if (auto it = t.egyeb.find(kToroltIsmetlodok); it != t.egyeb.end()) {
            l.ToroltIsmetlodokOlvasasa(it->second.AsString());
            t.egyeb.erase(it);
        }
    if (allapot)
        *allapot = std::move(a);
    return l;
}

TaroltAllapot TaroltAllapotOlvasasa(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs) {
    return SorokOlvasasa(db, tabla, kulcs, nullptr);
}

void DolgozoLetezikEllenorzes(engine::Database& db, const std::string& tabla, const std::string& torzsszam) {
    // The company's tables share the payroll table's code suffix ("Szamfejt_001", "Dolgozo_001").
    const size_t p = tabla.rfind('_');
    const std::string dolgozo =
        p == std::string::npos ? std::string("Dolgozo") : data::CegTablaNev("Dolgozo", tabla.substr(p + 1));
    engine::Statement st =
        db.Cached("SELECT 1 FROM " + engine::QuoteTableName(dolgozo) + " WHERE DG_TORZSSZAM = ?1");
    st.Bind(1, Value(torzsszam));
    const bool van = st.Step();
    st.Reset();
    if (!van)
        throw engine::EngineError(engine::ecRecordDeleted,
                                  std::string(kMasikMunkaallomasTorolte) + " (törzsszám " + torzsszam + ")",
                                  dolgozo);
}

namespace {

// The items as rows of the table, made before anything is written: values as the table keeps them.
std::vector<std::vector<Value>> TarolhatoSorok(const std::vector<Tetel>& tetelek) {
    const std::vector<Oszlop>& oszlopok = Oszlopok();
    std::vector<std::vector<Value>> sorok;
    sorok.reserve(tetelek.size());
    for (const Tetel& t : tetelek) {
        std::vector<Value> sor = TetelSor(t);
        for (size_t i = 0; i < sor.size(); ++i)
            sor[i] = Tarolhato(*oszlopok[i].def, std::move(sor[i]));
        sorok.push_back(std::move(sor));
    }
    return sorok;
}

void SorokBeszurasa(engine::Database& db, const std::string& tabla,
                    const std::vector<std::vector<Value>>& sorok) {
    static const std::string helyek = [] {
        std::string h;
        for (size_t i = 0; i < Oszlopok().size(); ++i)
            h += (i ? ", ?" : "?") + std::to_string(i + 1);
        return h;
    }();
    engine::Statement ins = db.Cached("INSERT INTO " + engine::QuoteTableName(tabla) + " (" + OszlopLista() +
                                      ") VALUES (" + helyek + ")");
    for (const auto& sor : sorok) {
        for (size_t i = 0; i < sor.size(); ++i)
            ins.Bind(static_cast<int>(i + 1), sor[i]);
        ins.Exec();
    }
}

} // namespace

void TetelekRogzitese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs,
                      const TetelLista& lista, const TaroltAllapot& alap) {
    // Every row is checked and made before anything is deleted.
    std::vector<Tetel> szamozottak;
    szamozottak.reserve(lista.Meret());
    int sorszam = 0;
    for (const Tetel& t : lista) {
        if (t.SF_DGTORZSSZAM != kulcs.torzsszam || t.SF_HONAP != kulcs.honap ||
            t.SF_KIFIZDAT != kulcs.kifizDat)
            throw SzamfejtesHiba("A(z) " + t.SF_JCKOD +
                                 " jogcímű tétel nem ehhez a számfejtéshez tartozik (" + KulcsSzoveg(kulcs) +
                                 ")!");
        Tetel& szamozott = szamozottak.emplace_back(t);
        szamozott.SF_SORSZAM = ++sorszam;
        szamozott.egyeb.erase(kToroltIsmetlodok);
    }
    if (!szamozottak.empty() && !lista.ToroltIsmetlodok().empty())
        szamozottak.front().egyeb[kToroltIsmetlodok] = Value(lista.ToroltIsmetlodokSzovege());
    const std::vector<std::vector<Value>> sorok = TarolhatoSorok(szamozottak);

    engine::Database::Transaction tx(db);
    data::KivonatPotlasa(db, tabla);
    // Read inside the write transaction: no other workstation can store between the check and the
    // write.
    if (!(TaroltAllapotOlvasasa(db, tabla, kulcs) == alap))
        throw engine::EngineError(
            engine::ecRecordChanged,
            std::string(kMasikMunkaallomasModositotta) + " (" + KulcsSzoveg(kulcs) + ")", tabla);
    if (!lista.Ures())
        DolgozoLetezikEllenorzes(db, tabla, kulcs.torzsszam);
    {
        engine::Statement del =
            db.Cached("DELETE FROM " + engine::QuoteTableName(tabla) +
                      " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT = ?3");
        del.Bind(1, Value(kulcs.torzsszam));
        del.Bind(2, Value(kulcs.honap));
        del.Bind(3, Value(kulcs.kifizDat));
        del.Exec();
    }
    SorokBeszurasa(db, tabla, sorok);
    KifizetesKivonata(db, tabla, kulcs);
    tx.Commit();
}

void TetelekBeszurasa(engine::Database& db, const std::string& tabla, const std::vector<Tetel>& tetelek) {
    // Most payments bring nothing forward: no transaction and no look at the record for no row.
    if (tetelek.empty())
        return;
    const std::vector<std::vector<Value>> sorok = TarolhatoSorok(tetelek);
    engine::Database::Transaction tx(db);
    data::KivonatPotlasa(db, tabla);
    SorokBeszurasa(db, tabla, sorok);
    // Each payment the items belong to, once.
    std::vector<TetelKulcs> kifizetesek;
    for (const Tetel& t : tetelek) {
        const TetelKulcs k{t.SF_DGTORZSSZAM, t.SF_HONAP, t.SF_KIFIZDAT};
        if (std::none_of(kifizetesek.begin(), kifizetesek.end(), [&](const TetelKulcs& m) {
                return m.torzsszam == k.torzsszam && m.honap == k.honap && m.kifizDat == k.kifizDat;
            }))
            kifizetesek.push_back(k);
    }
    for (const TetelKulcs& k : kifizetesek)
        KifizetesKivonata(db, tabla, k);
    tx.Commit();
}

void KifizetesKivonata(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs) {
    data::KifizetesKivonata(db, tabla, Value(kulcs.torzsszam), Value(kulcs.honap), Value(kulcs.kifizDat));
}

} // namespace payroll
