#include "payroll/JarulekNapok.h"

#include "common/Datum.h"
#include "payroll/Jogcimek.h"

#include <algorithm>

namespace payroll {

int JarulekNapok(const Kornyezet& k, const TetelLista& l) {
    const int hossz = k.HonapHossza();
    const std::optional<engine::Date> belep = k.dolgozo.Datum("DG_BELEPDAT");
    const std::optional<engine::Date> kilep = k.dolgozo.Datum("DG_KILEPDAT");
    const int elso = k.HonapbaEsik(belep) ? common::SplitDate(*belep).day : 1;
    const int utolso = k.HonapbaEsik(kilep) ? common::SplitDate(*kilep).day : hossz;
    // An exit before the entry in the same month leaves the whole month.
    int n = utolso >= elso ? utolso - elso + 1 : hossz;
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
