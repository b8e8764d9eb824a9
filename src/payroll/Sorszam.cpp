#include "payroll/Sorszam.h"

namespace payroll {

void SorszamTorles(TetelLista& l) {
    for (Tetel* t : l.Sorrendben())
        t->SF_SORSZAM.reset();
}

void SorszamKiosztas(TetelLista& l) {
    SorszamTorles(l);
    // With every serial empty the list is in code, then recurring-serial order; numbering it in that
    // order keeps it there.
    int n = 0;
    for (Tetel* t : l.Sorrendben())
        t->SF_SORSZAM = ++n;
}

} // namespace payroll
