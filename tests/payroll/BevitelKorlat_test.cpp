// What a clerk may type into an item is held to what the month can pay, on every path that takes a
// typed figure (the entry dialog's rules, TetelBevitel): an hourly wage's absence given in hours comes
// off the base wage item's hours; days and hours are never negative, nor a deduction's percentage; a
// deduction on a payment whose net is below 0 takes nothing there; a figure typed that gives
// nothing is told.
//
// Figures by hand. Órabéres Ödön earns 1 000 an hour, 8 hours a day: March's 22 workdays are 176 hours,
// 176 000. Havibéres Henrik earns 300 000 a month: his garnishment base is his net, 196 500, so a
// garnishment ("400") at 10 % is 19 650; a correction paid later in March (a 10 000 bonus and a "130" of
// -50 000) has a net of -26 200. A 100 000 bonus raises his base to 262 000: 10 % is 26 200.
#include "SzamfejtesFixture.h"

#include "../support/Kifizetes.h"

#include "payroll/BeirtErtek.h"
#include "payroll/Szamf.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TetelBevitel.h"
#include "payroll/TetelTarolas.h"
#include "payroll/Tetelfelvitel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using payroll::NyitottSzamfejtes;
using payroll::TetelLista;
using testsupport::Beiras;
using testsupport::BevitelElutasitva;

namespace {

constexpr const char* kHavibe = "10000000002";  // monthly 300 000
constexpr const char* kOrabere = "10000000003"; // hourly 1 000, 8 hours a day
constexpr const char* kBirosag = "11773016-11111111-00000000";

class BevitelKorlatTest : public payrolltest::SzamfejtesTest {
  protected:
    NyitottSzamfejtes Nyit(const char* id, const std::string& kifiz) {
        NyitottSzamfejtes n = payroll::SzamfejtesNyitasa(Ceg(), {2015, 3, Datum(kifiz)}, id);
        EXPECT_TRUE(n.k && !n.hiba) << n.hiba.value_or("");
        return n;
    }
    void Rogzites(NyitottSzamfejtes& n, const char* id, const std::string& kifiz) {
        payroll::SzamfejtesRogzitese(Ceg(), {id, 3, Datum(kifiz)}, n.lista, n.alap);
    }
    // The stored rows of the code over the month's payments.
    std::vector<double> HonapSorai(const char* id, const char* kod) {
        engine::Statement st(*db_, "SELECT SF_OSSZEG FROM " + Tabla("Szamfejt") +
                                       " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = 3 AND SF_JCKOD = ?");
        st.Bind(1, engine::Value(id));
        st.Bind(2, engine::Value(kod));
        std::vector<double> v;
        while (st.Step())
            v.push_back(st.Column(0).AsFloat());
        return v;
    }
    // The month's books of a deduction and what its bank items send: every row whose amount rounds to
    // more than 0 is sent (dataservices::UtalasiTetelek), a row of 0 or below is not.
    static std::pair<double, double> KonyvEsBank(const std::vector<double>& sorok) {
        double konyv = 0, bank = 0;
        for (double o : sorok) {
            konyv += o;
            if (payroll::Kerek(o) > 0)
                bank += o;
        }
        return {konyv, bank};
    }
    static bool Nevezi(const payroll::SzamfejtesEredmeny& r, const std::string& szoveg) {
        return std::any_of(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(),
                           [&](const std::string& u) { return u.find(szoveg) != u.npos; });
    }
    // Henrik's correction of 20 March over his stored wage of 10 March: its net -26 200.
    NyitottSzamfejtes Helyesbites() {
        NyitottSzamfejtes elso = Nyit(kHavibe, "2015.04.10");
        Rogzites(elso, kHavibe, "2015.04.10");
        NyitottSzamfejtes n = Nyit(kHavibe, "2015.04.20");
        testsupport::TetelFelvitele(n, "120", {.osszeg = 10000});
        testsupport::TetelFelvitele(n, "130", {.osszeg = -50000});
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "750"), -26200);
        return n;
    }
};

// An hourly wage's leave given in hours: 16 hours take the base wage item ("101") to 160 hours, so the
// month is 176 000 as with 2 days; 176 hours leave it none; 200 are refused in words, beyond the month's
// 176 hours, and so are 16 more once the month's other payment paid all 176; stored past the dialog, the
// run names the month. The item deleted, the base gets its hours back; stored and opened again, nothing
// moves.
TEST_F(BevitelKorlatTest, AnHourlyWagesAbsenceInHoursComesOffTheBaseWagesHours) {
    struct Eset {
        Beiras beiras;
        double alapOra, tavollet;
    };
    for (const Eset& e :
         {Eset{{.nap = 2}, 160, 16000}, Eset{{.ora = 16}, 160, 16000}, Eset{{.ora = 176}, 0, 176000}}) {
        SCOPED_TRACE(e.alapOra);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        NyitottSzamfejtes n = Nyit(kOrabere, "2015.04.10");
        ASSERT_EQ(payroll::KodOsszeg(n.lista, "101", &payroll::Tetel::SF_ORA), 176);
        testsupport::TetelFelvitele(n, "111", e.beiras);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "101", &payroll::Tetel::SF_ORA), e.alapOra);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "111"), e.tavollet);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "101") + payroll::KodOsszeg(n.lista, "111"), 176000);
        Rogzites(n, kOrabere, "2015.04.10");
        NyitottSzamfejtes ujra = Nyit(kOrabere, "2015.04.10");
        EXPECT_EQ(payroll::KodOsszeg(ujra.lista, "101"), 176000 - e.tavollet) << "opened again";
        EXPECT_EQ(payroll::KodOsszeg(ujra.lista, "111"), e.tavollet);
        // Deleted as the window deletes it, the base wage item is whole again.
        const TetelLista elozo = ujra.lista;
        ujra.lista.KeziTorles(*ujra.lista.Elso("111"));
        payroll::UjraSzamol(*ujra.k, ujra.lista, "111", {}, &elozo);
        EXPECT_EQ(payroll::KodOsszeg(ujra.lista, "101"), 176000);
    }

    db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
    NyitottSzamfejtes n = Nyit(kOrabere, "2015.04.10");
    const TetelLista elotte = n.lista;
    try {
        testsupport::TetelFelvitele(n, "111", {.ora = 200});
        ADD_FAILURE() << "200 hours taken";
    } catch (const BevitelElutasitva& h) {
        EXPECT_STREQ(h.what(), "A(z) 111 jogcím órái (200) több órát tesznek ki, mint ahány munkaórája a "
                               "dolgozónak a hónapban a munkaviszonyában van (176)!");
    }
    EXPECT_EQ(n.lista.Meret(), elotte.Meret());
    EXPECT_EQ(n.lista.Elso("111"), nullptr);
    // The dialog refuses it on leaving "Óra" too.
    payroll::TetelBevitel b(*n.k, n.lista);
    b.KodKilepes("111");
    EXPECT_TRUE(b.OraHiba(200));
    EXPECT_FALSE(b.OraHiba(176));
    // A payment stored by an earlier build with the base whole beside 16 hours of leave: its
    // recalculation takes the hours off the base, named with both figures.
    {
        NyitottSzamfejtes regi = Nyit(kOrabere, "2015.04.10");
        payroll::TetelBevitel szabadsag(*regi.k, regi.lista);
        szabadsag.KodKilepes("111");
        szabadsag.tetel.SF_ORA = 16;
        szabadsag.OraKilepes();
        regi.lista.Hozzaad(szabadsag.tetel);
        Rogzites(regi, kOrabere, "2015.04.10");
        NyitottSzamfejtes ujra = Nyit(kOrabere, "2015.04.10");
        ASSERT_EQ(payroll::KodOsszeg(ujra.lista, "101"), 176000);
        const payroll::SzamfejtesEredmeny r =
            payroll::UjraSzamol(*ujra.k, ujra.lista, payroll::kHaviUjraszamolas);
        EXPECT_EQ(payroll::KodOsszeg(ujra.lista, "101"), 160000);
        EXPECT_TRUE(
            Nevezi(r, "A távollétek miatt a(z) 101 jogcím órái 176 helyett 160 lettek. Az órákban megadott "
                      "távollétek (16 óra) órái az alapbér óráiból vonódnak le: a(z) 101 jogcím összege "
                      "176\u00A0000 Ft helyett 160\u00A0000 Ft."));
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
    }
    // Stored past the dialog (by an earlier build), the run names the month.
    {
        NyitottSzamfejtes regi = Nyit(kOrabere, "2015.04.10");
        b.tetel.SF_ORA = 200;
        b.OraKilepes();
        regi.lista.Hozzaad(b.tetel);
        const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(*regi.k, regi.lista, "111");
        EXPECT_TRUE(Nevezi(r,
                           "A hónap kifizetéseinek tételei együtt 200 órát fizetnek, több órát, mint ahány "
                           "munkaórája a dolgozónak a hónapban a munkaviszonyában van (176)!"));
    }

    // The month's other payment paid the 176 hours: 16 more on 20 April are beyond the month.
    Rogzites(n, kOrabere, "2015.04.10");
    NyitottSzamfejtes masik = Nyit(kOrabere, "2015.04.20");
    try {
        testsupport::TetelFelvitele(masik, "111", {.ora = 16});
        ADD_FAILURE() << "16 hours beyond the month taken";
    } catch (const BevitelElutasitva& h) {
        EXPECT_STREQ(h.what(),
                     "A(z) 111 jogcím órái (16) és a hónap többi tételének órái (176) együtt több órát "
                     "tesznek ki, mint ahány munkaórája a dolgozónak a hónapban a munkaviszonyában van "
                     "(176)!\rEbből a hónap többi kifizetésében tárolt tételek 176 órát fizetnek.");
    }
}

// A paid holiday item pays the month's paid holidays in employment at most, given in days or in hours:
// March 2015 has none on a workday (15 March is a Sunday), so any hours of a "102F" (Ödön's own), a "102"
// (Henrik's) or another kind's "107F" are refused, where they stored 16 000 and 27 273 on top of the
// month before. April has one (Easter Monday, 8 hours): Ödön's April holds his 102F of 8 hours, and 8 more
// by hand are refused, naming both. An employee without base items (Viktor, a member entrepreneur of 8
// hours a day) is held to the month's hours in employment by his daily hours.
TEST_F(BevitelKorlatTest, APaidHolidayItemsHoursAreHeldToTheMonthsPaidHolidays) {
    struct Eset {
        const char* id;
        int honap;
        const char* kifiz;
        const char* kod;
        Beiras beiras;
        const char* hiba;
    };
    const Eset esetek[] = {
        {kOrabere,
         3,
         "2015.04.10",
         "102F",
         {.ora = 16},
         "A(z) 102F jogcím órái (16) több órát tesznek ki, mint ahány fizetett ünnepnapi munkaórája a "
         "dolgozónak "
         "a hónapban a munkaviszonyában van (0)!"},
        {kHavibe,
         3,
         "2015.04.10",
         "102",
         {.ora = 16},
         "A(z) 102 jogcím órái (16) több órát tesznek ki, mint ahány fizetett ünnepnapi munkaórája a "
         "dolgozónak "
         "a hónapban a munkaviszonyában van (0)!"},
        {kOrabere,
         3,
         "2015.04.10",
         "107F",
         {.nap = 1},
         "A(z) 107F jogcím napjai (1) több fizetett ünnepnapot tesznek ki, mint ahány fizetett ünnepnapon a "
         "dolgozó a hónapban munkaviszonyban áll (0)!"},
        {kOrabere,
         4,
         "2015.05.10",
         "102F",
         {.ora = 8},
         "A(z) 102F jogcím órái (8) és a hónap többi fizetett ünnepnapi tételének órái (8) együtt több órát "
         "tesznek ki, mint ahány fizetett ünnepnapi munkaórája a dolgozónak a hónapban a munkaviszonyában "
         "van "
         "(8)!"},
        {"10000000008",
         3,
         "2015.04.10",
         "111",
         {.ora = 300},
         "A(z) 111 jogcím órái (300) több órát tesznek ki, mint ahány munkaórája a dolgozónak a hónapban a "
         "munkaviszonyában van (176)!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.kod) + " " + e.id);
        NyitottSzamfejtes n = payroll::SzamfejtesNyitasa(Ceg(), {2015, e.honap, Datum(e.kifiz)}, e.id);
        ASSERT_TRUE(n.k && !n.hiba) << n.hiba.value_or("");
        const TetelLista elotte = n.lista;
        try {
            testsupport::TetelFelvitele(n, e.kod, e.beiras);
            ADD_FAILURE() << "taken";
        } catch (const BevitelElutasitva& h) {
            EXPECT_EQ(std::string(h.what()), e.hiba);
        }
        EXPECT_TRUE(payroll::SzamfejtettAllapot(n.lista) == payroll::SzamfejtettAllapot(elotte));
    }
    // The month's own paid holiday, as the calculation gives it, is taken; on leaving "Óra" the dialog
    // refuses what is beyond it.
    NyitottSzamfejtes aprilis = payroll::SzamfejtesNyitasa(Ceg(), {2015, 4, Datum("2015.05.10")}, kOrabere);
    ASSERT_TRUE(aprilis.k);
    ASSERT_EQ(payroll::KodOsszeg(aprilis.lista, "102F", &payroll::Tetel::SF_ORA), 8);
    payroll::TetelBevitel b(*aprilis.k, aprilis.lista, *aprilis.lista.Elso("102F"));
    EXPECT_FALSE(b.OraHiba(8));
    EXPECT_TRUE(b.OraHiba(9));
}

// A monthly wage's leave given in hours alone. Minimál Márta earns 105 000 a month; March has 22
// workdays of 8 hours, so an hour's share of her wage is 105 000 / 176 = 596.59 and her leave pays the
// same (no correction from earlier months). 16 hours of "111" pay 9 545 and take the same 9 545 off her
// base wage ("100": 95 455, 160 hours): the month pays 105 000, as with "Nap" 2. The leave pays whole
// hours, halves to the even number: 6.5 hours pay 6 (3 580) and take 6 off the base (101 420, 170 hours);
// 7.5 pay 8 (4 773; 100 227). 200 hours, beyond the month's 176, are refused in words. Stored and
// opened again, nothing moves; the leave deleted, the base is whole again.
TEST_F(BevitelKorlatTest, AMonthlyWagesAbsenceInHoursComesOffTheBaseWage) {
    constexpr const char* kMarta = "10000000001";
    struct Eset {
        Beiras beiras;
        double alapOra, alap, tavollet;
    };
    for (const Eset& e : {Eset{{.nap = 2}, 160, 95455, 9545}, Eset{{.ora = 16}, 160, 95455, 9545},
                          Eset{{.ora = 6.5}, 170, 101420, 3580}, Eset{{.ora = 7.5}, 168, 100227, 4773}}) {
        SCOPED_TRACE(e.alap);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        NyitottSzamfejtes n = Nyit(kMarta, "2015.04.10");
        ASSERT_EQ(payroll::KodOsszeg(n.lista, "100"), 105000);
        ASSERT_EQ(payroll::KodOsszeg(n.lista, "100", &payroll::Tetel::SF_ORA), 176);
        testsupport::TetelFelvitele(n, "111", e.beiras);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "100", &payroll::Tetel::SF_ORA), e.alapOra);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "100"), e.alap);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "111"), e.tavollet);
        Rogzites(n, kMarta, "2015.04.10");
        NyitottSzamfejtes ujra = Nyit(kMarta, "2015.04.10");
        const payroll::SzamfejtesEredmeny r =
            payroll::UjraSzamol(*ujra.k, ujra.lista, payroll::kHaviUjraszamolas);
        EXPECT_EQ(payroll::KodOsszeg(ujra.lista, "100"), e.alap) << "opened again";
        EXPECT_EQ(payroll::KodOsszeg(ujra.lista, "111"), e.tavollet);
        EXPECT_FALSE(Nevezi(r, "100 jogcím")) << testing::PrintToString(r.figyelmeztetesek);
        const TetelLista elozo = ujra.lista;
        ujra.lista.KeziTorles(*ujra.lista.Elso("111"));
        payroll::UjraSzamol(*ujra.k, ujra.lista, "111", {}, &elozo);
        EXPECT_EQ(payroll::KodOsszeg(ujra.lista, "100"), 105000);
        EXPECT_EQ(payroll::KodOsszeg(ujra.lista, "100", &payroll::Tetel::SF_ORA), 176);
    }

    db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
    NyitottSzamfejtes n = Nyit(kMarta, "2015.04.10");
    try {
        testsupport::TetelFelvitele(n, "111", {.ora = 200});
        ADD_FAILURE() << "200 hours taken";
    } catch (const BevitelElutasitva& h) {
        EXPECT_STREQ(h.what(), "A(z) 111 jogcím órái (200) több órát tesznek ki, mint ahány munkaórája a "
                               "dolgozónak a hónapban a munkaviszonyában van (176)!");
    }
    EXPECT_EQ(n.lista.Elso("111"), nullptr);
    EXPECT_EQ(payroll::KodOsszeg(n.lista, "100"), 105000);
}

// Days and hours below 0, and a deduction's percentage below 0, are refused in words by the
// entry dialog's rules for every kind, nothing taken: never the calculation's error over a row of
// negative days, never a row that pays more than the month or a deduction that pays the employee.
TEST_F(BevitelKorlatTest, NegativeDaysHoursAndADeductionsNegativePercentageAreRefused) {
    struct Eset {
        const char* kod;
        Beiras beiras;
        const char* hiba;
    };
    const Eset esetek[] = {
        {"108",
         {.nap = -3},
         "A(z) 108 jogcím napjai (-3) nem lehetnek negatívak: 0 és 22 közötti érték adható meg!"},
        {"111",
         {.nap = -3},
         "A(z) 111 jogcím napjai (-3) nem lehetnek negatívak: 0 és 22 közötti érték adható meg!"},
        {"103",
         {.nap = -3},
         "A(z) 103 jogcím napjai (-3) nem lehetnek negatívak: 0 és 22 közötti érték adható meg!"},
        {"200",
         {.nap = -3},
         "A(z) 200 jogcím napjai (-3) nem lehetnek negatívak: 0 és 31 közötti érték adható meg!"},
        {"204",
         {.nap = -30},
         "A(z) 204 jogcím napjai (-30) nem lehetnek negatívak: 0 és 31 közötti érték adható meg!"},
        {"210",
         {.nap = -3},
         "A(z) 210 jogcím napjai (-3) nem lehetnek negatívak: 0 és 31 közötti érték adható meg!"},
        {"120",
         {.nap = -1},
         "A(z) 120 jogcím napjai (-1) nem lehetnek negatívak: 0 és 31 közötti érték adható meg!"},
        {"110",
         {.ora = -5},
         "A(z) 110 jogcím órái (-5) nem lehetnek negatívak: 0 és 744 közötti érték adható meg!"},
        {"400",
         {.szazalek = -10},
         "A(z) 400 jogcím (Letiltás) százaléka (-10 %) nem lehet negatív: a levonás nem fizethet a "
         "dolgozónak!"},
        {"400",
         {.szazalek = 150},
         "A(z) 400 jogcím (Letiltás) százaléka (150 %) nem lehet több 100 %-nál: 0 és 100 közötti érték "
         "adható meg!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kod);
        NyitottSzamfejtes n = Nyit(kHavibe, "2015.04.10");
        const double netto = payroll::KodOsszeg(n.lista, "750");
        const size_t meret = n.lista.Meret();
        try {
            testsupport::TetelFelvitele(n, e.kod, e.beiras);
            ADD_FAILURE() << "taken";
        } catch (const BevitelElutasitva& h) {
            EXPECT_EQ(std::string(h.what()), e.hiba);
        }
        EXPECT_EQ(n.lista.Meret(), meret);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "750"), netto);
    }

    // F2 on a stored garnishment at 10 %: "-10" typed over it is refused, the row as it was.
    NyitottSzamfejtes n = Nyit(kHavibe, "2015.04.10");
    testsupport::TetelFelvitele(n, "400", {.szazalek = 10});
    Rogzites(n, kHavibe, "2015.04.10");
    NyitottSzamfejtes ujra = Nyit(kHavibe, "2015.04.10");
    payroll::Tetel& sor = *ujra.lista.Elso("400");
    ASSERT_EQ(sor.SF_OSSZEG, 19650);
    EXPECT_THROW(testsupport::SorBeirasa(ujra, sor, {.szazalek = -10}), BevitelElutasitva);
    EXPECT_EQ(sor.SF_OSSZEG, 19650);
    EXPECT_EQ(sor.SF_SZAZALEK, 10);
    payroll::TetelBevitel b(*ujra.k, ujra.lista, sor);
    EXPECT_TRUE(b.SzazalekHiba(-10)) << "on leaving \"Százalék\"";
    EXPECT_TRUE(b.SzazalekHiba(100.5)) << "on leaving \"Százalék\"";
    EXPECT_FALSE(b.SzazalekHiba(0));
    EXPECT_FALSE(b.SzazalekHiba(100));
}

// A day-priced wage item beside the base wage ("105", formula kind 1 as "100") pays days of the month as
// the base does. Henrik's base pays March's 22 workdays: a 105 of 1 day is refused, naming them; the
// base deleted as a clerk does, 23 days of 105 are refused beyond the 22 workdays and 22 are taken. A 105
// of 3 days that reached the list past the dialog is named by the run: 25 days paid in a 22-day month.
TEST_F(BevitelKorlatTest, ADayPricedWageItemsDaysCountWithTheBaseWages) {
    const auto Elutasitja = [](NyitottSzamfejtes& n, int nap, const std::string& hiba) {
        SCOPED_TRACE(nap);
        const size_t meret = n.lista.Meret();
        try {
            testsupport::TetelFelvitele(n, "105", {.nap = nap});
            ADD_FAILURE() << "taken";
        } catch (const BevitelElutasitva& h) {
            EXPECT_EQ(std::string(h.what()), hiba);
        }
        EXPECT_EQ(n.lista.Meret(), meret);
        payroll::TetelBevitel b(*n.k, n.lista);
        b.KodKilepes("105");
        EXPECT_EQ(b.NapHiba(nap), hiba) << "on leaving \"Nap\"";
    };
    NyitottSzamfejtes n = Nyit(kHavibe, "2015.04.10");
    ASSERT_TRUE(n.lista.Elso("100"));
    ASSERT_EQ(n.lista.Elso("100")->SF_NAP, 22);
    Elutasitja(
        n, 1,
        "A(z) 105 jogcím napjai (1) és a hónap többi tételének munkanapjai (22) együtt több munkanapot "
        "tesznek ki, mint ahány munkanapon a dolgozó a hónapban munkaviszonyban áll (22)!");

    payroll::TetelBevitel becsuszott(*n.k, n.lista);
    becsuszott.KodKilepes("105");
    becsuszott.tetel.SF_NAP = 3;
    becsuszott.NapKilepes();
    NyitottSzamfejtes mas = Nyit(kHavibe, "2015.04.10");
    const TetelLista masElozo = mas.lista;
    mas.lista.Hozzaad(becsuszott.tetel);
    EXPECT_TRUE(Nevezi(payroll::UjraSzamol(*mas.k, mas.lista, "105", {}, &masElozo),
                       "A hónap kifizetéseinek tételei együtt 25 munkanapot fizetnek"));

    const TetelLista elozo = n.lista;
    n.lista.KeziTorles(*n.lista.Elso("100"));
    payroll::UjraSzamol(*n.k, n.lista, "100", {}, &elozo);
    ASSERT_FALSE(n.lista.Elso("100"));
    Elutasitja(n, 23,
               "A(z) 105 jogcím napjai (23) több munkanapot tesznek ki, mint ahány munkanapon a dolgozó a "
               "hónapban munkaviszonyban áll (22)!");
    testsupport::TetelFelvitele(n, "105", {.nap = 22});
    EXPECT_EQ(n.lista.Elso("105")->SF_NAP, 22);
}

// The hours of an hour-priced wage item beside an hourly wage's base ("106" or "105" typed in
// hours, formula kind 1 as "101": hours x 1 000) are hours of the month as the base's are. The hourly
// worker's base pays March's 176 hours: a 106 of 16 hours (192 000 for a 176 000 month) is refused at leaving
// "Óra" and at "OK", naming the 176; with a leave of 16 hours the base pays 160, and 16 hours of 106 beside
// them are refused all the same. A 106 of 16 hours that reached the list past the dialog is named by the run:
// 192 hours paid in a 176-hour month. The base deleted as a clerk does, 177 hours of 106 are refused and 176
// are taken. A monthly wage's 105 in hours alone is held the same way.
TEST_F(BevitelKorlatTest, AnHourPricedWageItemsHoursCountWithTheBaseWages) {
    const auto Elutasitja = [](NyitottSzamfejtes& n, const std::string& kod, double ora,
                               const std::string& hiba) {
        SCOPED_TRACE(kod + " " + std::to_string(ora));
        const size_t meret = n.lista.Meret();
        try {
            testsupport::TetelFelvitele(n, kod, {.ora = ora});
            ADD_FAILURE() << "taken";
        } catch (const BevitelElutasitva& h) {
            EXPECT_EQ(std::string(h.what()), hiba);
        }
        EXPECT_EQ(n.lista.Meret(), meret);
        EXPECT_EQ(n.lista.Elso(kod), nullptr);
        payroll::TetelBevitel b(*n.k, n.lista);
        b.KodKilepes(kod);
        EXPECT_EQ(b.OraHiba(ora), hiba) << "on leaving \"Óra\"";
    };
    const auto Hiba = [](const std::string& kod, const std::string& ora, const std::string& tobbi) {
        return "A(z) " + kod + " jogcím órái (" + ora + ")" +
               (tobbi.empty() ? "" : " és a hónap többi tételének órái (" + tobbi + ") együtt") +
               " több órát tesznek ki, mint ahány munkaórája a dolgozónak a hónapban a munkaviszonyában "
               "van (176)!";
    };
    NyitottSzamfejtes n = Nyit(kOrabere, "2015.04.10");
    ASSERT_EQ(payroll::KodOsszeg(n.lista, "101", &payroll::Tetel::SF_ORA), 176);
    ASSERT_EQ(payroll::KodOsszeg(n.lista, "101"), 176000);
    for (const char* kod : {"106", "105"})
        Elutasitja(n, kod, 16, Hiba(kod, "16", "176"));
    testsupport::TetelFelvitele(n, "111", {.ora = 16});
    ASSERT_EQ(payroll::KodOsszeg(n.lista, "101", &payroll::Tetel::SF_ORA), 160);
    Elutasitja(n, "106", 16, Hiba("106", "16", "176"));
    Elutasitja(n, "106", 0.5, Hiba("106", "0,5", "176"));

    payroll::TetelBevitel becsuszott(*n.k, n.lista);
    becsuszott.KodKilepes("106");
    becsuszott.tetel.SF_ORA = 16;
    becsuszott.OraKilepes();
    NyitottSzamfejtes mas = Nyit(kOrabere, "2015.04.10");
    const TetelLista masElozo = mas.lista;
    mas.lista.Hozzaad(becsuszott.tetel);
    const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(*mas.k, mas.lista, "106", {}, &masElozo);
    EXPECT_EQ(payroll::KodOsszeg(mas.lista, "101") + payroll::KodOsszeg(mas.lista, "106"), 192000);
    EXPECT_TRUE(Nevezi(r, "A hónap kifizetéseinek tételei együtt 192 órát fizetnek"))
        << testing::PrintToString(r.figyelmeztetesek);

    NyitottSzamfejtes ures = Nyit(kOrabere, "2015.04.10");
    const TetelLista elozo = ures.lista;
    ures.lista.KeziTorles(*ures.lista.Elso("101"));
    payroll::UjraSzamol(*ures.k, ures.lista, "101", {}, &elozo);
    ASSERT_FALSE(ures.lista.Elso("101"));
    Elutasitja(ures, "106", 177, Hiba("106", "177", ""));
    testsupport::TetelFelvitele(ures, "106", {.ora = 176});
    EXPECT_EQ(payroll::KodOsszeg(ures.lista, "106"), 176000);

    // A monthly wage's 105 given in hours alone pays them at the wage's hourly share: beside Henrik's
    // base of 22 days (176 hours), its 16 hours are refused too.
    NyitottSzamfejtes havi = Nyit(kHavibe, "2015.04.10");
    ASSERT_EQ(payroll::KodOsszeg(havi.lista, "100", &payroll::Tetel::SF_ORA), 176);
    Elutasitja(havi, "105", 16, Hiba("105", "16", "176"));
}

// A leave row of -3 days an earlier build stored past the dialog ("111" on a March payment, "103" on
// February's; sick pay, "200", on an earlier payment of March): recalculated, the month is told of the
// row by its code and days, never stopped by a range error of the day counts, and the row stays as
// stored; February's row takes no leave from the year's count, nor the sick pay's a contribution day
// from the month's. F2 over it refuses the days until they are mended.
TEST_F(BevitelKorlatTest, AStoredLeaveRowOfNegativeDaysIsNamedNotAnError) {
    // Stored as an earlier build stored it: the item taken without the dialog's "OK".
    const auto regiSor = [&](const char* kifiz, int honap, const char* kod) {
        NyitottSzamfejtes n = payroll::SzamfejtesNyitasa(Ceg(), {2015, honap, Datum(kifiz)}, kHavibe);
        ASSERT_TRUE(n.k && !n.hiba) << n.hiba.value_or("");
        payroll::TetelBevitel b(*n.k, n.lista);
        b.KodKilepes(kod);
        b.tetel.SF_NAP = -3;
        b.NapKilepes();
        n.lista.Hozzaad(b.tetel);
        payroll::SzamfejtesRogzitese(Ceg(), {kHavibe, honap, Datum(kifiz)}, n.lista, n.alap);
    };
    regiSor("2015.03.10", 2, "103");
    regiSor("2015.04.05", 3, "200");
    regiSor("2015.04.10", 3, "111");
    // The month's payment dated after both opens: the -3 days of sick pay count no contribution day.
    NyitottSzamfejtes kesobbi = Nyit(kHavibe, "2015.04.20");
    ASSERT_TRUE(kesobbi.k);
    EXPECT_EQ(kesobbi.k->osszesen.OsszHaviJarulekNap, 0);
    // Its own payment recalculated names it too.
    NyitottSzamfejtes tappenz = Nyit(kHavibe, "2015.04.05");
    const payroll::SzamfejtesEredmeny rt =
        payroll::UjraSzamol(*tappenz.k, tappenz.lista, payroll::kHaviUjraszamolas);
    EXPECT_TRUE(Nevezi(rt, "A(z) 200 jogcím (Táppénz) tárolt napjai (-3) negatívak. Negatív nap nem adható "
                           "meg: javítsa vagy törölje a tételt!"))
        << testing::PrintToString(rt.figyelmeztetesek);
    ASSERT_NE(tappenz.lista.Elso("200"), nullptr);
    EXPECT_EQ(tappenz.lista.Elso("200")->SF_NAP, -3);
    NyitottSzamfejtes n = Nyit(kHavibe, "2015.04.10");
    ASSERT_TRUE(n.tarolt);
    payroll::SzamfejtesEredmeny r;
    ASSERT_NO_THROW(r = payroll::UjraSzamol(*n.k, n.lista, payroll::kHaviUjraszamolas));
    EXPECT_TRUE(Nevezi(r,
                       "A(z) 111 jogcím (Szabadság (távolléti díj)) tárolt napjai (-3) negatívak: a "
                       "szabadságkeretbe nem számítanak. Negatív nap nem adható meg: javítsa vagy törölje a "
                       "tételt!"))
        << testing::PrintToString(r.figyelmeztetesek);
    ASSERT_NE(n.lista.Elso("111"), nullptr);
    EXPECT_EQ(n.lista.Elso("111")->SF_NAP, -3);
    EXPECT_EQ(n.k->osszesen.OsszSzabNap2, 0) << "February's -3 take no sick leave";
    // F2 on it: "OK" refuses the days as they stand.
    payroll::Tetel& sor = *n.lista.Elso("111");
    EXPECT_THROW(testsupport::SorBeirasa(n, sor, {}), BevitelElutasitva);
}

// A deduction's amount below 0 would pay the employee, and its bank item, never sent below 0, would
// leave the month's books apart from what reaches the bank: every code of a deduction's kind ("3", "4")
// refuses it in words, by hand and by F2 over a stored row, on leaving "Összeg" and at "OK", nothing
// taken. An earning's negative amount is a correction the clerk means, and stays his.
TEST_F(BevitelKorlatTest, ADeductionsNegativeAmountIsRefused) {
    std::vector<std::pair<std::string, std::string>> levonasok; // code, name
    {
        engine::Statement st(*db_, "SELECT JC_KOD, JC_NEV FROM " + Tabla("Jogcim") +
                                       " WHERE JC_TIPUS IN ('3', '4') ORDER BY JC_KOD");
        while (st.Step())
            levonasok.emplace_back(st.Column(0).AsString(), st.Column(1).AsString());
    }
    for (const char* kod : {"400", "410", "420"})
        ASSERT_TRUE(std::any_of(levonasok.begin(), levonasok.end(), [&](const auto& l) {
            return l.first == kod;
        })) << kod;
    for (const auto& [kod, nev] : levonasok) {
        SCOPED_TRACE(kod);
        NyitottSzamfejtes n = Nyit(kHavibe, "2015.04.10");
        const double netto = payroll::KodOsszeg(n.lista, "750");
        const size_t meret = n.lista.Meret();
        try {
            testsupport::TetelFelvitele(n, kod, {.osszeg = -50000});
            ADD_FAILURE() << "taken";
        } catch (const BevitelElutasitva& h) {
            EXPECT_EQ(std::string(h.what()), "A(z) " + kod + " jogcím (" + nev +
                                                 ") összege (-50\u00A0000 Ft) nem lehet negatív: a levonás "
                                                 "nem fizethet a dolgozónak!");
        }
        EXPECT_EQ(n.lista.Meret(), meret);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "750"), netto);
        payroll::TetelBevitel b(*n.k, n.lista);
        b.KodKilepes(kod);
        EXPECT_TRUE(b.OsszegHiba(-1)) << "on leaving \"Összeg\"";
        EXPECT_FALSE(b.OsszegHiba(0));
        EXPECT_FALSE(b.OsszegHiba(5000));
    }

    // A hand 410 of -50 000 an earlier build stored is named when its payment is recalculated, and F2
    // over it refuses "OK" until it is mended.
    {
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        NyitottSzamfejtes regi = Nyit(kHavibe, "2015.04.10");
        payroll::TetelBevitel b(*regi.k, regi.lista);
        b.KodKilepes("410");
        b.tetel.SF_OSSZEG = -50000;
        b.OsszegKilepes();
        regi.lista.Hozzaad(b.tetel);
        payroll::UjraSzamol(*regi.k, regi.lista, "410");
        Rogzites(regi, kHavibe, "2015.04.10");
        NyitottSzamfejtes ujra = Nyit(kHavibe, "2015.04.10");
        const payroll::SzamfejtesEredmeny r =
            payroll::UjraSzamol(*ujra.k, ujra.lista, payroll::kHaviUjraszamolas);
        EXPECT_TRUE(
            Nevezi(r, "A(z) 410 jogcím (Egyéb levonás) tárolt összege (-50\u00A0000 Ft) negatív: a levonás "
                      "nem fizethet a dolgozónak, és negatív utalás nem megy a bankba. Javítsa vagy "
                      "törölje a tételt!"))
            << testing::PrintToString(r.figyelmeztetesek);
        EXPECT_EQ(HonapSorai(kHavibe, "410"), std::vector<double>{-50000}) << "kept as stored";
        EXPECT_THROW(testsupport::SorBeirasa(ujra, *ujra.lista.Elso("410"), {}), BevitelElutasitva);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
    }

    // F2 on a stored hand 410 of 20 000: "-5000" typed over it is refused, the row as it was.
    NyitottSzamfejtes n = Nyit(kHavibe, "2015.04.10");
    testsupport::TetelFelvitele(n, "410", {.osszeg = 20000});
    Rogzites(n, kHavibe, "2015.04.10");
    NyitottSzamfejtes ujra = Nyit(kHavibe, "2015.04.10");
    payroll::Tetel& sor = *ujra.lista.Elso("410");
    ASSERT_EQ(sor.SF_OSSZEG, 20000);
    EXPECT_THROW(testsupport::SorBeirasa(ujra, sor, {.osszeg = -5000}), BevitelElutasitva);
    EXPECT_EQ(sor.SF_OSSZEG, 20000);
    EXPECT_EQ(HonapSorai(kHavibe, "410"), std::vector<double>{20000});

    // An earning corrected below 0 is taken.
    NyitottSzamfejtes kereset = Nyit(kHavibe, "2015.04.20");
    EXPECT_NO_THROW(testsupport::TetelFelvitele(kereset, "130", {.osszeg = -50000}));
    EXPECT_EQ(payroll::KodOsszeg(kereset.lista, "130"), -50000);
}

// A garnishment at 10 % on the correction whose net is -26 200 takes 0 there, by hand or recurring to a
// court, and the run says so: the cash stays -26 200, and the month's books of the 400 are what its
// bank items send (19 650 of the wage's payment with the recurring one, nothing by hand). A month's
// amount not taken on such a payment stays for the month's other payment.
TEST_F(BevitelKorlatTest, AGarnishmentOnAPaymentWhoseNetIsBelowZeroTakesNothingThere) {
    for (const bool ismetlodo : {false, true}) {
        SCOPED_TRACE(ismetlodo ? "recurring" : "by hand");
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        if (ismetlodo) {
            db_->Exec("INSERT INTO " + Tabla("RJogcim") +
                      " (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_SZAZ, RJ_KEDVSZAMLASZ) VALUES ('" +
                      kHavibe + "', '400', 1, 10, '" + kBirosag + "')");
            Ujratolt();
        }
        NyitottSzamfejtes n = Helyesbites();
        payroll::SzamfejtesEredmeny r;
        if (ismetlodo) {
            r = payroll::UjraSzamol(*n.k, n.lista, payroll::kHaviUjraszamolas);
        } else {
            payroll::TetelBevitel b(*n.k, n.lista);
            b.KodKilepes("400");
            b.tetel.SF_SZAZALEK = 10;
            b.SzazalekKilepes();
            EXPECT_EQ(b.tetel.SF_OSSZEG, 0);
            EXPECT_EQ(b.FelulirasUzenet(),
                      "Figyelem!\rA(z) 400 jogcím (Letiltás) 10 %-a 0 Ft: az alapja ebben a "
                      "kifizetésben -26\u00A0200 Ft, a tétel nem von le semmit.");
            r = testsupport::TetelFelvitele(n, "400", {.szazalek = 10});
        }
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "400"), 0);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "750"), -26200);
        EXPECT_TRUE(
            Nevezi(r, "A(z) 400 jogcím (Letiltás) 10 %-os levonása e kifizetésben 0 Ft: a levonás alapja "
                      "-26\u00A0200\u00A0Ft, a dolgozónak nincs kifizethető nettója"));
        Rogzites(n, kHavibe, "2015.04.20");
        const auto [konyv, bank] = KonyvEsBank(HonapSorai(kHavibe, "400"));
        EXPECT_EQ(konyv, ismetlodo ? 19650 : 0);
        EXPECT_EQ(konyv, bank);
    }

    // A month's amount (20 000 to a court) on the correction stored first: it takes nothing of it
    // there, and the wage's payment stored after takes the month's 20 000, which its bank item sends.
    db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
    db_->Exec("DELETE FROM " + Tabla("RJogcim"));
    db_->Exec("INSERT INTO " + Tabla("RJogcim") +
              " (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_OSSZEG, RJ_KEDVSZAMLASZ) VALUES ('" + kHavibe +
              "', '400', 1, 20000, '" + kBirosag + "')");
    Ujratolt();
    testsupport::KifizetesRogzitese(Ceg(), kHavibe, 3, Datum("2015.04.05"),
                                    {{"120", 10000}, {"130", -50000}});
    EXPECT_EQ(HonapSorai(kHavibe, "400"), std::vector<double>{}) << "nothing of it on the correction";
    testsupport::KifizetesRogzitese(Ceg(), kHavibe, 3, Datum("2015.04.10"), {{"100", 300000}});
    const auto [konyv, bank] = KonyvEsBank(HonapSorai(kHavibe, "400"));
    EXPECT_EQ(konyv, 20000);
    EXPECT_EQ(konyv, bank);
}

// A recurring deduction of a negative amount that reached the master data past its window (an import):
// a 410 of -5 000 and a 400 of -5 000 to a court give rows of 0 on March's wage, named by the run, and
// the net stays the wage's 196 500; stored, nothing of them is in the month's books or sent.
TEST_F(BevitelKorlatTest, ARecurringDeductionOfANegativeAmountTakesNothingAndIsNamed) {
    for (const char* kod : {"410", "400"}) {
        SCOPED_TRACE(kod);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        db_->Exec("INSERT INTO " + Tabla("RJogcim") +
                  " (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_OSSZEG, RJ_KEDVSZAMLASZ) VALUES ('" + kHavibe +
                  "', '" + kod + "', 1, -5000, '" + kBirosag + "')");
        Ujratolt();
        NyitottSzamfejtes n = Nyit(kHavibe, "2015.04.10");
        const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(*n.k, n.lista, payroll::kHaviUjraszamolas);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, kod), 0);
        EXPECT_EQ(payroll::KodOsszeg(n.lista, "750"), 196500);
        EXPECT_TRUE(Nevezi(r, "ismétlődő tételének összege (-5\u00A0000\u00A0Ft) negatív: a levonás nem "
                              "fizethet a dolgozónak, a program 0 Ft-ot von le"))
            << testing::PrintToString(r.figyelmeztetesek);
        Rogzites(n, kHavibe, "2015.04.10");
        const auto [konyv, bank] = KonyvEsBank(HonapSorai(kHavibe, kod));
        EXPECT_EQ(konyv, 0);
        EXPECT_EQ(konyv, bank);
    }
}

// A figure typed that gives nothing is told when its field is left: 0 % over a stored garnishment typed
// by hand leaves its 26 200 deducted; a transfer of the net ("420") typed by hand at 50 % transfers
// nothing; a supplement at 10 % of the base wage items on the month's second payment, which holds none,
// pays nothing.
TEST_F(BevitelKorlatTest, AFigureTypedThatGivesNothingIsTold) {
    NyitottSzamfejtes n = Nyit(kHavibe, "2015.04.10");
    testsupport::TetelFelvitele(n, "120", {.osszeg = 100000});
    testsupport::TetelFelvitele(n, "400", {.szazalek = 10});
    ASSERT_EQ(payroll::KodOsszeg(n.lista, "400"), 26200);
    Rogzites(n, kHavibe, "2015.04.10");
    NyitottSzamfejtes ujra = Nyit(kHavibe, "2015.04.10");
    std::string doboz;
    testsupport::SorBeirasa(ujra, *ujra.lista.Elso("400"), {.szazalek = 0}, &doboz);
    EXPECT_EQ(
        doboz,
        "Figyelem!\rA(z) 400 jogcím (Letiltás) százaléka 0 %: a tétel a saját összegével (26\u00A0200 Ft) "
        "marad, a levonás folytatódik.\rHa nem kéri, törölje a tételt!");
    EXPECT_EQ(payroll::KodOsszeg(ujra.lista, "400"), 26200) << "the kind's rule: the amount stands";

    payroll::TetelBevitel atutalas(*ujra.k, ujra.lista);
    atutalas.KodKilepes("420");
    atutalas.tetel.SF_SZAZALEK = 50;
    atutalas.SzazalekKilepes();
    EXPECT_EQ(atutalas.tetel.SF_OSSZEG, 0);
    EXPECT_EQ(
        atutalas.FelulirasUzenet(),
        "Figyelem!\rA(z) 420 jogcím (Bankszámlára utalás) kézzel felvitt tételének 50 %-a 0 Ft: a nettó "
        "átutalását csak a dolgozó ismétlődő tétele adja, a kézzel felvitt tétel nem utal semmit.");

    // A percentage that gives an amount says nothing.
    payroll::TetelBevitel levonas(*ujra.k, ujra.lista);
    levonas.KodKilepes("400");
    levonas.tetel.SF_SZAZALEK = 5;
    levonas.SzazalekKilepes();
    EXPECT_EQ(levonas.FelulirasUzenet(), "");

    JogcimMezo("121", "JC_SZAMKEP", "05"); // the company reloaded: the payments above are done with
    NyitottSzamfejtes masodik = Nyit(kHavibe, "2015.04.20");
    ASSERT_EQ(masodik.lista.Elso("100"), nullptr);
    payroll::TetelBevitel potlek(*masodik.k, masodik.lista);
    potlek.KodKilepes("121");
    potlek.tetel.SF_SZAZALEK = 10;
    potlek.SzazalekKilepes();
    EXPECT_EQ(potlek.tetel.SF_OSSZEG, 0);
    EXPECT_EQ(potlek.FelulirasUzenet(), "Figyelem!\rA(z) 121 jogcím (Jutalom) 10 %-a 0 Ft: az alapja ebben a "
                                        "kifizetésben 0 Ft, a tétel nem fizet semmit.\rAz alapjába számító "
                                        "tételek nincsenek ebben a kifizetésben.");
}

} // namespace
