#include "payroll/KeziTetelek.h"

#include "common/SzamSzoveg.h"
#include "payroll/BeirtErtek.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/ProgramSzerint.h"
#include "payroll/RJogcimFelvitel.h"
#include "payroll/Tetelfelvitel.h"

#include <cstdint>
#include <string>
#include <utility>

namespace payroll {

namespace {

// The notice of the item `t` whose amount moves to `osszeg` in a run that named a recurring item moved
// since the payment was stored (Kornyezet::taroltMozdult): its base moved with it, not by the clerk's
// change. Once while the payment is open unless it moves again.
std::string MozdulasUzenet(Kornyezet& k, const Tetel& t, double osszeg) {
    const std::pair<double, double> allas{Kerek(osszeg), Szam(t.SF_SZAZALEK)};
    const auto [hely, uj] = k.nevezettMozdulasok.try_emplace({t.SF_JCKOD, -1}, allas);
    if (!uj && hely->second == allas)
        return {};
    hely->second = allas;
    const auto ft = [](double v) { return common::ForintSzoveg(static_cast<int64_t>(Kerek(v))); };
    return "Figyelem!\rA(z) " + t.SF_JCKOD + " jogcím (" + t.SF_JCNEV +
           ") kézzel felvett tételének alapja a " +
           "fenti, a kifizetés tárolása óta megváltozott ismétlődő tétellel együtt mozdult: a program a "
           "tétel " +
           SzamIrasa(t.SF_SZAZALEK) +
           " százalékát a mostani alapból számolta:\n\"Összeg\": " + ft(Szam(t.SF_OSSZEG)) + " helyett " +
           ft(osszeg) + "\rHa a tárolt értéket kéri, írja át a tételt!";
}

} // namespace

bool ListabolSzazalek(const Kornyezet& k, const Tetel& t) {
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    if (!jc)
        return false;
    const int keplet = SzamitasiKeplet(*jc);
    return keplet != 7 && SzazalekosKeplet(keplet) && !SajatOsszegbol(k, *jc, t);
}

void KeziSzazalekosTetelek(Kornyezet& k, TetelLista& l, RJogcimMod mod) {
    for (Tetel* t : l.Sorrendben()) {
        // Run at every step of the recurring items: the cheap tests first.
        if (t->SF_RJSORSZAM || !RJogcimTartomanyban(mod, {}, t->SF_JCKOD))
            continue;
        // A payment or a deduction: an item the clerk enters, not one a step writes.
        const Rekord* jc = k.Jogcim(t->SF_JCKOD);
        if (!jc || !TipusEgyike(*jc, "1234") || !ListabolSzazalek(k, *t))
            continue;
        const double osszeg = OsszegSzamitas(k, l, *t);
        if (SzamEgyezik(t->SF_OSSZEG, osszeg))
            continue;
        if (Beirt(*t, BeirtMezo::Osszeg)) {
            // Kept while its base moves: named beside its percentage of the base, once while the
            // payment is open unless that moves again.
            if (!UjraNevezendo(k, *t, BeirtMezo::Osszeg, osszeg))
                continue;
            k.Figyelmeztet(MegtartottUzenet("A(z) " + t->SF_JCKOD + " jogcím tételének alapja " +
                                                SzamIrasa(SzazalekAlapSzamitas(k, l, *t)) + ", " +
                                                SzamIrasa(t->SF_SZAZALEK) + " százaléka " +
                                                SzamIrasa(osszeg) + ".",
                                            {{"Összeg", t->SF_OSSZEG, osszeg}}));
            continue;
        }
        if (k.taroltMozdult)
            if (const std::string u = MozdulasUzenet(k, *t, osszeg); !u.empty())
                k.Figyelmeztet(u);
        t->SF_OSSZEG = osszeg;
        const TetelAlapok a = AlapokOsszegbol(k, *t);
        if (a.ado && !Beirt(*t, BeirtMezo::Adoalap))
            t->SF_ADOALAP = a.ado;
        if (a.jar && !Beirt(*t, BeirtMezo::Jaralap))
            t->SF_JARALAP = a.jar;
    }
}

} // namespace payroll
