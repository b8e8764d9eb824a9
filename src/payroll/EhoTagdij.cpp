#include "payroll/EhoTagdij.h"

#include "common/Ev2015.h"
#include "common/SegedUnit.h"
#include "payroll/Jarulekok.h"
#include "payroll/Tetelfelvitel.h"

#include <utility>
#include <vector>

namespace payroll {

void Osszesen270(Kornyezet& k, TetelLista& l) {
    JogcimFelvitel(k, l, "270", Kerek(JelzoOsszeg(k, l, "JC_BERJELL", &Tetel::SF_OSSZEG)));
    JogcimFelvitel(k, l, "271", Kerek(JelzoOsszeg(k, l, "JC_KERESET", &Tetel::SF_OSSZEG)));
}

void Tagdij280(Kornyezet& k, TetelLista& l) {
    if (!k.dolgozo.Igen("DG_ERDEKTAGD"))
        return NemJaro(l, {"280"});
    const double alap = JelzoOsszeg(k, l, "JC_SZAKSZKOT", &Tetel::SF_OSSZEG);
    const double dij = Szazaleka(alap, k.Parameter("21"));
    JogcimFelvitelVagyTorles(k, l, "280", dij, Kerek(alap), -dij);
}

void Ekho282A(Kornyezet& k, TetelLista& l) {
    const double p = KodOsszeg(l, "282A");
    for (std::string_view kod : {"320A", "320B", "320C", "340A", "340B", "340C"})
        l.TorolElso(kod);
    if (p == 0)
        return;
    if (!k.dolgozo.Igen("DG_NYUGDIJAS")) {
        JogcimFelvitel(k, l, "320A", Kulcsa(p, common::ev::kEkho320A));
        JogcimFelvitel(k, l, "320B", Kulcsa(p, common::ev::kEkho320B));
        JogcimFelvitel(k, l, "320C", Kulcsa(p, common::ev::kEkho320C));
    } else {
        JogcimFelvitel(k, l, "340C", Kulcsa(p, common::ev::kEkho340C));
    }
    JogcimFelvitel(k, l, "340A", Kulcsa(p, common::ev::kEkho340A));
    JogcimFelvitel(k, l, "340B", Kulcsa(p, common::ev::kEkho340B));
}

void Eho341(Kornyezet& k, TetelLista& l) {
    const double s = JelzoOsszeg(k, l, "JC_EHOSZAZ", &Tetel::SF_ADOALAP);
    // The base as summed, not rounded.
    JogcimFelvitelVagyTorles(k, l, "341", Szazaleka(s, k.Parameter("26")), s);
}

void KulonAdozo321(Kornyezet& k, TetelLista& l) {
    // The new items are made before the old ones go: a code the company lacks then stops the step
    // with the list as it was.
    std::vector<Tetel> ujak;
    for (const Tetel& t : l) {
        if (t.SF_JCKOD == "321" || t.SF_JCKOD == "322")
            continue; // rebuilt below, never a base of their own
        const Rekord* jc = k.Jogcim(t.SF_JCKOD);
        if (!jc || !jc->Igen("JC_ELKULADO"))
            continue;
        const double alap = Kerek(Szam(t.SF_ADOALAP));
        const double ado = Szazaleka(alap, jc->Szam("JC_LINADO"));
        if (ado == 0)
            continue;
        Tetel uj = UjTetel(k, jc->Igen("JC_SZJAKOT") ? "322" : "321");
        uj.SF_OSSZEG = ado;
        uj.SF_JARALAP = UresHaNulla(alap);
        ujak.push_back(std::move(uj));
    }
    l.TorolMind("321");
    l.TorolMind("322");
    for (Tetel& uj : ujak)
        l.Hozzaad(std::move(uj));
}

} // namespace payroll
