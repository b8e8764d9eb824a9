#include "payroll/KorabbiJelek.h"

#include "common/SzamSzoveg.h"
#include "payroll/AlapberTetel.h"
#include "payroll/BeirtErtek.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Osszesen.h"
#include "payroll/ProgramSzerint.h"
#include "payroll/RJogcimFelvitel.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace payroll {

namespace {

// The recurring item of the list's item `t`, when it applies to the payment (as RJogcimFelvitel
// refreshes the item); nullptr otherwise.
std::string Ft(double v) {
    return common::ForintSzoveg(static_cast<int64_t>(Kerek(v)));
}

const Rekord* Ismetlodo(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    if (!t.SF_RJSORSZAM || l.IsmetlodoTorolve(t.SF_JCKOD, *t.SF_RJSORSZAM))
        return nullptr;
    const Rekord* rj = k.RJogcim(t.SF_JCKOD, *t.SF_RJSORSZAM);
    return rj && RJogcimHonapban(k, *rj) ? rj : nullptr;
}

// The notice of a recurring item's row of an amount of its own whose stored tax or contribution base is
// not what its amount gives it (AlapokOsszegbol): both figures, and what the clerk types for either. ""
// when they agree, or when the row holds none (a recurring item's row of a code whose bases the
// recalculation leaves empty).
std::string ElteroAlapok(const Kornyezet& k, const Tetel& t) {
    const TetelAlapok a = AlapokOsszegbol(k, t);
    std::string s;
    const auto alap = [&](const char* felirat, const std::optional<double>& tarolt,
                          const std::optional<double>& osszegbol) {
        if (tarolt && osszegbol && Kerek(*tarolt) != Kerek(*osszegbol))
            s += "\n\"" + std::string(felirat) + "\": " + Ft(*tarolt) + " (az összegből " + Ft(*osszegbol) +
                 ")";
    };
    alap("Adóalap", t.SF_ADOALAP, a.ado);
    alap("Járulék alap", t.SF_JARALAP, a.jar);
    if (s.empty())
        return {};
    return "Figyelem!\rA(z) " + t.SF_JCKOD + " jogcím (" + t.SF_JCNEV +
           ") tételét a program előző változata tárolta: összege " + Ft(Szam(t.SF_OSSZEG)) +
           ", alapjai viszont más összeghez tartoznak:" + s +
           "\rHa az összeg a helyes, írja át a tétel alapjait; ha az alapok, írja át a tétel összegét!";
}

} // namespace

bool VanJeloletlenTetel(const TetelLista& l) {
    for (const Tetel& t : l)
        if (!t.SF_BEIRT)
            return true;
    return false;
}

std::vector<std::string> KorabbiJelolesek(Kornyezet& k, TetelLista& l) {
    if (!VanJeloletlenTetel(l))
        return {};
    OsszesenSzamol(k);
    // The builds before the mark knew no re-share: a month's amount is read against what the month's
    // other payments took, not against what this payment holds of it (which the re-share keeps on it).
    struct UjraosztasNelkul {
        Kornyezet& k;
        std::optional<Kornyezet::Ujraosztas> u = std::exchange(k.ujraosztas, std::nullopt);
        ~UjraosztasNelkul() { k.ujraosztas = std::move(u); }
    } ujraosztasNelkul{k};
    // Every rule reads the payment as stored, whichever row is marked first.
    const TetelLista tarolt = l;
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    const TavolletiNapok tavollet = TavolletiNapokOsszesen(k, tarolt);
    std::vector<std::string> uzenetek;
    for (Tetel* t : l.Sorrendben()) {
        if (t->SF_BEIRT)
            continue;
        t->SF_BEIRT.emplace();
        const Rekord* jc = k.Jogcim(t->SF_JCKOD);
        if (!jc)
            continue;
        std::vector<FelulirtAdat> jelolt;
        const auto jelol = [&](BeirtMezo jel, const char* felirat, const std::optional<double>& ertek,
                               const std::optional<double>& szabaly) {
            if (SzamEgyezik(ertek, szabaly))
                return;
            BeirtJelol(*t, jel, true);
            jelolt.push_back({felirat, ertek, szabaly});
        };
        const bool alap = kodok && (t->SF_JCKOD == kodok->alapber || t->SF_JCKOD == kodok->unnepnap) &&
                          l.Elso(t->SF_JCKOD) == t;
        const Rekord* rj = alap ? nullptr : Ismetlodo(k, tarolt, *t);
        // A formula that cannot be read now marks nothing: the recalculation says so in words.
        try {
            if (alap) {
                // Its days follow the calendar and the payment's own absences, its bases its amount:
                // what differs was typed. Its hours and amount that build computed over the wage and
                // daily hours as they stood then, which a raise since leaves no trace of in the row:
                // they are the program's, kept while the days are (a stored payment keeps the wage it
                // was paid on), and computed anew when they change, named with both figures
                // (AlapNapokTavolletUtan).
                const int napok = AlapTetelNapjai(k, t->SF_JCKOD == kodok->alapber, tavollet);
                jelol(BeirtMezo::Nap, "Nap",
                      t->SF_NAP ? std::optional<double>(*t->SF_NAP) : std::optional<double>(0.0), napok);
                jelol(BeirtMezo::Adoalap, "Adóalap", t->SF_ADOALAP, t->SF_OSSZEG);
                jelol(BeirtMezo::Jaralap, "Járulék alap", t->SF_JARALAP, t->SF_OSSZEG);
            } else if (rj) {
                std::optional<double> szazalek = rj->SzamHaVan("RJ_SZAZ");
                if (jc->Szoveg("JC_SZAMKEP") == "08" && jc->Szam("JC_SZAZ") < 100)
                    szazalek = 0.0;
                // An empty percentage and 0 are one (a kind "08" item's is written 0).
                jelol(BeirtMezo::Szazalek, "Százalék", Szam(t->SF_SZAZALEK), Szam(szazalek));
                if (SajatOsszegbol(k, *jc, *t)) {
                    // An amount of its own was no one's typed figure there: the build before the mark
                    // kept the row's amount as the item's own, the first marking build gave it the
                    // recurring item's figure at every recalculation, one the clerk had typed too. It is
                    // the program's: a recalculation gives it what the data as they stand give, named
                    // beside the stored figure when they moved since (RJogcimFelvitel.h). Bases left
                    // beside another amount (one typed, put back by that build) are named.
                    if (const std::string u = ElteroAlapok(k, *t); !u.empty())
                        uzenetek.push_back(u);
                } else if (SzamitasiKeplet(*jc) != 7 || Szam(t->SF_OSSZEG) >= 0) {
                    jelol(BeirtMezo::Osszeg, "Összeg", t->SF_OSSZEG, OsszegSzamitas(k, tarolt, *t));
                }
            }
        } catch (const std::exception&) {
            t->SF_BEIRT.emplace();
            continue;
        }
        if (const std::string u = MegtartottUzenet("A(z) " + t->SF_JCKOD +
                                                       " jogcím tételét a program előző változata tárolta, "
                                                       "amikor a kézzel beírt értékek jele még nem létezett.",
                                                   jelolt);
            !u.empty())
            uzenetek.push_back(u);
    }
    return uzenetek;
}

} // namespace payroll
