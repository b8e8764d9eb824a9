// The month's own check: generated runs of a clerk's steps on a small company, each driving the
// program's own paths (the payment opened as the payroll window opens it, items added, changed and
// deleted through the entry dialog's rules with the window's recalculation after each, every figure
// typed read by its field's rule first, the store with the month's re-share, payments deleted, master
// data changed between payments), and after every store a reading of the stored rows that checks what
// must always hold of a month (the rules are the check's own, HaviModell.h):
//
//   - every payment of the month recalculated (each item it has opened and closed with nothing typed, as
//     F2 and Enter do) and stored again moves no stored figure of any row, tax, contributions and cash
//     included, unless a box names it with both figures (or names the payment's item it follows from);
//   - what the window showed before "Rögzítés" is what was stored;
//   - a garnishment or transfer given by a percentage is its percentage of its stored base, never below 0;
//   - a recurring item given as an amount comes to the master amount as it stands over the month, or
//     the difference was named in a box item by item (a net too small, an amount changed after a
//     payment took it); a negative row by hand in place of it takes nothing and gives nothing back;
//   - each beneficiary's bank items over the month's payment dates are exactly the month's figure of
//     the item;
//   - a payment of the month the store moved is named in the store's box: its line, its cash and each
//     bank item that moved with both figures;
//   - the days (and an hourly paid one's hours) of the base wage and of the absences fit the month,
//     unless a box names the item and its days; no negative days, hours or deduction percentage stored.
//
// The checks read the database's rows with SQL of their own, never the calculation's sums. A failure
// prints RapidCheck's seed and the shortest run of steps it found that still fails (the steps read as
// the clerk's: "10.04. Henrik: nyitás, sor 1 törlés, +410 15000, Rögzítés"). The number of runs and
// the seed are RapidCheck's RC_PARAMS="max_success=N seed=S", which CTest gives each of its entries of
// the check (CMakeLists.txt beside this file); scripts/havi-ellenorzes.sh runs as many as asked with a
// progress line.
#include "HaviEllenorzesEv.h"
#include "HaviModell.h"

#include "common/SzamMezo.h"
#include "common/SzamSzoveg.h"
#include "data/tables/Tables.h"
#include "engine/Database.h"
#include "engine/Errors.h"
#include "engine/Names.h"
#include "payroll/BeirtErtek.h"
#include "payroll/KifizetesValtozas.h"
#include "payroll/Szamf.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/TetelBevitel.h"
#include "payroll/TetelTarolas.h"
#include "payroll/UtaltTetelek.h"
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

// Kinds of steps the generator makes whose faults the payroll is being mended for, each on unless named
// in HAVI_ELLENORZES_KIHAGY (comma-separated), so that a run can look past a known fault for others:
//   negativ   negative days, hours and percentages typed (refused in words, nothing stored)
//   orak      hours typed: an absence given in hours, the hours of a row (the month's hours hold them:
//             an absence's taken off the base's hours)
//   netto     a correction payment whose net falls below 0, and deductions at a percentage, which a
//             payment's net below 0 (a correction, a base typed high, the wage deleted) turns negative
//             where they must be 0
//   szamla    a deduction by hand in place of a recurring one, its account left empty
//   napber    a recurring wage for days (105, kind 01): its days are taken beyond the month's, and a
//             stored payment's is priced anew on the base wage as it stands, unnamed
bool Generalja(const char* fajta) {
    const char* kihagy = std::getenv("HAVI_ELLENORZES_KIHAGY");
    if (!kihagy)
        return true;
    const std::string v = std::string(",") + kihagy + ",";
    return v.find(std::string(",") + fajta + ",") == std::string::npos;
}

// The periods of an absence by "Tól" and "Ig" (days of March; the last one's start after its end).
const std::pair<int, int> kIdoszakok[] = {{2, 6}, {9, 13}, {16, 31}, {1, 31}, {23, 27}, {20, 10}};

// What the clerk does in the open payment.
struct Muvelet {
    enum Fajta { Uj, Osszeg, Szazalek, Nap, Torles, Ujranyitas, Ora, Adoalap, Jaralap } fajta = Uj;
    std::string kod;          // Uj: the code of the item added
    int sor = 0;              // the others: which of the list's editable rows (modulo their number)
    int ertek = 0;            // the amount, percentage, days, hours, tax or contribution base typed
    bool szazalekkal = false; // Uj of "400", "420": a percentage typed instead of an amount
    bool szamla = false;      // Uj of "400", "410", "420": the beneficiary's account typed
    bool orakkal = false;     // Uj of an absence: hours typed instead of days
    int idoszak = -1;         // Uj of an absence: a period typed (kIdoszakok) instead of days
};

bool Tavollet(const std::string& kod) {
    return kod == "111" || kod == "103" || kod == "108";
}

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
        os << "+" << m.kod << " ";
        if (m.idoszak >= 0)
            os << "03." << kIdoszakok[m.idoszak].first << "-03." << kIdoszakok[m.idoszak].second;
        else
            os << m.ertek << (m.szazalekkal ? "%" : m.orakkal ? " óra" : Tavollet(m.kod) ? " nap" : "");
        os << (m.szamla ? std::string(" -> ") + kSzamlak[1] : "");
        break;
    case Muvelet::Ora:
        os << "sor " << m.sor << " óra := " << m.ertek;
        break;
    case Muvelet::Adoalap:
        os << "sor " << m.sor << " adóalap := " << m.ertek;
        break;
    case Muvelet::Jaralap:
        os << "sor " << m.sor << " járulékalap := " << m.ertek;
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
        // Of every formula kind: amounts of their own (00: sick pay, the union fee; 08), a wage and
        // absences by the days the clerk gives their rows (01, 02), a garnishment (06), a transfer of the
        // net (07).
        // Most of them the month's share between payments is about: garnishments (two of a code often),
        // transfers, bonuses.
        r.kod = *rc::gen::element<std::string>("130", "273", "400", "410", "420", "130", "400", "400", "420",
                                               "200", "280", "111", "108", "105");
        if (r.kod == "105" && !Generalja("napber"))
            r.kod = "130";
        // A garnishment and a transfer may be a percentage (of the garnishment base, of the net).
        if ((r.kod == "400" || r.kod == "420") && Generalja("netto") && *rc::gen::element(false, true))
            r.szazalek = *rc::gen::element(5, 10, 20);
        else
            r.osszeg = *rc::gen::element(5000, 10000, 20000, 40000, 250000);
        // A beneficiary's account: a garnishment's court, a deduction's or a transfer's payee.
        r.szamla = r.kod >= "400" && r.kod <= "420" && *rc::gen::element(true, false);
        return r;
    });
}

// The codes of the items added: one of the run's recurring codes as often as any other, so that rows
// entered by hand meet the recurring items of their code.
rc::Gen<Muvelet> MuveletGen(const std::vector<std::string>& ismetlodoKodok) {
    return rc::gen::exec([ismetlodoKodok] {
        Muvelet m;
        m.fajta = *rc::gen::element(Muvelet::Uj, Muvelet::Uj, Muvelet::Uj, Muvelet::Osszeg, Muvelet::Szazalek,
                                    Muvelet::Nap, Muvelet::Torles, Muvelet::Torles, Muvelet::Torles,
                                    Muvelet::Ujranyitas, Muvelet::Ora, Muvelet::Adoalap, Muvelet::Jaralap);
        const bool negativ = Generalja("negativ");
        if (m.fajta == Muvelet::Ora && !Generalja("orak"))
            m.fajta = Muvelet::Ujranyitas;
        m.sor = *Tartomany(0, 12);
        switch (m.fajta) {
        case Muvelet::Uj:
            m.kod = *rc::gen::element<std::string>("120", "120", "130", "273", "400", "410", "420", "111",
                                                   "103", "108", "200");
            if (!ismetlodoKodok.empty() && *rc::gen::element(false, true))
                m.kod = *rc::gen::elementOf(ismetlodoKodok);
            if (Tavollet(m.kod)) {
                switch (*rc::gen::element(0, 0, 1, 2)) {
                case 0:
                    m.ertek = negativ ? *rc::gen::element(1, 2, 5, 10, 21, 22, 23, 0, -3, 40)
                                      : *rc::gen::element(1, 2, 5, 10, 21, 22, 23, 0, 40);
                    break;
                case 1:
                    m.idoszak = *Tartomany(0, static_cast<int>(std::size(kIdoszakok)));
                    break;
                default:
                    if (Generalja("orak")) {
                        m.orakkal = true;
                        m.ertek = *rc::gen::element(4, 16, 176, 200);
                    } else
                        m.ertek = *rc::gen::element(1, 2, 5);
                    break;
                }
            } else if ((m.kod == "400" || m.kod == "420") && Generalja("netto") &&
                       *rc::gen::element(true, false)) {
                m.szazalekkal = true;
                m.ertek = negativ ? *rc::gen::element(5, 10, 20, 50, 0, -10, 150)
                                  : *rc::gen::element(5, 10, 20, 0, 150);
            } else if (m.kod == "130" && Generalja("netto") && *rc::gen::element(false, false, true))
                // A correction whose net falls below 0 (the month's wage paid on another date).
                m.ertek = *rc::gen::element(-300000, -350000);
            else
                m.ertek =
                    *rc::gen::element(5000, 10000, 15000, 20000, 30000, 50000, 100000, -5000, -20000, -50000);
            m.szamla =
                m.kod >= "400" && m.kod <= "420" && (!Generalja("szamla") || *rc::gen::element(false, true));
            break;
        case Muvelet::Osszeg:
            // A figure beyond the field's width is refused as it is left.
            m.ertek = *rc::gen::element(0, 3000, 12000, 15000, 20000, 100000, 1000000000);
            break;
        case Muvelet::Szazalek:
            m.ertek = negativ ? *rc::gen::element(5, 10, 11, 20, 0, -10, 150)
                              : *rc::gen::element(5, 10, 11, 20, 0, 150);
            break;
        case Muvelet::Nap:
            m.ertek = negativ ? *rc::gen::element(1, 3, 5, 17, 22, 23, 0, -3, 40)
                              : *rc::gen::element(1, 3, 5, 17, 22, 23, 0, 40);
            break;
        case Muvelet::Ora:
            m.ertek = negativ ? *rc::gen::element(4, 8, 16, 176, 0, -8) : *rc::gen::element(4, 8, 16, 176, 0);
            break;
        case Muvelet::Jaralap:
        case Muvelet::Adoalap:
            // A base beyond the wage takes the net below 0 too.
            m.ertek = Generalja("netto") ? *rc::gen::element(0, 5000, 100000, 1000000)
                                         : *rc::gen::element(0, 5000, 100000);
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
// entered again by hand (negative figures too), payments deleted, amounts changed between them. The
// switches of HAVI_ELLENORZES_KIHAGY (Generalja) hold here too.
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
            if ((r.kod == "400" || r.kod == "420") && Generalja("netto") &&
                *rc::gen::weightedElement<bool>({{4, false}, {1, true}}))
                r.szazalek = *rc::gen::element(5, 10, 20);
            else
                r.osszeg = *rc::gen::element(10000, 20000, 20000, 40000);
            r.szamla = r.kod >= "400" && r.kod <= "420" && *rc::gen::element(true, true, false);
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
            if (m.kod == "400" && Generalja("netto") &&
                *rc::gen::weightedElement<bool>({{5, false}, {1, true}})) {
                m.szazalekkal = true;
                m.ertek = *rc::gen::element(5, 10, 20);
            } else
                m.ertek = *rc::gen::element(5000, 10000, 20000, 30000, 50000, -5000, -20000);
            m.szamla =
                m.kod >= "400" && m.kod <= "420" && (!Generalja("szamla") || *rc::gen::element(false, true));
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
        if (jogcimek_.empty()) {
            engine::Statement st(*db_,
                                 "SELECT JC_KOD, JC_NEV, JC_TIPUS, JC_SZAMKEP, JC_LETILT, JC_KIFIZ FROM " +
                                     engine::QuoteTableName(Tabla("Jogcim")));
            while (st.Step())
                jogcimek_[st.Column(0).AsString()] = {st.Column(1).AsString(), st.Column(2).AsString(),
                                                      st.Column(3).AsString(), st.Column(4).AsString() == "I",
                                                      st.Column(5).AsString() == "I"};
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
        static const std::set<std::string> kodok = {"100", "101", "102", "103", "105", "108", "111", "120",
                                                    "130", "200", "273", "280", "400", "410", "420"};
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

    // A refusal of the entry rules (payroll::TetelBevitel), told in a box: its words name the item.
    void Elutasit(const std::string& hiba, const std::string& kod) {
        Doboz(hiba);
        if (hiba.find("A(z) " + kod + " jogcím") == std::string::npos)
            elutasitasHibak_ += "A(z) " + kod + " jogcím elutasítása nem nevezi meg a tételt: " + hiba + "\n";
    }

    // A number typed into one of the entry dialog's fields and the field left (TUjJogcimForm::
    // SzerkesztesExit): read by the rule declared with the item's field (a figure out of the field's
    // range refused in words), then held to the entry rules' bound of the field (KorlatRendben: the
    // amount's, the hours', the percentage's; NapokRendben: the days'). Refused, the figure is taken
    // nowhere and the clerk leaves the dialog with "Mégsem". The days field's range is the month's, which
    // NapHiba tells instead.
    std::optional<double> Beir(const payroll::TetelBevitel& b, const char* mezo, const char* felirat,
                               int ertek) {
        engine::FieldDef d = *common::MezoDef(data::tables::SzamfejtDef(), mezo);
        const std::string m = mezo;
        if (m == "SF_NAP")
            d.szabaly.ig = 99;
        const common::SzamBevitel sz = common::SzamMezoOlvasas(d, felirat, std::to_string(ertek));
        if (!sz.Rendben()) {
            Doboz(sz.hiba);
            return std::nullopt;
        }
        std::optional<std::string> hiba;
        if (m == "SF_OSSZEG")
            hiba = b.OsszegHiba(sz.ertek);
        else if (m == "SF_ORA")
            hiba = b.OraHiba(sz.ertek);
        else if (m == "SF_SZAZALEK")
            hiba = b.SzazalekHiba(sz.ertek);
        else if (m == "SF_NAP")
            hiba = b.NapHiba(static_cast<int>(*sz.ertek));
        if (hiba) {
            Elutasit(*hiba, b.tetel.SF_JCKOD);
            return std::nullopt;
        }
        return sz.ertek;
    }
    // Days typed and the field left.
    bool NapBeir(payroll::TetelBevitel& b, int ertek) {
        const std::optional<double> nap = Beir(b, "SF_NAP", "Nap", ertek);
        if (!nap)
            return false;
        b.tetel.SF_NAP = static_cast<int>(*nap);
        b.NapKilepes();
        return true;
    }

    // One action in the open payment, as the entry dialog (TUjJogcimForm over payroll::TetelBevitel) and
    // the window's keys do it. An action the dialog refuses changes nothing.
    void Muvel(payroll::Kornyezet& k, payroll::TetelLista& lista, const Muvelet& m) {
        if (m.fajta == Muvelet::Uj) {
            payroll::TetelBevitel b(k, lista);
            b.KodKilepes(m.kod);
            if (m.idoszak >= 0) {
                const auto [tol, ig] = kIdoszakok[m.idoszak];
                b.tetel.SF_TOL = engine::Date::FromYmd(2015, kHonap, tol);
                b.tetel.SF_IG = engine::Date::FromYmd(2015, kHonap, ig);
                if (const auto hiba = payroll::DatumSorrendHiba(b.tetel.SF_TOL, b.tetel.SF_IG)) {
                    Doboz(*hiba);
                    return;
                }
                b.IdoszakKilepes();
            } else if (m.orakkal) {
                const std::optional<double> ora = Beir(b, "SF_ORA", "Óra", m.ertek);
                if (!ora)
                    return;
                b.tetel.SF_ORA = *ora;
                b.OraKilepes();
            } else if (Tavollet(m.kod)) {
                if (!NapBeir(b, m.ertek))
                    return;
            } else if (m.szazalekkal) {
                const std::optional<double> sz = Beir(b, "SF_SZAZALEK", "Százalék", m.ertek);
                if (!sz)
                    return;
                b.tetel.SF_SZAZALEK = *sz;
                b.SzazalekKilepes();
            } else {
                const std::optional<double> o = Beir(b, "SF_OSSZEG", "Összeg", m.ertek);
                if (!o)
                    return;
                b.tetel.SF_OSSZEG = *o;
                b.OsszegKilepes();
            }
            if (m.szamla)
                b.tetel.SF_SZAMLA = kSzamlak[1];
            if (!Elfogadja(k, lista, b))
                return;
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
        case Muvelet::Osszeg: {
            const std::optional<double> o = Beir(b, "SF_OSSZEG", "Összeg", m.ertek);
            if (!o)
                return;
            b.tetel.SF_OSSZEG = *o;
            b.OsszegKilepes();
            break;
        }
        case Muvelet::Szazalek: {
            if (!b.tetel.SF_SZAZALEK)
                return; // the field is closed for an item without a percentage
            const std::optional<double> sz = Beir(b, "SF_SZAZALEK", "Százalék", m.ertek);
            if (!sz)
                return;
            b.tetel.SF_SZAZALEK = *sz;
            b.SzazalekKilepes();
            break;
        }
        case Muvelet::Nap:
            if (!NapBeir(b, m.ertek))
                return;
            break;
        case Muvelet::Ora: {
            const std::optional<double> ora = Beir(b, "SF_ORA", "Óra", m.ertek);
            if (!ora)
                return;
            b.tetel.SF_ORA = *ora;
            b.OraKilepes();
            break;
        }
        case Muvelet::Adoalap: {
            const std::optional<double> alap = Beir(b, "SF_ADOALAP", "Adóalap", m.ertek);
            if (!alap)
                return;
            b.tetel.SF_ADOALAP = *alap;
            b.AdoalapKilepes();
            break;
        }
        case Muvelet::Jaralap: {
            // The contribution base has no routine of its own: "OK" takes it as typed.
            const std::optional<double> alap = Beir(b, "SF_JARALAP", "Járulék alap", m.ertek);
            if (!alap)
                return;
            b.tetel.SF_JARALAP = *alap;
            break;
        }
        default: // F2 and Enter through the fields: nothing typed
            b.OsszegKilepes();
            break;
        }
        if (!Elfogadja(k, lista, b))
            return;
        Doboz(b.FelulirasUzenet());
        uj[i] = b.tetel;
        Futtat(k, lista, std::move(uj), kod);
    }

    // The dialog's "OK" (TUjJogcimForm::accept): the figures as they stand held to the entry rules'
    // bounds again, the period's order and an absence's days against its period's workdays
    // (FormCloseQuery), the rules over the item (Hiba), then the item closed by the same rules
    // (Lezaras), as every path that takes one closes it; the question of a row without an account
    // between them, answered yes. Refused, in words, the clerk leaves it with "Mégsem" and the list
    // stays.
    bool Elfogadja(const payroll::Kornyezet& k, const payroll::TetelLista& lista, payroll::TetelBevitel& b) {
        std::optional<std::string> hiba = b.Hiba();
        if (hiba) {
            Elutasit(*hiba, b.tetel.SF_JCKOD);
            return false;
        }
        hiba = payroll::DatumSorrendHiba(b.tetel.SF_TOL, b.tetel.SF_IG);
        if (!hiba)
            hiba = payroll::IdoszakNapElteres(k, b.tetel);
        if (hiba) {
            Doboz(*hiba);
            return false;
        }
        // A row that sends money without an account: asked, the clerk says yes.
        if (const std::optional<std::string> kerdes = payroll::SzamlaNelkuliTetelKerdes(k, lista, b.tetel))
            Doboz(*kerdes);
        if (const std::optional<std::string> lezaras = b.Lezaras()) {
            Elutasit(*lezaras, b.tetel.SF_JCKOD);
            return false;
        }
        return true;
    }

    // The window's "Rögzítés" (TSzamfejtForm::Rogzites; its questions of deleting the payment, of a list
    // paying nothing and of items without an account answered yes), step by step as the window takes them:
    // the store's trial run again first when the window's was refused at the last recalculation (another
    // workstation held the year: ElmaradtProbatarolas), refused again told and nothing stored, figures other
    // than those shown put on the screen and asked about; then the store compared with the list shown, other
    // figures (TarolasEltert) put on the screen and asked about likewise, "Igen" storing them (compared
    // again). `igen` is the clerk's answer to such a question. The store's box; nullopt when nothing was
    // stored (the box of why then among the run's).
    std::optional<std::string> Rogzit(payroll::Kornyezet& k, payroll::TetelLista& lista,
                                      const payroll::TaroltAllapot& alap, bool igen) {
        if (!lista.Ures() && k.elobbiekUtanElmaradt) {
            payroll::ElmaradtProba p = payroll::ElmaradtProbatarolas(k, lista);
            if (p.hiba) {
                Doboz("A számfejtés rögzítése nem sikerült, a tárolt tételek nem változtak!\r" + *p.hiba);
                return std::nullopt;
            }
            if (p.tarolando) {
                lista = std::move(*p.tarolando);
                Doboz(p.kerdes);
                if (!igen)
                    return std::nullopt;
            }
        }
        // The questions of a list that pays nothing and of items without an account, answered yes.
        if (const std::optional<std::string> kerdes = payroll::JuttatasNelkuliKerdes(Ceg(), lista))
            Doboz(*kerdes);
        if (const std::optional<std::string> kerdes = payroll::SzamlaNelkuliKerdes(k, lista))
            Doboz(*kerdes);
        try {
            const std::string doboz = payroll::KifizetesValtozasUzenet(payroll::SzamfejtesRogzitese(
                Ceg(), {k.Torzsszam(), k.honap, k.kifizDat}, lista, alap, &lista));
            Doboz(doboz);
            return doboz;
        } catch (const payroll::TarolasEltert& e) {
            // Nobody but the clerk writes the check's year (the second workstation only holds it): the
            // window's figures are those of the year the store finds, so a store that would write others
            // shows the window wrong. A free year's only question is the refused trial's, asked above.
            tarolasHibak_ +=
                "A rögzítés más számokat tárolna, mint amit az ablak mutatott, pedig az évet senki "
                "más nem írta: " +
                e.kerdes + "\n";
            lista = e.tarolando;
            Doboz(e.kerdes);
            if (!igen)
                return std::nullopt;
            return Rogzit(k, lista, alap, igen);
        }
    }

    // "Rögzítés" that stored nothing (refused, or the clerk said "Nem" to the figures shown): told in a
    // box, and the month as it was.
    std::string SemmitNemTarolt(const std::vector<Sor>& elotte, size_t dobozElotte) {
        std::string hiba;
        if (dobozok_.size() == dobozElotte)
            hiba = "A rögzítés szó nélkül nem tárolt semmit.\n";
        if (const std::vector<Sor> utana = Sorok(); utana != elotte)
            hiba += "A nem tárolt rögzítés megváltoztatta a hónapot:\n" +
                    Kulonbseg(elotte, utana, "előtte", "utána");
        return hiba;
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
        const bool igen = !l.foglalas || l.foglalas->igen;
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
                return FoglaltRogzites(*n.k, payroll::TetelLista{}, n.alap, elotte, igen);
            payroll::TetelLista ures;
            const size_t dobozElotte = dobozok_.size();
            const std::optional<std::string> doboz = Rogzit(*n.k, ures, n.alap, igen);
            if (!doboz)
                return SemmitNemTarolt(elotte, dobozElotte);
            return Ellenorzes(elotte, *doboz, id, kDatumok[l.datum], std::nullopt);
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
                return FoglaltRogzites(*n.k, lista, n.alap, elotte, igen);
            const size_t dobozElotte = dobozok_.size();
            const std::optional<std::string> doboz = Rogzit(*n.k, lista, n.alap, igen);
            if (!doboz)
                return SemmitNemTarolt(elotte, dobozElotte);
            return Ellenorzes(elotte, *doboz, id, kDatumok[l.datum], ListaSorai(lista));
        }
        }
        return "";
    }

    // "Rögzítés" while a second workstation holds the year: refused in the program's words ("foglalja"),
    // unless there was nothing to store; the month stays as it was either way.
    std::string FoglaltRogzites(payroll::Kornyezet& k, payroll::TetelLista lista,
                                const payroll::TaroltAllapot& alap, const std::vector<Sor>& elotte,
                                bool igen) {
        std::string hiba;
        // What the store had to write: the list differs from the payment's stored rows (a delete: some).
        std::vector<Sor> tarolt;
        for (const Sor& s : elotte)
            if (s.dolgozo == k.Torzsszam() && s.kifiz == DatumSzoveg(k.kifizDat))
                tarolt.push_back(s);
        const bool vanMit = tarolt != ListaSorai(lista);
        try {
            if (Rogzit(k, lista, alap, igen) && vanMit)
                hiba = "A foglalt év rögzítése szó nélkül semmit sem tárolt.\n";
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

    std::string Ellenorzes(const std::vector<Sor>& elotte, const std::string& doboz, const std::string& id,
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
        // The month's other payments the store moved are named in its box.
        hibak << MasKifizetesekNevezve(elotte, Sorok(), id, DatumSzoveg(Datum(kifiz)), doboz, jogcimek_);
        const Honap h = Allapot();
        hibak << SzazalekHonap(h);
        hibak << IsmetlodoHonap(h);
        hibak << BankHonap(h);
        hibak << NapHonap(h);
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

    // The run as the model's checks read it: the month's rows as stored, the master data as it stands,
    // every box shown.
    Honap Allapot() {
        Honap h;
        h.sorok = Sorok();
        h.ismetlodok = ismetlodok_;
        for (const auto& [lepes, szoveg] : dobozok_)
            h.dobozok.push_back({lepes, szoveg});
        h.nyitva = nyitva_;
        h.jogcimek = jogcimek_;
        h.dolgozok = dolgozok_;
        for (int d = 0; d < dolgozok_; ++d)
            h.munkanapok[kDolgozok[d].torzsszam] =
                K(kDolgozok[d].torzsszam, kHonap, kDatumok[0]).MunkanapSzam();
        return h;
    }

    // Every payment of the month, in date order, opened, each item of it the clerk may open opened and
    // closed with nothing typed (F2 and Enter) and recalculated, and stored: the month's rows stay as
    // they were, or what moved is named (UjraRogzitesNevezve).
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
                const size_t sorok = Szerkesztheto(lista).size();
                for (size_t i = 0; i < sorok; ++i)
                    Muvel(*n.k, lista, {Muvelet::Ujranyitas, "", static_cast<int>(i)});
                Rogzit(*n.k, lista, n.alap, true);
                const std::vector<Sor> utana = Sorok();
                if (utana == elotte)
                    continue;
                std::vector<std::string> dobozok;
                for (size_t i = doboz; i < dobozok_.size(); ++i)
                    dobozok.push_back(dobozok_[i].second);
                if (const std::string h =
                        UjraRogzitesNevezve(elotte, utana, id, DatumSzoveg(Datum(kifiz)), dobozok, jogcimek_);
                    !h.empty())
                    return "A(z) " + kifiz + " napi kifizetés (" + kDolgozok[d].nev +
                           ") változatlanul újraszámolva és rögzítve megváltoztatta a hónapot:\n" +
                           Kulonbseg(elotte, utana, "előtte", "utána") + h;
            }
        }
        return "";
    }

  public:
    // A generated run of steps, each Kifizetes and Torles given a second workstation's hold or none.
    void GeneraltFutas(const Kezdet& kezdet, std::vector<haviellenorzes::Lepes> lepesek) {
        // In one list, which a failing run prints on one line.
        const auto foglalasok = *rc::gen::exec([lepesek] {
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
        if (const std::string hiba = FutasHibaja(kezdet, lepesek); !hiba.empty())
            RC_FAIL(hiba);
    }

    // One run as Futas does it: what failed, "" when the month held throughout.
    std::string FutasHibaja(const Kezdet& kezdet, const std::vector<haviellenorzes::Lepes>& lepesek) {
        Alaphelyzet(kezdet);
        for (lepes_ = 0; lepes_ < static_cast<int>(lepesek.size()); ++lepes_) {
            haviellenorzes::Lepes l = lepesek[static_cast<size_t>(lepes_)];
            if (l.dolgozo >= dolgozok_)
                continue;
            std::string hiba;
            elutasitasHibak_.clear();
            tarolasHibak_.clear();
            try {
                hiba = LepesVegrehajtas(l);
            } catch (const std::exception& e) {
                hiba = std::string("Hiba: ") + e.what();
            }
            hiba = elutasitasHibak_ + tarolasHibak_ + hiba;
            masik_->Elenged();
            if (!hiba.empty()) {
                std::ostringstream os;
                os << "A(z) " << lepes_ + 1 << ". lépés után (";
                showValue(l, os);
                os << "):\n" << hiba << "A hónap tárolt sorai:\n";
                for (const Sor& s : Sorok())
                    os << "    " << s << "\n";
                return os.str();
            }
        }
        return "";
    }

  private:
    std::vector<IsmetlodoAllapot> ismetlodok_;
    std::map<std::string, JogcimAdat> jogcimek_; // the company's pay codes, as the rules read them
    std::string tarolasHibak_;                   // stores that found other figures than the window showed
    std::string elutasitasHibak_;                // refusals of a step whose words do not name the item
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

// Fixed runs of the month's share (a store that would write other figures than the window showed is a
// fault of the window's), and runs RapidCheck once shrank to a false alarm of the check's former
// rules, each now holding: a transfer
// typed to 100 000 over one 420 item beyond the month while another of the code was deleted (the program
// names the item it counts it to, with that item's amount and month); two bonuses of one code raised
// and lowered in the master data between payments (each named with its own figures).
TEST_F(HaviEllenorzes, FixedRunsOfTheMonthsShareAndOfTheFormerFalseAlarmsHold) {
    using L = Lepes;
    using M = Muvelet;
    struct Eset {
        Kezdet kezdet;
        std::vector<Lepes> lepesek;
    };
    const auto kifizetes = [](int datum, std::vector<Muvelet> m) {
        L l;
        l.datum = datum;
        l.muveletek = std::move(m);
        return l;
    };
    const auto valtozas = [](int ismetlodo, int ertek) {
        L l;
        l.fajta = L::IsmetlodoValtozas;
        l.ismetlodo = ismetlodo;
        l.ertek = ertek;
        return l;
    };
    const auto uj = [](const char* kod, int ertek) {
        M m;
        m.kod = kod;
        m.ertek = ertek;
        return m;
    };
    const auto szamlara = [](M m) {
        m.szamla = true;
        return m;
    };
    const auto sor = [](M::Fajta f, int sor, int ertek = 0) {
        M m;
        m.fajta = f;
        m.sor = sor;
        m.ertek = ertek;
        return m;
    };
    const Eset esetek[] = {
        // The month's share, each as its rule gives it (a later payment of a bonus, whose net could take
        // what is left): a negative row by hand in place of the court's deleted 20 000 takes nothing and
        // gives nothing back (the 20th's payment takes the 20 000);
        // one row by hand in place of two deleted items of a code is shared over them in serial order;
        // a recurring percentage of a code is no taking of its items given as an amount.
        {{2, {{0, "400", 1, 20000, std::nullopt, true}}},
         {kifizetes(1, {sor(M::Torles, 1), uj("400", -45500)}), kifizetes(3, {uj("130", 100000)})}},
        {{2, {{0, "400", 1, 20000, std::nullopt, true}, {0, "400", 1, 10000, std::nullopt, true}}},
         {kifizetes(1, {sor(M::Torles, 1), sor(M::Torles, 1), szamlara(uj("400", 30000))}),
          kifizetes(3, {uj("130", 100000)})}},
        {{2, {{0, "400", 1, std::nullopt, 10, true}, {0, "400", 1, 20000, std::nullopt, true}}},
         {kifizetes(1, {}), kifizetes(3, {uj("130", 100000)}), kifizetes(2, {uj("130", 50000)})}},
        {{2, {{0, "420", 1, 20000}, {0, "410", 1, 250000}, {0, "420", 1, 5000}}},
         {kifizetes(0, {uj("130", 100000)}),
          kifizetes(1, {uj("400", -50000), sor(M::Torles, 8), sor(M::Osszeg, 3, 100000)})}},
        // A share left to an earlier payment: the wage of the 15th took the 130's 40 000; the 5th, stored
        // after, holds a correction of -50 000; 0 typed over the 15th's 130 gives the 40 000 to the 5th,
        // whose base moves the 15th's tax, which the window shows before "Rögzítés".
        {{2, {{0, "130", 1, 40000}}},
         {kifizetes(2, {}), kifizetes(0, {uj("130", -50000)}), kifizetes(2, {sor(M::Osszeg, 1, 0)})}},
        {{2, {{0, "400", 1, 40000, std::nullopt, true}, {0, "130", 1, 10000}, {0, "130", 1, 40000}}},
         {kifizetes(0, {}), valtozas(4, 15000), kifizetes(1, {sor(M::Osszeg, 0, 20000)}), valtozas(2, 20000),
          kifizetes(1, {})}},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(FutasHibaja(e.kezdet, e.lepesek), "");
        EXPECT_GE(Kifizetesek(kDolgozok[0].torzsszam).size(), 2u);
    }
}
