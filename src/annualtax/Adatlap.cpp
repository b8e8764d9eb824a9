#include "annualtax/Adatlap.h"

#include "annualtax/CsaladiKedvezmeny.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/ScopeGuard.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/TableDefs.h"
#include "engine/Names.h"
#include "engine/Table.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <tuple>

namespace annualtax {

namespace {

using engine::FieldType;

engine::FieldDef Mezo(std::string nev, FieldType tipus, int meret = 0) {
    engine::FieldDef f;
    f.name = std::move(nev);
    f.type = tipus;
    f.size = meret;
    return f;
}

std::vector<engine::FieldDef> MezokOsszeallitasa() {
    std::vector<engine::FieldDef> m = {
        Mezo("DOLGKOD", FieldType::String, 11),         Mezo("DOLGNEV", FieldType::String, 30),
        Mezo("DOLGTITULUS", FieldType::String, 6),      Mezo("DOLGADOAZON", FieldType::String, 11),
        Mezo("DOLGNYUGTORZSSZ", FieldType::String, 10), Mezo("DOLGSZULDAT", FieldType::Date),
        Mezo("DOLGSZULHELY", FieldType::String, 20),    Mezo("DOLGCIM", FieldType::String, 152),
        Mezo("DOLGKILEPDAT", FieldType::Date),          Mezo("MNYP", FieldType::String, 4),
        Mezo("CEGNEV", FieldType::String, 60),          Mezo("CEGCIM", FieldType::String, 66),
        Mezo("CEGADOSZ", FieldType::String, 11),        Mezo("S0", FieldType::String, 1),
    };
    const auto egesz = [&](const std::string& sor, const std::string& oszlopok) {
        for (char o : oszlopok)
            m.push_back(Mezo("S" + sor + o, FieldType::Integer));
    };
    const auto jelzes = [&](const std::string& sor) {
        m.push_back(Mezo("S" + sor + "A", FieldType::String, 1));
    };
    egesz("1", "D");
    for (const char* sor : {"2", "3"}) {
        jelzes(sor);
        egesz(sor, "BCD");
    }
    egesz("4", "D");
    egesz("5", "D");
    for (const char* sor : {"6", "7"}) {
        jelzes(sor);
        egesz(sor, "BCD");
    }
    for (const char* sor : {"13", "15", "16"})
        egesz(sor, "BCD");
    egesz("17", "D");
    egesz("55", "D");
    for (const char* sor : {"165", "167", "168", "173"})
        egesz(sor, "BCDE");
    m.push_back(Mezo("S175A", FieldType::String, 20));
    egesz("175", "BCDE");
    egesz("176", "BCDE");
    egesz("57", "E");
    jelzes("610");
    egesz("610", "B");
    jelzes("611");
    egesz("611", "B");
    egesz("612", "AB");
    m.push_back(Mezo("S43A", FieldType::Date));
    m.push_back(Mezo("S43C", FieldType::Date));
    egesz("43", "B");
    egesz("48", "B");
    egesz("49", "AB");
    egesz("50", "B");
    for (int sor = 900; sor <= 913; ++sor)
        egesz(std::to_string(sor), "ABCD");
    m.push_back(Mezo(kAdatlapHianyos, FieldType::String, 1));
    return m;
}

std::string Nagybetus(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The income tax of x, to whole forints.
int64_t Ado(int64_t x) {
    return common::KulcsSzerint(x, common::ev::kSzjaKulcs);
}

bool SzovegesMezo(const std::string& nev) {
    for (const engine::FieldDef& f : AdatlapMezok())
        if (f.name == nev)
            return f.type != FieldType::Integer;
    return false;
}

constexpr const char* kNincsMezo = "nincs ilyen mező az adatlapon";

// One employee as read before anything is written; an item whose code is missing from the pay item
// codes (ismert false) is left out whole.
struct Tetel {
    AdatlapTetel t;
    bool ismert = true;
};
struct Dolgozo {
    std::string torzsszam, nev;
    std::vector<Tetel> tetelek;
};

struct Jogcim {
    std::string sor, oszlop;
};

std::map<std::string, Jogcim> JogcimekOlvasasa(engine::Database& db, const std::string& cegKod) {
    std::map<std::string, Jogcim> j;
    engine::Statement st(db, "SELECT JC_KOD, JC_ADATLSOR, JC_ADATLOSZL FROM " +
                                 engine::QuoteTableName(data::CegTablaNev("Jogcim", cegKod)));
    while (st.Step())
        j[st.Column(0).AsString()] = {st.Column(1).AsString(), st.Column(2).AsString()};
    return j;
}

std::vector<Dolgozo> TetelekOlvasasa(engine::Database& db, const std::string& cegKod, const std::string& tol,
                                     const std::string& ig, const std::map<std::string, Jogcim>& jogcimek) {
    std::vector<Dolgozo> d;
    engine::Statement st(db, "SELECT SF_DGTORZSSZAM, SF_DGNEV, SF_JCKOD, SF_HONAP, SF_OSSZEG, SF_ADOALAP, "
                             "SF_JARALAP FROM " +
                                 engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod)) +
                                 " WHERE SF_DGTORZSSZAM >= :tol AND SF_DGTORZSSZAM <= :ig"
                                 " ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, rowid");
    st.Bind(":tol", engine::Value(tol));
    st.Bind(":ig", engine::Value(ig));
    while (st.Step()) {
        const std::string kod = st.Column(0).AsString();
        if (d.empty() || d.back().torzsszam != kod)
            d.push_back({kod, st.Column(1).AsString(), {}});
        Tetel e;
        AdatlapTetel& t = e.t;
        t.kod = st.Column(2).AsString();
        t.honap = static_cast<int>(st.Column(3).AsInteger());
        t.osszeg = st.Column(4).AsFloat();
        t.adoalap = st.Column(5).AsFloat();
        t.jaralap = st.Column(6).AsFloat();
        const auto j = jogcimek.find(t.kod);
        if (j == jogcimek.end()) {
            e.ismert = false;
        } else {
            t.sor = j->second.sor;
            t.oszlop = j->second.oszlop;
        }
        d.back().tetelek.push_back(std::move(e));
    }
    return d;
}

void Beir(engine::Table& w, const char* mezo, const engine::Value& v) {
    w.FieldByName(mezo).SetValue(v);
}

std::string Osszefuz(engine::Statement& st, int elso, int utolso) {
    std::vector<std::string> r;
    for (int i = elso; i <= utolso; ++i)
        r.push_back(st.Column(i).AsString());
    return common::Join(r, " ");
}

// The employer as every sheet prints it.
struct CegAdat {
    std::string nev, adoszam, cim;
};

std::optional<CegAdat> CegOlvasasa(engine::Database& db, const std::string& cegKod) {
    engine::Statement ceg(db, "SELECT CG_NEV, CG_ADOSZAM, CG_IRSZ, CG_VAROS, CG_KOZTER, CG_KOZTERJEL, "
                              "CG_HAZSZ, CG_EPULET, CG_LEPCSOHAZ, CG_EMELET, CG_AJTO FROM Cegek WHERE "
                              "CG_KOD = :k");
    ceg.Bind(":k", engine::Value(cegKod));
    if (!ceg.Step())
        return std::nullopt;
    return CegAdat{ceg.Column(0).AsString(), ceg.Column(1).AsString(), Osszefuz(ceg, 2, 10)};
}

// What the fill takes on from the employee's register row: the name the messages use (the payroll
// item's when he is not in the register) and the cost declaration the flags of rows 2, 3, 6, 7 start
// from.
struct DolgozoAdat {
    std::string nev, ktgnyil;
};

// The employee's fields of the sheet from the register.
class DolgozoOlvaso {
  public:
    DolgozoOlvaso(engine::Database& db, const std::string& cegKod)
        : dolg_(db, "SELECT DG_NEV, DG_TITULUS, DG_ADOAZ, DG_NYUGTORZSSZ, DG_SZULDAT, DG_SZULHELY, "
                    "DG_IRSZ, DG_VAROS, DG_KOZTER, DG_KOZTERJEL, DG_HAZSZ, DG_EPULET, "
                    "DG_LEPCSOHAZ, DG_EMELET, DG_AJTO, DG_KILEPDAT, DG_MNYP, DG_FOGYKEZD, "
                    "DG_FOGYVEG, DG_KTGNYIL FROM " +
                        engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod)) +
                        " WHERE DG_TORZSSZAM = :k") {}

    DolgozoAdat Kitolt(engine::Table& w, const Dolgozo& d) {
        DolgozoAdat a{d.nev, {}};
        dolg_.Reset();
        dolg_.ClearBindings();
        dolg_.Bind(":k", engine::Value(d.torzsszam));
        if (!dolg_.Step())
            return a;
        a.nev = dolg_.Column(0).AsString();
        Beir(w, "DOLGNEV", dolg_.Column(0));
        Beir(w, "DOLGTITULUS", dolg_.Column(1));
        Beir(w, "DOLGADOAZON", dolg_.Column(2));
        Beir(w, "DOLGNYUGTORZSSZ", dolg_.Column(3));
        Beir(w, "DOLGSZULDAT", dolg_.Column(4, FieldType::Date));
        Beir(w, "DOLGSZULHELY", dolg_.Column(5));
        Beir(w, "DOLGCIM", engine::Value(Osszefuz(dolg_, 6, 14)));
        Beir(w, "DOLGKILEPDAT", dolg_.Column(15, FieldType::Date));
        Beir(w, "MNYP", dolg_.Column(16));
        Beir(w, "S43A", dolg_.Column(17, FieldType::Date));
        Beir(w, "S43C", dolg_.Column(18, FieldType::Date));
        a.ktgnyil = dolg_.Column(19).AsString();
        return a;
    }

  private:
    engine::Statement dolg_;
};

// The items left off the sheets, each employee's code, cell and reason once with its count.
class KimaradtGyujto {
  public:
    explicit KimaradtGyujto(std::vector<KimaradtTetel>& k) : k_(k) {}
    void Felvesz(const Dolgozo& d, const std::string& nev, const std::string& kod, const std::string& cella,
                 const std::string& ok) {
        const auto [it, uj] = hely_.emplace(std::make_tuple(d.torzsszam, kod, cella, ok), k_.size());
        if (uj)
            k_.push_back({d.torzsszam, nev, kod, cella, ok, 0});
        ++k_[it->second].tetelek;
    }

  private:
    std::vector<KimaradtTetel>& k_;
    // (employee, code, cell, reason) -> the row of the message
    std::map<std::tuple<std::string, std::string, std::string, std::string>, size_t> hely_;
};

// Places the employee's items into his cells; true when any was left out. tetelUtan runs after each
// item.
template <typename F>
bool TetelekElhelyezese(AdatlapCellak& c, std::map<std::string, std::string>& szoveg, const Dolgozo& d,
                        const std::string& nev, KimaradtGyujto& kimaradt, const F& tetelUtan) {
    bool hianyos = false;
    for (const Tetel& e : d.tetelek) {
        if (!e.ismert) {
            kimaradt.Felvesz(d, nev, e.t.kod, "", "a jogcím nem szerepel a jogcímek között");
            hianyos = true;
        } else {
            // A code of an earlier employer marks the sheet, placed or not.
            if (KorabbiMunkaltatoKodja(e.t.kod))
                szoveg["S0"] = "I";
            if (const auto hiba = TetelElhelyez(c, e.t)) {
                kimaradt.Felvesz(d, nev, e.t.kod, hiba->cella, hiba->ok);
                hianyos = true;
            }
        }
        tetelUtan();
    }
    return hianyos;
}

void CellakBeirasa(engine::Table& w, const AdatlapCellak& c, const std::map<std::string, std::string>& szoveg,
                   bool hianyos) {
    for (const auto& [mezo, ertek] : c.Ertekek())
        w.FieldByName(mezo).SetAsInteger(ertek);
    for (const auto& [mezo, ertek] : szoveg)
        w.FieldByName(mezo).SetAsString(ertek);
    w.FieldByName(kAdatlapHianyos).SetAsString(hianyos ? "I" : "N");
}

} // namespace

const std::vector<engine::FieldDef>& AdatlapMezok() {
    static const std::vector<engine::FieldDef> m = MezokOsszeallitasa();
    return m;
}

AdatlapCellak::AdatlapCellak() {
    for (const engine::FieldDef& f : AdatlapMezok())
        if (f.type == FieldType::Integer)
            ertekek_[f.name] = 0;
}

int32_t& AdatlapCellak::operator[](const std::string& cella) {
    return ertekek_.at(cella);
}

int32_t AdatlapCellak::Ertek(const std::string& cella) const {
    return ertekek_.at(cella);
}

bool KorabbiMunkaltatoKodja(const std::string& kod) {
    return kod >= "800";
}

std::optional<AdatlapHiba> TetelElhelyez(AdatlapCellak& c, const AdatlapTetel& t) {
    const std::string sor = Nagybetus(common::Trim(t.sor));
    const std::string oszlop = Nagybetus(common::Trim(t.oszlop));
    if (sor.empty() && oszlop.empty())
        return std::nullopt;
    if (sor.empty() || oszlop.empty())
        return AdatlapHiba{"", "a jogcímnek csak az adatlap sora vagy csak az oszlopa van megadva"};
    const std::string cella = "S" + sor + oszlop;
    const std::string hely = sor + oszlop;
    const bool korabbi = KorabbiMunkaltatoKodja(t.kod);
    std::vector<std::pair<std::string, int64_t>> valtozasok;
    try {
        const int64_t o = common::Kerekit(t.osszeg);
        const int64_t ta = common::Kerekit(t.adoalap);
        const int64_t j = common::Kerekit(t.jaralap);
        if (sor == "900") {
            if (t.honap < 1 || t.honap > 12)
                return AdatlapHiba{cella,
                                   "a tétel hónapja (" + std::to_string(t.honap) + ") nem 1 és 12 közötti"};
            const std::string m = "S" + std::to_string(900 + t.honap);
            const int64_t ervenyesitett = JarulekbolErvenyesitettResz(sor, oszlop, o);
            if (oszlop == "B") {
                valtozasok = {{"S900B", o}, {"S900C", ervenyesitett}, {m + "B", o}, {m + "C", ervenyesitett}};
            } else if (oszlop == "D") {
                valtozasok = {{"S900D", o}, {"S900C", ervenyesitett}, {m + "D", o}, {m + "C", ervenyesitett}};
                if (t.kod == "300") {
                    valtozasok.emplace_back("S900A", j);
                    valtozasok.emplace_back(m + "A", j);
                }
            } else {
                return AdatlapHiba{cella, "a 900. sorba csak a B és a D oszlop kerülhet"};
            }
        } else {
            if (!c.VanCella(cella))
                return AdatlapHiba{cella, SzovegesMezo(cella) ? "a mező nem összeget tartalmaz" : kNincsMezo};
            valtozasok = {{cella, o}};
            static const std::set<std::string> kAdoalappal = {"2B", "3B", "6B", "7B", "13B", "15B", "16B"};
            if (kAdoalappal.count(hely))
                valtozasok.emplace_back("S" + sor + "D", ta);
            if (!korabbi && hely == "48B")
                valtozasok.emplace_back("S1D", -o);
            if (!korabbi && hely == "612A") {
                valtozasok.emplace_back("S7B", o);
                valtozasok.emplace_back("S612B", ta);
                valtozasok.emplace_back("S7D", ta);
            }
            if (!korabbi && hely == "612B")
                valtozasok.emplace_back("S7D", o);
        }
        // Every new value is worked out before any is stored: an item that fails changes nothing.
        std::vector<std::pair<int32_t*, int32_t>> uj;
        for (const auto& [nev, d] : valtozasok) {
            if (!c.VanCella(nev))
                return AdatlapHiba{nev, kNincsMezo};
            int32_t& v = c[nev];
            uj.emplace_back(&v, common::CheckedAdd(v, d));
        }
        for (const auto& [v, ertek] : uj)
            *v = ertek;
    } catch (const common::CheckedArithmeticError& e) {
        return AdatlapHiba{cella,
                           "HIBA történt a(z) " + cella + " mező kitöltésekor! " + common::HibaSzoveg(e)};
    }
    return std::nullopt;
}

void MezoertekSzamol(AdatlapCellak& c, std::map<std::string, std::string>& szoveg) {
    using common::CheckedAdd;
    using common::CheckedSub;
    for (const char* sor : {"2", "3", "6", "7"}) {
        const std::string s = std::string("S") + sor;
        c[s + "C"] = CheckedSub(c[s + "B"], c[s + "D"]);
        if (c[s + "D"] > 0)
            szoveg[s + "A"] = "1";
    }
    for (const char* sor : {"13", "15", "16"}) {
        const std::string s = std::string("S") + sor;
        c[s + "C"] = CheckedSub(c[s + "B"], c[s + "D"]);
    }
    int32_t s17 = 0;
    for (const char* cella : {"S1D", "S2D", "S3D", "S4D", "S5D", "S6D", "S7D", "S13D", "S15D", "S16D"})
        common::Hozzaad(s17, c[cella]);
    c["S17D"] = s17;
    // The family allowance on the sheet is a tax base: the part of it already used against the
    // contributions (row 900's allowance used) is taken off at the tax rate, as on the M30's 21 B.
    c["S610B"] = CsaladiKedvezmenyAdoalap(c["S610B"], c["S900C"]);
    for (const char* sor : {"610", "611"}) {
        const std::string s = std::string("S") + sor;
        if (c[s + "B"] < 1)
            c[s + "B"] = 0;
        else
            szoveg[s + "A"] = "1";
    }
    static const std::array<const char*, 5> kKulon = {"165", "167", "168", "173", "175"};
    for (const char* sor : kKulon) {
        const std::string s = std::string("S") + sor;
        c[s + "C"] = c[s + "B"];
        c[s + "D"] = common::CheckedInt32(Ado(c[s + "B"]));
        c[s + "E"] = c[s + "D"];
    }
    for (const char* o : {"B", "C", "D", "E"}) {
        int32_t osszeg = 0;
        for (const char* sor : kKulon)
            common::Hozzaad(osszeg, c[std::string("S") + sor + o]);
        c[std::string("S176") + o] = osszeg;
    }
    c["S57E"] = c["S176E"];
    c["S49A"] = common::CheckedInt32(Ado(c["S49B"]));
    for (const char* o : {"A", "B", "C", "D"}) {
        int32_t osszeg = 0;
        for (int sor = 901; sor <= 912; ++sor)
            common::Hozzaad(osszeg, c["S" + std::to_string(sor) + o]);
        c[std::string("S913") + o] = osszeg;
    }
}

std::string KimaradtTetelekUzenet(const std::vector<KimaradtTetel>& k) {
    std::vector<std::string> sorok = {"Az alábbi tételek nem kerültek az adatlapra, az adatlap hiányos:"};
    for (const KimaradtTetel& t : k) {
        std::string s = t.torzsszam + " " + t.nev + ": " + t.kod + " jogcím";
        if (!t.cella.empty())
            s += ", " + t.cella;
        s += ": " + t.ok;
        if (t.tetelek > 1)
            s += " (" + std::to_string(t.tetelek) + " tétel)";
        sorok.push_back(std::move(s));
    }
    return common::Join(sorok, "\n");
}

AdatlapFeltoltes TablaLetrehoz(engine::Database& db, const std::string& cegKod, const std::string& tol,
                               const std::string& ig, std::unique_ptr<data::MunkaTabla>& tabla,
                               const AdatlapFolyamat& folyamat) {
    AdatlapFeltoltes f;
    // The table of an earlier run goes first: dropped after the new one is made, it would take the
    // new one with it (they share the name).
    tabla.reset();
    tabla = data::MunkaTabla::Letrehoz(db, kAdatlapTabla, AdatlapMezok(), {"DOLGKOD"});
    if (!tabla)
        return f;
    engine::Table w(&db, tabla->Nev());
    const common::ScopeGuard vege(common::NoThrow([&] {
        w.Close();
        if (folyamat)
            folyamat(0, 0);
    }));
    try {
        // Everything is read before anything is written.
        const std::map<std::string, Jogcim> jogcimek = JogcimekOlvasasa(db, cegKod);
        const std::vector<Dolgozo> dolgozok =
            TetelekOlvasasa(db, cegKod, common::Trim(tol), common::Trim(ig), jogcimek);
        int osszes = 0;
        for (const Dolgozo& d : dolgozok)
            osszes += static_cast<int>(d.tetelek.size());
        if (folyamat)
            folyamat(0, osszes);
        DolgozoOlvaso dolg(db, cegKod);
        const std::optional<CegAdat> ceg = CegOlvasasa(db, cegKod);

        w.Open();
        engine::Database::Transaction tx(db);
        int kesz = 0;
        KimaradtGyujto kimaradt(f.kimaradt);
        for (const Dolgozo& d : dolgozok) {
            w.Append();
            Beir(w, "DOLGKOD", engine::Value(d.torzsszam));
            Beir(w, "S0", engine::Value("N"));
            const DolgozoAdat adat = dolg.Kitolt(w, d);
            if (ceg) {
                Beir(w, "CEGNEV", engine::Value(ceg->nev));
                Beir(w, "CEGADOSZ", engine::Value(ceg->adoszam));
                Beir(w, "CEGCIM", engine::Value(ceg->cim));
            }
            std::map<std::string, std::string> szoveg = {
                {"S2A", adat.ktgnyil}, {"S3A", adat.ktgnyil}, {"S6A", adat.ktgnyil}, {"S7A", adat.ktgnyil}};
            AdatlapCellak c;
            const bool hianyos = TetelekElhelyezese(c, szoveg, d, adat.nev, kimaradt, [&] {
                if (folyamat)
                    folyamat(++kesz, osszes);
            });
            MezoertekSzamol(c, szoveg);
            CellakBeirasa(w, c, szoveg, hianyos);
            w.Post();
        }
        tx.Commit();
        w.Close();
        f.kitoltve = true;
    } catch (const engine::AbortError&) {
        return f; // the data module has said why
    } catch (const std::exception& e) {
        common::Dlg().Error(std::string("HIBA történt a lista táblájának feltöltésekor! \n") +
                            common::HibaSzoveg(e));
        f.kimaradt.clear();
        return f;
    }
    if (!f.kimaradt.empty())
        common::Dlg().Error(KimaradtTetelekUzenet(f.kimaradt));
    return f;
}

} // namespace annualtax
