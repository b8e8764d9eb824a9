#include "payroll/ProgramSzerint.h"

#include "common/Szoveg.h"
#include "data/TableDefs.h"
#include "masterdata/JogcimSzabalyok.h"
#include "payroll/AlapberTetel.h"
#include "payroll/BeirtErtek.h"
#include "payroll/Hibak.h"
#include "payroll/KeziTetelek.h"
#include "payroll/MinJaralap.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/RJogcimFelvitel.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>

namespace payroll {

namespace {

// The employment kind as a number. The bases of a code below "280" depend on it: an empty or
// malformed one is the employee's data to mend, said in words rather than left to a conversion.
int AlkalmazasiMinoseg(const Kornyezet& k) {
    const std::string s = common::Trim(k.dolgozo.Szoveg("DG_ALKMIN"));
    int n = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size())
        throw SzamfejtesHiba("A(z) " + k.Torzsszam() + " törzsszámú dolgozó alkalmazási minősége (" +
                             data::MezoFelirat("Dolgozo", "DG_ALKMIN") + ") " +
                             (s.empty() ? std::string("üres") : "nem szám: \"" + s + "\"") +
                             ", a tétel alapjai nem számíthatók! Javítsa a dolgozó adatait.");
    return n;
}

} // namespace

TetelAlapok AlapokOsszegbol(const Kornyezet& k, const Tetel& t) {
    const Rekord& jc = k.JogcimKell(t.SF_JCKOD);
    const long double a = Szam(t.SF_OSSZEG);
    const long double p = jc.Szam("JC_SZAZ");
    if (VallalkozoTag(k)) {
        // The item's own base, as the calculation gives a recurring item: the month's minimum is the
        // contribution steps' (HaviVallalkozoiAlap, Jarulekok.h), charged once over all the month's
        // payments. An item lifted to it here would carry the floor into every base it is liable to,
        // and the month's bases would follow the order in which its items were typed.
        const bool jarulekos = jc.Igen("JC_NYJKOT") || jc.Igen("JC_EVAKOT") || t.SF_JCKOD == "210";
        return {Kerek(a), jarulekos ? std::optional<double>(static_cast<double>(a)) : std::nullopt};
    }
    if (masterdata::KodKisebb(t.SF_JCKOD, "280")) {
        const int alkmin = AlkalmazasiMinoseg(k);
        const double szazaleka = Szazaleka(a, p);
        if (alkmin == 6)
            return jc.Igen("JC_ELKULADO") ? TetelAlapok{szazaleka, szazaleka} : TetelAlapok{};
        if (alkmin == 9 || (common::Trim(jc.Szoveg("JC_SZAMKEP")) == "08" && p < 100))
            return {szazaleka, szazaleka};
        return {Kerek(a), Kerek(a)};
    }
    if (t.SF_JCTIPUS == "F")
        return {Kerek(-a), std::nullopt};
    return {};
}

std::optional<double> OraNapokbol(const Kornyezet& k, const Tetel& t) {
    if (!t.SF_NAP)
        return std::nullopt;
    return *t.SF_NAP * k.dolgozo.Szam("DG_NAPIKOTORA");
}

std::optional<double> ProgramOra(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    if (!t.SF_NAP)
        return std::nullopt;
    if (const std::optional<AlapKodok> kodok = AlapTetelKodok(k); kodok && t.SF_JCKOD == kodok->alapber)
        return AlapTetelOrai(k, *t.SF_NAP, TavolletiNapokOsszesen(k, l));
    return OraNapokbol(k, t);
}

std::optional<double> ProgramOsszeg(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    // A recurring item's: what the recalculation gives it, the month's share of an amount included.
    if (const std::optional<IsmetlodoErtekek> rj = IsmetlodoSzerint(k, l, t))
        return rj->osszeg;
    if (SajatOsszegbol(k, k.JogcimKell(t.SF_JCKOD), t))
        return std::nullopt;
    return OsszegSzamitas(k, l, t);
}

void ProgramSzerint(const Kornyezet& k, const TetelLista& l, const Tetel& t, Tetel& s) {
    if (const std::optional<double> ora = ProgramOra(k, l, t))
        s.SF_ORA = ora;
    if (const std::optional<double> o = ProgramOsszeg(k, l, t))
        s.SF_OSSZEG = o;
    if (const std::optional<IsmetlodoErtekek> rj = IsmetlodoSzerint(k, l, t))
        s.SF_SZAZALEK = rj->szazalek;
    const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
    if (VallalkozoTag(k)) {
        s.SF_NAP = k.MunkanapSzam();
    } else if (kodok && (t.SF_JCKOD == kodok->alapber || t.SF_JCKOD == kodok->unnepnap)) {
        s.SF_NAP = AlapTetelNapjai(k, t.SF_JCKOD == kodok->alapber, TavolletiNapokOsszesen(k, l));
    } else if (const std::optional<int> napok = IdoszakNapSzam(k, t)) {
        s.SF_NAP = napok;
    }
    const TetelAlapok a = AlapokOsszegbol(k, t);
    if (a.ado)
        s.SF_ADOALAP = a.ado;
    if (a.jar)
        s.SF_JARALAP = a.jar;
}

bool AdatMozdult(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    try {
        Tetel most = t;
        // A base wage item's hours are its days' less those of the list's absences given in hours
        // alone: those follow the list, not the data. A monthly wage's are what the list gives
        // (ProgramOra); an hourly wage's that absences given in hours left below its days' hours are
        // given again by the absences' step, which names them, not as a wage that moved.
        const std::optional<AlapKodok> kodok = AlapTetelKodok(k);
        const bool alap = kodok && kodok->alapber == t.SF_JCKOD;
        const bool havi = alap && k.dolgozo.Szoveg("DG_BERFORM") == "1";
        if (const std::optional<double> ora = havi ? ProgramOra(k, l, t) : OraNapokbol(k, t);
            ora && !(alap && !havi && Szam(t.SF_ORA) < *ora))
            most.SF_ORA = ora;
        // A recurring item's amount is the month's share, which other payments move, not the data;
        // nor does a percentage of a base the list sums follow the data: it follows the list.
        if (!SajatOsszegbol(k, k.JogcimKell(t.SF_JCKOD), t) && !ListabolSzazalek(k, t) &&
            !IsmetlodoSzerint(k, l, t))
            most.SF_OSSZEG = OsszegSzamitas(k, l, t);
        return !SzamitottValtozas(t, most).empty();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace payroll
