// The month's own check: generated runs of a clerk's steps on a small company, each driving the
// program's own paths (the payment opened as the payroll window opens it, items added, changed and
// deleted through the entry dialog's rules with the window's recalculation after each, the store with
// the month's re-share, payments deleted, master data changed between payments), and after every store
// a reading of the stored rows that checks what must always hold of a month:
//
//   - every payment of the month recalculated (an item opened and closed with nothing typed, as F2 and
//     Enter do) and stored again changes no stored figure;
//   - what the window showed before "Rögzítés" is what was stored;
//   - an item of the garnishment kind given by a percentage, by hand or recurring, is its percentage of
//     the garnishment base of the rows it is stored with, unless its amount was typed;
//   - a recurring item given as an amount comes to the master amount as it stands over the month, or
//     the difference was named in a box (a net too small, an amount changed after a payment took it);
//   - each beneficiary's bank items over the month's payment dates send the month's amount once;
//   - a payment of the month whose cash or bank items the store moved is named in the store's box;
//   - the days of the base wage and of the absences counted in workdays fit the month's workdays.
//
// The checks read the database's rows with SQL of their own, never the calculation's sums. A failure
// prints RapidCheck's seed and the shortest run of steps it found that still fails (the steps read as
// the clerk's: "10.04. Henrik: nyitás, sor 1 törlés, +410 15000, Rögzítés"). The number of runs and
// the seed are RapidCheck's RC_PARAMS="max_success=N seed=S", which CTest gives each of its entries of
// the check (CMakeLists.txt beside this file); scripts/havi-ellenorzes.sh runs as many as asked with a
// progress line.
#include "HaviEllenorzesEv.h"

#include "common/SzamSzoveg.h"
#include "engine/Database.h"
#include "engine/Errors.h"
#include "engine/Names.h"
#include "payroll/BeirtErtek.h"
#include "payroll/KifizetesValtozas.h"
#include "payroll/Szamf.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TetelBevitel.h"
#include "payroll/TetelTarolas.h"
#include "payroll/Vegosszeg.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace haviellenorzes {

// The company's employees the runs pay: monthly 300 000, monthly 200 000, hourly 1 000.
struct Dolgozo {
    const char* torzsszam;
    const char* nev;
    const char* alapber;
};
const Dolgozo kDolgozok[] = {{"10000000002", "Henrik", "300000"},
                             {"10000000004", "Zsófia", "200000"},
                             {"10000000003", "Ödön", "1000"}};
// The March payments' dates; any of them in any order.
const char* const kDatumok[] = {"2015.04.05", "2015.04.10", "2015.04.15", "2015.04.20"};
constexpr int kHonap = 3;
constexpr const char* kKedvezmenyezett = "Bírósági végrehajtó";
const char* const kSzamlak[] = {"11773016-11111018", "11773016-11111025"};

// A recurring item of the master data: given as an amount or a percentage, to a beneficiary's account
// or not.
struct Ismetlodo {
    int dolgozo = 0;
    std::string kod;
    int sorszam = 1;
    std::optional<int> osszeg;
    std::optional<int> szazalek;
    bool szamla = false;
};

// What the clerk does in the open payment.
struct Muvelet {
    enum Fajta { Uj, Osszeg, Szazalek, Nap, Torles, Ujranyitas } fajta = Uj;
    std::string kod;          // Uj: the code of the item added
    int sor = 0;              // the others: which of the list's editable rows (modulo their number)
    int ertek = 0;            // the amount, percentage or days typed
    bool szazalekkal = false; // Uj of "400": a percentage typed instead of an amount
    bool szamla = false;      // Uj of "400", "410", "420": the beneficiary's account typed
};

struct Lepes {
    enum Fajta { Kifizetes, Torles, Alapber, Oraszam, IsmetlodoValtozas } fajta = Kifizetes;
    int dolgozo = 0;
    int datum = 0;
    std::vector<Muvelet> muveletek;   // Kifizetes
    int ertek = 0;                    // Alapber, Oraszam, IsmetlodoValtozas
    int ismetlodo = 0;                // IsmetlodoValtozas: which recurring item (modulo their number)
    std::optional<Foglalas> foglalas; // Kifizetes, Torles: a second workstation holding the year
};

struct Kezdet {
    int dolgozok = 2;
    std::vector<Ismetlodo> ismetlodok;
};

std::string Datum(int i) {
    const std::string d = kDatumok[i];
    return d.substr(8, 2) + "." + d.substr(5, 2) + ".";
}

void showValue(const Ismetlodo& r, std::ostream& os) {
    os << kDolgozok[r.dolgozo].nev << " " << r.kod << " ";
    if (r.szazalek)
        os << *r.szazalek << "%";
    else
        os << r.osszeg.value_or(0);
    if (r.szamla)
        os << " -> " << kKedvezmenyezett << " " << kSzamlak[r.sorszam % 2];
}
void showValue(const Muvelet& m, std::ostream& os) {
    switch (m.fajta) {
    case Muvelet::Uj:
        os << "+" << m.kod << " " << m.ertek
           << (m.szazalekkal                        ? "%"
               : (m.kod == "111" || m.kod == "103") ? " nap"
                                                    : "")
           << (m.szamla ? std::string(" -> ") + kSzamlak[1] : "");
        break;
    case Muvelet::Osszeg:
        os << "sor " << m.sor << " összeg := " << m.ertek;
        break;
    case Muvelet::Szazalek:
        os << "sor " << m.sor << " százalék := " << m.ertek;
        break;
    case Muvelet::Nap:
        os << "sor " << m.sor << " nap := " << m.ertek;
        break;
    case Muvelet::Torles:
        os << "sor " << m.sor << " törlés";
        break;
    case Muvelet::Ujranyitas:
        os << "sor " << m.sor << " F2+Enter";
        break;
    }
}
void showValue(const Lepes& l, std::ostream& os) {
    const char* nev = kDolgozok[l.dolgozo].nev;
    switch (l.fajta) {
    case Lepes::Kifizetes:
        os << Datum(l.datum) << " " << nev << ": nyitás";
        for (const Muvelet& m : l.muveletek) {
            os << ", ";
            showValue(m, os);
        }
        os << ", Rögzítés";
        if (l.foglalas) {
            os << "; ";
            showValue(*l.foglalas, os);
        }
        break;
    case Lepes::Torles:
        os << Datum(l.datum) << " " << nev << ": a kifizetés törlése";
        if (l.foglalas)
            os << "; másik munkaállomás foglal";
        break;
    case Lepes::Alapber:
        os << nev << " alapbére := " << l.ertek;
        break;
    case Lepes::Oraszam:
        os << nev << " napi óraszáma := " << l.ertek;
        break;
    case Lepes::IsmetlodoValtozas:
        os << "ismétlődő tétel [" << l.ismetlodo << "] összege/százaléka := " << l.ertek;
        break;
    }
}
void showValue(const Kezdet& k, std::ostream& os) {
    os << k.dolgozok << " dolgozó; ismétlődő tételek:";
    for (const Ismetlodo& r : k.ismetlodok) {
        os << "\n    ";
        showValue(r, os);
    }
}

// ---------------------------------------------------------------- the generators

// A whole number of [min, max), whatever the size the generator runs at (RapidCheck's inRange narrows
// to the low end at small sizes, and the lists below are generated at a small size).
rc::Gen<int> Tartomany(int min, int max) {
    return rc::gen::resize(rc::kNominalSize, rc::gen::inRange(min, max));
}

rc::Gen<Ismetlodo> IsmetlodoGen() {
    return rc::gen::exec([] {
        Ismetlodo r;
        r.dolgozo = *rc::gen::element(0, 0, 1, 2);
        r.kod = *rc::gen::element<std::string>("130", "273", "400", "410", "420");
        // A garnishment and a transfer may be a percentage (of the garnishment base, of the net).
        if ((r.kod == "400" || r.kod == "420") && *rc::gen::element(false, true))
            r.szazalek = *rc::gen::element(5, 10, 20);
        else
            r.osszeg = *rc::gen::element(5000, 10000, 20000, 40000, 250000);
        r.szamla = r.kod != "130" && r.kod != "273" && *rc::gen::element(true, false);
        return r;
    });
}

// The codes of the items added: one of the run's recurring codes as often as any other, so that rows
// entered by hand meet the recurring items of their code.
rc::Gen<Muvelet> MuveletGen(const std::vector<std::string>& ismetlodoKodok) {
    return rc::gen::exec([ismetlodoKodok] {
        Muvelet m;
        m.fajta = *rc::gen::element(Muvelet::Uj, Muvelet::Uj, Muvelet::Osszeg, Muvelet::Szazalek,
                                    Muvelet::Nap, Muvelet::Torles, Muvelet::Ujranyitas);
        m.sor = *Tartomany(0, 12);
        switch (m.fajta) {
        case Muvelet::Uj:
            m.kod =
                *rc::gen::element<std::string>("120", "120", "130", "273", "400", "410", "420", "111", "103");
            if (!ismetlodoKodok.empty() && *rc::gen::element(false, true))
                m.kod = *rc::gen::elementOf(ismetlodoKodok);
            if (m.kod == "111" || m.kod == "103")
                m.ertek = *rc::gen::element(1, 2, 5, 10, 21, 22, 23);
            else if (m.kod == "400" && *rc::gen::element(true, false)) {
                m.szazalekkal = true;
                m.ertek = *rc::gen::element(5, 10, 20);
            } else
                m.ertek = *rc::gen::element(5000, 10000, 15000, 20000, 50000, 100000, -50000);
            m.szamla = m.kod >= "400" && m.kod <= "420" && *rc::gen::element(false, true);
            break;
        case Muvelet::Osszeg:
            m.ertek = *rc::gen::element(0, 3000, 12000, 15000, 20000, 100000);
            break;
        case Muvelet::Szazalek:
            m.ertek = *rc::gen::element(5, 10, 11, 20);
            break;
        case Muvelet::Nap:
            m.ertek = *rc::gen::element(1, 3, 5, 17, 22, 23);
            break;
        default:
            break;
        }
        return m;
    });
}

rc::Gen<Lepes> LepesGen(const std::vector<std::string>& ismetlodoKodok) {
    return rc::gen::exec([ismetlodoKodok] {
        Lepes l;
        l.fajta = *rc::gen::element(Lepes::Kifizetes, Lepes::Kifizetes, Lepes::Kifizetes, Lepes::Kifizetes,
                                    Lepes::Torles, Lepes::Alapber, Lepes::Oraszam, Lepes::IsmetlodoValtozas);
        // The first employee's month is the busiest: most months to check have several payments.
        l.dolgozo = *rc::gen::element(0, 0, 0, 1, 2);
        l.datum = *Tartomany(0, 4);
        switch (l.fajta) {
        case Lepes::Kifizetes:
            l.muveletek =
                *rc::gen::resize(4, rc::gen::container<std::vector<Muvelet>>(MuveletGen(ismetlodoKodok)));
            break;
        case Lepes::Alapber:
            l.ertek =
                l.dolgozo == 2 ? *rc::gen::element(1000, 1200) : *rc::gen::element(200000, 250000, 330000);
            break;
        case Lepes::Oraszam:
            l.ertek = *rc::gen::element(6, 8);
            break;
        case Lepes::IsmetlodoValtozas:
            l.ismetlodo = *Tartomany(0, 8);
            l.ertek = *rc::gen::element(0, 5, 10, 15000, 20000, 30000);
            break;
        default:
            break;
        }
        return l;
    });
}

// ---------------------------------------------------------------- weighted to the month's share

// The generators of the month's share between payments, for most of CI's entries: the month's
// recurring amounts, two of a code often, to an account often; runs of the busiest employee's payments
// in any order of dates (a later-dated one stored first), their recurring rows deleted, typed over and
// entered again by hand (negative figures too), payments deleted, amounts changed between them.
rc::Gen<std::vector<Ismetlodo>> HaviReszIsmetlodokGen() {
    return rc::gen::exec([] {
        std::vector<Ismetlodo> v;
        const int db = *Tartomany(1, 5);
        for (int i = 0; i < db; ++i) {
            Ismetlodo r;
            if (i > 0 && *rc::gen::element(false, true)) {
                // Another item of the code before it: one hand row may stand for both.
                r.dolgozo = v.back().dolgozo;
                r.kod = v.back().kod;
            } else {
                r.dolgozo = *rc::gen::element(0, 0, 0, 1);
                r.kod = *rc::gen::element<std::string>("400", "400", "410", "420", "130", "273");
            }
            if ((r.kod == "400" || r.kod == "420") &&
                *rc::gen::weightedElement<bool>({{4, false}, {1, true}}))
                r.szazalek = *rc::gen::element(5, 10, 20);
            else
                r.osszeg = *rc::gen::element(10000, 20000, 20000, 40000);
            r.szamla = r.kod != "130" && r.kod != "273" && *rc::gen::element(true, true, false);
            v.push_back(std::move(r));
        }
        return v;
    });
}

rc::Gen<Muvelet> HaviReszMuveletGen(const std::vector<std::string>& ismetlodoKodok) {
    return rc::gen::exec([ismetlodoKodok] {
        Muvelet m;
        m.fajta = *rc::gen::weightedElement<Muvelet::Fajta>({{4, Muvelet::Uj},
                                                             {3, Muvelet::Torles},
                                                             {2, Muvelet::Osszeg},
                                                             {1, Muvelet::Szazalek},
                                                             {1, Muvelet::Ujranyitas}});
        m.sor = *Tartomany(0, 12);
        switch (m.fajta) {
        case Muvelet::Uj:
            m.kod = ismetlodoKodok.empty() || *rc::gen::weightedElement<bool>({{1, false}, {4, true}})
                        ? *rc::gen::element<std::string>("120", "130", "400")
                        : *rc::gen::elementOf(ismetlodoKodok);
            if (m.kod == "400" && *rc::gen::weightedElement<bool>({{5, false}, {1, true}})) {
                m.szazalekkal = true;
                m.ertek = *rc::gen::element(5, 10, 20);
            } else
                m.ertek = *rc::gen::element(5000, 10000, 20000, 30000, 50000, -5000, -20000);
            m.szamla = m.kod >= "400" && m.kod <= "420" && *rc::gen::element(false, true);
            break;
        case Muvelet::Osszeg:
            m.ertek = *rc::gen::element(0, 5000, 10000, 20000, 30000);
            break;
        case Muvelet::Szazalek:
            m.ertek = *rc::gen::element(5, 10, 20);
            break;
        default:
            break;
        }
        return m;
    });
}

rc::Gen<Lepes> HaviReszLepesGen(const std::vector<std::string>& ismetlodoKodok) {
    return rc::gen::exec([ismetlodoKodok] {
        Lepes l;
        l.fajta = *rc::gen::weightedElement<Lepes::Fajta>(
            {{6, Lepes::Kifizetes}, {2, Lepes::Torles}, {1, Lepes::IsmetlodoValtozas}, {1, Lepes::Alapber}});
        l.dolgozo = *rc::gen::element(0, 0, 0, 0, 1);
        l.datum = *Tartomany(0, 4);
        switch (l.fajta) {
        case Lepes::Kifizetes:
            l.muveletek = *rc::gen::resize(
                5, rc::gen::container<std::vector<Muvelet>>(HaviReszMuveletGen(ismetlodoKodok)));
            break;
        case Lepes::Alapber:
            l.ertek = *rc::gen::element(200000, 250000, 330000);
            break;
        case Lepes::IsmetlodoValtozas:
            l.ismetlodo = *Tartomany(0, 8);
            l.ertek = *rc::gen::element(0, 5, 10000, 15000, 30000);
            break;
        default:
            break;
        }
        return l;
    });
}

// ---------------------------------------------------------------- what is stored, read apart

// One stored row, as the checks read it.
struct Sor {
    std::string dolgozo, kifiz, kod;
    long long rj = 0;
    double osszeg = 0, nap = 0, ora = 0, szazalek = 0, adoalap = 0, jaralap = 0;
    std::string szamla, beirt;
    std::string
        torolt; // the recurring items the clerk deleted from the payment ("400/1 410/2"), on its first row
    auto Kulcs() const {
        return std::tie(dolgozo, kifiz, kod, rj, osszeg, nap, ora, szazalek, adoalap, jaralap, szamla);
    }
    bool operator<(const Sor& o) const { return Kulcs() < o.Kulcs(); }
    bool operator==(const Sor& o) const { return Kulcs() == o.Kulcs(); }
};
std::ostream& operator<<(std::ostream& os, const Sor& s) {
    os << s.dolgozo.substr(9) << " " << s.kifiz << " " << s.kod;
    if (s.rj)
        os << "#" << s.rj;
    os << " " << common::SzamSzoveg(s.osszeg);
    if (s.nap)
        os << " nap " << s.nap;
    if (s.ora)
        os << " óra " << s.ora;
    if (s.szazalek)
        os << " " << s.szazalek << "%";
    os << " alap " << common::SzamSzoveg(s.adoalap) << "/" << common::SzamSzoveg(s.jaralap);
    if (!s.szamla.empty())
        os << " -> " << s.szamla;
    if (!s.beirt.empty() && s.beirt != "-")
        os << " [" << s.beirt << "]";
    return os;
}

} // namespace haviellenorzes

namespace {

using namespace haviellenorzes;

class HaviEllenorzes : public HaviEllenorzesEv {
  protected:
    std::string SzamfejtTabla() { return Tabla("Szamfejt"); }

    // The month's stored rows (the totals 748-757 but the cash 750 left out), in key order.
    std::vector<Sor> Sorok() {
        engine::Statement st(
            *db_, "SELECT SF_DGTORZSSZAM, SF_KIFIZDAT, SF_JCKOD, SF_RJSORSZAM, SF_OSSZEG, SF_NAP, "
                  "SF_ORA, SF_SZAZALEK, SF_ADOALAP, SF_JARALAP, SF_SZAMLA, SF_BEIRT, SF_TOROLTRJ FROM " +
                      engine::QuoteTableName(SzamfejtTabla()) +
                      " WHERE SF_HONAP = 3 AND (SF_JCKOD = '750' OR SF_JCKOD NOT BETWEEN "
                      "'748' AND '757') ORDER BY 1, 2, 3, 4, 5");
        std::vector<Sor> v;
        while (st.Step()) {
            Sor s;
            s.dolgozo = st.Column(0).AsString();
            s.kifiz = st.Column(1).AsString();
            std::replace(s.kifiz.begin(), s.kifiz.end(), '-', '.');
            s.kod = st.Column(2).AsString();
            s.rj = st.Column(3).AsInteger();
            s.osszeg = st.Column(4).AsFloat();
            s.nap = st.Column(5).AsFloat();
            s.ora = st.Column(6).AsFloat();
            s.szazalek = st.Column(7).AsFloat();
            s.adoalap = st.Column(8).AsFloat();
            s.jaralap = st.Column(9).AsFloat();
            s.szamla = st.Column(10).AsString();
            s.beirt = st.Column(11).AsString();
            s.torolt = st.Column(12).AsString();
            v.push_back(std::move(s));
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    // A payment date as the rows read it back.
    static std::string DatumSzoveg(engine::Date d) {
        std::string s = engine::Value(d).AsString();
        std::replace(s.begin(), s.end(), '-', '.');
        return s;
    }
    std::vector<Sor> KifizetesSorai(const std::string& dolgozo, const std::string& kifiz) {
        std::vector<Sor> v;
        const std::string d = DatumSzoveg(Datum(kifiz));
        for (Sor& s : Sorok())
            if (s.dolgozo == dolgozo && s.kifiz == d)
                v.push_back(std::move(s));
        return v;
    }
    // The stored payment dates of the employee's month, in date order.
    std::vector<std::string> Kifizetesek(const std::string& dolgozo) {
        std::set<std::string> d;
        for (const Sor& s : Sorok())
            if (s.dolgozo == dolgozo)
                d.insert(s.kifiz);
        std::vector<std::string> v;
        for (const char* k : kDatumok)
            if (d.count(DatumSzoveg(Datum(k))))
                v.push_back(k);
        return v;
    }

    // The list as a payment's rows read back: the same fields, for the window's list before the store.
    static std::vector<Sor> ListaSorai(const payroll::TetelLista& l) {
        std::vector<Sor> v;
        for (const payroll::Tetel& t : l) {
            if (t.SF_JCKOD >= "748" && t.SF_JCKOD <= "757" && t.SF_JCKOD != "750")
                continue;
            Sor s;
            s.dolgozo = t.SF_DGTORZSSZAM;
            s.kifiz = DatumSzoveg(t.SF_KIFIZDAT);
            s.kod = t.SF_JCKOD;
            s.rj = t.SF_RJSORSZAM.value_or(0);
            s.osszeg = t.SF_OSSZEG.value_or(0);
            s.nap = t.SF_NAP.value_or(0);
            s.ora = t.SF_ORA.value_or(0);
            s.szazalek = t.SF_SZAZALEK.value_or(0);
            s.adoalap = t.SF_ADOALAP.value_or(0);
            s.jaralap = t.SF_JARALAP.value_or(0);
            s.szamla = t.SF_SZAMLA;
            s.beirt = t.SF_BEIRT.value_or("");
            v.push_back(std::move(s));
        }
        std::sort(v.begin(), v.end());
        return v;
    }

    // Each run starts from the same company: no payroll, no recurring item, the master data as shipped
    // in the fixture.
    void Alaphelyzet(const Kezdet& kezdet) {
        db_->Exec("DELETE FROM " + engine::QuoteTableName(SzamfejtTabla()));
        db_->Exec("DELETE FROM " + engine::QuoteTableName(Tabla("RJogcim")));
        for (const Dolgozo& d : kDolgozok) {
            db_->Exec("UPDATE " + engine::QuoteTableName(Tabla("Dolgozo")) +
                          " SET DG_ALAPBER = ?, DG_NAPIKOTORA = 8 WHERE DG_TORZSSZAM = ?",
                      {engine::Value(std::stod(d.alapber)), engine::Value(std::string(d.torzsszam))});
        }
        ismetlodok_.clear();
        std::map<std::pair<int, std::string>, int> sorszamok;
        for (Ismetlodo r : kezdet.ismetlodok) {
            if (r.dolgozo >= kezdet.dolgozok)
                continue;
            r.sorszam = ++sorszamok[{r.dolgozo, r.kod}];
            db_->Exec("INSERT INTO " + engine::QuoteTableName(Tabla("RJogcim")) +
                          " (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_OSSZEG, RJ_SZAZ, RJ_KEDVNEV, "
                          "RJ_KEDVSZAMLASZ) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {engine::Value(std::string(kDolgozok[r.dolgozo].torzsszam)), engine::Value(r.kod),
                       engine::Value(r.sorszam),
                       r.osszeg ? engine::Value(static_cast<double>(*r.osszeg)) : engine::Value(),
                       r.szazalek ? engine::Value(static_cast<double>(*r.szazalek)) : engine::Value(),
                       r.szamla ? engine::Value(std::string(kKedvezmenyezett)) : engine::Value(),
                       r.szamla ? engine::Value(std::string(kSzamlak[r.sorszam % 2])) : engine::Value()});
            ismetlodok_.push_back({r, static_cast<double>(r.osszeg.value_or(0)), -1});
        }
        dolgozok_ = kezdet.dolgozok;
        dobozok_.clear();
        nyitva_.clear();
        Ujratolt();
    }

    // --- the clerk's steps, through the window's own path

    // A box the clerk was shown (its text), with the step it came at.
    void Doboz(const std::string& szoveg) {
        if (!szoveg.empty())
            dobozok_.push_back({lepes_, szoveg});
    }
    void Dobozok(const std::vector<std::string>& v) { Doboz(payroll::FigyelmeztetesekEgyben(v)); }

    // The rows of the list the clerk may open in the entry dialog: items of the codes a clerk handles.
    static bool Szerkesztheto(const std::string& kod) {
        static const std::set<std::string> kodok = {"100", "101", "102", "103", "111", "120",
                                                    "130", "273", "400", "410", "420"};
        return kodok.count(kod) > 0;
    }
    static std::vector<size_t> Szerkesztheto(const payroll::TetelLista& l) {
        std::vector<size_t> v;
        for (size_t i = 0; i < l.Meret(); ++i)
            if (Szerkesztheto(l[i].SF_JCKOD))
                v.push_back(i);
        return v;
    }

    // The window's recalculation after the dialog's "OK" (TSzamfejtForm::Futtat): on a step's error
    // the list shown stays.
    void Futtat(payroll::Kornyezet& k, payroll::TetelLista& lista, payroll::TetelLista uj,
                const std::string& kod) {
        try {
            const payroll::SzamfejtesEredmeny e = payroll::UjraSzamol(k, uj, kod, {}, &lista);
            lista = std::move(uj);
            Dobozok(e.figyelmeztetesek);
        } catch (const payroll::SzamfejtesHiba& h) {
            Doboz(h.what());
        }
    }

    // One action in the open payment, as the entry dialog (TUjJogcimForm over payroll::TetelBevitel) and
    // the window's keys do it. An action the dialog refuses changes nothing.
    void Muvel(payroll::Kornyezet& k, payroll::TetelLista& lista, const Muvelet& m) {
        if (m.fajta == Muvelet::Uj) {
            payroll::TetelBevitel b(k, lista);
            b.KodKilepes(m.kod);
            if (m.kod == "111" || m.kod == "103") {
                // The dialog refuses days on leaving "Nap" (TUjJogcimForm::NapokRendben): the clerk's
                // entry is refused, nothing stored.
                if (b.NapHiba(m.ertek))
                    return;
                b.tetel.SF_NAP = m.ertek;
                b.NapKilepes();
            } else if (m.szazalekkal) {
                b.tetel.SF_SZAZALEK = m.ertek;
                b.SzazalekKilepes();
            } else {
                b.tetel.SF_OSSZEG = m.ertek;
                b.OsszegKilepes();
            }
            if (m.szamla)
                b.tetel.SF_SZAMLA = kSzamlak[1];
            if (!Elfogadja(b))
                return;
            b.Lezaras();
            Doboz(b.FelulirasUzenet());
            payroll::TetelLista uj = lista;
            uj.Hozzaad(b.tetel);
            Futtat(k, lista, std::move(uj), m.kod);
            return;
        }
        const std::vector<size_t> sorok = Szerkesztheto(lista);
        if (sorok.empty())
            return;
        const size_t i = sorok[static_cast<size_t>(m.sor) % sorok.size()];
        const std::string kod = lista[i].SF_JCKOD;
        payroll::TetelLista uj = lista;
        if (m.fajta == Muvelet::Torles) {
            uj.KeziTorles(uj[i]);
            Futtat(k, lista, std::move(uj), kod);
            return;
        }
        payroll::TetelBevitel b(k, lista, lista[i]);
        switch (m.fajta) {
        case Muvelet::Osszeg:
            b.tetel.SF_OSSZEG = m.ertek;
            b.OsszegKilepes();
            break;
        case Muvelet::Szazalek:
            if (!b.tetel.SF_SZAZALEK)
                return; // the field is closed for an item without a percentage
            b.tetel.SF_SZAZALEK = m.ertek;
            b.SzazalekKilepes();
            break;
        case Muvelet::Nap:
            if (b.NapHiba(m.ertek))
                return;
            b.tetel.SF_NAP = m.ertek;
            b.NapKilepes();
            break;
        default: // F2 and Enter through the fields: nothing typed
            b.OsszegKilepes();
            break;
        }
        if (!Elfogadja(b))
            return;
        b.Lezaras();
        Doboz(b.FelulirasUzenet());
        uj[i] = b.tetel;
        Futtat(k, lista, std::move(uj), kod);
    }

    // The dialog's "OK" checks the days as they stand again (TUjJogcimForm::FormCloseQuery): refused, the
    // clerk leaves it with "Mégsem" and the list stays.
    static bool Elfogadja(const payroll::TetelBevitel& b) { return !b.NapHiba(b.tetel.SF_NAP); }

    // The window's "Rögzítés" (TSzamfejtForm::Rogzites, the questions answered yes): the store's box.
    std::vector<payroll::KifizetesValtozas> Rogzit(const payroll::Kornyezet& k,
                                                   const payroll::TetelLista& lista,
                                                   const payroll::TaroltAllapot& alap) {
        const std::vector<payroll::KifizetesValtozas> v =
            payroll::SzamfejtesRogzitese(Ceg(), {k.Torzsszam(), k.honap, k.kifizDat}, lista, alap);
        Doboz(payroll::KifizetesValtozasUzenet(v));
        return v;
    }

    // The payroll window's opening of a payment (TSzamfejtForm::SzamfejtesMehet): its notices in one box,
    // whatever the clerk does next (adds, deletes the payment, stores it unchanged).
    payroll::NyitottSzamfejtes Nyitas(int dolgozo, const std::string& kifiz) {
        payroll::NyitottSzamfejtes n =
            payroll::SzamfejtesNyitasa(Ceg(), {2015, kHonap, Datum(kifiz)}, kDolgozok[dolgozo].torzsszam);
        if (n.k) {
            nyitva_[dolgozo] = lepes_;
            if (!n.hiba)
                Dobozok(n.figyelmeztetesek);
        }
        return n;
    }

    // --- the checks; each returns what failed, "" when it holds

    std::string LepesVegrehajtas(const haviellenorzes::Lepes& l) {
        const std::string id = kDolgozok[l.dolgozo].torzsszam;
        switch (l.fajta) {
        case haviellenorzes::Lepes::Alapber:
            DolgozoMezo(id, "DG_ALAPBER", std::to_string(l.ertek));
            return "";
        case haviellenorzes::Lepes::Oraszam:
            DolgozoMezo(id, "DG_NAPIKOTORA", std::to_string(l.ertek));
            return "";
        case haviellenorzes::Lepes::IsmetlodoValtozas: {
            if (ismetlodok_.empty())
                return "";
            IsmetlodoAllapot& r = ismetlodok_[static_cast<size_t>(l.ismetlodo) % ismetlodok_.size()];
            const bool szazalek = r.r.szazalek.has_value();
            if (szazalek == (l.ertek > 100))
                return ""; // an amount for a percentage item (or the other way) is no change the window takes
            db_->Exec("UPDATE " + engine::QuoteTableName(Tabla("RJogcim")) + " SET " +
                          (szazalek ? "RJ_SZAZ" : "RJ_OSSZEG") +
                          " = ? WHERE RJ_DGTORZSSZAM = ? AND RJ_JCKOD = ? AND RJ_SORSZAM = ?",
                      {engine::Value(static_cast<double>(l.ertek)),
                       engine::Value(std::string(kDolgozok[r.r.dolgozo].torzsszam)), engine::Value(r.r.kod),
                       engine::Value(r.r.sorszam)});
            if (!szazalek) {
                r.osszeg = l.ertek;
                r.valtozott = lepes_;
            }
            Ujratolt();
            return "";
        }
        case haviellenorzes::Lepes::Torles: {
            const std::vector<Sor> elotte = Sorok();
            payroll::NyitottSzamfejtes n = Nyitas(l.dolgozo, kDatumok[l.datum]);
            if (!n.k || !n.tarolt)
                return "";
            masik_->Lepeskor(l.foglalas, 0);
            if (masik_->Foglalja())
                return FoglaltRogzites(*n.k, payroll::TetelLista{}, n.alap, elotte);
            const auto v = Rogzit(*n.k, payroll::TetelLista{}, n.alap);
            return Ellenorzes(l, elotte, v, id, kDatumok[l.datum], std::nullopt);
        }
        case haviellenorzes::Lepes::Kifizetes: {
            const std::vector<Sor> elotte = Sorok();
            payroll::NyitottSzamfejtes n = Nyitas(l.dolgozo, kDatumok[l.datum]);
            if (!n.k)
                return "";
            payroll::TetelLista lista = std::move(n.lista);
            for (size_t i = 0; i < l.muveletek.size(); ++i) {
                masik_->Lepeskor(l.foglalas, static_cast<int>(i));
                Muvel(*n.k, lista, l.muveletek[i]);
            }
            masik_->Lepeskor(l.foglalas, static_cast<int>(l.muveletek.size()));
            if (masik_->Foglalja())
                return FoglaltRogzites(*n.k, lista, n.alap, elotte);
            masik_->Elenged();
            const auto v = Rogzit(*n.k, lista, n.alap);
            return Ellenorzes(l, elotte, v, id, kDatumok[l.datum], ListaSorai(lista));
        }
        }
        return "";
    }

    // "Rögzítés" while a second workstation holds the year: refused in the program's words ("foglalja"),
    // or nothing to store; the month stays as it was either way.
    std::string FoglaltRogzites(const payroll::Kornyezet& k, const payroll::TetelLista& lista,
                                const payroll::TaroltAllapot& alap, const std::vector<Sor>& elotte) {
        std::string hiba;
        try {
            Rogzit(k, lista, alap);
        } catch (const engine::EngineError& e) {
            if (e.Code() != engine::ecLocked)
                hiba =
                    std::string("A foglalt év rögzítését nem a foglalás utasította el: ") + e.what() + "\n";
        }
        masik_->Elenged();
        if (const std::vector<Sor> utana = Sorok(); utana != elotte)
            hiba += "A másik munkaállomás foglalása alatt a rögzítés megváltoztatta a hónapot:\n" +
                    Kulonbseg(elotte, utana, "előtte", "utána");
        return hiba;
    }

    std::string Ellenorzes(const haviellenorzes::Lepes&, const std::vector<Sor>& elotte,
                           const std::vector<payroll::KifizetesValtozas>& valtozasok, const std::string& id,
                           const std::string& kifiz, const std::optional<std::vector<Sor>>& mutatott) {
        std::ostringstream hibak;
        // What the window showed is what was stored.
        if (mutatott) {
            std::vector<Sor> tarolt = KifizetesSorai(id, kifiz);
            std::sort(tarolt.begin(), tarolt.end());
            if (tarolt != *mutatott) {
                hibak << "A tárolt kifizetés (" << kifiz << ") nem az, amit az ablak mutatott:\n"
                      << Kulonbseg(*mutatott, tarolt, "ablak", "tárolt");
            }
        }
        hibak << MegnevezettValtozasok(elotte, valtozasok, id, kifiz);
        hibak << SzazalekEllenorzes();
        hibak << IsmetlodoHonap();
        hibak << BankEgyszer();
        hibak << Napok();
        // Last: every payment of the month recalculated and stored again changes nothing.
        if (hibak.str().empty())
            hibak << UjraRogzites();
        return hibak.str();
    }

    static std::string Kulonbseg(const std::vector<Sor>& a, const std::vector<Sor>& b, const char* an,
                                 const char* bn) {
        std::ostringstream os;
        std::vector<Sor> csakA, csakB;
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(csakA));
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(csakB));
        for (const Sor& s : csakA)
            os << "    " << an << ": " << s << "\n";
        for (const Sor& s : csakB)
            os << "    " << bn << ": " << s << "\n";
        return os.str();
    }

    // The payments of the month other than the one the clerk stored whose cash (750) or bank items the
    // store moved are named in its box.
    std::string MegnevezettValtozasok(const std::vector<Sor>& elotte,
                                      const std::vector<payroll::KifizetesValtozas>& valtozasok,
                                      const std::string& id, const std::string& kifiz) {
        const auto penz = [&](const std::vector<Sor>& sorok, const std::string& datum) {
            std::vector<std::pair<std::string, double>> v;
            for (const Sor& s : sorok)
                if (s.dolgozo == id && s.kifiz == datum && (s.kod == "750" || !s.szamla.empty()))
                    v.push_back({s.kod + " " + s.szamla, s.osszeg});
            std::sort(v.begin(), v.end());
            return v;
        };
        const std::vector<Sor> utana = Sorok();
        std::ostringstream os;
        for (const char* d : kDatumok) {
            const std::string datum = DatumSzoveg(Datum(d));
            if (d == kifiz)
                continue;
            if (penz(elotte, datum) == penz(utana, datum))
                continue;
            const bool nevezett = std::any_of(valtozasok.begin(), valtozasok.end(), [&](const auto& v) {
                return DatumSzoveg(v.kifizDat) == datum;
            });
            if (!nevezett)
                os << "A(z) " << datum << " napi kifizetés kifizetendője vagy banki tétele változott, de a "
                   << "rögzítés üzenete nem nevezi meg.\n";
        }
        return os.str();
    }

    // A garnishment ("400", formula kind 6) given by a percentage is its percentage of the garnishment
    // base of the payment it is stored in: the items marked for it less the contributions and taxes,
    // unless its amount was typed.
    std::string SzazalekEllenorzes() {
        engine::Statement st(
            *db_,
            "SELECT s.SF_DGTORZSSZAM, s.SF_KIFIZDAT, s.SF_OSSZEG, s.SF_SZAZALEK, s.SF_BEIRT, "
            "(SELECT TOTAL(CASE WHEN j.JC_LETILT = 'I' THEN a.SF_OSSZEG ELSE 0 END) - "
            "TOTAL(CASE WHEN j.JC_TIPUS IN ('8', '9', 'A', 'D', 'E') THEN a.SF_OSSZEG ELSE 0 END) FROM " +
                engine::QuoteTableName(SzamfejtTabla()) + " a JOIN " +
                engine::QuoteTableName(Tabla("Jogcim")) +
                " j ON j.JC_KOD = a.SF_JCKOD WHERE a.SF_DGTORZSSZAM = s.SF_DGTORZSSZAM AND "
                "a.SF_HONAP = s.SF_HONAP AND a.SF_KIFIZDAT = s.SF_KIFIZDAT) FROM " +
                engine::QuoteTableName(SzamfejtTabla()) +
                " s WHERE s.SF_HONAP = 3 AND s.SF_JCKOD = '400' AND s.SF_SZAZALEK > 0");
        std::ostringstream os;
        while (st.Step()) {
            const std::string beirt = st.Column(4).AsString();
            if (beirt.find('O') != std::string::npos)
                continue;
            const double osszeg = st.Column(2).AsFloat();
            const double szazalek = st.Column(3).AsFloat();
            const double alap = st.Column(5).AsFloat();
            const double vart = std::round(alap * szazalek / 100);
            if (std::abs(osszeg - vart) > 1)
                os << "A(z) " << st.Column(1).AsString() << " napi 400 tétel " << szazalek << " %-a "
                   << common::SzamSzoveg(osszeg) << ", a letiltási alap (" << common::SzamSzoveg(alap) << ") "
                   << szazalek << " %-a " << common::SzamSzoveg(vart) << " lenne.\n";
        }
        return os.str();
    }

    // Whether a box shown since step `tol` names the code and one of the figures.
    bool Megnevezte(int tol, const std::string& kod, std::initializer_list<double> osszegek) const {
        for (const auto& [lepes, szoveg] : dobozok_) {
            if (lepes < tol || szoveg.find(kod) == std::string::npos)
                continue;
            for (double o : osszegek)
                if (szoveg.find(common::ForintSzoveg(static_cast<int64_t>(std::llround(o)))) !=
                    std::string::npos)
                    return true;
        }
        return false;
    }

    // Whether every item of the code its payments carry beyond its amount (`keret`, the amount less what
    // the clerk typed) was named since step `tol` with what they carry of it or the surplus.
    bool TobbletenkentNevezte(int tol, const std::string& kod, const std::map<int, double>& program,
                              const std::map<int, double>& keret) const {
        for (const auto& [sorszam, osszeg] : program) {
            const auto k = keret.find(sorszam);
            const double havi = std::max(0.0, k == keret.end() ? 0.0 : k->second);
            if (osszeg > havi + 0.5 && !Megnevezte(tol, kod, {osszeg, osszeg - havi}))
                return false;
        }
        return true;
    }

    // Whether one box shown in the run names the code and each of the figures.
    bool MindetMegnevezte(const std::string& kod, std::initializer_list<double> osszegek) const {
        return std::any_of(dobozok_.begin(), dobozok_.end(), [&](const auto& d) {
            return d.second.find(kod) != std::string::npos &&
                   std::all_of(osszegek.begin(), osszegek.end(), [&](double o) {
                       return d.second.find(common::ForintSzoveg(static_cast<int64_t>(std::llround(o)))) !=
                              std::string::npos;
                   });
        });
    }

    // A recurring item given as an amount is the month's: its rows over the month come to the master
    // amount as it stands. Rows the clerk typed, items deleted from a payment, a payment that pays no
    // cash (its net too small) and a box naming the difference excuse it.
    std::string IsmetlodoHonap() {
        std::ostringstream os;
        const std::vector<Sor> sorok = Sorok();
        for (int d = 0; d < dolgozok_; ++d) {
            const std::string id = kDolgozok[d].torzsszam;
            std::map<std::string, std::vector<const IsmetlodoAllapot*>> kodonkent;
            for (const IsmetlodoAllapot& r : ismetlodok_)
                if (r.r.dolgozo == d)
                    kodonkent[r.r.kod].push_back(&r);
            bool vanKifizetes = false, kevesNetto = false;
            for (const Sor& s : sorok)
                if (s.dolgozo == id) {
                    vanKifizetes = true;
                    kevesNetto = kevesNetto || (s.kod == "750" && s.osszeg <= 0);
                }
            if (!vanKifizetes)
                continue;
            for (const auto& [kod, tetelek] : kodonkent) {
                if (std::any_of(tetelek.begin(), tetelek.end(),
                                [](const auto* r) { return r->r.szazalek.has_value(); }))
                    continue;
                // What the program took of each item's month, and what the clerk typed or entered by hand,
                // which counts as the month's taking: an amount typed over an item's row takes that item's
                // month; a row entered by hand where the clerk deleted recurring rows of the code (his way
                // of typing another figure) takes those items' months. A row entered by hand beside the
                // recurring rows is an item of its own, and so is one given by a percentage (a garnishment
                // at 20 % of this payment's base), which takes no month's amount.
                std::map<std::string, std::set<int>> toroltek; // payment -> the code's serials deleted
                for (const Sor& s : sorok) {
                    if (s.dolgozo != id)
                        continue;
                    std::istringstream t(s.torolt);
                    for (std::string x; t >> x;)
                        if (x.rfind(kod + "/", 0) == 0)
                            toroltek[s.kifiz].insert(std::stoi(x.substr(kod.size() + 1)));
                }
                std::map<int, double> program, keret;
                double vart = 0, kezi = 0;
                bool sajat = false;
                int valtozott = -1;
                for (const auto* r : tetelek) {
                    vart += r->osszeg;
                    valtozott = std::max(valtozott, r->valtozott);
                    keret[r->r.sorszam] = r->osszeg;
                }
                std::map<std::string, double> kezzel; // payment -> rows entered by hand
                for (const Sor& s : sorok) {
                    if (s.dolgozo != id || s.kod != kod)
                        continue;
                    if (s.rj != 0 && s.beirt.find('O') != std::string::npos) {
                        keret[static_cast<int>(s.rj)] -= s.osszeg;
                        kezi += s.osszeg;
                        sajat = true;
                    } else if (s.rj != 0)
                        program[static_cast<int>(s.rj)] += s.osszeg;
                    else if (toroltek.count(s.kifiz) &&
                             s.szazalek == 0) { // a percentage is the payment's own
                        kezzel[s.kifiz] += s.osszeg;
                        kezi += s.osszeg;
                        sajat = true;
                    }
                }
                for (const auto& [kifiz, osszeg] : kezzel) {
                    double marad = osszeg;
                    for (int sorszam : toroltek[kifiz]) {
                        const double resz = std::min(marad, std::max(0.0, keret[sorszam]));
                        keret[sorszam] -= resz;
                        marad -= resz;
                    }
                }
                double programOsszesen = 0;
                bool tul = false;
                for (const auto& [sorszam, osszeg] : program) {
                    programOsszesen += osszeg;
                    tul = tul || osszeg > std::max(0.0, keret[sorszam]) + 0.5;
                }
                const double honap = programOsszesen + kezi;
                if (!tul && std::abs(honap - vart) < 0.5)
                    continue;
                // Less than the month's amount: the clerk's delete or his own figure may leave it so, and a
                // net too small, named (the figure taken or the rest left) or leaving no cash.
                if (!tul && honap < vart &&
                    (kevesNetto || Torolt(id, kod) || sajat || Megnevezte(-1, kod, {honap, vart - honap})))
                    continue;
                // More: only what the clerk typed may take it above the month's amount.
                if (!tul && honap > vart)
                    continue;
                // An amount changed after a payment took it: named since, with the month's figure or the
                // difference, by the first opening of a payment of the month since the change (a payment
                // of the month opens with what its stored items hold of the item); a month the program
                // has not opened since holds what its payments took as the amount then stood.
                const auto nyitva = nyitva_.find(d);
                if (valtozott >= 0 && ((nyitva == nyitva_.end() ? -1 : nyitva->second) < valtozott ||
                                       Megnevezte(valtozott, kod, {honap, std::abs(honap - vart)})))
                    continue;
                // Of two items of one code, one taken beyond its amount as it now stands: the program names
                // that item's month, with what the month's payments carry of it and the surplus. Another
                // item of the code left short of its amount is excused as above.
                if (valtozott >= 0 && tul && TobbletenkentNevezte(valtozott, kod, program, keret)) {
                    double hiany = 0;
                    for (const auto& [sorszam, osszeg] : keret) {
                        const auto p = program.find(sorszam);
                        hiany +=
                            std::max(0.0, std::max(0.0, osszeg) - (p == program.end() ? 0.0 : p->second));
                    }
                    if (hiany < 0.5 || kevesNetto || Torolt(id, kod) || sajat)
                        continue;
                }
                // Taken beyond it by a row the clerk entered in place of a deleted one after another
                // payment had taken the amount (what a stored payment took stays on it): named with the
                // surplus, beside the month's figure or, of two items of the code, the figure the month
                // carries of the item the row took.
                if (sajat && honap > vart && MindetMegnevezte(kod, {honap - vart}))
                    continue;
                os << kDolgozok[d].nev << " " << kod << " ismétlődő tételének havi összege "
                   << common::SzamSzoveg(vart) << ", a hónap tárolt tételeiben " << common::SzamSzoveg(honap)
                   << " (ebből kézzel beírt " << common::SzamSzoveg(kezi)
                   << "), és a különbözetet üzenet nem nevezte meg.\n";
            }
        }
        return os.str();
    }

    // Whether a payment of the employee's month has a recurring item of the code deleted by the clerk.
    bool Torolt(const std::string& id, const std::string& kod) {
        engine::Statement st(*db_, "SELECT COUNT(*) FROM " + engine::QuoteTableName(SzamfejtTabla()) +
                                       " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = 3 AND SF_TOROLTRJ LIKE ?");
        st.Bind(1, engine::Value(id));
        st.Bind(2, engine::Value("%" + kod + "/%"));
        return st.Step() && st.Column(0).AsInteger() > 0;
    }

    // Each beneficiary's bank items over the month's payments send the month's amount once: what the
    // program sends of a recurring item's account is no more than the highest amount the master data gave
    // the items of the account in the run, less what the clerk's own figures (which he sends as typed)
    // took of them: an amount typed over an item's row takes that item's, a row entered by hand to the
    // account where he deleted the account's recurring rows of the code takes those items', each up to
    // the item's amount. One entered by hand to another beneficiary's account takes none of it.
    std::string BankEgyszer() {
        std::ostringstream os;
        const std::vector<Sor> sorok = Sorok();
        std::map<std::pair<std::string, std::string>, std::string> toroltek;
        for (const Sor& s : sorok)
            toroltek[{s.dolgozo, s.kifiz}] += " " + s.torolt;
        // The recurring item (employee, code, serial) to an account, if it is one of the run's.
        const auto ismetlodo = [&](const std::string& dolgozo, const std::string& kod, int sorszam,
                                   const std::string& szamla) -> const IsmetlodoAllapot* {
            for (const IsmetlodoAllapot& r : ismetlodok_)
                if (kDolgozok[r.r.dolgozo].torzsszam == dolgozo && r.r.kod == kod && r.r.sorszam == sorszam &&
                    r.r.szamla && szamla == kSzamlak[sorszam % 2])
                    return &r;
            return nullptr;
        };
        struct Kuldes {
            double program = 0, sajat = 0;
            std::set<const IsmetlodoAllapot*> sajatTetelek; // the items the clerk's figures stand for
        };
        std::map<std::pair<std::string, std::string>, Kuldes> kuldott;
        for (const Sor& s : sorok) {
            if (s.szamla.empty() || s.kod == "750")
                continue;
            Kuldes& k = kuldott[{s.dolgozo, s.kod + " " + s.szamla}];
            if (s.rj != 0 && s.beirt.find('O') == std::string::npos) {
                k.program += s.osszeg;
                continue;
            }
            std::set<const IsmetlodoAllapot*> helyett;
            if (s.rj != 0) {
                helyett.insert(ismetlodo(s.dolgozo, s.kod, static_cast<int>(s.rj), s.szamla));
            } else if (s.szazalek == 0) { // a row by hand at a percentage is the payment's own
                std::istringstream t(toroltek[{s.dolgozo, s.kifiz}]);
                for (std::string x; t >> x;)
                    if (x.rfind(s.kod + "/", 0) == 0)
                        helyett.insert(
                            ismetlodo(s.dolgozo, s.kod, std::stoi(x.substr(s.kod.size() + 1)), s.szamla));
            }
            helyett.erase(nullptr);
            if (helyett.empty())
                continue;
            k.sajat += s.osszeg;
            k.sajatTetelek.insert(helyett.begin(), helyett.end());
        }
        for (const auto& [kulcs, k] : kuldott) {
            double honap = 0;
            bool szazalekos = false, van = false;
            for (const IsmetlodoAllapot& r : ismetlodok_)
                if (kDolgozok[r.r.dolgozo].torzsszam == kulcs.first && r.r.szamla &&
                    kulcs.second == r.r.kod + " " + kSzamlak[r.r.sorszam % 2]) {
                    van = true;
                    szazalekos = szazalekos || r.r.szazalek.has_value();
                    honap += std::max(r.legtobb, r.osszeg);
                }
            if (!van || szazalekos)
                continue; // an account only the clerk's items go to, or a percentage, each payment's own
            double fedett = 0;
            for (const IsmetlodoAllapot* r : k.sajatTetelek)
                fedett += std::max(r->legtobb, r->osszeg);
            // Beyond it by a row the clerk entered in place of a deleted one after another payment had
            // sent part of the amount (what a stored payment took stays on it): named with both the
            // month's figure and the surplus.
            const std::string kod = kulcs.second.substr(0, kulcs.second.find(' '));
            const double kuldve = k.program + k.sajat;
            if (k.sajat > 0 && kuldve > honap && MindetMegnevezte(kod, {kuldve, kuldve - honap}))
                continue;
            if (k.program > std::max(0.0, honap - std::min(k.sajat, fedett)) + 0.5)
                os << "A(z) " << kulcs.first.substr(9) << " dolgozó " << kulcs.second
                   << " kedvezményezettjének a program a hónapban " << common::SzamSzoveg(k.program)
                   << " banki tételt küld a kézzel beírt " << common::SzamSzoveg(k.sajat)
                   << " mellett, a havi összeg " << common::SzamSzoveg(honap) << ".\n";
        }
        return os.str();
    }

    // The days of a month's base wage and of its absences counted in workdays fit the employee's
    // workdays of the month (22 in March on the common schedule), unless a box said so.
    std::string Napok() {
        std::map<std::string, double> napok;
        for (const Sor& s : Sorok())
            if (s.kod == "100" || s.kod == "101" || s.kod == "111" || s.kod == "103")
                napok[s.dolgozo] += s.nap;
        std::ostringstream os;
        for (const auto& [id, nap] : napok)
            if (const int munkanap = K(id, kHonap, kDatumok[0]).MunkanapSzam();
                nap > munkanap && !std::any_of(dobozok_.begin(), dobozok_.end(), [](const auto& d) {
                    return d.second.find("munkanap") != std::string::npos;
                }))
                os << "A(z) " << id.substr(9) << " dolgozó márciusa " << nap
                   << " munkanapot fizet (a hónapban " << munkanap << " van), üzenet nélkül.\n";
        return os.str();
    }

    // Every payment of the month, in date order, opened, an item of it opened and closed with nothing
    // typed (F2 and Enter) and recalculated, and stored: the month's rows stay as they were. A figure the
    // master data moved since the payment was stored may follow it, but only named: an item of the
    // clerk's codes by its code or name in a box of that recalculation or store, and every other payment
    // whose rows moved among those the store's box names.
    std::string UjraRogzites() {
        for (int d = 0; d < dolgozok_; ++d) {
            const std::string id = kDolgozok[d].torzsszam;
            for (const std::string& kifiz : Kifizetesek(id)) {
                const std::vector<Sor> elotte = Sorok();
                const size_t doboz = dobozok_.size();
                payroll::NyitottSzamfejtes n = Nyitas(d, kifiz);
                if (!n.k || !n.tarolt)
                    continue;
                payroll::TetelLista lista = std::move(n.lista);
                Muvel(*n.k, lista, {Muvelet::Ujranyitas, "", 0, 0, false, false});
                const std::vector<payroll::KifizetesValtozas> v = Rogzit(*n.k, lista, n.alap);
                const std::vector<Sor> utana = Sorok();
                if (utana == elotte)
                    continue;
                std::vector<Sor> valtozott;
                std::set_symmetric_difference(elotte.begin(), elotte.end(), utana.begin(), utana.end(),
                                              std::back_inserter(valtozott));
                std::string nevezetlen;
                for (const Sor& s : valtozott) {
                    const bool kifizetes = std::any_of(v.begin(), v.end(), [&](const auto& x) {
                        return DatumSzoveg(x.kifizDat) == s.kifiz;
                    });
                    const bool tetel =
                        !Szerkesztheto(s.kod) ||
                        std::any_of(dobozok_.begin() + static_cast<std::ptrdiff_t>(doboz), dobozok_.end(),
                                    [&](const auto& b) {
                                        return b.second.find(s.kod) != std::string::npos ||
                                               b.second.find(JogcimNev(s.kod)) != std::string::npos;
                                    });
                    // The payment recalculated is the window's own: its rows are in the list shown, and
                    // only an item moved without the clerk's word needs a box.
                    if ((s.kifiz != DatumSzoveg(Datum(kifiz)) && !kifizetes) || !tetel) {
                        std::ostringstream os;
                        os << s;
                        nevezetlen += "    " + os.str() + "\n";
                    }
                }
                if (!nevezetlen.empty())
                    return "A(z) " + kifiz + " napi kifizetés (" + kDolgozok[d].nev +
                           ") változatlanul újraszámolva és rögzítve megváltoztatta a hónapot, üzenet "
                           "nélkül:\n" +
                           Kulonbseg(elotte, utana, "előtte", "utána") + "  nem megnevezett sorok:\n" +
                           nevezetlen;
            }
        }
        return "";
    }

    std::string JogcimNev(const std::string& kod) {
        engine::Statement st(*db_, "SELECT JC_NEV FROM " + engine::QuoteTableName(Tabla("Jogcim")) +
                                       " WHERE JC_KOD = ?");
        st.Bind(1, engine::Value(kod));
        return st.Step() ? st.Column(0).AsString() : kod;
    }

  public:
    // A generated run of steps, each Kifizetes and Torles given a second workstation's hold or none.
    void GeneraltFutas(const Kezdet& kezdet, std::vector<haviellenorzes::Lepes> lepesek) {
        // In one list, which a failing run prints on one line.
        const auto foglalasok = *rc::gen::exec([&lepesek] {
            std::vector<std::optional<Foglalas>> v;
            for (const haviellenorzes::Lepes& l : lepesek)
                v.push_back(l.fajta == haviellenorzes::Lepes::Kifizetes ||
                                    l.fajta == haviellenorzes::Lepes::Torles
                                ? *FoglalasGen(static_cast<int>(l.muveletek.size()))
                                : std::nullopt);
            return v;
        });
        for (size_t i = 0; i < lepesek.size(); ++i)
            lepesek[i].foglalas = foglalasok[i];
        Futas(kezdet, lepesek);
    }

    // One generated run: the company set, the steps done one by one, the checks after each store.
    void Futas(const Kezdet& kezdet, const std::vector<haviellenorzes::Lepes>& lepesek) {
        Alaphelyzet(kezdet);
        for (lepes_ = 0; lepes_ < static_cast<int>(lepesek.size()); ++lepes_) {
            haviellenorzes::Lepes l = lepesek[static_cast<size_t>(lepes_)];
            if (l.dolgozo >= dolgozok_)
                continue;
            // The highest amount each recurring item had, for the bank check.
            for (IsmetlodoAllapot& r : ismetlodok_)
                r.legtobb = std::max(r.legtobb, r.osszeg);
            std::string hiba;
            try {
                hiba = LepesVegrehajtas(l);
            } catch (const std::exception& e) {
                hiba = std::string("Hiba: ") + e.what();
            }
            masik_->Elenged();
            for (IsmetlodoAllapot& r : ismetlodok_)
                r.legtobb = std::max(r.legtobb, r.osszeg);
            if (!hiba.empty()) {
                std::ostringstream os;
                os << "A(z) " << lepes_ + 1 << ". lépés után (";
                showValue(l, os);
                os << "):\n" << hiba << "A hónap tárolt sorai:\n";
                for (const Sor& s : Sorok())
                    os << "    " << s << "\n";
                RC_FAIL(os.str());
            }
        }
    }

  private:
    struct IsmetlodoAllapot {
        Ismetlodo r;
        double osszeg = 0;  // the master amount as it stands
        int valtozott = -1; // the step that last changed it
        double legtobb = 0; // the highest amount it had in the run
    };
    std::vector<IsmetlodoAllapot> ismetlodok_;
    std::map<int, int> nyitva_; // employee -> the last step that opened a payment of his month
    int dolgozok_ = 2;
    int lepes_ = 0;
    std::vector<std::pair<int, std::string>> dobozok_;
};

} // namespace

// RapidCheck's runs, as many as RC_PARAMS asks of the seed it names ("max_success=N seed=S"): CTest
// runs each property under seeds of its own, each in a process of its own (CMakeLists.txt beside this
// file), and scripts/havi-ellenorzes.sh as many runs as asked. Run alone without RC_PARAMS it is
// RapidCheck's 100 runs of a seed of its choosing, which it prints.
TEST_F(HaviEllenorzes, TheMonthHoldsAfterEveryStoreOfAGeneratedRunOfAClerksSteps) {
    const bool rendben = rc::check("A hónap generált ellenőrzése", [this] {
        Kezdet kezdet;
        kezdet.dolgozok = *Tartomany(2, 4);
        kezdet.ismetlodok = *rc::gen::resize(5, rc::gen::container<std::vector<Ismetlodo>>(IsmetlodoGen()));
        std::vector<std::string> kodok;
        for (const Ismetlodo& r : kezdet.ismetlodok)
            kodok.push_back(r.kod);
        GeneraltFutas(kezdet, *rc::gen::resize(10, rc::gen::container<std::vector<Lepes>>(LepesGen(kodok))));
    });
    EXPECT_TRUE(rendben) << "RapidCheck's shortest failing run and its seed are printed above.";
}

// The same check over runs weighted to the month's share between payments (HaviReszLepesGen).
TEST_F(HaviEllenorzes, TheMonthsShareHoldsAfterEveryStoreOfAGeneratedRunOfItsPayments) {
    const bool rendben = rc::check("A hónap kifizetései közti megosztás generált ellenőrzése", [this] {
        Kezdet kezdet;
        kezdet.dolgozok = *Tartomany(2, 4);
        kezdet.ismetlodok = *HaviReszIsmetlodokGen();
        std::vector<std::string> kodok;
        for (const Ismetlodo& r : kezdet.ismetlodok)
            kodok.push_back(r.kod);
        GeneraltFutas(kezdet,
                      *rc::gen::resize(12, rc::gen::container<std::vector<Lepes>>(HaviReszLepesGen(kodok))));
    });
    EXPECT_TRUE(rendben) << "RapidCheck's shortest failing run and its seed are printed above.";
}
