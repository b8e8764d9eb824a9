#include "payroll/TavolletiNapok.h"

#include "common/Datum.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "payroll/AlapberTetel.h"
#include "payroll/Jogcimek.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/ProgramSzerint.h"

#include <algorithm>
#include <cmath>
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

namespace {

// The hours an absence given in hours pays by: a monthly wage's absence pay takes whole hours, halves
// to the even number (TavolletiDij, OsszegSzamitas.h: 6.5 hours pay 6), an hourly wage's its hours.
double TavolletOrai(const Kornyezet& k, const Tetel& t) {
    const double ora = std::max(0.0, Szam(t.SF_ORA));
    return k.dolgozo.Szoveg("DG_BERFORM") == "1" ? std::nearbyint(ora) : ora;
}

// Adds to `o` the days the absence item `t` takes off the base wage and paid holiday items.
void TavolletHozzaad(const Kornyezet& k, const Tetel& t, TavolletiNapok& o) {
    const TavolletiJogcim* tj = TavolletiJogcimKeres(t.SF_JCKOD);
    if (!tj)
        return;
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    if (!jc || !AlaptolLevonja(*jc))
        return;
    if (t.SF_TOL && t.SF_IG) {
        const TavolletiNapok n = IdoszakNapjai(k, *t.SF_TOL, *t.SF_IG);
        o.munkanap += n.munkanap;
        // An absence counted in workdays pays its workdays only: a paid holiday inside its period
        // is no day of it, and the monthly wage's holiday item keeps paying it. An absence counted
        // in calendar days (sick pay, child-care fee, unpaid leave) holds the holiday too.
        if (!tj->munkanapban)
            o.fizUnnep += n.fizUnnep;
    } else if (tj->munkanapban) {
        // Given in hours alone (a leave of 16 hours), the hours it pays by come off the base.
        if (Szam(t.SF_NAP) > 0)
            o.munkanap += Szam(t.SF_NAP);
        else
            o.ora += TavolletOrai(k, t);
    } else if (Szam(t.SF_NAP) > 0) {
        ++o.datumNelkul;
    }
}

} // namespace

TavolletiNapok TavolletiNapokOsszesen(const Kornyezet& k, const TetelLista& l) {
    TavolletiNapok o;
    for (const Tetel& t : l)
        TavolletHozzaad(k, t, o);
    return o;
}

int AlapTetelNapjai(const Kornyezet& k, bool alapber, const TavolletiNapok& tavollet) {
    return std::max(0, alapber ? k.MunkaviszonyMunkanapSzam() - tavollet.munkanap
                               : k.MunkaviszonyFizUnnepSzam() - tavollet.fizUnnep);
}

double AlapTetelOrai(const Kornyezet& k, int napok, const TavolletiNapok& tavollet) {
    const double ora = k.dolgozo.Szam("DG_NAPIKOTORA") * napok;
    return AlapTetelKodok(k) ? std::max(0.0, ora - tavollet.ora) : ora;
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

// A wage item priced by its days (formula kind 1: the base wage and paid holiday items of every
// employment kind) that is not the employee's own base wage or paid holiday item: a 105 beside a 100, or
// a 100 typed for an employee without base items. Its days are days of the month paid as the base's
// are, counted with them.
bool NapberTetel(const Kornyezet& k, const Tetel& t, const std::optional<AlapKodok>& kodok) {
    if (kodok && (t.SF_JCKOD == kodok->alapber || t.SF_JCKOD == kodok->unnepnap))
        return false;
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    if (!jc)
        return false;
    try {
        return SzamitasiKeplet(*jc) == 1;
    } catch (const std::exception&) {
        return false; // the run names a formula that cannot be read
    }
}

// The workday hours the day-priced wage item `t` (NapberTetel) pays, as its formula prices them: an
// hourly wage its hours (a 106 of 16 hours beside a 101), a monthly wage its days at the daily hours,
// or, given without days, its hours.
double NapberOrai(const Kornyezet& k, const Tetel& t) {
    if (k.dolgozo.Szoveg("DG_BERFORM") == "1" && Szam(t.SF_NAP) > 0)
        return Szam(t.SF_NAP) * k.dolgozo.Szam("DG_NAPIKOTORA");
    return std::max(0.0, Szam(t.SF_ORA));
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

FizetettNapok& FizetettNapok::operator+=(const FizetettNapok& o) {
    munkanap += o.munkanap;
    fizUnnep += o.fizUnnep;
    naptari += o.naptari;
    ora += o.ora;
    napber += o.napber;
    unnepOra += o.unnepOra;
    return *this;
}

namespace {

// The hours a paid holiday item of `napok` days pays, as a day-priced wage item's (NapberOrai): a monthly
// wage its days at the daily hours (a stored row keeps the hours of the day it was paid on), else its hours
// where given, or its days at the daily hours.
double UnnepOrai(const Kornyezet& k, const Tetel& t, int napok) {
    const double napiOra = k.dolgozo.Szam("DG_NAPIKOTORA");
    if (k.dolgozo.Szoveg("DG_BERFORM") == "1" && napok > 0)
        return napok * napiOra;
    return Szam(t.SF_ORA) > 0 ? Szam(t.SF_ORA) : napok * napiOra;
}

// An absence counted in calendar days: its days are the month's calendar days.
bool NaptariTavollet(const Tetel& t) {
    const TavolletiJogcim* tj = TavolletiJogcimKeres(t.SF_JCKOD);
    return tj && !tj->munkanapban;
}

// The days the items of `l` (but `kiveve`) and `uj` pay. `kovet`: the first base wage and paid holiday
// item of the list, its days not typed, follows the absences, as the recalculation gives it; a stored
// payment's rows (false) pay the days they hold.
FizetettNapok Napjai(const Kornyezet& k, const TetelLista& l, const Tetel* kiveve, const Tetel* uj,
                     bool kovet) {
    TavolletiNapok tav;
    for (const Tetel& t : l)
        if (&t != kiveve)
            TavolletHozzaad(k, t, tav);
    if (uj)
        TavolletHozzaad(k, *uj, tav);
    FizetettNapok o{tav.munkanap, tav.fizUnnep, 0, 0};
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    const bool oraber = kodok.has_value();
    // A monthly wage pays days: its base item's and absences' hours are their days' at the daily hours
    // as they stand (a stored row keeps the hours of the day it was calculated), less, for the base, the
    // hours of the absences given in hours alone, which it loses.
    const bool havi = oraber && k.dolgozo.Szoveg("DG_BERFORM") == "1";
    const double napiOra = k.dolgozo.Szam("DG_NAPIKOTORA");
    // The month's hours are counted by the base's hours, or, without base items, by the daily hours.
    const bool orak = oraber || napiOra > 0;
    const auto szamol = [&](const Tetel& t, bool elso) {
        if (NaptariTavollet(t))
            o.naptari += std::max(0, Szam(t.SF_NAP));
        // An absence counted in workdays pays its hours, whether given as days or as hours.
        if (orak && MunkanapIdoszak(k, t))
            o.ora += havi && Szam(t.SF_NAP) > 0 ? Szam(t.SF_NAP) * napiOra : TavolletOrai(k, t);
        if (NapberTetel(k, t, kodok)) {
            const int napok = std::max(0, Szam(t.SF_NAP));
            (UnnepnapKod(t.SF_JCKOD) ? o.fizUnnep : o.munkanap) += napok;
            o.napber += napok;
            if (UnnepnapKod(t.SF_JCKOD))
                o.unnepOra += UnnepOrai(k, t, napok);
            else if (orak)
                o.ora += NapberOrai(k, t);
            return;
        }
        // Another employment kind's paid holiday item (a 107F beside a 101) pays paid holidays too.
        if (UnnepnapKod(t.SF_JCKOD) && (!kodok || t.SF_JCKOD != kodok->unnepnap)) {
            const int napok = std::max(0, Szam(t.SF_NAP));
            o.fizUnnep += napok;
            o.unnepOra += UnnepOrai(k, t, napok);
            return;
        }
        if (!kodok)
            return;
        const bool alap = t.SF_JCKOD == kodok->alapber;
        if (!alap && t.SF_JCKOD != kodok->unnepnap)
            return;
        int& napok = alap ? o.munkanap : o.fizUnnep;
        const bool koveti = elso && !Beirt(t, BeirtMezo::Nap);
        const int sajat = koveti ? AlapTetelNapjai(k, alap, tav) : std::max(0, Szam(t.SF_NAP));
        napok += sajat;
        if (!alap)
            o.unnepOra += koveti && !Beirt(t, BeirtMezo::Ora) ? sajat * napiOra : UnnepOrai(k, t, sajat);
        if (havi && alap)
            o.ora += AlapTetelOrai(k, sajat, tav);
        else if (oraber && alap)
            o.ora += koveti && !Beirt(t, BeirtMezo::Ora) ? AlapTetelOrai(k, sajat, tav)
                                                         : std::max(0.0, Szam(t.SF_ORA));
    };
    for (const Tetel& t : l)
        if (&t != kiveve)
            szamol(t, kovet && &t == l.Elso(t.SF_JCKOD));
    if (uj)
        szamol(*uj, false);
    return o;
}

} // namespace

FizetettNapok ListaNapjai(const Kornyezet& k, const TetelLista& l, const Tetel* kiveve, const Tetel* uj) {
    return Napjai(k, l, kiveve, uj, true);
}

FizetettNapok HonapTobbiNapjai(const Kornyezet& k) {
    if (!k.honapbanVolt || !k.ceg.db)
        return {};
    engine::Statement st = k.ceg.db->Cached(
        "SELECT SF_JCKOD, SF_NAP, SF_TOL, SF_IG, SF_ORA FROM " +
        engine::QuoteTableName(k.ceg.Tabla("Szamfejt")) +
        " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT <> ?3 AND (SF_NAP > 0 OR SF_ORA > 0)");
    st.Bind(1, engine::Value(k.Torzsszam()));
    st.Bind(2, engine::Value(k.honap));
    st.Bind(3, engine::Value(k.kifizDat));
    using FT = engine::FieldType;
    TetelLista l;
    while (st.Step()) {
        Tetel t;
        t.SF_JCKOD = st.Column(0, FT::String).AsString();
        if (const engine::Value v = st.Column(1, FT::SmallInt); !v.IsNull())
            t.SF_NAP = static_cast<int>(v.AsInteger());
        if (const engine::Value v = st.Column(4, FT::Float); !v.IsNull())
            t.SF_ORA = v.AsFloat();
        if (const engine::Value v = st.Column(2, FT::Date); v.IsDate())
            t.SF_TOL = v.Dt();
        if (const engine::Value v = st.Column(3, FT::Date); v.IsDate())
            t.SF_IG = v.Dt();
        l.Hozzaad(std::move(t));
    }
    return Napjai(k, l, nullptr, nullptr, false);
}

namespace {

// The days of a kind in the refusal's words: "munkanapot", "munkanapon".
struct NapFajta {
    const char* targy;
    const char* ahany;
    const char* masok; // the other items' days of the kind
};
constexpr NapFajta kMunkanap{"munkanapot", "munkanapon", "tételének munkanapjai"};
constexpr NapFajta kFizUnnep{"fizetett ünnepnapot", "fizetett ünnepnapon", "tételének fizetett ünnepnapjai"};
constexpr NapFajta kNaptari{"napot", "naptári napon", "naptári napokban számolt távollétének napjai"};

// The refusal's words: `eleje` the item's days, `masok` the days the month's other items pay with them,
// `tobbi` those of them the month's other payments pay, `honap` the days of the month in employment.
std::string TulNapUzenet(const std::string& eleje, int masok, int tobbi, int honap, const NapFajta& f) {
    std::string s =
        eleje +
        (masok > 0 ? " és a hónap többi " + std::string(f.masok) + " (" + std::to_string(masok) + ") együtt"
                   : "") +
        " több " + f.targy + " tesznek ki, mint ahány " + f.ahany +
        " a dolgozó a hónapban munkaviszonyban áll (" + std::to_string(honap) + ")!";
    if (tobbi > 0)
        s += "\rEbből a hónap többi kifizetésében tárolt tételek " + std::to_string(tobbi) + " " + f.targy +
             " fizetnek.";
    return s;
}

} // namespace

std::optional<std::string> FizetettNapHiba(const Kornyezet& k, const TetelLista& l, const Tetel& t,
                                           const Tetel* modositott) {
    if (!t.SF_NAP || *t.SF_NAP <= 0)
        return std::nullopt;
    const TavolletiJogcim* tj = TavolletiJogcimKeres(t.SF_JCKOD);
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    const bool alapber = kodok && t.SF_JCKOD == kodok->alapber;
    const bool unnepnap = UnnepnapKod(t.SF_JCKOD);
    if (!alapber && !unnepnap && (!tj || !jc) && !NapberTetel(k, t, kodok))
        return std::nullopt;
    const std::string eleje = "A(z) " + t.SF_JCKOD + " jogcím napjai (" + std::to_string(*t.SF_NAP) + ")";
    // A supplement over the wage pays no day in place of the base: its days are the month's workdays at most.
    if (tj && tj->munkanapban && !AlaptolLevonja(*jc)) {
        if (*t.SF_NAP <= k.MunkaviszonyMunkanapSzam())
            return std::nullopt;
        return TulNapUzenet(eleje, 0, 0, k.MunkaviszonyMunkanapSzam(), kMunkanap);
    }
    FizetettNapok honap = ListaNapjai(k, l, modositott, &t);
    const FizetettNapok tobbi = HonapTobbiNapjai(k);
    honap += tobbi;
    const FizetettNapok sajat = Napjai(k, TetelLista{}, nullptr, &t, false);
    if (tj && !tj->munkanapban && honap.naptari > k.MunkaviszonyNapjai())
        return TulNapUzenet(eleje, honap.naptari - sajat.naptari, tobbi.naptari, k.MunkaviszonyNapjai(),
                            kNaptari);
    // An absence counted in calendar days takes its period's workdays off the base.
    const std::string munkanapjai =
        tj && !tj->munkanapban
            ? "A(z) " + t.SF_JCKOD + " jogcím időszakának munkanapjai (" + std::to_string(sajat.munkanap) +
                  ")"
            : "A(z) " + t.SF_JCKOD + " jogcím napjai (" + std::to_string(sajat.munkanap) + ")";
    if (sajat.munkanap > 0 && honap.munkanap > k.MunkaviszonyMunkanapSzam())
        return TulNapUzenet(munkanapjai, honap.munkanap - sajat.munkanap, tobbi.munkanap,
                            k.MunkaviszonyMunkanapSzam(), kMunkanap);
    if (sajat.fizUnnep > 0 && honap.fizUnnep > k.MunkaviszonyFizUnnepSzam())
        return TulNapUzenet(eleje, honap.fizUnnep - sajat.fizUnnep, tobbi.fizUnnep,
                            k.MunkaviszonyFizUnnepSzam(), kFizUnnep);
    return std::nullopt;
}

namespace {

// The month's hours in employment of an employee with a base wage item.
double HonapOrai(const Kornyezet& k) {
    return k.MunkaviszonyMunkanapSzam() * k.dolgozo.Szam("DG_NAPIKOTORA");
}

// The item's hours count against the month's hours in employment: of an hourly wage the base wage item,
// a day-priced wage item beside it, which pays its hours as the base does (a 106 beside a 101), and an
// absence counted in workdays that takes them off it; of a monthly wage, which pays days (bound by
// FizetettNapHiba), such a wage item or absence given in hours alone.
bool OraraFizet(const Kornyezet& k, const Tetel& t) {
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    const bool napber = NapberTetel(k, t, kodok) && !UnnepnapKod(t.SF_JCKOD);
    // Without base items the daily hours of the master data give the month's hours, where it has them.
    if (!kodok)
        return k.dolgozo.Szam("DG_NAPIKOTORA") > 0 && (napber || MunkanapIdoszak(k, t));
    if (k.dolgozo.Szoveg("DG_BERFORM") == "1")
        return Szam(t.SF_NAP) <= 0 && (napber || (!(t.SF_TOL && t.SF_IG) && MunkanapIdoszak(k, t)));
    return t.SF_JCKOD == kodok->alapber || napber || MunkanapIdoszak(k, t);
}

// A paid holiday item's hours count against the month's paid holidays in employment at the daily hours.
bool UnnepOraraFizet(const Kornyezet& k, const Tetel& t) {
    return UnnepnapKod(t.SF_JCKOD) && k.dolgozo.Szam("DG_NAPIKOTORA") > 0;
}

double UnnepOrakorlat(const Kornyezet& k) {
    return k.MunkaviszonyFizUnnepSzam() * k.dolgozo.Szam("DG_NAPIKOTORA");
}

// The hours of `t` among the month's hours (FizetettNapok::ora).
double SajatOrai(const Kornyezet& k, const Tetel& t) {
    return NapberTetel(k, t, AlapTetelKodok(k)) ? NapberOrai(k, t) : TavolletOrai(k, t);
}

} // namespace

std::optional<std::string> FizetettOraHiba(const Kornyezet& k, const TetelLista& l, const Tetel& t,
                                           const Tetel* modositott) {
    if (Szam(t.SF_ORA) <= 0)
        return std::nullopt;
    if (UnnepOraraFizet(k, t)) {
        FizetettNapok honap = ListaNapjai(k, l, modositott, &t);
        const FizetettNapok tobbi = HonapTobbiNapjai(k);
        honap += tobbi;
        const double korlat = UnnepOrakorlat(k);
        if (honap.unnepOra <= korlat + 0.005)
            return std::nullopt;
        const double sajat = UnnepOrai(k, t, std::max(0, Szam(t.SF_NAP)));
        const double masok = honap.unnepOra - sajat;
        std::string s =
            "A(z) " + t.SF_JCKOD + " jogcím órái (" + SzamIrasa(sajat) + ")" +
            (masok > 0
                 ? " és a hónap többi fizetett ünnepnapi tételének órái (" + SzamIrasa(masok) + ") együtt"
                 : "") +
            " több órát tesznek ki, mint ahány fizetett ünnepnapi munkaórája a dolgozónak a hónapban "
            "a munkaviszonyában van (" +
            SzamIrasa(korlat) + ")!";
        if (tobbi.unnepOra > 0)
            s += "\rEbből a hónap többi kifizetésében tárolt tételek " + SzamIrasa(tobbi.unnepOra) +
                 " órát fizetnek.";
        return s;
    }
    if (!OraraFizet(k, t))
        return std::nullopt;
    FizetettNapok honap = ListaNapjai(k, l, modositott, &t);
    const FizetettNapok tobbi = HonapTobbiNapjai(k);
    honap += tobbi;
    const double korlat = HonapOrai(k);
    if (honap.ora <= korlat + 0.005) // hours are typed to hundredths
        return std::nullopt;
    const double sajat = Szam(t.SF_ORA);
    const double masok = honap.ora - SajatOrai(k, t);
    std::string s = "A(z) " + t.SF_JCKOD + " jogcím órái (" + SzamIrasa(sajat) + ")" +
                    (masok > 0 ? " és a hónap többi tételének órái (" + SzamIrasa(masok) + ") együtt" : "") +
                    " több órát tesznek ki, mint ahány munkaórája a dolgozónak a hónapban a munkaviszonyában "
                    "van (" +
                    SzamIrasa(korlat) + ")!";
    if (tobbi.ora > 0)
        s += "\rEbből a hónap többi kifizetésében tárolt tételek " + SzamIrasa(tobbi.ora) + " órát fizetnek.";
    return s;
}

int NapKorlat(const Kornyezet& k, const Tetel& t) {
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    if (kodok && t.SF_JCKOD == kodok->alapber)
        return k.MunkaviszonyMunkanapSzam();
    if (UnnepnapKod(t.SF_JCKOD))
        return k.MunkaviszonyFizUnnepSzam();
    if (NapberTetel(k, t, kodok))
        return k.MunkaviszonyMunkanapSzam();
    if (const TavolletiJogcim* tj = TavolletiJogcimKeres(t.SF_JCKOD))
        return tj->munkanapban ? k.MunkaviszonyMunkanapSzam() : k.MunkaviszonyNapjai();
    return k.HonapHossza();
}

double OraKorlat(const Kornyezet& k, const Tetel& t) {
    if (UnnepOraraFizet(k, t))
        return UnnepOrakorlat(k);
    return OraraFizet(k, t) ? HonapOrai(k) : k.HonapHossza() * 24.0;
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

namespace {

// The notice when the month's payments together pay more days than the employee is employed in it, the
// month's other payments paying some of them: stored before the dialog refused it, or the employment
// shortened since. nullopt when the month holds them, or the other payments pay no day.
// The base wage's hours (a wage paid by the hour or by the month) are named so too when this payment
// alone pays more than the month's hours in employment (rows stored before the dialog refused them).
std::optional<std::string> HonapTulNapUzenet(const Kornyezet& k, const TetelLista& l) {
    const FizetettNapok tobbi = HonapTobbiNapjai(k);
    const bool oraber = AlapTetelKodok(k).has_value(); // its base item pays hours
    FizetettNapok honap = ListaNapjai(k, l);
    // A day-priced wage item beside the base (NapberTetel) pays days no base item's notice counts.
    const bool napber = honap.napber > 0;
    if (tobbi.munkanap == 0 && tobbi.fizUnnep == 0 && tobbi.naptari == 0 && !oraber && !napber &&
        honap.unnepOra == 0)
        return std::nullopt;
    honap += tobbi;
    // Hours beyond the month whose days are beyond it too are the days' fault, named as such (here or
    // by the base item's own notice, TulSokNapUzenet): the hours are named when the days hold.
    std::string orak;
    if (oraber && honap.ora > HonapOrai(k) + 0.005 && honap.munkanap <= k.MunkaviszonyMunkanapSzam())
        orak = "\rA hónap kifizetéseinek tételei együtt " + SzamIrasa(honap.ora) + " órát fizetnek" +
               (tobbi.ora > 0 ? " (ebből a hónap többi kifizetése " + SzamIrasa(tobbi.ora) + ")" : "") +
               ", több órát, mint ahány munkaórája a dolgozónak a hónapban a munkaviszonyában van (" +
               SzamIrasa(HonapOrai(k)) + ")!";
    if (honap.unnepOra > UnnepOrakorlat(k) + 0.005 && k.dolgozo.Szam("DG_NAPIKOTORA") > 0 &&
        honap.fizUnnep <= k.MunkaviszonyFizUnnepSzam())
        orak += "\rA hónap kifizetéseinek fizetett ünnepnapi tételei együtt " + SzamIrasa(honap.unnepOra) +
                " órát fizetnek" +
                (tobbi.unnepOra > 0 ? " (ebből a hónap többi kifizetése " + SzamIrasa(tobbi.unnepOra) + ")"
                                    : "") +
                ", több órát, mint ahány fizetett ünnepnapi munkaórája a dolgozónak a hónapban a "
                "munkaviszonyában van (" +
                SzamIrasa(UnnepOrakorlat(k)) + ")!";
    struct Fajta {
        int fizetett, tobbi, honap;
        const NapFajta& f;
    };
    std::string s;
    for (const Fajta& a : {Fajta{honap.munkanap, tobbi.munkanap, k.MunkaviszonyMunkanapSzam(), kMunkanap},
                           Fajta{honap.fizUnnep, tobbi.fizUnnep, k.MunkaviszonyFizUnnepSzam(), kFizUnnep},
                           Fajta{honap.naptari, tobbi.naptari, k.MunkaviszonyNapjai(), kNaptari}})
        if ((a.tobbi > 0 || napber) && a.fizetett > a.honap)
            s += "\rA hónap kifizetéseinek tételei együtt " + std::to_string(a.fizetett) + " " + a.f.targy +
                 " fizetnek (ebből a hónap többi kifizetése " + std::to_string(a.tobbi) + "), több " +
                 a.f.targy + ", mint ahány " + a.f.ahany + " a dolgozó a hónapban munkaviszonyban áll (" +
                 std::to_string(a.honap) + ")!";
    if (s.empty() && orak.empty())
        return std::nullopt;
    return "Figyelem!" + s + orak +
           "\rA hónap minden napját egyszer kell kifizetni: javítsa az alapbér vagy a távollétek " +
           (orak.empty() ? "napjait" : "napjait, óráit") + " abban a kifizetésben, amelyik többet fizet!";
}

} // namespace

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
    if (most.datumNelkul > 0) {
        // Held as a constant: gcc 12 takes the move of so long a temporary for a read past its end.
        static const std::string kDatumNelkul =
            "Figyelem!\rNaptári napokban számolt távollét (táppénz, gyermekgondozási díj, fizetés "
            "nélküli szabadság) tól-ig dátum nélkül: a munkanapjait a program nem vonta le az "
            "alapbér napjaiból. Adja meg a távollét tól-ig dátumát!";
        k.Figyelmeztet(kDatumNelkul);
    }
    if (const std::optional<std::string> u = HonapTulNapUzenet(k, l))
        k.Figyelmeztet(*u);
    // The absences' days before the change, only when the change touched them.
    std::optional<TavolletiNapok> korabbi;
    if (elozo)
        korabbi = TavolletiNapokOsszesen(k, *elozo);
    // The hours of the absences given in hours alone, which the base wage item loses (AlapTetelOrai).
    const bool oraber = AlapTetelKodok(k).has_value();
    struct Alap {
        const std::string& kod;
        int honapNapjai;
        int tavollet;
        std::optional<int> korabbiTavollet;
        bool munkanap;
        double ora;
        std::optional<double> korabbiOra;
    };
    const Alap alapok[] = {
        {kodok->alapber, k.MunkaviszonyMunkanapSzam(), most.munkanap,
         korabbi ? std::optional<int>(korabbi->munkanap) : std::nullopt, true, oraber ? most.ora : 0,
         korabbi ? std::optional<double>(oraber ? korabbi->ora : 0) : std::nullopt},
        {kodok->unnepnap, k.MunkaviszonyFizUnnepSzam(), most.fizUnnep,
         korabbi ? std::optional<int>(korabbi->fizUnnep) : std::nullopt, false, 0,
         korabbi ? std::optional<double>(0) : std::nullopt},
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
            if (!a.korabbiTavollet || (*a.korabbiTavollet == a.tavollet && *a.korabbiOra == a.ora))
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
            // The hours of absences given in hours come off the base wage's hours, as days do off its
            // days: given again when those hours changed (before the change, or with none known, when
            // the item's hours are not what they leave).
            const double celOra = AlapTetelOrai(k, cel, most);
            const bool orak = a.ora != a.korabbiOra.value_or(0) && !Beirt(*t, BeirtMezo::Ora) &&
                              !SzamEgyezik(t->SF_ORA, celOra);
            // A stored payment keeps the wage it was paid on: the item is given again only when its
            // days change, then by the data as they stand.
            if (napok == cel && !orak)
                continue;
            // What the data as they stand give for the days the item had: a computed figure that
            // differs moved with the data since the item was calculated, named with both figures.
            const bool adatValtozott = AdatMozdult(k, l, elotte);
            megtartott = AlapTetelUjNapokkal(k, l, *t, cel);
            if (adatValtozott) {
                mozdult = SzamitottValtozas(elotte, *t);
                // Named with the data's move: the items entered by hand at a percentage that move
                // with it are named too (KeziTetelek.h), as beside a recurring item the data moved.
                k.taroltMozdult = k.taroltMozdult || !mozdult.empty();
            }
            ok = napok == cel ? "A távollétek miatt a(z) " + a.kod + " jogcím órái " +
                                    SzamIrasa(elotte.SF_ORA) + " helyett " + SzamIrasa(t->SF_ORA) + " lettek."
                              : "A távollétek miatt a(z) " + a.kod + " jogcím napjai " +
                                    std::to_string(napok) + " helyett " + std::to_string(cel) + " lettek.";
            // A stored payment whose base paid the hours of an absence given in hours as well (stored
            // so before): the month's figure moves with no change of the clerk's, so it is named.
            if (orak && !a.korabbiOra && mozdult.empty() && megtartott.empty())
                k.Figyelmeztet("Figyelem!\r" + ok + " Az órákban megadott távollétek (" + SzamIrasa(a.ora) +
                               " óra) órái az alapbér óráiból vonódnak le: a(z) " + a.kod +
                               " jogcím összege " + SzamIrasa(elotte.SF_OSSZEG) + " Ft helyett " +
                               SzamIrasa(t->SF_OSSZEG) + " Ft.");
        }
        if (const std::string u = AlapValtozasUzenet(ok, a.kod, mozdult, megtartott); !u.empty())
            k.Figyelmeztet(u);
    }
}

} // namespace payroll
