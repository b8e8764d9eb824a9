#include "payroll/MinJaralap.h"

#include "common/SegedUnit.h"
#include "payroll/Jogcimek.h"

#include <algorithm>
#include <string>

namespace payroll {

bool VallalkozoTag(const Kornyezet& k) {
    return k.dolgozo.Szoveg("DG_ALKMIN") == "6" && k.dolgozo.Szoveg("DG_BERFORM") == "0";
}

namespace {

// The insured-period days of the payroll month: the list's items with an insured-period code, and the
// stored ones of the year-to-date totals.
int BiztositasiNapok(const Kornyezet& k, const TetelLista& l, const Tetel* kihagyott) {
    int napok = 0;
    for (const Tetel& t : l) {
        if (&t == kihagyott)
            continue;
        const Rekord* jc = k.Jogcim(t.SF_JCKOD);
        if (!jc || !JarulekKodos(*jc))
            continue;
        if (t.SF_HONAP < 1 || t.SF_HONAP > 12)
            throw SzamfejtesHiba("Hibás hónap (" + std::to_string(t.SF_HONAP) + ") a(z) " + t.SF_JCKOD +
                                 " jogcímű tételben!");
        // A period with an open end has no length: it adds no days (counting an empty date as day 0
        // gave tens of thousands).
        if (t.SF_HONAP == k.honap && t.SF_TOL && t.SF_IG)
            napok += t.SF_IG->days - t.SF_TOL->days + 1;
    }
    return napok + k.osszesen.BiztNapHavi[static_cast<size_t>(k.honap)];
}

} // namespace

double HaviMinJaralap(const Kornyezet& k, const TetelLista& l, const Tetel* kihagyott) {
    const double m = std::max(k.dolgozo.Szam("DG_VALLALKMINBER"), k.dolgozo.Szam("DG_PIACIERT"));
    const double minimalber = k.Parameter("32");
    const int honap = k.honap;

    // The months of employment: from the entry month to the exit month (the whole year when the
    // dates lie outside it).
    const Naptar& naptar = k.ceg.naptar;
    int elso = 0, utolso = 12, elotte = 0, utana = 0;
    const NaptarNap* belep = nullptr;
    const NaptarNap* kilep = nullptr;
    if (const std::optional<engine::Date> d = k.dolgozo.Datum("DG_BELEPDAT"))
        belep = naptar.Nap(*d);
    if (const std::optional<engine::Date> d = k.dolgozo.Datum("DG_KILEPDAT"))
        kilep = naptar.Nap(*d);
    if (belep)
        elso = belep->honap;
    if (kilep)
        utolso = kilep->honap;
    if (honap < elso || honap > utolso)
        return 0;

    const int napok = naptar.HonapSorai(honap);
    if (napok != k.HonapHossza())
        throw SzamfejtesHiba("A naptár hiányos: a(z) " + std::to_string(honap) + ". hónapnak " +
                             std::to_string(napok) + " napja van a naptárban " +
                             std::to_string(k.HonapHossza()) + " helyett!");
    if (belep && belep->honap == honap)
        elotte = belep->nap - 1; // the days before the entry day
    if (kilep && kilep->honap == honap)
        utana = napok - kilep->nap; // the days after the exit day, as the entry month's days before it

    double alap;
    int tavol = 0;
    if (m > minimalber) {
        alap = m; // an own minimum above the minimum wage is not reduced by absences
    } else {
        alap = honap == 1 ? k.Parameter("43") : minimalber;
        tavol = BiztositasiNapok(k, l, kihagyott);
    }
    const long double havi = static_cast<long double>(alap) / napok * (napok - elotte - utana - tavol);
    return static_cast<double>(common::Kerekit(havi));
}

void JaralapHatar(const Kornyezet& k, const TetelLista& l, double& eddigiJaralap, double& eddigiNyjOsszeg,
                  double& hianyzo, const Tetel* kihagyott) {
    for (const Tetel& t : l) {
        if (&t == kihagyott)
            continue;
        const Rekord* jc = k.Jogcim(t.SF_JCKOD);
        if (!jc)
            continue;
        if (jc->Szoveg("JC_TIPUS") == "1")
            eddigiJaralap += Szam(t.SF_JARALAP);
        if (jc->Igen("JC_NYJKOT"))
            eddigiNyjOsszeg += Szam(t.SF_OSSZEG);
    }
    eddigiJaralap += k.osszesen.OsszJovJaralap;
    eddigiNyjOsszeg += k.osszesen.OsszNyjOsszeg;
    hianyzo = std::max(eddigiNyjOsszeg, hianyzo) - eddigiJaralap;
}

VallalkozoiMinAlap VallalkozoiMinAlapSzamitas(const Kornyezet& k, const TetelLista& l,
                                              const Tetel* kihagyott) {
    VallalkozoiMinAlap v;
    v.minAlap = HaviMinJaralap(k, l, kihagyott);
    v.hianyzoJaralap = v.minAlap;
    JaralapHatar(k, l, v.eddigiJaralap, v.eddigiNyjOsszeg, v.hianyzoJaralap, kihagyott);
    return v;
}

} // namespace payroll
