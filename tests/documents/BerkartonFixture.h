// The wage card's payroll:
//
//   employee      name (workplace)        rows
//   10000000001   Dr. Kiss Ilona (1)      March: base wage under workplaces 1 and 2 (hours 168 and
//                                         7.5), leave, 328A, an unmarked bonus; April: hours 6.5
//   10000000002   Nagy Péter (2)          March: 328A 10 000, 328L 12 000, 328E 3 000, 328Q, an
//                                         unmarked 328D; January sick leave, February child care
//                                         (insured-period code), items with "0"/"00" and empty codes
//   10000000003   Tóth Gábor (1)          March: only the unmarked bonus
//   20000000001   (Régi Rezső) (3)        March: base wage; no longer in the register
#pragma once

#include "EsetiFixture.h"

#include "documents/Berkarton.h"

namespace documentstest {

// Over the plain company fixture (BerkartonTest) for the fill's tests, over the window fixture for
// the window's.
template <class Alap> class BerkartonAlap : public EsetiAlap<Alap> {
  protected:
    using Eseti = EsetiAlap<Alap>;
    using Eseti::Dg;
    using Eseti::Jc;
    using Eseti::Sf;

    void SetUp() override {
        Eseti::SetUp();
        Jc("100", "Havi alapbér", "1", "I");
        Jc("110", "Szabadság", "1", "I", "1", "00");
        Jc("120", "Betegszabadság", "1", "I", "2", "00");
        Jc("150", "Jutalom", "1", "N");
        Jc("190", "Gyermekgondozási díj", "2", "I", "0", "05");
        Jc("195", "Egyéb juttatás", "1", "I", "0", "00");
        Jc("196", "Üres kódú juttatás", "1", "I");
        Jc("197", "Nem bérkartonos távollét", "1", "N", "1");
        for (const char* k : {"328A", "328L", "328E", "328Q"})
            Jc(k, std::string("Kedvezmény ") + k, "L", "I");
        Jc("328D", "Kedvezmény 328D", "L", "N");

        Dg("10000000001", "Kiss Ilona", "1", {.titulus = "Dr.", .belep = "2010.05.01", .alapber = 250000});
        Dg("10000000002", "Nagy Péter", "2",
           {.belep = "2015.02.01", .kilep = "2015.11.30", .alapber = 180000, .fogykedv = "I"});
        Dg("10000000003", "Tóth Gábor", "1");

        const std::string kiss = "10000000001", nagy = "10000000002";
        Sf({.dg = kiss, .honap = 3, .jc = "100", .osszeg = 300000, .nap = 21, .ora = 168});
        Sf({.dg = kiss, .honap = 3, .jc = "100", .osszeg = 20000, .nap = 2, .ora = 7.5, .mh = "2"});
        Sf({.dg = kiss,
            .honap = 3,
            .jc = "110",
            .osszeg = 30000,
            .nap = 3,
            .ora = 24,
            .tol = "2015.03.16",
            .ig = "2015.03.18"});
        Sf({.dg = kiss, .honap = 3, .jc = "328A", .osszeg = 10000});
        Sf({.dg = kiss, .honap = 3, .jc = "150", .osszeg = 50000});
        Sf({.dg = kiss, .honap = 4, .jc = "100", .osszeg = 150000, .nap = 10, .ora = 6.5});

        Sf({.dg = nagy, .honap = 3, .jc = "328A", .osszeg = 10000, .mh = "2"});
        Sf({.dg = nagy, .honap = 3, .jc = "328L", .osszeg = 12000, .mh = "2"});
        Sf({.dg = nagy, .honap = 3, .jc = "328E", .osszeg = 3000, .mh = "2"});
        Sf({.dg = nagy, .honap = 3, .jc = "328Q", .osszeg = 50000, .mh = "2"});
        Sf({.dg = nagy, .honap = 3, .jc = "328D", .osszeg = 40000, .mh = "2"});
        Sf({.dg = nagy,
            .honap = 2,
            .jc = "190",
            .osszeg = 60000,
            .nap = 28,
            .mh = "2",
            .tol = "2015.02.01",
            .ig = "2015.02.28"});
        Sf({.dg = nagy,
            .honap = 2,
            .jc = "120",
            .osszeg = 12000,
            .nap = 3,
            .mh = "2",
            .tol = "2015.01.10",
            .ig = "2015.01.12"});
        Sf({.dg = nagy, .honap = 2, .jc = "195", .osszeg = 1000, .mh = "2", .tol = "2015.02.01"});
        Sf({.dg = nagy, .honap = 2, .jc = "196", .osszeg = 2000, .mh = "2", .tol = "2015.02.01"});
        Sf({.dg = nagy, .honap = 2, .jc = "197", .osszeg = 3000, .nap = 1, .mh = "2", .tol = "2015.02.02"});

        Sf({.dg = "10000000003", .honap = 3, .jc = "150", .osszeg = 50000});
        Sf({.dg = "20000000001", .honap = 3, .jc = "100", .osszeg = 100000, .nap = 21, .ora = 168, .mh = "3"},
           "Régi Rezső");
    }

    static documents::BerkartonBeallitas Minden() {
        return {.munkahelyTol = "1", .munkahelyIg = "9", .dolgozoTol = "1", .dolgozoIg = "99999999999"};
    }
};

using BerkartonTest = BerkartonAlap<testsupport::CegTest>;

} // namespace documentstest
