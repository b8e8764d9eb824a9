#include "payroll/Szamf.h"

#include "common/Szoveg.h"
#include "masterdata/JogcimSzabalyok.h"

#include "payroll/AdoelolegSzamitas.h"
#include "payroll/AlapberTetel.h"
#include "payroll/EhoTagdij.h"
#include "payroll/HaviOsszeg.h"
#include "payroll/Jarulekok.h"
#include "payroll/Kedvezmenyek.h"
#include "payroll/KeziTetelek.h"
#include "payroll/MinJaralap.h"
#include "payroll/NyugdijJarulek.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Osszesen.h"
#include "payroll/ParameterEllenorzes.h"
#include "payroll/RJogcimFelvitel.h"
#include "payroll/Sorszam.h"
#include "payroll/SzabadsagKeret.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/UtaltTetelek.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace payroll {

std::vector<std::string> FutasParameterKulcsai() {
    return KulcsokEgyszer({kKeresetParameterek, kEhoTagdijParameterek, kJarulekParameterek,
                           kNyugdijParameterek, kAdoelolegParameterek, kKedvezmenyParameterek});
}

void SzamfejtesParameterei(const data::EvParameterek& p) {
    p.SzamokEllenorzese(FutasParameterKulcsai());
}

std::vector<std::string> SzamfejtesParameterKulcsai() {
    return FutasParameterKulcsai();
}

namespace {

// One run over the working copy of the list: each step under LepesFuttat, so that its error names
// the employee and the step, and the progress position.
class Futas {
  public:
    Futas(Kornyezet& k, TetelLista& l, const FolyamatJelzo& folyamat) : k_(k), l_(l), folyamat_(folyamat) {}

    // Runs a step without moving the progress bar (the base items; parts of a grouped step).
    template <class F> void Futtat(std::string_view lepes, F&& f) {
        LepesFuttat(k_, lepes, [&] { f(k_, l_); });
    }
    void Halad() {
        ++pozicio_;
        if (folyamat_)
            folyamat_(pozicio_);
    }
    // A numbered step: run, then one step on the bar.
    template <class F> void Lepes(std::string_view lepes, F&& f) {
        Futtat(lepes, std::forward<F>(f));
        Halad();
    }
    // A step that runs only when `kell`; the bar moves either way.
    template <class F> void Lepes(bool kell, std::string_view lepes, F&& f) {
        if (kell)
            Futtat(lepes, std::forward<F>(f));
        Halad();
    }

  private:
    Kornyezet& k_;
    TetelLista& l_;
    const FolyamatJelzo& folyamat_;
    int pozicio_ = 0;
};

void Osszesites(Kornyezet& k, TetelLista&) {
    OsszesenSzamol(k);
}
// The recurring items of each range (RJogcimFelvitel.h), and the items of the range entered by hand
// as a percentage of a base the list sums, which follow it as the recurring ones do (KeziTetelek.h).
// Either may stand on the other: a transfer of the net before it on a garnishment entered by hand, a
// supplement entered by hand on a recurring item marked for its base. The hand items follow their
// base before the recurring items are given theirs and again after. A row the clerk typed in place of a
// recurring item he deleted goes where the item goes (UtaltTetelek.h).
void Tartomany(Kornyezet& k, TetelLista& l, RJogcimMod mod, std::string_view kod = {}) {
    KeziSzazalekosTetelek(k, l, mod);
    RJogcimFelvitel(k, l, mod, kod);
    KeziSzazalekosTetelek(k, l, mod);
    HelyettesSzamlak(k, l);
}
void Kifizetesek(Kornyezet& k, TetelLista& l, std::string_view kod) {
    Tartomany(k, l, RJogcimMod::Kifizetes, kod);
}
void EgyebJuttatasok(Kornyezet& k, TetelLista& l) {
    Tartomany(k, l, RJogcimMod::Egyeb);
}
// The figures of the list's other benefits (the codes from "270" to below "300") the taxes and
// contributions on them are computed from.
std::vector<std::tuple<std::string, std::optional<int>, std::optional<double>, std::optional<double>,
                       std::optional<double>>>
EgyebJuttatasAllapot(const TetelLista& l) {
    std::vector<std::tuple<std::string, std::optional<int>, std::optional<double>, std::optional<double>,
                           std::optional<double>>>
        v;
    for (const Tetel& t : l)
        if (masterdata::EgyebJuttatasKod(t.SF_JCKOD))
            v.emplace_back(t.SF_JCKOD, t.SF_RJSORSZAM, t.SF_OSSZEG, t.SF_ADOALAP, t.SF_JARALAP);
    return v;
}
// A deduction entered by hand at a percentage stands on payments and taxes alone, while a recurring
// one given as an amount or a transfer takes what the net before it bears, the hand ones among it: the
// hand ones first, so that it sees them as they now stand.
void Levonasok(Kornyezet& k, TetelLista& l) {
    Tartomany(k, l, RJogcimMod::Levonas);
}
void SzabadsagKeret(Kornyezet& k, TetelLista& l) {
    SzabadsagKeretEllenoriz(k, l);
}

// A month calculated to nothing says so: when no payable item (its code's JC_KIFIZ) carries an amount,
// the run names the employee and why, rather than leave a list of zeros that the clerk may store
// without a word. An entrepreneur member who is paid nothing but whose contributions on the minimum
// base are withheld has payable items, and no warning. Both runs end with it: a month the clerk's own
// entries left empty (unpaid leave typed over every day) is named as a calculated one is. True when
// the reason is that no day of the month is in employment.
bool KifizetesNelkul(Kornyezet& k, const TetelLista& l) {
    for (const Tetel& t : l) {
        const Rekord* jc = k.Jogcim(t.SF_JCKOD);
        if (jc && jc->Igen("JC_KIFIZ") && Szam(t.SF_OSSZEG) != 0)
            return false;
    }
    const std::string ok = KifizetesNelkulOka(k, l);
    k.Figyelmeztet("Figyelem!\r" + common::Trim(k.dolgozo.Szoveg("DG_NEV")) + " (" + k.Torzsszam() +
                   ") számfejtése egyetlen kifizethető tételt sem adott: " + ok);
    return ok == kMunkaviszonyNelkuliHonap;
}

// The common frame of both runs: the parameter check, the steps over a copy of the list, the serials,
// the progress bar's last jump; the caller's list is replaced only when all of it succeeded.
template <class Lepesek>
SzamfejtesEredmeny Keret(Kornyezet& k, TetelLista& l, const FolyamatJelzo& folyamat, Lepesek&& lepesek) {
    k.figyelmeztetesek.clear();
    k.taroltMozdult = false;
    TetelLista munka = l;
    SzamfejtesEredmeny e;
    try {
        LepesFuttat(k, "Paraméterek", [&] { SzamfejtesParameterei(k.ceg.parameterek); });
        Futas futas(k, munka, folyamat);
        lepesek(futas, e);
        SorszamKiosztas(munka);
        // A stored payment that now leaves part of a month's amount it took: the store gives the
        // month's payments dated before it their shares again, and this one's month-wide figures move
        // with theirs. Shown as the store writes them.
        if (std::optional<TetelLista> tarolva = ElobbiekUtanTarolva(k, munka)) {
            munka = std::move(*tarolva);
            e.vegosszegek = VegosszegKiir(k.ceg, munka);
        }
    } catch (...) {
        if (folyamat)
            folyamat(0);
        throw;
    }
    if (folyamat) {
        folyamat(kFolyamatMaximum);
        folyamat(0);
    }
    e.figyelmeztetesek = k.figyelmeztetesek;
    l = std::move(munka);
    return e;
}

} // namespace

std::string FigyelmeztetesekEgyben(const std::vector<std::string>& uzenetek) {
    std::string s;
    for (const std::string& u : uzenetek) {
        if (u.empty())
            continue;
        if (!s.empty()) {
            while (s.ends_with('\r'))
                s.pop_back();
            s += "\r\r";
        }
        s += u;
    }
    return s;
}

SzamfejtesEredmeny Szamf(Kornyezet& k, TetelLista& l, const FolyamatJelzo& folyamat) {
    return Keret(k, l, folyamat, [&](Futas& f, SzamfejtesEredmeny& e) {
        f.Lepes("OsszesenSzamol", Osszesites);
        f.Futtat("AlapberTetel", AlapTetelek); // the only step that does not move the bar
        f.Lepes("RJogcimFelvitel 0", [](Kornyezet& k, TetelLista& l) { Kifizetesek(k, l, {}); });
        // A recurring absence item takes its days off the fresh base wage item.
        f.Futtat("AlapNapok", [](Kornyezet& k, TetelLista& l) { AlapNapokTavolletUtan(k, l); });
        f.Lepes("270/271", Osszesen270);
        f.Lepes("RJogcimFelvitel 1", [](Kornyezet& k, TetelLista& l) { EgyebJuttatasok(k, l); });
        f.Lepes("280", Tagdij280);
        f.Lepes("282A", Ekho282A);
        f.Lepes("304", Jarulek304);
        f.Lepes("360", Jarulek360);
        f.Futtat("700A/701A", Jarulek700A);
        f.Lepes("300A", Levonas300A);
        f.Lepes("706A/707A", Jarulek706A);
        f.Lepes("AdoelolegSzamitas", AdoelolegSzamitas);
        f.Lepes("327/328", Kedvezmenyek);
        f.Lepes("334", Jarulek334);
        f.Lepes("330", Jarulek330);
        f.Lepes("339", Jarulek339);
        f.Lepes("341", Eho341);
        f.Lepes("342", Jarulek342);
        f.Lepes("321/322", KulonAdozo321);
        f.Lepes("326", Jarulek326);
        f.Lepes("351", Jarulek351);
        f.Lepes("RJogcimFelvitel 2", [](Kornyezet& k, TetelLista& l) { Levonasok(k, l); });
        f.Lepes("VegosszegTetelek", VegosszegTetelek);
        f.Lepes("NettoSzamitas", NettoSzamitas);
        f.Lepes("NemKifizetendo", NemKifizetendo);
        f.Futtat("LevonasNettoFelett", [](Kornyezet& k, TetelLista& l) { LevonasNettoFelett(k, l); });
        f.Lepes("SzabadsagKeretEllenoriz", SzabadsagKeret);
        f.Futtat("KifizetesNelkul",
                 [&](Kornyezet& k, TetelLista& l) { e.munkaviszonyNelkul = KifizetesNelkul(k, l); });
        f.Futtat("VegosszegKiir",
                 [&](Kornyezet& k, TetelLista& l) { e.vegosszegek = VegosszegKiir(k.ceg, l); });
    });
}

SzamfejtesEredmeny UjraSzamol(Kornyezet& k, TetelLista& l, std::string_view modositottKod,
                              const FolyamatJelzo& folyamat, const TetelLista* elozo) {
    // The code whose steps run: the one changed, or a lower one a step below gives anew.
    std::string c(modositottKod);
    // C < X in the order of codes ("300A" < "301", "30" < "300").
    const auto alatta = [&](std::string_view x) { return masterdata::KodKisebb(c, x); };
    return Keret(k, l, folyamat, [&](Futas& f, SzamfejtesEredmeny& e) {
        f.Lepes("OsszesenSzamol", Osszesites);
        // Before the recurring items, so that a percentage of the base wage items follows the days an
        // absence took off.
        f.Futtat("AlapNapok", [&](Kornyezet& k, TetelLista& l) { AlapNapokTavolletUtan(k, l, elozo); });
        f.Lepes("RJogcimFelvitel 0", [&](Kornyezet& k, TetelLista& l) { Kifizetesek(k, l, c); });
        f.Lepes("270/271", Osszesen270);
        f.Lepes("RJogcimFelvitel 1", [&](Kornyezet& k, TetelLista& l) {
            // A benefit the step gives anew (its recurring item changed since the payment was calculated)
            // moves the taxes and contributions on it: the steps after it run as for an edit of its code.
            const auto elotte = EgyebJuttatasAllapot(l);
            EgyebJuttatasok(k, l);
            if (masterdata::KodKisebb("270", c) && EgyebJuttatasAllapot(l) != elotte)
                c = "270";
        });
        f.Lepes(alatta("280"), "280", Tagdij280);
        f.Lepes(modositottKod == "282A", "282A", Ekho282A);
        f.Lepes(alatta("304"), "304", Jarulek304);
        f.Lepes(alatta("360"), "360", Jarulek360);
        if (alatta("300"))
            f.Futtat("700A/701A", Jarulek700A);
        f.Lepes(modositottKod == "220A", "300A", Levonas300A); // only its base's edit reruns it, not its own
        f.Lepes(alatta("306"), "706A/707A", Jarulek706A);
        f.Lepes(alatta("300"), "AdoelolegSzamitas", AdoelolegSzamitas);
        f.Lepes(alatta("327"), "327/328", Kedvezmenyek);
        f.Lepes(alatta("334"), "334", Jarulek334);
        f.Lepes(alatta("330"), "330", Jarulek330);
        f.Lepes(alatta("339"), "339", Jarulek339);
        f.Lepes(alatta("341"), "341", Eho341);
        f.Lepes(alatta("342"), "342", Jarulek342);
        f.Lepes(alatta("321"), "321/322", KulonAdozo321);
        f.Lepes(alatta("326"), "326", Jarulek326);
        f.Lepes(alatta("351"), "351", Jarulek351);
        f.Lepes("RJogcimFelvitel 2", [&](Kornyezet& k, TetelLista& l) { Levonasok(k, l); });
        f.Lepes("VegosszegTetelek", VegosszegTetelek);
        f.Lepes("NettoSzamitas", NettoSzamitas);
        f.Lepes("NemKifizetendo", NemKifizetendo);
        f.Futtat("LevonasNettoFelett", [](Kornyezet& k, TetelLista& l) { LevonasNettoFelett(k, l); });
        // A month's amount its payments carry beyond what it gives, whichever item the clerk changed:
        // the recurring step names only those of the codes it ran for.
        f.Futtat("HaviTobbletek", [](Kornyezet& k, TetelLista& l) { HaviTobbletek(k, l); });
        f.Lepes("VegosszegKiir",
                [&](Kornyezet& k, TetelLista& l) { e.vegosszegek = VegosszegKiir(k.ceg, l); });
        f.Lepes("SzabadsagKeretEllenoriz", SzabadsagKeret);
        f.Futtat("KifizetesNelkul",
                 [&](Kornyezet& k, TetelLista& l) { e.munkaviszonyNelkul = KifizetesNelkul(k, l); });
    });
}

} // namespace payroll
