// The reliefs of the social contribution tax: caps, periods in whole months with their two phases,
// the month rules of a second payment, the partial month, sick leave, and empty dates.
#include "SzamfejtesFixture.h"

#include "common/SegedUnit.h"
#include "data/EvParameterek.h"
#include "payroll/Kedvezmenyek.h"
#include "payroll/Osszesen.h"
#include "payroll/ParameterEllenorzes.h"
#include "payroll/Tetelfelvitel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

using payroll::Kornyezet;
using payroll::TetelLista;

namespace {

// 10000000001 works the whole year from January (daily hours 8); 10000000006 enters on 10 March.
constexpr const char* kId = "10000000001";
constexpr const char* kBelepo = "10000000006";

class KedvezmenyTest : public payrolltest::SzamfejtesTest {
  protected:
    static void Tetel(Kornyezet& k, TetelLista& l, const char* kod, double osszeg,
                      std::optional<double> jaralap = std::nullopt) {
        payroll::Tetel t = payroll::UjTetel(k, kod);
        t.SF_OSSZEG = osszeg;
        t.SF_JARALAP = jaralap;
        l.Hozzaad(std::move(t));
    }
    // A month's wage (item 100, liable to the social contribution tax) and its total 270.
    static TetelLista Ber(Kornyezet& k, double ber) {
        TetelLista l;
        Tetel(k, l, "100", ber, ber);
        Tetel(k, l, "270", ber);
        return l;
    }
    static std::optional<double> Osszeg(const TetelLista& l, const char* kod) {
        const payroll::Tetel* t = l.Elso(kod);
        return t ? t->SF_OSSZEG : std::nullopt;
    }
    // A stored item of another payment of the month with its contribution base.
    static payroll::Tetel TaroltBer(const char* kifiz, const char* kod, double osszeg) {
        payroll::Tetel t = TaroltTetel(kId, 3, kifiz, kod, osszeg);
        t.SF_JARALAP = osszeg;
        return t;
    }
    using Fizetes = std::pair<double, double>; // a payment's relief base and relief
    // A March payment on `kifiz` of the wage `ber` (negative: pay taken back) over the month's other
    // payments as stored; then stored itself, with the relief items it got.
    Fizetes Fizet(const char* kifiz, double ber, const char* alapKod, const char* kedvKod) {
        Kornyezet k = K(kId, 3, kifiz);
        payroll::OsszesenSzamol(k);
        TetelLista l = Ber(k, ber);
        payroll::Kedvezmenyek(k, l);
        const Fizetes f{Osszeg(l, alapKod).value_or(0), Osszeg(l, kedvKod).value_or(0)};
        std::vector<payroll::Tetel> tarolt{TaroltBer(kifiz, "100", ber),
                                           TaroltTetel(kId, 3, kifiz, "270", ber)};
        if (Osszeg(l, alapKod)) {
            tarolt.push_back(TaroltTetel(kId, 3, kifiz, alapKod, f.first));
            tarolt.push_back(TaroltTetel(kId, 3, kifiz, kedvKod, f.second));
        }
        Rogzit(tarolt);
        return f;
    }
    // The month's stored total of a code.
    double HaviOsszeg(const char* kod) {
        engine::Statement st(*db_, "SELECT COALESCE(SUM(SF_OSSZEG), 0) FROM " + Tabla("Szamfejt") +
                                       " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = 3 AND SF_JCKOD = ?");
        st.Bind(1, engine::Value(kId));
        st.Bind(2, engine::Value(kod));
        st.Step();
        return st.Column(0).AsFloat();
    }
    void Minimalber(double v) {
        db_->Exec("UPDATE " + Tabla("Ertekkeszlet") +
                      " SET EK_ERTEKNUM = ? WHERE EK_TIPUS = '0' AND EK_ERTEK = '32'",
                  {engine::Value(v)});
        Ujratolt();
    }
    // The career-starter dates (start, change, end), "" for empty, and the flag.
    void Palyakezdo(const char* kezd, const char* valt, const char* veg) {
        DolgozoMezo(kId, "DG_PKEZDO", "I");
        DolgozoMezo(kId, "DG_PKEZDOKEZD", kezd);
        DolgozoMezo(kId, "DG_PKEZDOVALT", valt);
        DolgozoMezo(kId, "DG_PKEZDOVEG", veg);
    }
};

TEST_F(KedvezmenyTest, PublicEmployeeWithinThirtyPercentAboveTheMinimumWage) {
    Minimalber(100000);
    DolgozoMezo(kId, "DG_KOZFOGL", "I");
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 150000);
    payroll::Kedvezmenyek(k, l);
    EXPECT_EQ(Osszeg(l, "327J"), 130000);
    EXPECT_EQ(Osszeg(l, "328J"), 17550);
    EXPECT_EQ(l.Elso("327J")->SF_JARALAP, std::nullopt) << "amount only";

    // A second payment of the month: the 130 000 already used leaves nothing; the items of the first
    // calculation of this payment go.
    Rogzit({TaroltBer("2015.03.05", "100", 150000), TaroltTetel(kId, 3, "2015.03.05", "327J", 130000),
            TaroltTetel(kId, 3, "2015.03.05", "328J", 17550)});
    Kornyezet k2 = K(kId, 3, "2015.04.10");
    payroll::OsszesenSzamol(k2);
    TetelLista l2 = Ber(k2, 40000);
    Tetel(k2, l2, "327J", 130000);
    Tetel(k2, l2, "328J", 17550);
    payroll::Kedvezmenyek(k2, l2);
    EXPECT_EQ(Osszeg(l2, "327J"), std::nullopt);
    EXPECT_EQ(Osszeg(l2, "328J"), std::nullopt);
}

TEST_F(KedvezmenyTest, EachReliefHasItsCapAndRate) {
    // Minimum wage 105 000; the hour cap of an 8-hour employee 100 000; a wage of 250 000 lies above
    // every cap, 60 100 and 50 100 below all (their reliefs end in half a forint at 13.5 % and 14.5 %,
    // which rounds up).
    struct Eset {
        const char* jelzo;
        const char* alap;
        const char* kedv;
        double szazalek, plafon;
    };
    for (const Eset& e : {
             Eset{"DG_KOZFOGL", "327J", "328J", 13.5, 136500},
             Eset{"DG_GYGONDKEDV", "327K", "328K", 7, 210000},
             Eset{"DG_SZAKKEPZETLEN", "327N", "328N", 14.5, 100000},
             Eset{"DG_IDOSKORU", "327S", "328S", 14.5, 100000},
         }) {
        DolgozoMezo(kId, e.jelzo, "I");
        for (const double ber : {250000.0, 60100.0, 50100.0}) {
            Kornyezet k = K(kId, 6, "2015.07.10");
            TetelLista l = Ber(k, ber);
            payroll::Kedvezmenyek(k, l);
            const double alap = std::min(ber, e.plafon);
            EXPECT_EQ(Osszeg(l, e.alap), alap) << e.jelzo << " " << ber;
            EXPECT_EQ(Osszeg(l, e.kedv), common::Kerekit(alap * e.szazalek / 100)) << e.jelzo << " " << ber;
        }
        DolgozoMezo(kId, e.jelzo, "N");
    }
}

// A relief whose flag the master data cleared since an earlier calculation (a stored payment
// recalculated) leaves no row of it in the month.
TEST_F(KedvezmenyTest, TheFlagOffRemovesTheReliefsRowsOfAnEarlierCalculation) {
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 150000);
    const std::size_t ber = l.Meret();
    Tetel(k, l, "327N", 1);
    Tetel(k, l, "328N", 2);
    payroll::Kedvezmenyek(k, l);
    EXPECT_EQ(l.Meret(), ber);
    EXPECT_EQ(l.Elso("327N"), nullptr);
    EXPECT_EQ(l.Elso("328N"), nullptr);
    EXPECT_TRUE(k.figyelmeztetesek.empty());
}

TEST_F(KedvezmenyTest, PhasesRunInWholeMonthsAroundTheChangeDate) {
    struct Eset {
        const char* kezd;
        const char* valt;
        const char* veg;
        int honap;
        bool elso, masodik; // which phase has items
    };
    for (const Eset& e : {
             // change on 15 March: March is the last month at 27 %, April the first at 14.5 %
             Eset{"2013.03.15", "2015.03.15", "2016.03.14", 2, true, false},
             Eset{"2013.03.15", "2015.03.15", "2016.03.14", 3, true, false},
             Eset{"2013.03.15", "2015.03.15", "2016.03.14", 4, false, true},
             // change on 1 April: the day before is 31 March, so March is still the first phase
             Eset{"2013.04.01", "2015.04.01", "2016.03.31", 3, true, false},
             Eset{"2013.04.01", "2015.04.01", "2016.03.31", 4, false, true},
             // the start's month counts from its first day
             Eset{"2015.03.31", "2017.03.31", "2018.03.30", 3, true, false},
             // before the start's month, after the end's month: nothing
             Eset{"2015.05.20", "2017.05.20", "2018.05.19", 4, false, false},
             Eset{"2012.01.10", "2014.01.10", "2015.02.09", 3, false, false},
             Eset{"2012.01.10", "2014.01.10", "2015.02.09", 2, false, true},
         }) {
        Palyakezdo(e.kezd, e.valt, e.veg);
        Kornyezet k = K(kId, e.honap, "2015.07.10");
        TetelLista l = Ber(k, 80000);
        // Items of an earlier calculation, which a phase without base removes.
        for (const char* kod : {"327T", "328T", "327U", "328U"})
            Tetel(k, l, kod, 1);
        payroll::PalyakezdoKedvezmeny(k, l);
        const std::string eset = std::string(e.valt) + " / " + std::to_string(e.honap);
        EXPECT_EQ(Osszeg(l, "327T"), e.elso ? std::optional<double>(80000) : std::nullopt) << eset;
        EXPECT_EQ(Osszeg(l, "328T"), e.elso ? std::optional<double>(21600) : std::nullopt) << eset;
        EXPECT_EQ(Osszeg(l, "327U"), e.masodik ? std::optional<double>(80000) : std::nullopt) << eset;
        EXPECT_EQ(Osszeg(l, "328U"), e.masodik ? std::optional<double>(11600) : std::nullopt) << eset;
        EXPECT_TRUE(k.figyelmeztetesek.empty()) << eset;
    }
}

TEST_F(KedvezmenyTest, EveryTwoPhaseReliefHasItsCodesAndFields) {
    struct Eset {
        const char* jelzo;
        const char* kezd;
        const char* valt;
        const char* veg;
        const char* elso;
        const char* masodik;
    };
    for (const Eset& e : {
             Eset{"DG_PKEZDO", "DG_PKEZDOKEZD", "DG_PKEZDOVALT", "DG_PKEZDOVEG", "327T", "327U"},
             Eset{"DG_ALLASKER", "DG_ALLASKERKEZD", "DG_ALLASKERVALT", "DG_ALLASKERVEG", "327V", "327W"},
             Eset{"DG_GYESUTAN", "DG_GYESUTANKEZD", "DG_GYESUTANVALT", "DG_GYESUTANVEG", "327X", "327Y"},
             Eset{"DG_SZABADVALL", "DG_SZABADVALLKEZD", "DG_SZABADVALLVALT", "DG_SZABADVALLVEG", "3271",
                  "3272"},
         }) {
        DolgozoMezo(kId, e.jelzo, "I");
        DolgozoMezo(kId, e.kezd, "2013.06.01");
        DolgozoMezo(kId, e.valt, "2015.06.01");
        DolgozoMezo(kId, e.veg, "2016.05.31");
        for (const int honap : {5, 6}) {
            Kornyezet k = K(kId, honap, "2015.07.10");
            TetelLista l = Ber(k, 250000);
            payroll::Kedvezmenyek(k, l);
            const char* van = honap == 5 ? e.elso : e.masodik;
            const char* nincs = honap == 5 ? e.masodik : e.elso;
            std::string kedv = van;
            kedv[2] = '8';
            EXPECT_EQ(Osszeg(l, van), 100000) << e.jelzo << " " << honap;
            EXPECT_EQ(Osszeg(l, kedv.c_str()), honap == 5 ? 27000 : 14500) << e.jelzo << " " << honap;
            EXPECT_EQ(Osszeg(l, nincs), std::nullopt) << e.jelzo << " " << honap;
        }
        DolgozoMezo(kId, e.jelzo, "N");
    }
}

TEST_F(KedvezmenyTest, TheHourCapFollowsTheDailyHoursUpToAFullDay) {
    DolgozoMezo(kId, "DG_SZAKKEPZETLEN", "I");
    DolgozoMezo(kId, "DG_GYESUTAN", "I");
    DolgozoMezo(kId, "DG_GYESUTANKEZD", "2014.01.01");
    DolgozoMezo(kId, "DG_GYESUTANVALT", "2016.01.01");
    DolgozoMezo(kId, "DG_GYESUTANVEG", "2016.12.31");
    struct Eset {
        const char* ora;
        double szakkepzetlen;
    };
    for (const Eset& e : {
             Eset{"4", 50000}, Eset{"6", 75000}, Eset{"0", 100000}, Eset{"", 100000}, Eset{"8", 100000},
             Eset{"10", 100000}, // no more than 100 000 for a longer day
         }) {
        // The field is required in the window; an imported row may still lack it.
        db_->Exec("UPDATE " + Tabla("Dolgozo") + " SET DG_NAPIKOTORA = ? WHERE DG_TORZSSZAM = ?",
                  {*e.ora ? engine::Value(std::stod(e.ora)) : engine::Value(), engine::Value(kId)});
        Ujratolt();
        Kornyezet k = K(kId, 3, "2015.04.10");
        TetelLista l = Ber(k, 150000);
        payroll::Kedvezmenyek(k, l);
        EXPECT_EQ(Osszeg(l, "327N"), e.szakkepzetlen) << e.ora;
        EXPECT_EQ(Osszeg(l, "327X"), 100000) << "after child-care benefit whatever the hours: " << e.ora;
    }
}

TEST_F(KedvezmenyTest, APartialMonthTakesTheWageTotalWithinTheCap) {
    // Entered on 10 March: in March the base is the total of the 270 items up to the cap, whatever
    // the relief base; April is a whole month again.
    DolgozoMezo(kBelepo, "DG_IDOSKORU", "I");
    struct Eset {
        int honap;
        double jaralap, w270, alap;
    };
    for (const Eset& e : {
             Eset{3, 150000, 70000, 70000},
             Eset{3, 50000, 70000, 70000},
             Eset{3, 150000, 130000, 100000},
             Eset{4, 50000, 70000, 50000},
         }) {
        Kornyezet k = K(kBelepo, e.honap, "2015.04.10");
        TetelLista l;
        Tetel(k, l, "100", e.jaralap, e.jaralap);
        Tetel(k, l, "270", e.w270);
        payroll::Kedvezmenyek(k, l);
        EXPECT_EQ(Osszeg(l, "327S"), e.alap) << e.honap << " " << e.jaralap << " " << e.w270;
    }
    // An exit within the month makes it partial too; an exit before the entry does not.
    DolgozoMezo(kId, "DG_IDOSKORU", "I");
    for (const auto& [kilep, alap] : {std::pair{"2015.03.20", 70000.0}, std::pair{"2015.04.20", 50000.0}}) {
        DolgozoMezo(kId, "DG_KILEPDAT", kilep);
        Kornyezet k = K(kId, 3, "2015.04.10");
        TetelLista l;
        Tetel(k, l, "100", 50000, 50000);
        Tetel(k, l, "270", 70000);
        payroll::Kedvezmenyek(k, l);
        EXPECT_EQ(Osszeg(l, "327S"), alap) << kilep;
    }
    DolgozoMezo(kBelepo, "DG_KILEPDAT", "2015.03.05");
    Kornyezet k = K(kBelepo, 3, "2015.04.10");
    EXPECT_FALSE(payroll::ToredekHonap(k)) << "an exit before the entry leaves the whole month";
}

TEST_F(KedvezmenyTest, SickLeaveNeverCountsInTheReliefBase) {
    DolgozoMezo(kId, "DG_IDOSKORU", "I");
    {
        Kornyezet k = K(kId, 3, "2015.04.10");
        TetelLista l = Ber(k, 50000);
        Tetel(k, l, "103", 80000, 80000); // sick leave, liable itself
        payroll::Kedvezmenyek(k, l);
        EXPECT_EQ(Osszeg(l, "327S"), 50000);
    }
    // Sick leave whose code is not liable outweighs the liable base: the relief base is negative.
    JogcimMezo("103", "JC_SZHAKOT", "N");
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 50000);
    Tetel(k, l, "103", 80000, 80000);
    Tetel(k, l, "327S", 1);
    Tetel(k, l, "328S", 1);
    EXPECT_EQ(payroll::KedvezmenyAlap(k, l), -30000);
    payroll::Kedvezmenyek(k, l);
    EXPECT_EQ(Osszeg(l, "327S"), std::nullopt);
    EXPECT_EQ(Osszeg(l, "328S"), std::nullopt);
}

TEST_F(KedvezmenyTest, ASecondPaymentUsesWhatIsLeftOfItsPhasesCap) {
    DolgozoMezo(kId, "DG_SZABADVALL", "I");
    DolgozoMezo(kId, "DG_SZABADVALLKEZD", "2014.01.01");
    DolgozoMezo(kId, "DG_SZABADVALLVALT", "2016.01.01");
    DolgozoMezo(kId, "DG_SZABADVALLVEG", "2016.12.31");
    Rogzit({TaroltBer("2015.03.05", "100", 60000), TaroltTetel(kId, 3, "2015.03.05", "3271", 60000),
            TaroltTetel(kId, 3, "2015.03.05", "3281", 16200),
            TaroltTetel(kId, 3, "2015.03.05", "3272", 30000)});
    Rogzit({TaroltTetel(kId, 2, "2015.03.01", "3271", 100000)});
    Kornyezet k = K(kId, 3, "2015.03.20");
    payroll::OsszesenSzamol(k);
    TetelLista l = Ber(k, 80000);
    payroll::Kedvezmenyek(k, l);
    // 100 000 less the 60 000 of this month's earlier 3271; neither 3272 nor February counts.
    EXPECT_EQ(Osszeg(l, "3271"), 40000);
    EXPECT_EQ(Osszeg(l, "3281"), 10800);
}

// The rehabilitation relief runs in whole months from its start to the month of its end; its cap of
// twice the minimum wage (210 000) is the month's: March's other payment used 150 000 of it.
TEST_F(KedvezmenyTest, RehabilitationRunsFromItsStartsMonthToItsEndsMonth) {
    DolgozoMezo(kId, "DG_REHAB", "I");
    DolgozoMezo(kId, "DG_REHABKEZD", "2015.02.15");
    Rogzit({TaroltBer("2015.03.05", "100", 150000), TaroltTetel(kId, 3, "2015.03.05", "327R", 150000),
            TaroltTetel(kId, 3, "2015.03.05", "328R", 40500)});
    struct Eset {
        const char* veg;
        int honap;
        std::optional<double> alap, kedvezmeny;
    };
    for (const Eset& e : {
             Eset{"", 3, 60000, 16200}, // no end date: no end; 210 000 - 150 000, 27 % of it
             Eset{"", 1, std::nullopt, std::nullopt},
             Eset{"2015.04.01", 3, 60000, 16200},
             Eset{"2015.04.01", 4, std::nullopt,
                  std::nullopt}, // the end's month is left out when it ends on the 1st
             Eset{"2015.04.02", 4, 150000, 40500},
         }) {
        DolgozoMezo(kId, "DG_REHABVEG", e.veg);
        Kornyezet k = K(kId, e.honap, "2015.04.10");
        payroll::OsszesenSzamol(k);
        TetelLista l = Ber(k, 150000);
        payroll::Kedvezmenyek(k, l);
        EXPECT_EQ(Osszeg(l, "327R"), e.alap) << e.veg << " " << e.honap;
        EXPECT_EQ(Osszeg(l, "328R"), e.kedvezmeny) << e.veg << " " << e.honap;
    }
}

// The reliefs capped on the minimum wage are monthly: over two payments of a month, in either order
// and however often one is recalculated, the bases come to the month's wage up to the cap, once.
// Minimum wage 105 000: rehabilitation and child care 210 000, public work 136 500.
TEST_F(KedvezmenyTest, TheMinimumWageCapsAreTheMonthsOverAllItsPayments) {
    struct Eset {
        const char* jelzo;
        const char* alapKod;
        const char* kedvKod;
        double ber, jutalom;
        Fizetes berElobb, jutalomUtana; // the wage paid first, then the bonus
        Fizetes jutalomElobb, berUtana; // the bonus paid first, then the wage
    };
    for (const Eset& e : {
             // 300 000 and a bonus of 50 000: 210 000 and nothing, or 50 000 and the 160 000 left.
             // (27 %: 56 700, or 13 500 and the 43 200 left of it.)
             Eset{"DG_REHAB",
                  "327R",
                  "328R",
                  300000,
                  50000,
                  {210000, 56700},
                  {0, 0},
                  {50000, 13500},
                  {160000, 43200}},
             Eset{"DG_GYGONDKEDV",
                  "327K",
                  "328K",
                  300000,
                  50000,
                  {210000, 14700},
                  {0, 0},
                  {50000, 3500},
                  {160000, 11200}},
             // 79 155 and a bonus of 20 000: the month's 99 155 is under the cap, all of it counts
             // (13.5 %: 10 685.9 and 2 700).
             Eset{"DG_KOZFOGL",
                  "327J",
                  "328J",
                  79155,
                  20000,
                  {79155, 10686},
                  {20000, 2700},
                  {20000, 2700},
                  {79155, 10686}},
         }) {
        SCOPED_TRACE(e.jelzo);
        DolgozoMezo(kId, e.jelzo, "I");
        DolgozoMezo(kId, "DG_REHABKEZD", "2015.01.01");
        const auto fizet = [&](const char* kifiz, double ber) {
            return Fizet(kifiz, ber, e.alapKod, e.kedvKod);
        };
        const auto torol = [&] { db_->Exec("DELETE FROM " + Tabla("Szamfejt")); };

        torol();
        EXPECT_EQ(fizet("2015.04.10", e.ber), e.berElobb);
        EXPECT_EQ(fizet("2015.04.20", e.jutalom), e.jutalomUtana);
        EXPECT_EQ(fizet("2015.04.10", e.ber), e.berElobb) << "the wage recalculated after the bonus";
        EXPECT_EQ(fizet("2015.04.20", e.jutalom), e.jutalomUtana) << "the bonus recalculated";

        // The bonus paid first; the wage, paid later, is also dated before it.
        torol();
        EXPECT_EQ(fizet("2015.04.20", e.jutalom), e.jutalomElobb);
        EXPECT_EQ(fizet("2015.04.10", e.ber), e.berUtana);
        EXPECT_EQ(fizet("2015.04.20", e.jutalom), e.jutalomElobb) << "the bonus recalculated";
        DolgozoMezo(kId, e.jelzo, "N");
    }
}

// A payment that takes pay back leaves the month's relief at min(the month's wage, cap): what the
// month's other payments were given beyond it is given back, with a negative base and relief. Three
// March payments (10th, 20th, 30th) in date order, then in the reverse order; then each recalculated,
// which leaves the month as it is. Minimum wage 105 000: public work 136 500 at 13.5 %, rehabilitation
// 210 000 at 27 %; the hour cap 100 000 at 14.5 %.
TEST_F(KedvezmenyTest, APaymentTakingPayBackGivesBackWhatTheMonthNoLongerEarns) {
    struct Eset {
        const char* jelzo;
        const char* alapKod;
        const char* kedvKod;
        std::array<double, 3> ber;           // the payments' wages, the third taking pay back
        std::array<Fizetes, 3> datumSzerint; // each payment's relief made in date order
        Fizetes honap;                       // the month's base and relief
        Fizetes torlesUtan;                  // the month without the second payment
    };
    for (const Eset& e : {
             // 79 155, a bonus of 80 000 (57 345 up to the cap), 50 000 of it taken back: the month's
             // 109 155 is under the cap. 13.5 %: 10 685.9, 18 427.5 for 136 500, 14 735.9.
             Eset{"DG_KOZFOGL",
                  "327J",
                  "328J",
                  {79155, 80000, -50000},
                  {Fizetes{79155, 10686}, {57345, 7742}, {-27345, -3692}},
                  {109155, 14736},
                  {29155, 3936}},
             // 20 000 taken back leaves the month's 139 155 above the cap: nothing is given back.
             Eset{"DG_KOZFOGL",
                  "327J",
                  "328J",
                  {79155, 80000, -20000},
                  {Fizetes{79155, 10686}, {57345, 7742}, {0, 0}},
                  {136500, 18428},
                  {59155, 7986}},
             // More taken back than the month paid: the month's wage is below 0, its relief 0.
             Eset{"DG_KOZFOGL",
                  "327J",
                  "328J",
                  {79155, 80000, -200000},
                  {Fizetes{79155, 10686}, {57345, 7742}, {-136500, -18428}},
                  {0, 0},
                  {0, 0}},
             // 150 000, a bonus of 100 000 (60 000 up to the cap), 70 000 taken back: 180 000.
             // 27 %: 40 500, 56 700, 48 600.
             Eset{"DG_REHAB",
                  "327R",
                  "328R",
                  {150000, 100000, -70000},
                  {Fizetes{150000, 40500}, {60000, 16200}, {-30000, -8100}},
                  {180000, 48600},
                  {80000, 21600}},
             // 80 000, a bonus of 50 000 (20 000 up to the cap), 40 000 taken back: 90 000.
             // 14.5 %: 11 600, 14 500, 13 050.
             Eset{"DG_IDOSKORU",
                  "327S",
                  "328S",
                  {80000, 50000, -40000},
                  {Fizetes{80000, 11600}, {20000, 2900}, {-10000, -1450}},
                  {90000, 13050},
                  {40000, 5800}},
             Eset{"DG_IDOSKORU",
                  "327S",
                  "328S",
                  {80000, 50000, -200000},
                  {Fizetes{80000, 11600}, {20000, 2900}, {-100000, -14500}},
                  {0, 0},
                  {0, 0}},
         }) {
        SCOPED_TRACE(std::string(e.alapKod) + " " + std::to_string(e.ber[2]));
        DolgozoMezo(kId, e.jelzo, "I");
        DolgozoMezo(kId, "DG_REHABKEZD", "2015.01.01");
        const std::array<const char*, 3> datum{"2015.04.10", "2015.04.20", "2015.04.30"};
        const auto honap = [&] { return Fizetes{HaviOsszeg(e.alapKod), HaviOsszeg(e.kedvKod)}; };
        const auto torol = [&] { db_->Exec("DELETE FROM " + Tabla("Szamfejt")); };

        torol();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Fizet(datum[i], e.ber[i], e.alapKod, e.kedvKod), e.datumSzerint[i]) << datum[i];
        EXPECT_EQ(honap(), e.honap) << "in date order";
        for (size_t i : {0u, 2u, 1u})
            Fizet(datum[i], e.ber[i], e.alapKod, e.kedvKod);
        EXPECT_EQ(honap(), e.honap) << "each recalculated";

        torol();
        for (size_t i : {2u, 1u, 0u})
            Fizet(datum[i], e.ber[i], e.alapKod, e.kedvKod);
        EXPECT_EQ(honap(), e.honap) << "the take-back first";
        for (size_t i : {2u, 0u, 1u})
            Fizet(datum[i], e.ber[i], e.alapKod, e.kedvKod);
        EXPECT_EQ(honap(), e.honap) << "each recalculated";

        // The bonus's payment deleted: a recalculation of a payment left gives the month of the two
        // (all under the caps: 13.5 % of 29 155 is 3 935.9, of 59 155 7 985.9).
        db_->Exec("DELETE FROM " + Tabla("Szamfejt") + " WHERE SF_KIFIZDAT = ?",
                  {engine::Value(Datum(datum[1]))});
        Fizet(datum[0], e.ber[0], e.alapKod, e.kedvKod);
        EXPECT_EQ(honap(), e.torlesUtan) << "the bonus deleted";
        DolgozoMezo(kId, e.jelzo, "N");
    }
}

TEST_F(KedvezmenyTest, AnEmptyDateSkipsThePhaseWithAWarning) {
    struct Eset {
        const char* kezd;
        const char* valt;
        const char* veg;
        const char* mezo;        // named in the warning by its caption
        std::optional<double> t; // 327T after the run (items 1 stand before it)
        std::optional<double> u; // 327U
    };
    for (const Eset& e : {
             // no start: the first phase is skipped, its earlier items untouched; the second phase runs
             Eset{"", "2015.01.01", "2015.12.31", "\"Pályakezdő kezdete\"", 1, 80000},
             // no end: the second phase is skipped
             Eset{"2014.06.01", "2015.06.01", "", "\"Pályakezdő vége\"", 80000, 1},
             // no change date: the first phase ends before every month, the second is skipped
             Eset{"2014.06.01", "", "2016.05.31", "\"Pályakezdő váltás\"", std::nullopt, 1},
         }) {
        Palyakezdo(e.kezd, e.valt, e.veg);
        DolgozoMezo(kId, "DG_IDOSKORU", "I");
        Kornyezet k = K(kId, 3, "2015.04.10");
        TetelLista l = Ber(k, 80000);
        for (const char* kod : {"327T", "328T", "327U", "328U"})
            Tetel(k, l, kod, 1);
        payroll::Kedvezmenyek(k, l);
        EXPECT_EQ(Osszeg(l, "327T"), e.t) << e.mezo;
        EXPECT_EQ(Osszeg(l, "327U"), e.u) << e.mezo;
        EXPECT_EQ(Osszeg(l, "327S"), 80000) << "the other reliefs go on: " << e.mezo;
        ASSERT_EQ(k.figyelmeztetesek.size(), 1u) << e.mezo;
        const std::string& w = k.figyelmeztetesek.front();
        EXPECT_NE(w.find(kId), std::string::npos) << w;
        EXPECT_NE(w.find("Minimál Márta"), std::string::npos) << w;
        EXPECT_NE(w.find(std::string("kimaradt, mert üres: ") + e.mezo + "!"), std::string::npos) << w;
        EXPECT_EQ(w.find("DG_"), std::string::npos) << "no internal field name: " << w;
    }
    // Both dates of a second phase empty: one warning naming both.
    Palyakezdo("2014.06.01", "", "");
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 80000);
    payroll::PalyakezdoKedvezmeny(k, l);
    ASSERT_EQ(k.figyelmeztetesek.size(), 1u);
    EXPECT_NE(k.figyelmeztetesek[0].find("kimaradt, mert üres: \"Pályakezdő váltás\", \"Pályakezdő vége\"!"),
              std::string::npos)
        << k.figyelmeztetesek[0];
}

TEST_F(KedvezmenyTest, AMissingMinimumWageStopsTheReliefsThatNeedIt) {
    EXPECT_NO_THROW(payroll::ParameterekEllenorzese(Ceg().parameterek, {payroll::kKedvezmenyParameterek}));
    db_->Exec("DELETE FROM " + Tabla("Ertekkeszlet") + " WHERE EK_TIPUS = '0' AND EK_ERTEK = '32'");
    DolgozoMezo(kId, "DG_SZAKKEPZETLEN", "I");
    {
        Kornyezet k = K(kId, 3, "2015.04.10");
        TetelLista l = Ber(k, 80000);
        EXPECT_NO_THROW(payroll::Kedvezmenyek(k, l)) << "the hour cap needs no minimum wage";
    }
    DolgozoMezo(kId, "DG_KOZFOGL", "I");
    Kornyezet k = K(kId, 3, "2015.04.10");
    TetelLista l = Ber(k, 80000);
    EXPECT_THROW(payroll::Kedvezmenyek(k, l), data::ParameterHiba);
}

TEST_F(KedvezmenyTest, MonthRoutines) {
    using payroll::HonapElsoNapja;
    using payroll::HonapUtolsoNapja;
    using payroll::KovetkezoHonapElsoNapja;
    EXPECT_EQ(HonapElsoNapja(Datum("2015.03.15")), Datum("2015.03.01"));
    EXPECT_EQ(HonapUtolsoNapja(Datum("2015.02.03")), Datum("2015.02.28"));
    EXPECT_EQ(HonapUtolsoNapja(Datum("2016.02.03")), Datum("2016.02.29"));
    EXPECT_EQ(KovetkezoHonapElsoNapja(Datum("2015.12.31")), Datum("2016.01.01"));
    // The day before an empty change date (day 0) lies in December 1899.
    EXPECT_EQ(HonapUtolsoNapja(engine::Date(-1)), engine::Date(1));
}

} // namespace
