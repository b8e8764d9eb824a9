#include "payroll/TavolletiNapok.h"

#include "common/Datum.h"
#include "payroll/AlapberTetel.h"
#include "payroll/Jogcimek.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/ProgramSzerint.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace payroll {

namespace {

constexpr TavolletiJogcim kTavolletiJogcimek[] = {
    {"103", true},  {"108", true},  {"111", true},  {"200", false}, {"204", false},
    {"205", false}, {"210", false}, {"230", false}, {"232", false},
};

// The workdays and paid holidays of the period inside the month's employment.
TavolletiNapok IdoszakNapjai(const Kornyezet& k, engine::Date tol, engine::Date ig) {
    const Kornyezet::Napok m = k.Munkaviszony();
    if (m.utolso < m.elso)
        return {};
    const engine::Date eleje = *common::DateFromYmd(k.ev, k.honap, m.elso);
    const engine::Date vege = *common::DateFromYmd(k.ev, k.honap, m.utolso);
    const engine::Date a = std::max(tol, eleje);
    const engine::Date b = std::min(ig, vege);
    if (b < a)
        return {};
    const int elso = common::SplitDate(a).day;
    const int utolso = common::SplitDate(b).day;
    const std::string munkarend = k.dolgozo.Szoveg("DG_MUNKAREND");
    return {k.ceg.naptar.NapSzam(k.honap, munkarend, '1', elso, utolso),
            k.ceg.naptar.NapSzam(k.honap, munkarend, '2', elso, utolso), 0};
}

} // namespace

const TavolletiJogcim* TavolletiJogcimKeres(std::string_view kod) {
    for (const TavolletiJogcim& j : kTavolletiJogcimek)
        if (j.kod == kod)
            return &j;
    return nullptr;
}

bool AlaptolLevonja(const Rekord& jc) {
    if (!TavolletiJogcimKeres(jc.Szoveg("JC_KOD")))
        return false;
    const int keplet = SzamitasiKeplet(jc);
    return keplet == 0 || keplet == 2 || keplet == 10;
}

TavolletiNapok TavolletiNapokOsszesen(const Kornyezet& k, const TetelLista& l, const Tetel* kiveve) {
    TavolletiNapok o;
    for (const Tetel& t : l) {
        if (&t == kiveve)
            continue;
        const TavolletiJogcim* tj = TavolletiJogcimKeres(t.SF_JCKOD);
        if (!tj)
            continue;
        const Rekord* jc = k.Jogcim(t.SF_JCKOD);
        if (!jc || !AlaptolLevonja(*jc))
            continue;
        if (t.SF_TOL && t.SF_IG) {
            const TavolletiNapok n = IdoszakNapjai(k, *t.SF_TOL, *t.SF_IG);
            o.munkanap += n.munkanap;
            // An absence counted in workdays pays its workdays only: a paid holiday inside its period
            // is no day of it, and the monthly wage's holiday item keeps paying it. An absence counted
            // in calendar days (sick pay, child-care fee, unpaid leave) holds the holiday too.
            if (!tj->munkanapban)
                o.fizUnnep += n.fizUnnep;
        } else if (tj->munkanapban) {
            o.munkanap += std::max(0, Szam(t.SF_NAP));
        } else if (Szam(t.SF_NAP) > 0) {
            ++o.datumNelkul;
        }
    }
    return o;
}

namespace {

// The period's calendar days inside the month's employment.
int IdoszakNaptariNapjai(const Kornyezet& k, engine::Date tol, engine::Date ig) {
    const Kornyezet::Napok m = k.Munkaviszony();
    if (m.utolso < m.elso)
        return 0;
    const engine::Date a = std::max(tol, *common::DateFromYmd(k.ev, k.honap, m.elso));
    const engine::Date b = std::min(ig, *common::DateFromYmd(k.ev, k.honap, m.utolso));
    return b < a ? 0 : b.days - a.days + 1;
}

// The item's period counts workdays: an absence counted in workdays that takes them off the base.
bool MunkanapIdoszak(const Kornyezet& k, const Tetel& t) {
    const TavolletiJogcim* tj = TavolletiJogcimKeres(t.SF_JCKOD);
    if (!tj || !tj->munkanapban)
        return false;
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    return jc && AlaptolLevonja(*jc);
}

} // namespace

std::optional<int> IdoszakNapSzam(const Kornyezet& k, const Tetel& t) {
    if (!t.SF_TOL || !t.SF_IG || *t.SF_IG < *t.SF_TOL)
        return std::nullopt;
    if (MunkanapIdoszak(k, t))
        return IdoszakNapjai(k, *t.SF_TOL, *t.SF_IG).munkanap;
    const TavolletiJogcim* tj = TavolletiJogcimKeres(t.SF_JCKOD);
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    if ((tj && !tj->munkanapban) || (jc && JarulekKodos(*jc)))
        return IdoszakNaptariNapjai(k, *t.SF_TOL, *t.SF_IG);
    return std::nullopt;
}

std::optional<std::string> IdoszakNapElteres(const Kornyezet& k, const Tetel& t) {
    const std::optional<int> idoszak = IdoszakNapSzam(k, t);
    if (!idoszak || !t.SF_NAP || *t.SF_NAP == *idoszak)
        return std::nullopt;
    const std::string eleje = "A(z) " + t.SF_JCKOD + " jogcím napjainak száma (" + std::to_string(*t.SF_NAP) +
                              ") nem egyezik a tól-ig időszak (" + common::FormatDate(*t.SF_TOL) + " - " +
                              common::FormatDate(*t.SF_IG) + ") ";
    if (MunkanapIdoszak(k, t))
        return eleje + "munkanapjainak számával (" + std::to_string(*idoszak) +
               ")!\rAz alapbérből az időszak munkanapjai vonódnak le, a tétel a saját napjait fizeti. "
               "Javítsa a napok számát vagy a tól-ig dátumot!";
    return eleje + "naptári napjainak számával (" + std::to_string(*idoszak) +
           ")!\rA járulékok napjait és a bevallás kiesett napjait a program a tétel napjaiból számítja. "
           "Javítsa a napok számát vagy a tól-ig dátumot!";
}

std::optional<std::string> TavolletNapHiba(const Kornyezet& k, const TetelLista& l, const Tetel& t,
                                           const Tetel* modositott) {
    const TavolletiJogcim* tj = TavolletiJogcimKeres(t.SF_JCKOD);
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    if (!tj || !jc || !t.SF_NAP || *t.SF_NAP <= 0)
        return std::nullopt;
    const std::string eleje = "A(z) " + t.SF_JCKOD + " jogcím napjai (" + std::to_string(*t.SF_NAP) + ")";
    if (!tj->munkanapban) {
        if (*t.SF_NAP <= k.MunkaviszonyNapjai())
            return std::nullopt;
        return eleje +
               " több napot tesznek ki, mint ahány naptári napon a dolgozó a hónapban "
               "munkaviszonyban áll (" +
               std::to_string(k.MunkaviszonyNapjai()) + ")!";
    }
    // The workdays the month's other absences take off the base, when this one takes its days off too.
    const int masok = AlaptolLevonja(*jc) ? TavolletiNapokOsszesen(k, l, modositott).munkanap : 0;
    const int honap = k.MunkaviszonyMunkanapSzam();
    if (*t.SF_NAP + masok <= honap)
        return std::nullopt;
    return eleje +
           (masok > 0 ? " és a hónap többi távollétének munkanapjai (" + std::to_string(masok) + ") együtt"
                      : "") +
           " több munkanapot tesznek ki, mint ahány munkanapon a dolgozó a hónapban munkaviszonyban áll (" +
           std::to_string(honap) + ")!";
}

std::string TulSokNapUzenet(std::string_view kod, int napok, int tavollet, int honap, bool munkanap) {
    return "Figyelem!\rA(z) " + std::string(kod) + " jogcím napjai (" + std::to_string(napok) +
           ") és a távollétek napjai (" + std::to_string(tavollet) + ") együtt több napot tesznek ki, mint " +
           "ahány " + (munkanap ? "munkanap" : "fizetett ünnepnap") + " a hónapban van (" +
           std::to_string(honap) +
           ")!\rAz alapbér napjait kézzel adta meg, ezért a program nem módosította őket.";
}

std::vector<MozdultAdat> SzamitottValtozas(const Tetel& elotte, const Tetel& utana) {
    std::vector<MozdultAdat> v;
    const auto mezo = [&](SzamMezo m, BeirtMezo jel, const char* felirat) {
        if (!Beirt(elotte, jel) && !Beirt(utana, jel) && !SzamEgyezik(elotte.*m, utana.*m))
            v.push_back({felirat, elotte.*m, utana.*m});
    };
    mezo(&Tetel::SF_ORA, BeirtMezo::Ora, "Óra");
    mezo(&Tetel::SF_OSSZEG, BeirtMezo::Osszeg, "Összeg");
    return v;
}

std::string AlapValtozasUzenet(std::string_view ok, std::string_view kod,
                               const std::vector<MozdultAdat>& mozdult,
                               const std::vector<FelulirtAdat>& megtartott) {
    if (mozdult.empty())
        return MegtartottUzenet(ok, megtartott);
    std::string s = "Figyelem!\r" + std::string(ok) +
                    " A tétel számításának adatai (a dolgozó alapbére, órabére, napi munkaideje, távolléti "
                    "díja) a kifizetés számfejtése óta megváltoztak: a program a(z) " +
                    std::string(kod) + " jogcím számított értékeit a mostani adatokból számolta:";
    for (const MozdultAdat& a : mozdult)
        s += "\n\"" + a.felirat + "\": " + SzamIrasa(a.korabbi) + " helyett " + SzamIrasa(a.most);
    if (!megtartott.empty()) {
        s += "\rA kézzel beírt értékeket a program nem számolta újra:";
        for (const FelulirtAdat& a : megtartott)
            s += "\n\"" + a.felirat + "\": a beírt " + SzamIrasa(a.beirt) + " maradt, a számított " +
                 SzamIrasa(a.szamitott) + " helyett";
    }
    return s + "\rHa más értéket kér, írja át a tételt!";
}

void AlapNapokTavolletUtan(Kornyezet& k, TetelLista& l, const TetelLista* elozo) {
    for (const Tetel& t : l)
        if (const std::optional<std::string> elteres = IdoszakNapElteres(k, t))
            k.Figyelmeztet("Figyelem!\r" + *elteres);
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    if (!kodok)
        return;
    const TavolletiNapok most = TavolletiNapokOsszesen(k, l);
    // Absences beyond the month's workdays in employment (stored before the dialog refused them, or
    // the employment shortened since) would pay more days than the month has: named, never silent.
    if (most.munkanap > k.MunkaviszonyMunkanapSzam())
        k.Figyelmeztet("Figyelem!\rA távollétek munkanapjai (" + std::to_string(most.munkanap) +
                       ") több munkanapot tesznek ki, mint ahány munkanapon a dolgozó a hónapban "
                       "munkaviszonyban áll (" +
                       std::to_string(k.MunkaviszonyMunkanapSzam()) +
                       ")!\rA távollétek díja ennél több napot fizet. Javítsa a távollétek napjait!");
    if (most.datumNelkul > 0)
        k.Figyelmeztet("Figyelem!\rNaptári napokban számolt távollét (táppénz, gyermekgondozási díj, fizetés "
                       "nélküli szabadság) tól-ig dátum nélkül: a munkanapjait a program nem vonta le az "
                       "alapbér napjaiból. Adja meg a távollét tól-ig dátumát!");
    // The absences' days before the change, only when the change touched them.
    std::optional<TavolletiNapok> korabbi;
    if (elozo)
        korabbi = TavolletiNapokOsszesen(k, *elozo);
    struct Alap {
        const std::string& kod;
        int honapNapjai;
        int tavollet;
        std::optional<int> korabbiTavollet;
        bool munkanap;
    };
    const Alap alapok[] = {
        {kodok->alapber, k.MunkaviszonyMunkanapSzam(), most.munkanap,
         korabbi ? std::optional<int>(korabbi->munkanap) : std::nullopt, true},
        {kodok->unnepnap, k.MunkaviszonyFizUnnepSzam(), most.fizUnnep,
         korabbi ? std::optional<int>(korabbi->fizUnnep) : std::nullopt, false},
    };
    for (const Alap& a : alapok) {
        Tetel* t = l.Elso(a.kod);
        if (!t)
            continue;
        const int napok = Szam(t->SF_NAP);
        const Tetel elotte = *t;
        std::string ok;
        std::vector<MozdultAdat> mozdult;
        std::vector<FelulirtAdat> megtartott;
        if (Beirt(*t, BeirtMezo::Nap)) {
            if (a.tavollet > 0 && napok + a.tavollet > a.honapNapjai)
                k.Figyelmeztet(TulSokNapUzenet(a.kod, napok, a.tavollet, a.honapNapjai, a.munkanap));
            // The typed days stay; the absences changed by the clerk's change recalculate the payment,
            // so the figures computed from the days follow the data as they stand, as an item whose
            // days follow does.
            if (!a.korabbiTavollet || *a.korabbiTavollet == a.tavollet)
                continue;
            megtartott = AlapTetelUjNapokkal(k, l, *t, napok);
            mozdult = SzamitottValtozas(elotte, *t);
            // Kept as the clerk's while the absences they were typed beside changed: named with the
            // days the program would give them now.
            ok = "A távollétek megváltoztak, a(z) " + a.kod + " jogcím kézzel beírt napjai (" +
                 std::to_string(napok) + ") maradtak, a távollétek szerint számított " +
                 std::to_string(std::max(0, a.honapNapjai - a.tavollet)) + " helyett.";
        } else {
            const int cel = std::max(0, a.honapNapjai - a.tavollet);
            // A stored payment keeps the wage it was paid on: the item is given again only when its
            // days change, then by the data as they stand.
            if (napok == cel)
                continue;
            // What the data as they stand give for the days the item had: a computed figure that
            // differs moved with the data since the item was calculated, named with both figures.
            const bool adatValtozott = AdatMozdult(k, l, elotte);
            megtartott = AlapTetelUjNapokkal(k, l, *t, cel);
            if (adatValtozott)
                mozdult = SzamitottValtozas(elotte, *t);
            ok = "A távollétek miatt a(z) " + a.kod + " jogcím napjai " + std::to_string(napok) +
                 " helyett " + std::to_string(cel) + " lettek.";
        }
        if (const std::string u = AlapValtozasUzenet(ok, a.kod, mozdult, megtartott); !u.empty())
            k.Figyelmeztet(u);
    }
}

} // namespace payroll
