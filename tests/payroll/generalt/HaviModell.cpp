#include "HaviModell.h"

#include "common/SzamSzoveg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <sstream>

namespace haviellenorzes {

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

std::string Ft(double osszeg) {
    return common::ForintSzoveg(static_cast<int64_t>(std::llround(osszeg)));
}

namespace {

// Whole forints, halves away from zero, as every amount of a payslip and a bank file.
double Kerek(double v) {
    return std::round(v);
}

bool Tartalmaz(const std::string& s, const std::string& mit) {
    return s.find(mit) != std::string::npos;
}

// A box's notices, each its own: the boxes join them by "\r" (a notice's own lines are "\n").
std::vector<std::string> Bekezdesek(const std::string& szoveg) {
    std::vector<std::string> v(1);
    for (char c : szoveg) {
        if (c == '\r')
            v.emplace_back();
        else
            v.back() += c;
    }
    return v;
}

// Whether one notice of a box names the code and all of `mit` (in their order, when `sorban`).
bool EgyBekezdesben(const std::string& doboz, const std::string& kod, const std::vector<std::string>& mit,
                    bool sorban = false) {
    for (const std::string& b : Bekezdesek(doboz)) {
        if (!Tartalmaz(b, kod))
            continue;
        size_t hol = 0;
        const bool mind = std::all_of(mit.begin(), mit.end(), [&](const std::string& m) {
            const size_t i = b.find(m, sorban ? hol : 0);
            hol = i == std::string::npos ? hol : i + m.size();
            return i != std::string::npos;
        });
        if (mind)
            return true;
    }
    return false;
}

// Whether a notice of a box shown since step `tol` names the code and each of the figures (in their order,
// when `sorban`).
bool Megnevezte(const Honap& h, int tol, const std::string& kod, std::initializer_list<double> osszegek,
                bool sorban = false) {
    std::vector<std::string> mit;
    for (double o : osszegek)
        mit.push_back(Ft(o));
    return std::any_of(h.dobozok.begin(), h.dobozok.end(), [&](const Doboz& d) {
        return d.lepes >= tol && EgyBekezdesben(d.szoveg, kod, mit, sorban);
    });
}

// Whether a box shown since step `tol` names the code and one of the figures.
bool EgyiketMegnevezte(const Honap& h, int tol, const std::string& kod,
                       std::initializer_list<double> osszegek) {
    return std::any_of(osszegek.begin(), osszegek.end(),
                       [&](double o) { return Megnevezte(h, tol, kod, {o}); });
}

// The recurring items (code/serial) the clerk deleted from each payment of the employee's month.
std::map<std::string, std::set<std::pair<std::string, int>>> Toroltek(const Honap& h, const std::string& id) {
    std::map<std::string, std::set<std::pair<std::string, int>>> m;
    for (const Sor& s : h.sorok) {
        if (s.dolgozo != id)
            continue;
        std::istringstream t(s.torolt);
        for (std::string x; t >> x;)
            if (const size_t per = x.find('/'); per != std::string::npos)
                m[s.kifiz].insert({x.substr(0, per), std::stoi(x.substr(per + 1))});
    }
    return m;
}

// What the month's rows carry of one recurring item given as an amount.
struct TetelHonapja {
    const IsmetlodoAllapot* r = nullptr;
    double program = 0;       // the program's rows of it
    double beirt = 0;         // amounts the clerk typed over its rows
    double kezi = 0;          // its share of the rows the clerk entered in place of deleted ones
    double kuldott = 0;       // what its beneficiary's bank items send of it
    bool masSzamlara = false; // a row in its place went to an account the clerk typed
    double Honap() const { return program + beirt + kezi; }
};

// A box of the run asked the clerk about a row of `kod` without an account, naming `szamla`, the
// account of a deleted item the row stands in place of, for him to type.
bool SzamlaNelkulKerdezte(const Honap& h, const std::string& kod, const std::string& szamla) {
    for (const Doboz& d : h.dobozok)
        if (d.szoveg.find("A(z) " + kod + " jogcím") != std::string::npos &&
            d.szoveg.find("nincs bankszámlaszáma") != std::string::npos &&
            d.szoveg.find(szamla) != std::string::npos)
            return true;
    return false;
}

// A code's recurring items given as an amount, of one employee, and what the month carries of each.
struct KodHonapja {
    std::string dolgozo, kod;
    std::map<int, TetelHonapja> tetelek; // by serial
    bool torolt = false;                 // the clerk deleted an item of the code from a payment of the month
    bool sajat = false;                  // a figure of the clerk's own stands for an item of it
};

std::vector<KodHonapja> Honapok(const Honap& h) {
    std::vector<KodHonapja> v;
    for (int d = 0; d < h.dolgozok; ++d) {
        const std::string id = kDolgozok[d].torzsszam;
        std::map<std::string, KodHonapja> kodok;
        for (const IsmetlodoAllapot& r : h.ismetlodok) {
            if (r.r.dolgozo != d)
                continue;
            // The month's amount: an item given as an amount whose formula takes its own amount (00, 08; a
            // garnishment and a transfer without a percentage); one priced by days (01, 02) is each
            // payment's own.
            const auto jc = h.jogcimek.find(r.r.kod);
            const std::string keplet = jc == h.jogcimek.end() ? "" : jc->second.szamkep;
            if (r.r.szazalek || (keplet != "00" && keplet != "08" && keplet != "06" && keplet != "07"))
                continue;
            KodHonapja& k = kodok[r.r.kod];
            k.dolgozo = id;
            k.kod = r.r.kod;
            k.tetelek[r.r.sorszam].r = &r;
        }
        const auto toroltek = Toroltek(h, id);
        for (auto& [kod, k] : kodok) {
            for (const auto& [kifiz, t] : toroltek)
                for (const auto& [tkod, sorszam] : t)
                    k.torolt = k.torolt || tkod == kod;
            // The payment's hand rows at an amount, with their accounts.
            struct Kezi {
                double osszeg = 0;
                std::set<std::string> szamlak;
            };
            std::map<std::string, Kezi> kezzel;
            for (const Sor& s : h.sorok) {
                if (s.dolgozo != id || s.kod != kod)
                    continue;
                if (s.rj == 0) {
                    if (s.szazalek == 0) {
                        kezzel[s.kifiz].osszeg += s.osszeg;
                        kezzel[s.kifiz].szamlak.insert(s.szamla);
                    }
                    continue;
                }
                const auto t = k.tetelek.find(static_cast<int>(s.rj));
                if (t == k.tetelek.end())
                    continue; // an item given as a percentage: each payment's own
                if (s.Beirt('O')) {
                    t->second.beirt += s.osszeg;
                    k.sajat = true;
                } else
                    t->second.program += s.osszeg;
                if (t->second.r->r.szamla && s.szamla == t->second.r->r.Szamla())
                    t->second.kuldott += std::max(0.0, Kerek(s.osszeg));
            }
            for (const auto& [kifiz, kezi] : kezzel) {
                // In place of the items of the code the clerk deleted from this payment, those given as an
                // amount, in serial order; none deleted (or only percentages): an item of his own.
                std::vector<int> helyett;
                if (const auto t = toroltek.find(kifiz); t != toroltek.end())
                    for (const auto& [tkod, sorszam] : t->second)
                        if (tkod == kod && k.tetelek.count(sorszam))
                            helyett.push_back(sorszam);
                if (helyett.empty())
                    continue;
                std::sort(helyett.begin(), helyett.end());
                k.sajat = true;
                std::map<int, double> reszek;
                double marad = std::max(0.0, kezi.osszeg);
                for (int sorszam : helyett) {
                    const double resz = std::min(marad, std::max(0.0, k.tetelek[sorszam].r->osszeg));
                    reszek[sorszam] += resz;
                    marad -= resz;
                }
                reszek[helyett.front()] += marad;
                // Sent to the item's beneficiary when the rows went to its account; to another account the
                // clerk typed, his own choice; to none, to nobody, unless the clerk was asked: told that
                // the row has no account, with the deleted item's account to type, and said yes.
                for (const auto& [sorszam, resz] : reszek) {
                    TetelHonapja& t = k.tetelek[sorszam];
                    t.kezi += resz;
                    if (kezi.szamlak == std::set<std::string>{t.r->r.Szamla()})
                        t.kuldott += resz;
                    else if (!kezi.szamlak.count("") || SzamlaNelkulKerdezte(h, kod, t.r->r.Szamla()))
                        t.masSzamlara = true;
                }
            }
            v.push_back(std::move(k));
        }
    }
    return v;
}

} // namespace

std::string IsmetlodoHonap(const Honap& h) {
    std::ostringstream os;
    for (const KodHonapja& k : Honapok(h)) {
        int d = 0;
        while (kDolgozok[d].torzsszam != k.dolgozo)
            ++d;
        bool vanKifizetes = false, kevesNetto = false;
        for (const Sor& s : h.sorok)
            if (s.dolgozo == k.dolgozo) {
                vanKifizetes = true;
                kevesNetto = kevesNetto || (s.kod == "750" && s.osszeg <= 0);
            }
        if (!vanKifizetes)
            continue;
        const auto nyitva = h.nyitva.find(d);
        const int megnyitva = nyitva == h.nyitva.end() ? -1 : nyitva->second;
        for (const auto& [sorszam, t] : k.tetelek) {
            const double vart = t.r->osszeg, honap = t.Honap();
            const int valtozott = t.r->valtozott;
            // The program's rows take only what the clerk's own figures left of the amount.
            const bool tul = t.program > std::max(0.0, vart - t.beirt - t.kezi) + 0.5;
            if (!tul && std::abs(honap - vart) < 0.5)
                continue;
            // Less: the clerk's delete or own figure may leave it so, and a net too small, named (the
            // figure taken or the rest left) or leaving no cash.
            if (!tul && honap < vart &&
                (kevesNetto || k.torolt || k.sajat || EgyiketMegnevezte(h, -1, k.kod, {honap, vart - honap})))
                continue;
            // More: only what the clerk typed may take it above the amount.
            if (!tul && honap > vart)
                continue;
            // An amount changed after a payment took it: a month the program has not opened since holds
            // what its payments took as the amount then stood; opened since, the difference is named.
            if (valtozott >= 0 && (megnyitva < valtozott ||
                                   (!tul && EgyiketMegnevezte(h, valtozott, k.kod, {honap, vart - honap}))))
                continue;
            // Taken beyond it (what a stored payment took stays on it): named item by item, with the
            // amount as it stands and then what the month's payments carry of the item.
            if (tul && Megnevezte(h, valtozott, k.kod, {vart, honap}, true))
                continue;
            os << kDolgozok[d].nev << " " << k.kod << "/" << sorszam << " ismétlődő tételének havi összege "
               << Ft(vart) << ", a hónap tárolt tételeiben " << Ft(honap) << " (a program sorai "
               << Ft(t.program) << ", átírva " << Ft(t.beirt) << ", kézzel helyette " << Ft(t.kezi)
               << "), és üzenet nem nevezte meg a tételt mindkét összeggel.\n";
        }
    }
    return os.str();
}

std::string BankHonap(const Honap& h) {
    std::ostringstream os;
    // Each item's beneficiary is sent what the month carries of the item: every row of it to the account
    // above 0 is sent, a row below 0 sends nothing and so withholds what no one receives.
    for (const KodHonapja& k : Honapok(h))
        for (const auto& [sorszam, t] : k.tetelek) {
            if (!t.r->r.szamla || t.masSzamlara)
                continue;
            if (std::abs(t.kuldott - Kerek(t.Honap())) > 0.5)
                os << "A(z) " << k.dolgozo.substr(9) << " dolgozó " << k.kod << "/" << sorszam
                   << " tételének kedvezményezettje (" << t.r->r.Szamla() << ") a hónapban " << Ft(t.kuldott)
                   << " banki tételt kap, a hónap tételeiben " << Ft(t.Honap()) << " áll belőle.\n";
        }
    // An item given as a percentage: each payment's own, but never a row below 0 on the beneficiary's
    // account (withheld from the employee, sent to nobody).
    for (const Sor& s : h.sorok) {
        if (s.rj == 0 || s.szamla.empty() || s.Beirt('O') || Kerek(s.osszeg) >= 0)
            continue;
        os << "A(z) " << s.dolgozo.substr(9) << " dolgozó " << s.kifiz << " napi " << s.kod << "#" << s.rj
           << " sora " << Ft(s.osszeg) << " a kedvezményezett számláján (" << s.szamla
           << "): a bank semmit sem küld, a levonás a dolgozónak fizet.\n";
    }
    return os.str();
}

namespace {

bool Tipusban(const std::string& tipus, std::initializer_list<const char*> tipusok) {
    return std::any_of(tipusok.begin(), tipusok.end(), [&](const char* t) { return tipus == t; });
}

} // namespace

std::string SzazalekHonap(const Honap& h) {
    std::map<std::pair<std::string, std::string>, std::vector<const Sor*>> kifizetesek;
    for (const Sor& s : h.sorok)
        kifizetesek[{s.dolgozo, s.kifiz}].push_back(&s);
    const auto jc = [&](const std::string& kod) {
        const auto j = h.jogcimek.find(kod);
        return j == h.jogcimek.end() ? JogcimAdat{} : j->second;
    };
    std::ostringstream os;
    for (const auto& [kulcs, sorok] : kifizetesek) {
        // The garnishment base: the items marked for it less the contributions and taxes.
        double letiltasiAlap = 0;
        for (const Sor* s : sorok) {
            const JogcimAdat j = jc(s->kod);
            if (j.letilt)
                letiltasiAlap += s->osszeg;
            if (Tipusban(j.tipus, {"8", "9", "A", "D", "E"}))
                letiltasiAlap -= s->osszeg;
        }
        for (const Sor* s : sorok) {
            if (s->szazalek == 0 || s->Beirt('O'))
                continue;
            const JogcimAdat j = jc(s->kod);
            double alap = 0;
            std::string alapNeve;
            if (j.szamkep == "06") {
                alap = letiltasiAlap;
                alapNeve = "a letiltási alap";
            } else if (j.szamkep == "07") {
                // The net before it: the payable items of lower codes, and of its own code those of
                // lower serials; a transfer of no recurring item has none.
                alapNeve = "a nettó előtte";
                if (s->rj != 0) {
                    double p = 0, l = 0, t = 0, jar = 0;
                    for (const Sor* e : sorok) {
                        const JogcimAdat je = jc(e->kod);
                        if (!je.kifiz || !(e->kod < s->kod || (e->kod == s->kod && e->rj < s->rj)))
                            continue;
                        if (Tipusban(je.tipus, {"1", "2"}))
                            p += e->osszeg;
                        else if (Tipusban(je.tipus, {"3", "4"}))
                            l += e->osszeg;
                        else if (Tipusban(je.tipus, {"F", "M"}))
                            t += e->osszeg;
                        else if (Tipusban(je.tipus, {"6", "8", "9", "A", "B", "D", "E", "X", "Y"}))
                            jar += e->osszeg;
                    }
                    alap = Kerek(p - l - t - jar);
                }
            } else
                continue;
            // A deduction never pays the employee.
            const double vart = std::max(0.0, Kerek(alap * s->szazalek / 100));
            if (std::abs(s->osszeg - vart) > 1)
                os << "A(z) " << s->kifiz << " napi " << s->kod << (s->rj ? "#" + std::to_string(s->rj) : "")
                   << " tétel " << s->szazalek << " %-a " << Ft(s->osszeg) << ", " << alapNeve << " ("
                   << Ft(alap) << ") szerint " << Ft(vart) << " lenne.\n";
        }
    }
    return os.str();
}

std::string NapHonap(const Honap& h) {
    // The days (and an hourly paid one's hours) of the base wages (a monthly one, an hourly one, a public
    // works one) and of the absences counted in workdays.
    static const std::set<std::string> kodok = {"100", "101", "103", "105", "108", "111"};
    std::map<std::string, double> napok, orak;
    std::map<std::string, std::vector<const Sor*>> sorai;
    for (const Sor& s : h.sorok)
        if (kodok.count(s.kod)) {
            napok[s.dolgozo] += s.nap;
            orak[s.dolgozo] += s.ora;
            sorai[s.dolgozo].push_back(&s);
        }
    // Named: a box names one of the month's such items with its days (or hours).
    const auto nevezve = [&](const std::string& id, bool ora) {
        return std::any_of(sorai[id].begin(), sorai[id].end(), [&](const Sor* s) {
            const double mennyi = ora ? s->ora : s->nap;
            if (mennyi <= 0)
                return false;
            const std::string szam = "(" + std::to_string(std::llround(mennyi)) + ")";
            return std::any_of(h.dobozok.begin(), h.dobozok.end(), [&](const Doboz& d) {
                return EgyBekezdesben(d.szoveg, "A(z) " + s->kod + " jogcím", {szam});
            });
        });
    };
    std::ostringstream os;
    // A figure the month cannot hold is refused when typed: no row stores negative days or hours, and no
    // deduction a negative percentage.
    for (const Sor& s : h.sorok) {
        const auto j = h.jogcimek.find(s.kod);
        const bool levonas = j != h.jogcimek.end() && (j->second.tipus == "3" || j->second.tipus == "4");
        if (s.nap < 0 || s.ora < 0 || (levonas && s.szazalek < 0))
            os << "Negatív adat tárolva: " << s << "\n";
    }
    for (const auto& [id, munkanap] : h.munkanapok) {
        if (napok[id] > munkanap && !nevezve(id, false))
            os << "A(z) " << id.substr(9) << " dolgozó márciusa " << napok[id]
               << " munkanapot fizet (a hónapban " << munkanap << " van), üzenet nélkül.\n";
        // Eight hours a day is the most any daily hours of the run give.
        if (id == kDolgozok[kOrabere].torzsszam && orak[id] > munkanap * 8.0 && !nevezve(id, true))
            os << "A(z) " << id.substr(9) << " dolgozó márciusa " << orak[id] << " órát fizet (a hónapban "
               << munkanap * 8 << " van), üzenet nélkül.\n";
    }
    return os.str();
}

namespace {

std::vector<std::string> Sorai(const std::string& szoveg) {
    std::vector<std::string> v;
    std::string s;
    for (char c : szoveg) {
        if (c == '\r' || c == '\n') {
            v.push_back(s);
            s.clear();
        } else
            s += c;
    }
    v.push_back(s);
    return v;
}

// The lines a box gives a payment: its own, and those after it up to the next payment's.
std::optional<std::string> KifizetesResze(const std::string& doboz, const std::string& kifiz) {
    const std::string fej = "A(z) " + kifiz + ". napi kifizetés";
    std::optional<std::string> r;
    for (const std::string& s : Sorai(doboz)) {
        const bool kifizetes = s.rfind("A(z) ", 0) == 0 && Tartalmaz(s, ". napi kifizetés");
        if (kifizetes && r)
            break;
        if (s.rfind(fej, 0) == 0)
            r = s;
        else if (r)
            *r += "\r" + s;
    }
    return r;
}

std::vector<Sor> KifizetesSorai(const std::vector<Sor>& sorok, const std::string& id,
                                const std::string& kifiz) {
    std::vector<Sor> v;
    for (const Sor& s : sorok)
        if (s.dolgozo == id && s.kifiz == kifiz)
            v.push_back(s);
    return v;
}

// The ways the payment reached the employee (the cash, each transfer of the net: a payable kind 7),
// by code, in whole forints.
std::map<std::string, double> Modok(const std::vector<Sor>& sorok,
                                    const std::map<std::string, JogcimAdat>& jogcimek) {
    std::map<std::string, double> m;
    for (const Sor& s : sorok) {
        const auto j = jogcimek.find(s.kod);
        if (s.kod == "750" || (j != jogcimek.end() && j->second.szamkep == "07" && j->second.kifiz))
            m[s.kod] += Kerek(s.osszeg);
    }
    return m;
}

// The bank items: what the payment's file sends on a code to an account, each row rounded above 0. The
// account says who receives it: a row typed by hand with the court's account is sent to the court beside
// the recurring item's row, and the clerk is told the court's figure, not each row's.
std::map<std::pair<std::string, std::string>, double>
BankTetelek(const std::vector<Sor>& sorok, const std::map<std::string, double>& modok) {
    std::map<std::pair<std::string, std::string>, double> m;
    for (const Sor& s : sorok)
        if (!s.szamla.empty() && !modok.count(s.kod) && s.kod != "750" && Kerek(s.osszeg) > 0)
            m[{s.kod, s.szamla}] += Kerek(s.osszeg);
    return m;
}

double Osszes(const std::map<std::string, double>& m) {
    double s = 0;
    for (const auto& [k, v] : m)
        s += v;
    return s;
}

} // namespace

std::string MasKifizetesekNevezve(const std::vector<Sor>& elotte, const std::vector<Sor>& utana,
                                  const std::string& dolgozo, const std::string& sajat,
                                  const std::string& doboz,
                                  const std::map<std::string, JogcimAdat>& jogcimek) {
    std::set<std::string> datumok;
    for (const std::vector<Sor>* v : {&elotte, &utana})
        for (const Sor& s : *v)
            if (s.dolgozo == dolgozo && s.kifiz != sajat)
                datumok.insert(s.kifiz);
    std::ostringstream os;
    for (const std::string& kifiz : datumok) {
        const std::vector<Sor> e = KifizetesSorai(elotte, dolgozo, kifiz),
                               u = KifizetesSorai(utana, dolgozo, kifiz);
        if (e == u)
            continue;
        const std::optional<std::string> resz = KifizetesResze(doboz, kifiz);
        if (!resz) {
            os << "A(z) " << kifiz
               << " napi kifizetés sorai változtak, de a rögzítés üzenete nem nevezi meg.\n";
            continue;
        }
        // What the employee received or owes: each way that moved with both figures; a debt by its total.
        const std::map<std::string, double> me = Modok(e, jogcimek), mu = Modok(u, jogcimek);
        const double oe = Osszes(me), ou = Osszes(mu);
        std::vector<std::pair<double, double>> kell;
        if (oe >= 0 && ou >= 0) {
            std::set<std::string> kodok;
            for (const auto* m : {&me, &mu})
                for (const auto& [kod, o] : *m)
                    kodok.insert(kod);
            for (const std::string& kod : kodok) {
                const double a = me.count(kod) ? me.at(kod) : 0, b = mu.count(kod) ? mu.at(kod) : 0;
                if (a != b)
                    kell.push_back({a, b});
            }
        } else if (oe != ou)
            kell.push_back({std::abs(oe), std::abs(ou)});
        for (const auto& [a, b] : kell)
            if (!Tartalmaz(*resz, Ft(a)) || (!u.empty() && !Tartalmaz(*resz, Ft(b))))
                os << "A(z) " << kifiz << " napi kifizetés üzenete nem adja meg a dolgozónak járó összeget ("
                   << Ft(a) << " helyett " << Ft(b) << "): " << *resz << "\n";
        // Each bank item that moved: its line, the code, the account and both figures.
        const auto be = BankTetelek(e, me), bu = BankTetelek(u, mu);
        std::set<std::pair<std::string, std::string>> kulcsok;
        for (const auto* m : {&be, &bu})
            for (const auto& [k, o] : *m)
                kulcsok.insert(k);
        for (const auto& k : kulcsok) {
            const double a = be.count(k) ? be.at(k) : 0, b = bu.count(k) ? bu.at(k) : 0;
            if (a == b)
                continue;
            const auto& [kod, szamla] = k;
            const std::vector<std::string> sorok = Sorai(*resz);
            const bool van = std::any_of(sorok.begin(), sorok.end(), [&](const std::string& s) {
                return s.rfind("Banki utalás: " + kod + " ", 0) == 0 && Tartalmaz(s, "(" + szamla + "): ") &&
                       Tartalmaz(s, Ft(a) + " helyett " + Ft(b));
            });
            if (!van)
                os << "A(z) " << kifiz << " napi kifizetés " << kod << " banki tétele (" << szamla << ") "
                   << Ft(a) << " helyett " << Ft(b) << ", de az üzenet nem nevezi meg: " << *resz << "\n";
        }
    }
    return os.str();
}

namespace {

// A row of the payment as a figure of its own: its code and recurring serial, and for a row the clerk
// added (no serial) whether entered at a percentage; the figures summed over the rows of that key. A
// recurring item's row is one row whichever way the master data give it: its percentage set to 0 there
// leaves the row an amount.
struct Tetelkulcs {
    std::string kod;
    long long rj = 0;
    bool szazalekos = false;
    auto operator<=>(const Tetelkulcs&) const = default;
};
struct Adatok {
    double osszeg = 0, nap = 0, ora = 0, szazalek = 0, adoalap = 0, jaralap = 0;
};
std::map<Tetelkulcs, Adatok> Tetelei(const std::vector<Sor>& sorok) {
    std::map<Tetelkulcs, Adatok> m;
    for (const Sor& s : sorok) {
        Adatok& a = m[{s.kod, s.rj, s.rj == 0 && s.szazalek != 0}];
        a.osszeg += s.osszeg;
        a.nap += s.nap;
        a.ora += s.ora;
        a.szazalek += s.szazalek;
        a.adoalap += s.adoalap;
        a.jaralap += s.jaralap;
    }
    return m;
}

// The items a clerk enters, by code: an amount of theirs moving is a figure of its own to name.
bool Tetel(const std::string& kod) {
    static const std::set<std::string> kodok = {"100", "101", "102", "103", "108", "111", "120", "130",
                                                "160", "200", "273", "280", "400", "410", "420"};
    return kodok.count(kod) > 0;
}

std::string Szam(double v) {
    return std::to_string(std::llround(v));
}

} // namespace

std::string UjraRogzitesNevezve(const std::vector<Sor>& elotte, const std::vector<Sor>& utana,
                                const std::string& dolgozo, const std::string& kifiz,
                                const std::vector<std::string>& dobozok,
                                const std::map<std::string, JogcimAdat>& jogcimek) {
    std::ostringstream os;
    const std::map<Tetelkulcs, Adatok> e = Tetelei(KifizetesSorai(elotte, dolgozo, kifiz)),
                                       u = Tetelei(KifizetesSorai(utana, dolgozo, kifiz));
    std::set<Tetelkulcs> kulcsok;
    for (const auto* m : {&e, &u})
        for (const auto& [k, a] : *m)
            kulcsok.insert(k);
    // A figure named: one box names the code (or its name) and both values.
    const auto nevezve = [&](const std::string& kod, const std::string& a, const std::string& b) {
        const auto j = jogcimek.find(kod);
        return std::any_of(dobozok.begin(), dobozok.end(), [&](const std::string& d) {
            return EgyBekezdesben(d, kod, {a, b}) ||
                   (j != jogcimek.end() && EgyBekezdesben(d, j->second.nev, {a, b}));
        });
    };
    bool okNevezve = false;
    std::vector<std::string> kovetkezmenyek, nevezetlenek;
    for (const Tetelkulcs& k : kulcsok) {
        const Adatok a = e.count(k) ? e.at(k) : Adatok{}, b = u.count(k) ? u.at(k) : Adatok{};
        struct Mezo {
            const char* nev;
            double a, b;
            bool penz;
        };
        const Mezo mezok[] = {{"összeg", a.osszeg, b.osszeg, true},
                              {"nap", a.nap, b.nap, false},
                              {"óra", a.ora, b.ora, false},
                              {"százalék", a.szazalek, b.szazalek, false},
                              {"adóalap", a.adoalap, b.adoalap, true},
                              {"járulékalap", a.jaralap, b.jaralap, true}};
        // A percentage's amount follows its base, so it is a consequence of what moved the base; a
        // percentage that moved itself (the recurring item's, in the master data) is a cause.
        const bool szazalekos = k.szazalekos || a.szazalek != 0 || b.szazalek != 0;
        const bool sajatTetel = Tetel(k.kod) && (!szazalekos || std::abs(a.szazalek - b.szazalek) >= 0.005);
        for (const Mezo& m : mezok) {
            if (std::abs(m.a - m.b) < 0.005)
                continue;
            std::ostringstream leiras;
            leiras << "    " << kifiz << " " << k.kod << (k.rj ? "#" + std::to_string(k.rj) : "")
                   << (k.szazalekos ? " (%)" : "") << " " << m.nev << ": " << m.a << " -> " << m.b << "\n";
            const bool nev = m.penz ? nevezve(k.kod, Ft(m.a), Ft(m.b)) : nevezve(k.kod, Szam(m.a), Szam(m.b));
            // The item's amount named names what follows from it: its bases, days and hours.
            const bool osszegeNevezve =
                std::abs(a.osszeg - b.osszeg) >= 0.005 && nevezve(k.kod, Ft(a.osszeg), Ft(b.osszeg));
            if (sajatTetel && (nev || osszegeNevezve)) {
                okNevezve = true;
                continue;
            }
            if (nev)
                continue;
            (sajatTetel ? nevezetlenek : kovetkezmenyek).push_back(leiras.str());
        }
    }
    // Its tax, contributions, cash and percentages follow an item of it that moved named.
    if (!okNevezve)
        nevezetlenek.insert(nevezetlenek.end(), kovetkezmenyek.begin(), kovetkezmenyek.end());
    if (!nevezetlenek.empty()) {
        os << "A(z) " << kifiz
           << " napi kifizetés újraszámolva és rögzítve olyan adatot változtatott, amelyet "
           << "üzenet nem nevez meg mindkét értékével:\n";
        for (const std::string& s : nevezetlenek)
            os << s;
    }
    std::string egyben;
    for (const std::string& d : dobozok)
        egyben += d + "\r";
    os << MasKifizetesekNevezve(elotte, utana, dolgozo, kifiz, egyben, jogcimek);
    return os.str();
}

} // namespace haviellenorzes
