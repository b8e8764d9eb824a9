// The contribution sheets of the return: 1508-09-01 (the family contribution allowance, taken from
// the health contribution and then from the pension contribution) and 1508-09 (contributions).
#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/SegedUnit.h"
#include "monthlydecl/JogviszonyKodok.h"
#include "monthlydecl/SzarmaztatottCellak.h"
#include "monthlydecl/SzarmaztatottLapok.h"

#include <algorithm>
#include <string>

namespace monthlydecl {

namespace {

// Kinds of pensioners' employment that pay no pension contribution: the base goes to row 576.
bool NyugdijasKod(const std::string& alkmin1) {
    const auto& k = kJarulekmentesNyugdijasKodok;
    return std::find(std::begin(k), std::end(k), alkmin1) != std::end(k);
}

// Employment kind "17" (career starters' relief): the share of the base in row 555 column A grows with
// the whole months since entry, a quarter a year.
void PalyakezdoMegosztas(const FejMunka& m, MunkaLap& l) {
    const engine::Date belep = m.dolgozo.D("DG_BELEPDAT");
    const int belepEv = belep.days == 0 ? 0 : common::DatumResz(0, belep);
    const int belepHo = belep.days == 0 ? 0 : common::DatumResz(1, belep);
    const int64_t honapok = static_cast<int64_t>(m.ev - belepEv) * 12 + (m.fej.honap - belepHo);
    const double c = static_cast<double>(l.N("S555C"));
    int szazalekA = 0; // the share in column A, percent
    if (honapok >= 48)
        szazalekA = 0;
    else if (honapok >= 36)
        szazalekA = 25;
    else if (honapok >= 24)
        szazalekA = 50;
    else if (honapok >= 12)
        szazalekA = 75;
    else
        szazalekA = 100;
    l.Szam("S555A", common::Szazalek(c, szazalekA));
    l.Szam("S555C", common::Szazalek(c, 100 - szazalekA));
}

} // namespace

void Lap09a(FejMunka& m) {
    FejLapjai& l09 = m.L("MAB09");
    for (MunkaLap& l : m.L("MAB09a")) {
        BiztositasiIdoszak(m, l, nullptr, nullptr);
        KapcsolatKodok(m, l);
        if (l09.Van()) {
            MunkaLap& j = l09.Elso();
            if (j.N("S565C") != j.N("S567C")) {
                j.Szam("S574C", j.N("S574C") - l.N("S600C") - l.N("S601C"));
                j.Szam("S578C", j.N("S577C") - j.N("S579C"));
            }
        }
        l.Szam("S603C", common::Szazalek(l.N("S600C") + l.N("S601C"), m.p.p17));
        // The allowance is taken from the health contribution first, the rest from the pension
        // contribution.
        if (l09.Van()) {
            MunkaLap& j = l09.Elso();
            j.Szam("S577C", j.N("S577C") - l.N("S603C"));
            l.Szam("S604C", std::max<int64_t>(j.N("S578C") - j.N("S577C"), 0));
            j.Szam("S578C", std::min(j.N("S578C"), j.N("S577C")));
        }
        l.Szam("S605C", std::max<int64_t>(l.N("S603C") - l.N("S604C"), 0));
        if (l09.Van()) {
            MunkaLap& j = l09.Elso();
            j.Szam("S579C", j.N("S579C") - l.N("S605C"));
        }
        l.Szam("S599C", l.N("S604C"));
        l.Szam("S598C", common::KulcsbolAlap(l.N("S604C"), common::ev::kSzjaKulcs));
        l.Szoveg("CSALJARKEDV", l.N("S604C") < 1 ? "N" : "I");
    }
}

void Lap09(FejMunka& m) {
    FejLapjai& l04 = m.L("MAB04");
    const std::string alkmin = m.dolgozo.T("DG_ALKMINADATSZ");
    const bool alapKotelezo = NullasJarulekLap(alkmin);
    for (MunkaLap& l : m.L("MAB09")) {
        BiztositasiIdoszak(m, l, "L09_BIZTOL", "L09_BIZIG");
        KapcsolatKodok(m, l);
        if (alapKotelezo) {
            if ((l.Ures("S574C") && l.Ures("S579C")) || (l.N("S574C") == 0 && l.T("L09_NEMURESLAP") == "I")) {
                l.Szam("S574C", 0);
                l.Szam("S577C", 0);
                l.Szam("S579C", 0);
                l.Szoveg("L09_NEMURESLAP", "I");
            }
            if (l.Ures("S574C") && l.N("S577C") > 0)
                l.Szam("S574C", common::KulcsbolAlap(l.N("S577C"), m.p.p17 / 100));
            if (l.Ures("S577C") && l.N("S574C") == 0 && l.N("S579C") == 0)
                l.Szam("S577C", 0);
        }
        const int64_t s561 =
            (l.N("S565C") - l.N("S567C")) + (l.N("S569C") - l.N("S571C")) + (l.N("S577C") - l.N("S579C"));
        l.Szam("S561C", s561);
        l.Szam("S560C", common::KulcsbolAlap(s561, common::ev::kSzjaKulcs));
        l.Szam("S563C", s561);
        if (s561 < 1) {
            l.Szoveg("CSALJARKEDV", "N");
        } else {
            l.Szoveg("CSALJARKEDV", "I");
            l.Szam("S566C", l.N("S565C") - l.N("S567C"));
            l.Szam("S570C", l.N("S569C") - l.N("S571C"));
            l.Szam("S578C", l.N("S577C") - l.N("S579C"));
            if (l04.Van()) {
                if (alapKotelezo)
                    l.Szam("S562C", l04.Elso().N("S364D"));
                else
                    l.Urit("S562C");
            }
        }
        l.Szam("S574C", l.N("S574C") - l.N("S575C"));
        if (m.dolgozo.T("DG_NYUGDIJAS") == "I")
            l.Szoveg("S569A", "2");
        if (NyugdijasKod(l.T("ALKMIN1"))) {
            l.Szam("S576C", l.N("S574C") + l.N("S575C"));
            l.Urit("S574C");
            l.Urit("S575C");
        }
        if (alkmin == "17")
            PalyakezdoMegosztas(m, l);
        for (const char* c : {"S567C", "S570C", "S571C", "S578C"}) {
            if (s561 < 1 && l.N(c) == 0)
                l.Urit(c);
            else if (s561 >= 1 && l.Ures(c))
                l.Szam(c, 0);
        }
    }
}

} // namespace monthlydecl
