#include "masterdata/ElozoEviCeg.h"

#include "data/TableDefs.h"
#include "engine/Errors.h"
#include "engine/Table.h"
#include "masterdata/Cegek.h"
#include "masterdata/ErtekHatarok.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace masterdata {

namespace {

// The schema name of the attachment; one transfer at a time runs in a window.
constexpr const char* kSema = "elozoev";

std::string ElozoTabla(const std::string& sema, const std::string& base, const std::string& kod) {
    return sema + "." + data::CegTablaNev(base, kod);
}

// A row's fields into the target: each field of the target, in field order, except the spare
// fields, takes the value of the source field of the same name; a field the source lacks, or that
// cannot take the value, stays empty.
class SorMasolo {
  public:
    SorMasolo(engine::Table& forras, engine::Table& cel) : forras_(forras) {
        for (int i = 0; i < cel.FieldCount(); ++i) {
            engine::Field& f = cel.Fields(i);
            if (SzamitottMezo(f.FieldName()))
                continue;
            if (engine::Field* s = forras.FindField(f.FieldName()))
                parok_.push_back({&f, s});
        }
    }
    void Masol() {
        for (auto& [cel, forras] : parok_) {
            try {
                cel->SetValue(forras->AsValue());
            } catch (const engine::DatabaseError&) {
                // a value the field cannot take: the field stays empty
            }
        }
    }

  private:
    engine::Table& forras_;
    std::vector<std::pair<engine::Field*, engine::Field*>> parok_;
};

void Megnyit(engine::Table& t, bool csakOlvas) {
    t.ReadOnly = csakOlvas;
    t.Open();
}

std::string Mezo(const engine::DataSet& ds, const char* nev) {
    return ds.FieldByName(nev).AsString();
}
void Beir(engine::DataSet& ds, const char* nev, const engine::Value& v) {
    ds.FieldByName(nev).SetValue(v);
}

// The row's key as the report names it: its key fields' values, " / " between them.
std::string SorKulcs(const engine::DataSet& ds, const engine::TableDef& def) {
    std::string k;
    for (const std::string& f : def.primaryKey) {
        if (!k.empty())
            k += " / ";
        k += Mezo(ds, f.c_str());
    }
    return k;
}

bool Kulcsmezo(const engine::TableDef& def, const std::string& mezo) {
    return std::find(def.primaryKey.begin(), def.primaryKey.end(), mezo) != def.primaryKey.end();
}

// A wrong value of last year that comes as it was, named for mending rather than left out: a field
// that never stays empty (a base wage, the working hours: the month would read an empty one as 0 and
// pay nothing; the company's tax number), and a TAJ number, tax id or tax number the clerk could have
// kept on purpose in last year's window (every file writer refuses it until it is mended).
bool Megtartando(const engine::FieldDef& f) {
    return f.szabaly.nemUres || f.required || f.szabaly.megtarthato;
}

// The values of a copied row (the target in insert state) that their fields' declared rules refuse
// (an account, a range, digits, an identifier's check): each field is emptied and named in kihagyott
// under the step's name and the row's key; one that Megtartando keeps the value it had last year and
// is named for mending. The key, which the row is found by, comes as it was.
void SzabalyokEllenorzese(engine::DataSet& cel, const std::string& lepes, const engine::TableDef& def,
                          std::vector<KihagyottSzamla>& kihagyott) {
    for (const engine::FieldDef& f : def.fields) {
        if (Kulcsmezo(def, f.name))
            continue;
        engine::Field* mezo = cel.FindField(f.name);
        if (!mezo)
            continue;
        if (std::string ok = BehozottHiba(f, mezo->AsValue()); !ok.empty()) {
            const bool megtartva = Megtartando(f);
            kihagyott.push_back({lepes + " " + SorKulcs(cel, def), f.displayLabel, std::move(ok),
                                 f.szabaly.azonosito == engine::Azonosito::Bankszamla, megtartva});
            if (!megtartva)
                mezo->Clear();
        }
    }
}

// What the steps of one transfer share: the database, last year's schema and company, the new
// company, the progress and the accounts left out so far.
struct Atvitel {
    engine::Database& db;
    const std::string& sema;
    const std::string& elozoKod;
    const std::string& ujKod;
    const ElozoEviFolyamat& folyamat;
    std::vector<KihagyottSzamla>& szamlak;
};

// One step of the transfer: every source row of the table (base) the filter lets through appended
// to the target, its accounts checked, the rule applied before the post. Progress over every source
// row, the skipped ones included.
template <class Szuro, class Szabaly>
std::size_t Lepes(Atvitel& a, const std::string& lepes, const char* base, Szuro szuro, Szabaly szabaly) {
    const engine::TableDef& def = data::TablaDefinicio(base);
    engine::Table forras(&a.db, ElozoTabla(a.sema, base, a.elozoKod));
    Megnyit(forras, true);
    engine::Table cel(&a.db, data::CegTablaNev(base, a.ujKod));
    Megnyit(cel, false);
    SorMasolo masolo(forras, cel);
    const ElozoEviFolyamat& folyamat = a.folyamat;
    const auto n = static_cast<std::size_t>(forras.RecordCount());
    if (folyamat)
        folyamat(lepes, 0, n);
    std::size_t kesz = 0, masolt = 0;
    for (forras.First(); !forras.Eof(); forras.Next()) {
        if (szuro(forras)) {
            cel.Append();
            masolo.Masol();
            SzabalyokEllenorzese(cel, lepes, def, a.szamlak);
            szabaly(cel);
            cel.Post();
            ++masolt;
        }
        if (folyamat)
            folyamat(lepes, ++kesz, n);
    }
    cel.Close();
    forras.Close();
    return masolt;
}

std::set<std::string> Kodok(engine::Database& db, const std::string& tabla, const char* mezo) {
    std::set<std::string> out;
    engine::Table t(&db, tabla);
    Megnyit(t, true);
    for (t.First(); !t.Eof(); t.Next())
        out.insert(Mezo(t, mezo));
    return out;
}

// The previous year's employees still employed this year (their registration numbers).
std::set<std::string> MaradoDolgozok(engine::Database& db, const std::string& tabla, int programEv) {
    std::set<std::string> out;
    engine::Table t(&db, tabla);
    Megnyit(t, true);
    for (t.First(); !t.Eof(); t.Next())
        if (!KilepettEvElott(t, programEv))
            out.insert(Mezo(t, "DG_TORZSSZAM"));
    return out;
}

} // namespace

ElozoEviCsatolas::ElozoEviCsatolas(engine::Database& db, const std::string& utvonal) : db_(db), sema_(kSema) {
    // An attachment an earlier run could not detach is let go first.
    try {
        db_.Detach(sema_);
    } catch (const engine::DatabaseError&) {
    }
    try {
        db_.Attach(utvonal, sema_);
    } catch (const engine::DatabaseError& e) {
        throw engine::EngineError(engine::ecCannotOpen, engine::Database::CsatolasHibaja(
                                                            "Az előző évi adatbázis", utvonal, e.what()));
    }
}

ElozoEviCsatolas::~ElozoEviCsatolas() {
    try {
        db_.Detach(sema_);
    } catch (...) {
        // a detach that fails leaves a read-only attachment until the connection closes
    }
}

std::string KihagyottSzamlaSor(const KihagyottSzamla& k) {
    return k.hol + ", " + k.mezo + ": " + k.ok;
}

namespace {

// One block of the report: its heading with the count, a line each, at most legfeljebb.
std::string KihagyottBlokk(const std::vector<const KihagyottSzamla*>& k, const std::string& mi,
                           std::size_t legfeljebb) {
    if (k.empty())
        return "";
    std::string s =
        "Nem került át " + std::to_string(k.size()) + " hibás " + mi + ", a mezője üresen maradt:";
    for (std::size_t i = 0; i < k.size() && i < legfeljebb; ++i)
        s += "\r" + KihagyottSzamlaSor(*k[i]);
    if (k.size() > legfeljebb)
        s += "\r... és további " + std::to_string(k.size() - legfeljebb) + " " + mi + ".";
    return s;
}

} // namespace

std::string KihagyottSzamlakSzovege(const std::vector<KihagyottSzamla>& k, std::size_t legfeljebb) {
    std::vector<const KihagyottSzamla*> szamlak, ertekek, megtartottak;
    for (const KihagyottSzamla& x : k)
        (x.megtartva ? megtartottak : x.szamla ? szamlak : ertekek).push_back(&x);
    std::string s = KihagyottBlokk(szamlak, "bankszámlaszám", legfeljebb);
    if (const std::string tobbi = KihagyottBlokk(ertekek, "érték", legfeljebb); !tobbi.empty())
        s += (s.empty() ? "" : "\r") + tobbi;
    if (!megtartottak.empty()) {
        std::string m = "Átkerült " + std::to_string(megtartottak.size()) + " hibás érték; javítsa:";
        for (std::size_t i = 0; i < megtartottak.size() && i < legfeljebb; ++i)
            m += "\r" + KihagyottSzamlaSor(*megtartottak[i]);
        if (megtartottak.size() > legfeljebb)
            m += "\r... és további " + std::to_string(megtartottak.size() - legfeljebb) + " érték.";
        s += (s.empty() ? "" : "\r") + m;
    }
    return s;
}

std::string ElozoEviJelentes(const ElozoEviEredmeny& e) {
    std::string s = KihagyottakSzovege(e.kihagyottak);
    if (const std::string szamlak = KihagyottSzamlakSzovege(e.szamlak); !szamlak.empty())
        s += (s.empty() ? "" : "\r") + szamlak;
    return s;
}

std::optional<MezoErtekek> ElozoEviCegMezok(engine::Database& db, const std::string& sema,
                                            const std::string& elozoKod, engine::Date ma,
                                            std::vector<KihagyottSzamla>& kihagyottSzamlak) {
    engine::Table cegek(&db, sema + ".Cegek");
    Megnyit(cegek, true);
    if (!cegek.Locate("CG_KOD", {engine::Value(elozoKod)}))
        return std::nullopt;
    MezoErtekek out = {{"CG_NYITDAT", engine::Value(ma)},
                       {"CG_NYITMOD", engine::Value("E")},
                       {"CG_ELOZOEVIKOD", engine::Value(elozoKod)}};
    for (const engine::FieldDef& f : data::TablaDefinicio("Cegek").fields) {
        if (f.name == "CG_KOD" || f.name == "CG_NYITDAT" || f.name == "CG_NYITMOD" ||
            f.name == "CG_ELOZOEVIKOD" || SzamitottMezo(f.name))
            continue;
        const engine::Field* s = cegek.FindField(f.name);
        if (!s)
            continue;
        if (std::string ok = BehozottHiba(f, s->AsValue()); !ok.empty()) {
            const bool megtartva = Megtartando(f);
            kihagyottSzamlak.push_back({"Cég " + elozoKod + " " + Mezo(cegek, "CG_NEV"), f.displayLabel,
                                        std::move(ok), f.szabaly.azonosito == engine::Azonosito::Bankszamla,
                                        megtartva});
            if (!megtartva)
                continue;
        }
        out.push_back({f.name, s->AsValue()});
    }
    return out;
}

namespace {

// A wage minimum of a year from the table of wage minimums (mezo: BM_MINBER or BM_GARBERMIN).
double Berminimum(engine::Database& db, int ev, const char* mezo, const char* nev) {
    engine::Statement st(db, std::string("SELECT ") + mezo + " FROM Berminimum WHERE BM_EV = ?");
    st.Bind(1, engine::Value(std::to_string(ev)));
    if (!st.Step() || st.ColumnIsNull(0))
        throw ElozoEviHiba("Az évenkénti minimálbérek és garantált bérminimumok közül hiányzik a(z) " +
                           std::to_string(ev) + ". év " + nev + ".");
    return st.Column(0, engine::FieldType::Float).AsFloat();
}

double Garantalt(engine::Database& db, int ev) {
    return Berminimum(db, ev, "BM_GARBERMIN", "garantált bérminimuma");
}

} // namespace

std::vector<std::pair<double, double>> BerminimumEmelesek(engine::Database& db, int programEv) {
    auto minber = [&](int ev) { return Berminimum(db, ev, "BM_MINBER", "minimálbére"); };
    return {{minber(programEv - 1), minber(programEv)},
            {Garantalt(db, programEv - 1), Garantalt(db, programEv)}};
}

ElozoEviAdatok ElozoEviAdatokBetolt(engine::Database& db, int programEv, engine::Date ma) {
    ElozoEviAdatok ev;
    ev.programEv = programEv;
    ev.ma = ma;
    ev.minberEmelesek = BerminimumEmelesek(db, programEv);
    return ev;
}

ElozoEviEredmeny ElozoEviAdatokAtvitele(engine::Database& db, const std::string& sema,
                                        const std::string& elozoKod, const std::string& ujKod,
                                        const ElozoEviAdatok& ev, const ElozoEviFolyamat& folyamat) {
    ElozoEviEredmeny e;
    engine::Database::Transaction tx(db);
    auto minden = [](engine::DataSet&) { return true; };
    auto semmi = [](engine::DataSet&) {};
    Atvitel a{db, sema, elozoKod, ujKod, folyamat, e.szamlak};

    e.kifhely = Lepes(a, "Kifizetőhely", "KifHely", minden, semmi);
    e.mhely = Lepes(a, "Munkahely", "MHely", minden, semmi);

    std::set<std::string> dolgozok;
    e.dolgozo = Lepes(
        a, "Dolgozó", "Dolgozo",
        [&](engine::DataSet& d) {
            if (KilepettEvElott(d, ev.programEv)) {
                ++e.kilepett;
                e.kihagyottak.push_back(KilepettEvElottKihagyva(d));
                return false;
            }
            dolgozok.insert(Mezo(d, "DG_TORZSSZAM"));
            return true;
        },
        [&](engine::DataSet& d) { EvkezdoSzabalyok(d, ev, EvkezdoForras::ElozoEv); });

    e.dolgRegi = Lepes(a, "Dolgozó módosításai", "DolgRegi", minden,
                       [](engine::DataSet& d) { Beir(d, "DG_EKHOVALTELJ", engine::Value("N")); });

    // Only the codes this year's template still has: a code dropped this year would have no rules.
    const std::set<std::string> jogcimek = Kodok(db, "Jogcim", "JC_KOD");
    e.rjogcim = Lepes(
        a, "Rendszeres jogcím", "RJogcim",
        [&](engine::DataSet& r) {
            const bool marad =
                jogcimek.count(Mezo(r, "RJ_JCKOD")) > 0 && dolgozok.count(Mezo(r, "RJ_DGTORZSSZAM")) > 0;
            if (!marad)
                ++e.rjogcimMaradt;
            return marad;
        },
        semmi);
    tx.Commit();
    if (folyamat)
        folyamat("", 0, 0);
    return e;
}

ElozoEviEredmeny RendszeresJogcimekAtvitele(engine::Database& db, const std::string& sema,
                                            const std::string& elozoKod, const std::string& kod,
                                            int programEv, const ElozoEviFolyamat& folyamat) {
    engine::Database::Transaction tx(db);
    const std::set<std::string> dolgozok =
        MaradoDolgozok(db, ElozoTabla(sema, "Dolgozo", elozoKod), programEv);
    const std::set<std::string> jogcimek = Kodok(db, data::CegTablaNev("Jogcim", kod), "JC_KOD");
    using Kulcs = std::tuple<std::string, std::string, std::string>;
    std::set<Kulcs> meglevok;
    {
        engine::Table t(&db, data::CegTablaNev("RJogcim", kod));
        Megnyit(t, true);
        for (t.First(); !t.Eof(); t.Next())
            meglevok.insert({Mezo(t, "RJ_DGTORZSSZAM"), Mezo(t, "RJ_JCKOD"), Mezo(t, "RJ_SORSZAM")});
    }
    ElozoEviEredmeny e;
    Atvitel a{db, sema, elozoKod, kod, folyamat, e.szamlak};
    e.rjogcim = Lepes(
        a, "Rendszeres jogcím", "RJogcim",
        [&](engine::DataSet& r) {
            return jogcimek.count(Mezo(r, "RJ_JCKOD")) > 0 && dolgozok.count(Mezo(r, "RJ_DGTORZSSZAM")) > 0 &&
                   meglevok.count({Mezo(r, "RJ_DGTORZSSZAM"), Mezo(r, "RJ_JCKOD"), Mezo(r, "RJ_SORSZAM")}) ==
                       0;
        },
        [](engine::DataSet&) {});
    tx.Commit();
    if (folyamat)
        folyamat("", 0, 0);
    return e;
}

} // namespace masterdata
