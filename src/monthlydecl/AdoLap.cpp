// The tax sheets of the return: 1508-04 (the tax base, the allowances, the tax), 1508-05 (separately
// taxed incomes), 1508-06 (exit, the health contribution items) and 1508-07 (the tax difference).
#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "masterdata/DolgozoSzabalyok.h"
#include "monthlydecl/SzarmaztatottLapok.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace monthlydecl {

namespace {

std::string C(int sor, char oszlop) {
    return "S" + std::to_string(sor) + oszlop;
}

// A tax line without a taxable total and without tax stays empty rather than showing 0.
void AdoRendezes(MunkaLap& l) {
    if (l.N("S371D") <= 0 && l.N("S400B") <= 0)
        l.Urit("S400B");
    if (l.N("S371D") <= 0 && l.N("S401B") <= 0)
        l.Urit("S401B");
}

// The family allowance the employee may take in a month, by the children counted (the employee
// record's rule).
double CsaladiKedvezmeny(const FejMunka& m) {
    return masterdata::CsaladiKedvezmeny(static_cast<int>(m.dolgozo.N("DG_GYERMSZAM")),
                                         static_cast<int>(m.dolgozo.N("DG_BESZAMGYERM")), m.ertekkeszlet)
        .value_or(0);
}

} // namespace

void Lap04(FejMunka& m) {
    FejLapjai& l06 = m.L("MAB06");
    FejLapjai& l09 = m.L("MAB09");
    const double fa = CsaladiKedvezmeny(m);
    for (MunkaLap& l : m.L("MAB04")) {
        if (l06.Van())
            l.Szam("S360D", l.N("S360D") - l06.Elso().N("S451A"));
        if (l09.Van())
            l.Szam("S360D", l.N("S360D") + l09.Elso().N("S575C"));

        // An income with a base has its tax base (D) and the part not in the base (C); without an
        // income the base is no figure at all.
        constexpr int kSorok[] = {361, 362, 365, 366, 369, 370};
        for (int r : kSorok)
            if (l.N(C(r, 'B')) != 0 && l.Ures(C(r, 'D')))
                l.Szam(C(r, 'D'), 0);
        for (int r : kSorok)
            if (l.N(C(r, 'B')) == 0)
                l.Urit(C(r, 'D'));
        for (int r : kSorok)
            if (l.N(C(r, 'B')) > 0)
                l.Szam(C(r, 'C'), l.N(C(r, 'B')) - l.N(C(r, 'D')));

        if (l.N("S361B") > 0)
            l.Szoveg("S361A", "2");
        if (l.N("S362B") > 0)
            l.Szoveg("S362A", "1");
        if (l.N("S365B") > 0)
            l.Szoveg("S365A", "2");
        if (l.N("S366B") > 0)
            l.Szoveg("S366A",
                     std::fabs(common::KulcsSzerintPontosan(l.N("S366B"), kSor366CArany) - l.N("S366C")) < 100
                         ? "1"
                         : "2");

        int64_t osszes = 0;
        for (int r = 360; r <= 370; ++r)
            osszes += l.N(C(r, 'D'));
        l.Szam("S371D", osszes);

        l.Szam("S372D", std::min(l.N("S372D"), l.N("S371D")));
        l.Szam("S373D", std::min(l.N("S373D"), l.N("S371D") - l.N("S372D")));
        if (l.N("S372D") > 0) {
            const int64_t elsoHazas = Kerek(m.dolgozo.Ertek("DG_ELSOHAZASOSSZ").AsFloat());
            if (elsoHazas == kElsoHazasTeljes)
                l.Szoveg("S372A", "1");
            else if (elsoHazas < kElsoHazasTeljes)
                l.Szoveg("S372A", "2");
            else
                m.uzenetek.push_back(
                    "A(z) \"" + m.fej.torzsszam + "\" törzsszámú dolgozó első házasok kedvezménye (" +
                    common::ForintSzoveg(elsoHazas) + ") több a havi " +
                    common::ForintSzoveg(kElsoHazasTeljes) +
                    "-nál: az 1508-04 lap 372. sorának \"a\" oszlopát kézzel kell kitölteni!");
        }
        if (l.N("S373D") > 0)
            l.Szoveg("S373A", Kerek(fa) < l.N("S373D") ? "2" : "1");

        l.Szam("S374D", std::max<int64_t>(0, l.N("S371D") - l.N("S372D") - l.N("S373D")));
        if (l.N("S371D") == 0 && l.N("S374D") == 0)
            l.Urit("S374D");
        l.Szam("S375D",
               l.N("S360D") + l.N("S361D") + l.N("S362D") + l.N("S363D") + l.N("S369A") + l.N("S370A"));
        l.Szam("S400B", l.N("S400B") + common::KulcsSzerint(l.N("S374D"), common::ev::kSzjaKulcs));
        AdoRendezes(l);
        if (m.dolgozo.T("DG_FOGYKEDV") == "I")
            l.Szoveg("S403A", "X");
    }
}

void Lap05(FejMunka& m) {
    FejLapjai& l04 = m.L("MAB04");
    for (MunkaLap& l : m.L("MAB05")) {
        for (int r = 423; r <= 427; ++r) {
            const int64_t ado = common::KulcsSzerint(l.N(C(r, 'B')), common::ev::kSzjaKulcs);
            l.Szam(C(r, 'D'), ado);
            l.Szam(C(r, 'E'), ado);
        }
        int64_t b = 0;
        for (int r = 420; r <= 427; ++r)
            b += l.N(C(r, 'B'));
        l.Szam("S428B", b);
        l.Szam("S428C", l.N("S423C") + l.N("S426C") + l.N("S427C"));
        int64_t d = 0;
        int64_t e = 0;
        for (int r = 423; r <= 427; ++r) {
            d += l.N(C(r, 'D'));
            e += l.N(C(r, 'E'));
        }
        l.Szam("S428D", d);
        l.Szam("S428E", e);
        if (l04.Van()) {
            MunkaLap& a = l04.Elso();
            a.Szam("S401B", a.N("S401B") - l.N("S428E"));
            a.Szam("S400B", std::max(a.N("S400B"), a.N("S401B")));
            a.Szam("S402B", a.N("S400B") - a.N("S401B"));
            AdoRendezes(a);
        }
    }
}

void Lap06(FejMunka& m) {
    FejLapjai& l04 = m.L("MAB04");
    const engine::Date kilep = m.dolgozo.D("DG_KILEPDAT");
    for (MunkaLap& l : m.L("MAB06")) {
        if (common::DatumResz(0, kilep) == m.ev && common::DatumResz(1, kilep) == m.fej.honap)
            l.Datum("S450A", kilep);
        l.Szam("S453A", common::KulcsSzerint(l.N("S452A"), common::ev::kSzjaKulcs));
        if (l.N("S454A") > 0)
            l.Szoveg("S455A", "1");
        if (l04.Van()) {
            MunkaLap& a = l04.Elso();
            a.Szam("S401B", a.N("S401B") - l.N("S453A"));
            a.Szam("S400B", a.N("S400B") - l.N("S453A"));
            AdoRendezes(a);
        }
    }
}

void Lap07(FejMunka& m) {
    for (MunkaLap& l : m.L("MAB07")) {
        // A difference to be paid back goes to its own line, as a positive amount.
        if (l.N("S493B") < 0 && l.Ures("S494B")) {
            l.Szam("S494B", -l.N("S493B"));
            l.Urit("S493B");
        }
        if (l.N("S494B") < 0 && l.Ures("S493B")) {
            l.Szam("S493B", -l.N("S494B"));
            l.Urit("S494B");
        }
        if (l.N("S493B") > 0) {
            l.Szam("S499B", l.N("S493B"));
            l.Szam("S500A", l.N("S493B"));
        }
    }
}

} // namespace monthlydecl
