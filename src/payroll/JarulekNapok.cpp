#include "payroll/JarulekNapok.h"

#include "payroll/Jogcimek.h"

#include <algorithm>

namespace payroll {

int JarulekNapok(const Kornyezet& k, const TetelLista& l) {
    const int hossz = k.HonapHossza();
    // The month's: the insured-period days of its other payments count as this payment's do.
    int n = k.MunkaviszonyNapjai() - k.osszesen.OsszHaviJarulekNap;
    for (const Tetel& t : l) {
        const Rekord* jc = k.Jogcim(t.SF_JCKOD);
        if (jc && JarulekKodos(*jc))
            n -= Szam(t.SF_NAP);
    }
    if (n == hossz)
        n = 30;
    return std::clamp(n, 0, 30);
}

} // namespace payroll
