/*
 * Builds payroll items for one payment from the calculation context and the pay code records, and
 * sums them by the code's properties. Each new item takes its payment and employee fields from the
 * context and its type and name from the code's record. Posting an amount changes the first item
 * of the code in place or adds a new one, so the same reference stays valid either way.
 */
#include "payroll/Tetelfelvitel.h"

namespace payroll {

void TetelFejBeallit(const Kornyezet& k, Tetel& t) {
    t.SF_HONAP = k.honap;
    t.SF_KIFIZDAT = k.kifizDat;
    t.SF_DGTORZSSZAM = k.Torzsszam();
    t.SF_DGNEV = k.dolgozo.Szoveg("DG_NEV");
    t.SF_DGMHKOD = k.dolgozo.Szoveg("DG_MHKOD");
    t.SF_DGKHKOD = k.munkahely.Szoveg("MH_KHKOD");
    t.SF_DGMNYP = k.dolgozo.Szoveg("DG_MNYP");
}

void JogcimAdatok(Tetel& t, const Rekord& jc) {
    t.SF_JCKOD = jc.Szoveg("JC_KOD");
    t.SF_JCTIPUS = jc.Szoveg("JC_TIPUS");
    t.SF_JCNEV = jc.Szoveg("JC_NEV");
}

Tetel UjTetel(const Kornyezet& k, std::string_view kod) {
    const Rekord& jc = k.JogcimKell(kod);
    Tetel t;
    TetelFejBeallit(k, t);
    t.SF_MHKOD = k.dolgozo.Szoveg("DG_MHKOD");
    t.SF_MUNKSZAM = k.dolgozo.Szoveg("DG_MUNKSZAM");
    t.SF_GYUJTO = k.dolgozo.Szoveg("DG_GYUJTO");
    JogcimAdatok(t, jc);
    return t;
}

Tetel& JogcimFelvitel(const Kornyezet& k, TetelLista& l, std::string_view kod, double osszeg, double jaralap,
                      double adoalap) {
    // Refused before anything changes: an item of an unknown code would carry no type and no name.
    const Rekord& jc = k.JogcimKell(kod);
    // Only the first item of the code is overwritten and its header refreshed; any later items of
    // the same code stay as they are.
    if (Tetel* t = l.Elso(kod)) {
        TetelFejBeallit(k, *t);
        t->SF_OSSZEG = osszeg;
        JogcimAdatok(*t, jc);
        t->SF_JARALAP = UresHaNulla(jaralap);
        t->SF_ADOALAP = UresHaNulla(adoalap);
        return *t;
    }
    Tetel t = UjTetel(k, kod);
    t.SF_OSSZEG = osszeg;
    t.SF_JARALAP = UresHaNulla(jaralap);
    t.SF_ADOALAP = UresHaNulla(adoalap);
    return l.Hozzaad(std::move(t));
}

void JogcimFelvitelVagyTorles(const Kornyezet& k, TetelLista& l, std::string_view kod, double osszeg,
                              double jaralap, double adoalap) {
    // A zero amount removes just the first item of the code, and does nothing when the list has
    // none.
    if (osszeg != 0)
        JogcimFelvitel(k, l, kod, osszeg, jaralap, adoalap);
    else
        l.TorolElso(kod);
}

double JogcimOsszeg(const Kornyezet& k, const TetelLista& l,
                    const std::function<bool(const Rekord& jc)>& felt, SzamMezo mezo) {
    double s = 0;
    for (const Tetel& t : l) {
        // An item whose code has no record adds nothing to the sum.
        const Rekord* jc = k.Jogcim(t.SF_JCKOD);
        if (jc && felt(*jc))
            s += Szam(t.*mezo);
    }
    return s;
}

double JelzoOsszeg(const Kornyezet& k, const TetelLista& l, std::string_view jelzo, SzamMezo mezo) {
    // This sums the field over the items whose code record has the flag `jelzo` set.
    return JogcimOsszeg(
        k, l, [jelzo](const Rekord& jc) { return jc.Igen(jelzo); }, mezo);
}

} // namespace payroll
