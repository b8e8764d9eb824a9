// The month's calculation over the shared company, as the clerk meets it: absence days come off the
// base wage item, the health service contribution is charged once a month, and a payment that takes
// pay back gives its share of the vocational training contribution back.
//
// Figures by hand from the 2015 calendar of the shipped templates: February has 20 workdays (2-6, 9-13,
// 16-20, 23-27) and no paid holiday; April has 21 workdays and Easter Monday (6 April) as paid holiday.
// No item of the earlier months counts in the average of the absence pay, so it has no correction: a
// day of leave of a 200 000 monthly wage is 200 000 / 20 = 10 000 in February, a day of sick leave of
// 160 000 is 70 % of 8 000.
#include "../support/MintaCeg.h"

#include "common/SzamSzoveg.h"
#include "payroll/AlapberTetel.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/TetelBevitel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using payroll::Tetel;
using payroll::TetelLista;
using testsupport::minta::Datum;
namespace minta = testsupport::minta;

namespace {

// An item the clerk enters.
struct Bevitt {
    std::string kod;
    std::optional<int> nap{};
    std::optional<double> osszeg{};
    std::string tol{}, ig{};
};

class TavolletTest : public testsupport::MintaCegAdatTest {
  protected:
    const payroll::CegAdatok& Ceg() {
        if (!ceg_)
            ceg_ = std::make_unique<payroll::CegAdatok>(payroll::CegAdatok::Betolt(*db_, minta::kCeg));
        return *ceg_;
    }
    payroll::Kornyezet K(const std::string& id, int honap, const std::string& kifiz) {
        return payroll::Kornyezet::Betolt(Ceg(), {2015, honap, Datum(kifiz)}, id);
    }
    // The month as if it had not been calculated yet.
    void HonapTorlese(const std::string& id, int honap) {
        db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = ?",
                  {engine::Value(id), engine::Value(honap)});
    }
    // Runs the partial recalculation after the clerk's change of `kod`, with the list as it was.
    static payroll::SzamfejtesEredmeny Ujra(payroll::Kornyezet& k, TetelLista& l, const TetelLista& elozo,
                                            const std::string& kod) {
        return payroll::UjraSzamol(k, l, kod);
    }
    // Adds the item through the entry dialog's rules, as the payroll window does.
    static payroll::SzamfejtesEredmeny Bevisz(payroll::Kornyezet& k, TetelLista& l, const Bevitt& b) {
        payroll::TetelBevitel e(k, l);
        e.KodKilepes(b.kod);
        if (!b.tol.empty())
            e.tetel.SF_TOL = Datum(b.tol);
        if (!b.ig.empty())
            e.tetel.SF_IG = Datum(b.ig);
        if (b.nap) {
            e.tetel.SF_NAP = *b.nap;
            e.NapKilepes();
        }
        if (b.osszeg) {
            e.tetel.SF_OSSZEG = *b.osszeg;
            e.OsszegKilepes();
        }
        const TetelLista elozo = l;
        l.Hozzaad(e.tetel);
        return Ujra(k, l, elozo, b.kod);
    }
    // Changes the days of the first item of the code through the entry dialog's rules.
    static payroll::SzamfejtesEredmeny NapModositas(payroll::Kornyezet& k, TetelLista& l,
                                                    const std::string& kod, int nap) {
        payroll::TetelBevitel e(k, l, *l.Elso(kod));
        e.tetel.SF_NAP = nap;
        e.NapKilepes();
        const TetelLista elozo = l;
        *l.Elso(kod) = e.tetel;
        return Ujra(k, l, elozo, kod);
    }
    // Types a figure (the amount, or the hours) over the first item of the code through the entry
    // dialog's rules, leaving the days as they stand on the way to "OK", as the payroll window does.
    static payroll::SzamfejtesEredmeny Beiras(payroll::Kornyezet& k, TetelLista& l, const std::string& kod,
                                              std::optional<double> Tetel::*mezo, double ertek) {
        payroll::TetelBevitel e(k, l, *l.Elso(kod));
        e.tetel.*mezo = ertek;
        if (mezo == &Tetel::SF_ORA)
            e.OraKilepes();
        else
            e.OsszegKilepes();
        e.NapKilepes();
        EXPECT_TRUE(e.Felulirtak().empty()) << e.FelulirasUzenet();
        const TetelLista elozo = l;
        *l.Elso(kod) = e.tetel;
        return Ujra(k, l, elozo, kod);
    }
    static bool Mondja(const payroll::SzamfejtesEredmeny& r, const std::string& uzenet) {
        return std::find(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(), uzenet) !=
               r.figyelmeztetesek.end();
    }
    static payroll::SzamfejtesEredmeny Torles(payroll::Kornyezet& k, TetelLista& l, const std::string& kod) {
        const TetelLista elozo = l;
        l.TorolElso(kod);
        return Ujra(k, l, elozo, kod);
    }
    // A payment as the payroll window makes it: the full calculation, then the clerk's items.
    TetelLista Kifizetes(const std::string& id, int honap, const std::string& kifiz,
                         const std::vector<Bevitt>& bevitelek = {}) {
        payroll::Kornyezet k = K(id, honap, kifiz);
        TetelLista l;
        payroll::Szamf(k, l);
        for (const Bevitt& b : bevitelek)
            Bevisz(k, l, b);
        return l;
    }
    void Rogzit(const std::string& id, int honap, const std::string& kifiz, const TetelLista& l) {
        Rogzit(K(id, honap, kifiz), l);
    }
    void Rogzit(const payroll::Kornyezet& k, const TetelLista& l) {
        const payroll::TetelKulcs kulcs{k.Torzsszam(), k.honap, k.kifizDat};
        payroll::TetelekRogzitese(*db_, "Szamfejt_001", kulcs, l,
                                  payroll::TaroltAllapotOlvasasa(*db_, "Szamfejt_001", kulcs));
    }
    struct Napi {
        int nap;
        double ora;
        double osszeg;
        bool operator==(const Napi&) const = default;
        friend void PrintTo(const Napi& n, std::ostream* os) {
            *os << n.nap << " nap, " << n.ora << " óra, " << n.osszeg << " Ft";
        }
    };
    static std::optional<Napi> Tetele(const TetelLista& l, const std::string& kod) {
        const Tetel* t = l.Elso(kod);
        if (!t)
            return std::nullopt;
        return Napi{payroll::Szam(t->SF_NAP), payroll::Szam(t->SF_ORA), payroll::Szam(t->SF_OSSZEG)};
    }
    static double Osszege(const TetelLista& l, const std::string& kod) {
        const Tetel* t = l.Elso(kod);
        return t ? payroll::Szam(t->SF_OSSZEG) : 0;
    }

    std::unique_ptr<payroll::CegAdatok> ceg_;
};

TEST_F(TavolletTest, AnAbsencesWorkdaysComeOffTheBaseWageItem) {
    struct Eset {
        const char* mi;
        const char* id;
        int honap;
        Bevitt tavollet;
        const char* alapKod;
        Napi alap;
        double tavolletOsszeg;
        std::optional<Napi> unnep; // the paid holiday item
    };
    const Eset esetek[] = {
        {"leave of 5 workdays, monthly wage",
         minta::kZsofia,
         2,
         {"111", 5, std::nullopt, "2015.02.09", "2015.02.13"},
         "100",
         {15, 120, 150000},
         50000},
        // 12 to 17 February: Thursday to Tuesday, the weekend between is no workday.
        {"sick leave across a weekend",
         minta::kKlara,
         2,
         {"103", 4, std::nullopt, "2015.02.12", "2015.02.17"},
         "100",
         {16, 128, 128000},
         22400},
        // Without a period the days of a code counted in workdays come off; 1 000 an hour for 16 hours.
        {"hourly wage, leave by its days", minta::kOdon, 2, {"111", 2}, "101", {18, 144, 144000}, 16000},
        // Sick pay counts calendar days: 16 to 22 February hold 5 workdays.
        {"sick pay over a calendar week",
         minta::kGabor,
         2,
         {"200", 7, 35000, "2015.02.16", "2015.02.22"},
         "100",
         {15, 120, 225000},
         35000},
        // 1 to 10 April: 7 workdays and Easter Monday; a day is 200 000 / 22.
        {"sick pay over a paid holiday",
         minta::kZsofia,
         4,
         {"200", 10, 40000, "2015.04.01", "2015.04.10"},
         "100",
         {14, 112, 127273},
         40000,
         Napi{0, 0, 0}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        HonapTorlese(e.id, e.honap);
        payroll::Kornyezet k = K(e.id, e.honap, e.honap == 2 ? "2015.03.10" : "2015.05.10");
        TetelLista l;
        payroll::Szamf(k, l);
        const payroll::SzamfejtesEredmeny r = Bevisz(k, l, e.tavollet);
        EXPECT_EQ(Tetele(l, e.alapKod), e.alap);
        EXPECT_EQ(Osszege(l, e.tavollet.kod), e.tavolletOsszeg);
        if (e.unnep) {
            EXPECT_EQ(Tetele(l, "102"), e.unnep);
        }
        EXPECT_TRUE(r.figyelmeztetesek.empty()) << r.figyelmeztetesek.front();
    }
}

// An absence counted in workdays pays its workdays and has no holiday in it: a paid holiday inside its
// period stays on the monthly wage's holiday item, so leave and the working-time allowance over a
// holiday leave the month whole, and sick leave lacks only its 30 %.
//
// 300 000 a month. April: 21 workdays and Easter Monday, a day 300 000 / 22 = 13 636.36. December:
// 22 workdays (the 24th a rest day, Saturday the 12th a workday) and the 25th, a day 300 000 / 23 =
// 13 043.48; the 26th is a Saturday. 1 to 10 April holds 7 workdays, 2 to 7 April 3 (Good Friday the
// 3rd is a workday in 2015), 21 to 28 December 4 (21-23 and 28).
TEST_F(TavolletTest, AHolidayInsideAnAbsenceCountedInWorkdaysStaysOnTheMonthlyWage) {
    struct Eset {
        const char* mi;
        int honap;
        Bevitt tavollet;
        Napi alap;                 // 100
        std::optional<Napi> unnep; // 102
        double tavolletOsszeg;
        double kereset; // 271
    };
    const Eset esetek[] = {
        // 14 x 13 636.36 + 13 636.36 + 7 x 13 636.36
        {"leave over Easter Monday",
         4,
         {"111", 7, std::nullopt, "2015.04.01", "2015.04.10"},
         {14, 112, 190909},
         Napi{1, 8, 13636},
         95455,
         300000},
        {"working-time allowance over Easter Monday",
         4,
         {"108", 3, std::nullopt, "2015.04.02", "2015.04.07"},
         {18, 144, 245455},
         Napi{1, 8, 13636},
         40909,
         300000},
        // 70 % of 3 x 13 636.36 = 28 636.36: 245 455 + 13 636 + 28 636
        {"sick leave over Easter Monday",
         4,
         {"103", 3, std::nullopt, "2015.04.02", "2015.04.07"},
         {18, 144, 245455},
         Napi{1, 8, 13636},
         28636,
         287727},
        // 18 x 13 043.48 = 234 782.6; 4 x 13 043.48 = 52 173.9
        {"leave over Christmas",
         12,
         {"111", 4, std::nullopt, "2015.12.21", "2015.12.28"},
         {18, 144, 234783},
         Napi{1, 8, 13043},
         52174,
         300000},
        {"working-time allowance over Christmas",
         12,
         {"108", 4, std::nullopt, "2015.12.21", "2015.12.28"},
         {18, 144, 234783},
         Napi{1, 8, 13043},
         52174,
         300000},
        // 70 % of 52 173.9 = 36 521.7: 234 783 + 13 043 + 36 522
        {"sick leave over Christmas",
         12,
         {"103", 4, std::nullopt, "2015.12.21", "2015.12.28"},
         {18, 144, 234783},
         Napi{1, 8, 13043},
         36522,
         284348},
        // 24 to 26 December hold no workday (a rest day, the holiday, a Saturday): the leave pays no day
        // and takes none; 22 x 13 043.48 = 286 956.5.
        {"leave on 24-26 December alone",
         12,
         {"111", 0, std::nullopt, "2015.12.24", "2015.12.26"},
         {22, 176, 286957},
         Napi{1, 8, 13043},
         0,
         300000},
        // February has no holiday: 15 x 15 000 and 5 x 15 000
        {"leave in a week without a holiday",
         2,
         {"111", 5, std::nullopt, "2015.02.09", "2015.02.13"},
         {15, 120, 225000},
         std::nullopt,
         75000,
         300000},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        HonapTorlese(minta::kGabor, e.honap);
        payroll::Kornyezet k = K(minta::kGabor, e.honap, e.honap == 12 ? "2015.12.31" : "2015.05.10");
        TetelLista l;
        payroll::Szamf(k, l);
        const payroll::SzamfejtesEredmeny r = Bevisz(k, l, e.tavollet);
        EXPECT_TRUE(r.figyelmeztetesek.empty()) << r.figyelmeztetesek.front();
        EXPECT_EQ(Tetele(l, "100"), e.alap);
        EXPECT_EQ(Tetele(l, "102"), e.unnep);
        EXPECT_EQ(Osszege(l, e.tavollet.kod), e.tavolletOsszeg);
        EXPECT_EQ(Osszege(l, "271"), e.kereset);
    }
}

TEST_F(TavolletTest, TheBaseFollowsTheAbsencesUntilTheClerkTypesItsDaysThenTheRunSaysTheMonthIsExceeded) {
    HonapTorlese(minta::kZsofia, 2);
    payroll::Kornyezet k = K(minta::kZsofia, 2, "2015.03.10");
    TetelLista l;
    payroll::Szamf(k, l);
    ASSERT_EQ(Tetele(l, "100"), (Napi{20, 160, 200000}));

    Bevisz(k, l, {"111", 2});
    EXPECT_EQ(Tetele(l, "100"), (Napi{18, 144, 180000}));
    NapModositas(k, l, "111", 3);
    EXPECT_EQ(Tetele(l, "100"), (Napi{17, 136, 170000})) << "a changed absence";
    Torles(k, l, "111");
    EXPECT_EQ(Tetele(l, "100"), (Napi{20, 160, 200000})) << "a deleted absence gives its days back";

    // The clerk's own days stay, with or without absences; more than the month is said, not mended.
    NapModositas(k, l, "100", 19);
    ASSERT_EQ(Tetele(l, "100"), (Napi{19, 152, 190000}));
    const payroll::SzamfejtesEredmeny r = Bevisz(k, l, {"111", 2});
    EXPECT_EQ(Tetele(l, "100"), (Napi{19, 152, 190000}));
    EXPECT_EQ(r.figyelmeztetesek, std::vector<std::string>{payroll::TulSokNapUzenet("100", 19, 2, 20, true)});
    EXPECT_NE(r.figyelmeztetesek.front().find("több napot tesznek ki"), std::string::npos);
    const payroll::SzamfejtesEredmeny r2 = NapModositas(k, l, "100", 18);
    EXPECT_TRUE(r2.figyelmeztetesek.empty()) << "18 and 2 fill the month exactly";
    EXPECT_EQ(Tetele(l, "100"), (Napi{18, 144, 180000}));
}

// A base wage amount the clerk typed is his: an absence added after it takes its days off the item,
// but the amount stays with its bases, and the run names it beside the one the days give (200 000 a
// month of 20 workdays: 170 000 for 17 days, 150 000 for 15); the absence deleted gives the days back
// and the typed amount still stays, named beside the month's 200 000.
TEST_F(TavolletTest, ABaseWageTypedStaysThroughAnAbsenceAddedAfterItAndTheRunNamesBothFigures) {
    const auto uzenet = [](int elotte, int utana, double beirt, double szamitott) {
        return "Figyelem!\rA távollétek miatt a(z) 100 jogcím napjai " + std::to_string(elotte) +
               " helyett " + std::to_string(utana) +
               " lettek. A program nem számolta újra az \"Összeg\" kézzel beírt értékét: a beírt " +
               common::TagoltSzam(static_cast<int>(beirt)) + " maradt, a számított " +
               common::TagoltSzam(static_cast<int>(szamitott)) +
               " helyett.\rHa a számított értéket kéri, írja át a tételt!";
    };
    struct Eset {
        double beirt;
        Bevitt tavollet;
        double szamitott;
    };
    const Eset esetek[] = {
        {250000, {"103", 3}, 170000}, {250000, {"111", 5}, 150000}, {250000, {"108", 3}, 170000},
        {5000, {"103", 5}, 150000},   {5000, {"111", 3}, 170000},   {5000, {"108", 5}, 150000},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::to_string(e.beirt) + " " + e.tavollet.kod + " " + std::to_string(*e.tavollet.nap));
        HonapTorlese(minta::kZsofia, 2);
        payroll::Kornyezet k = K(minta::kZsofia, 2, "2015.03.10");
        TetelLista l;
        payroll::Szamf(k, l);
        Beiras(k, l, "100", &Tetel::SF_OSSZEG, e.beirt);
        ASSERT_EQ(Tetele(l, "100"), (Napi{20, 160, e.beirt}));

        const payroll::SzamfejtesEredmeny r = Bevisz(k, l, e.tavollet);
        const int napok = 20 - *e.tavollet.nap;
        EXPECT_EQ(Tetele(l, "100"), (Napi{napok, napok * 8.0, e.beirt}));
        EXPECT_EQ(l.Elso("100")->SF_ADOALAP, e.beirt) << "the bases stay beside the amount";
        EXPECT_EQ(l.Elso("100")->SF_JARALAP, e.beirt);
        EXPECT_TRUE(Mondja(r, uzenet(20, napok, e.beirt, e.szamitott)))
            << (r.figyelmeztetesek.empty() ? "no warning" : r.figyelmeztetesek.front());

        const payroll::SzamfejtesEredmeny t = Torles(k, l, e.tavollet.kod);
        EXPECT_EQ(Tetele(l, "100"), (Napi{20, 160, e.beirt}));
        EXPECT_TRUE(Mondja(t, uzenet(napok, 20, e.beirt, 200000)))
            << (t.figyelmeztetesek.empty() ? "no warning" : t.figyelmeztetesek.front());
    }

    // Hours typed stay too, named with the ones the days give; the amount follows the days.
    HonapTorlese(minta::kZsofia, 2);
    payroll::Kornyezet k = K(minta::kZsofia, 2, "2015.03.10");
    TetelLista l;
    payroll::Szamf(k, l);
    Beiras(k, l, "100", &Tetel::SF_ORA, 150);
    const payroll::SzamfejtesEredmeny r = Bevisz(k, l, {"111", 2});
    EXPECT_EQ(Tetele(l, "100"), (Napi{18, 150, 180000}));
    EXPECT_TRUE(Mondja(r,
                       "Figyelem!\rA távollétek miatt a(z) 100 jogcím napjai 20 helyett 18 lettek. A program "
                       "nem számolta újra az \"Óra\" kézzel beírt értékét: a beírt 150 maradt, a számított "
                       "144 helyett.\rHa a számított értéket kéri, írja át a tételt!"))
        << (r.figyelmeztetesek.empty() ? "no warning" : r.figyelmeztetesek.front());
}

TEST_F(TavolletTest, OnlyAnAbsenceThatPaysItsDaysWholeOrReplacesTheWageTakesThemOff) {
    // A company that pays its leave as a difference over the monthly wage (a rounded amount, kind 08).
    db_->Exec("UPDATE Jogcim_001 SET JC_SZAMKEP = '08' WHERE JC_KOD = '111'");
    HonapTorlese(minta::kZsofia, 2);
    payroll::Kornyezet k = K(minta::kZsofia, 2, "2015.03.10");
    TetelLista l;
    payroll::Szamf(k, l);
    Bevisz(k, l, {"111", 2, 3000});
    EXPECT_EQ(Tetele(l, "100"), (Napi{20, 160, 200000})) << "the base stays whole";
    EXPECT_EQ(Osszege(l, "111"), 3000);

    // Sick pay counts calendar days: without its period it cannot say which workdays it holds.
    const payroll::SzamfejtesEredmeny r = Bevisz(k, l, {"200", 5, 20000});
    EXPECT_EQ(Tetele(l, "100"), (Napi{20, 160, 200000}));
    ASSERT_EQ(r.figyelmeztetesek.size(), 1u);
    EXPECT_NE(r.figyelmeztetesek[0].find("tól-ig dátum"), std::string::npos) << r.figyelmeztetesek[0];

    EXPECT_TRUE(payroll::AlaptolLevonja(*k.Jogcim("103")));
    EXPECT_TRUE(payroll::AlaptolLevonja(*k.Jogcim("230"))) << "unpaid leave";
    EXPECT_FALSE(payroll::AlaptolLevonja(*k.Jogcim("111"))) << "kind 08 here";
    EXPECT_TRUE(payroll::AlaptolLevonja(*k.Jogcim("108"))) << "the working-time allowance, absence pay";
    EXPECT_FALSE(payroll::AlaptolLevonja(*k.Jogcim("120"))) << "not an absence code";
}

// A payment dated before one already stored is one of the month's payments like any other: it counts
// what the stored one was charged, and the stored one counts it when the clerk recalculates it.
TEST_F(TavolletTest, APaymentDatedBeforeAStoredOneChargesTheMonthOnceWhicheverIsRecalculated) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_BALJAR = 'I' WHERE DG_TORZSSZAM = ?",
              {engine::Value(minta::kGabor)});

    // (a) April paid on 10 May and stored; a bonus of 20 000 paid on 5 May: 342 is due once, 6 930.
    TetelLista l1 = Kifizetes(minta::kGabor, 4, "2015.05.10");
    ASSERT_EQ(Osszege(l1, "342"), 6930);
    Rogzit(minta::kGabor, 4, "2015.05.10", l1);
    const TetelLista l2 = Kifizetes(minta::kGabor, 4, "2015.05.05", {{"120", std::nullopt, 20000}});
    EXPECT_EQ(l2.Elso("342"), nullptr) << "the stored payment of 10 May charged the month";
    Rogzit(minta::kGabor, 4, "2015.05.05", l2);
    // The clerk adds a bonus to the payment of 10 May and recalculates it: it keeps the month's 342.
    payroll::Kornyezet k1b = K(minta::kGabor, 4, "2015.05.10");
    Bevisz(k1b, l1, {"121", std::nullopt, 10000});
    EXPECT_EQ(Osszege(l1, "342"), 6930);
    Rogzit(k1b, l1);
    EXPECT_EQ(Osszeg(minta::kGabor, "342", "SF_OSSZEG", 4), 6930);

    // (b) February: 300 000 and a bonus of 50 000 paid on 10 March and stored; the bonus taken back on
    // a payment dated 5 March. Due over the month: 342 6 930, 351 1.5 % of 300 000 = 4 500.
    HonapTorlese(minta::kGabor, 2);
    TetelLista m1 = Kifizetes(minta::kGabor, 2, "2015.03.10", {{"120", std::nullopt, 50000}});
    ASSERT_EQ(Osszege(m1, "351"), 5250);
    Rogzit(minta::kGabor, 2, "2015.03.10", m1);
    const TetelLista m2 = Kifizetes(minta::kGabor, 2, "2015.03.05", {{"120", std::nullopt, -50000}});
    EXPECT_EQ(m2.Elso("342"), nullptr);
    EXPECT_EQ(Osszege(m2, "351"), -750);
    Rogzit(minta::kGabor, 2, "2015.03.05", m2);
    EXPECT_EQ(Osszeg(minta::kGabor, "342", "SF_OSSZEG", 2), 6930);
    EXPECT_EQ(Osszeg(minta::kGabor, "351", "SF_OSSZEG", 2), 4500);
    // Recalculating the payment of 10 March counts the one of 5 March: the month stays as due.
    payroll::Kornyezet f1b = K(minta::kGabor, 2, "2015.03.10");
    const TetelLista elotte = m1;
    Ujra(f1b, m1, elotte, "120");
    EXPECT_EQ(Osszege(m1, "342"), 6930);
    EXPECT_EQ(Osszege(m1, "351"), 5250);
    Rogzit(f1b, m1);
    EXPECT_EQ(Osszeg(minta::kGabor, "342", "SF_OSSZEG", 2), 6930);
    EXPECT_EQ(Osszeg(minta::kGabor, "351", "SF_OSSZEG", 2), 4500);
}

// The family allowance is the month's, not each payment's: a payment dated before one already stored
// counts what that one used. Gábor's 300 000 and two children (125 000 of base, 20 000 of tax) use it
// whole on 10 May; a bonus of 20 000 paid on 5 May has none left and bears its 16 %, 3 200.
TEST_F(TavolletTest, APaymentDatedBeforeAStoredOneCountsTheFamilyAllowanceItUsed) {
    TetelLista l1 = Kifizetes(minta::kGabor, 4, "2015.05.10");
    ASSERT_EQ(Osszege(l1, "314A"), 125000);
    Rogzit(minta::kGabor, 4, "2015.05.10", l1);
    const TetelLista l2 = Kifizetes(minta::kGabor, 4, "2015.05.05", {{"120", std::nullopt, 20000}});
    EXPECT_EQ(Osszege(l2, "314A"), 0) << "the payment of 10 May used the month's allowance";
    EXPECT_EQ(Osszege(l2, "320"), 3200) << "the tax advance: 16 % of 20 000";
    Rogzit(minta::kGabor, 4, "2015.05.05", l2);
    // Recalculated, the payment of 10 May keeps the allowance the one of 5 May left it: all of it.
    payroll::Kornyezet k1 = K(minta::kGabor, 4, "2015.05.10");
    const TetelLista elotte = l1;
    Ujra(k1, l1, elotte, "100");
    EXPECT_EQ(Osszege(l1, "314A"), 125000);
    Rogzit(k1, l1);
    EXPECT_EQ(Osszeg(minta::kGabor, "314A", "SF_OSSZEG", 4), 125000);
}

// The working-time allowance is absence pay for whole workdays off: its days come off the base like
// leave, and as wage it bears the social contribution tax and the vocational training contribution
// of 330 and 351, which the return carries. 390 and 394 only show the part the treasury pays back.
TEST_F(TavolletTest, TheWorkingTimeAllowancesDaysComeOffTheBaseAndItsTaxIsInTheMonthsCharges) {
    // 300 000 a month, 9-10 February off: 18 of 20 workdays, 15 000 a day.
    HonapTorlese(minta::kGabor, 2);
    payroll::Kornyezet k = K(minta::kGabor, 2, "2015.03.10");
    TetelLista l;
    payroll::Szamf(k, l);
    const payroll::SzamfejtesEredmeny r = Bevisz(k, l, {"108", 2, std::nullopt, "2015.02.09", "2015.02.10"});
    EXPECT_TRUE(r.figyelmeztetesek.empty()) << r.figyelmeztetesek.front();
    EXPECT_EQ(Tetele(l, "100"), (Napi{18, 144, 270000}));
    EXPECT_EQ(Osszege(l, "108"), 30000);
    EXPECT_EQ(Osszege(l, "330"), 81000) << "27 % of 300 000, not of 270 000";
    EXPECT_EQ(Osszege(l, "351"), 4500) << "1.5 % of 300 000";
    EXPECT_EQ(Osszege(l, "390"), 8100) << "27 % of 30 000, claimed back";
    EXPECT_EQ(Osszege(l, "394"), 450);
    EXPECT_EQ(Osszege(l, "700A"), 30000) << "the employee's pension contribution on 300 000";
}

// In a part month a relief's base is at most the month's wage-type items (270). The working-time
// allowance is wage in place of the base wage, as leave is; sick leave is left out of the relief's base,
// and so out of that limit too.
//
// Under 25, 4 hours a day, 60 000 a month, entered on 16 February: 10 of February's 20 workdays, 3 000
// a day; absent 16 to 20 February (5 workdays). The hour cap is 50 000, so the limit is the wage.
TEST_F(TavolletTest, InAPartMonthTheReliefsWageLimitHoldsTheWorkingTimeAllowanceNotSickLeave) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_BELEPDAT = ?, DG_IDOSKORU = 'I' WHERE DG_TORZSSZAM = ?",
              {engine::Value(Datum("2015.02.16")), engine::Value(minta::kReka)});
    struct Eset {
        const char* kod;
        double osszeg;     // 5 x 3 000, sick leave 70 % of it
        double berjellegu; // 270
        double alap, kedv; // 327S, 328S (14.5 %)
    };
    for (const Eset& e : {
             Eset{"111", 15000, 30000, 30000, 4350},
             Eset{"108", 15000, 30000, 30000, 4350},
             Eset{"103", 10500, 15000, 15000, 2175},
         }) {
        SCOPED_TRACE(e.kod);
        HonapTorlese(minta::kReka, 2);
        payroll::Kornyezet k = K(minta::kReka, 2, "2015.03.10");
        TetelLista l;
        payroll::Szamf(k, l);
        Bevisz(k, l, {e.kod, 5, std::nullopt, "2015.02.16", "2015.02.20"});
        EXPECT_EQ(Tetele(l, "100"), (Napi{5, 20, 15000}));
        EXPECT_EQ(Osszege(l, e.kod), e.osszeg);
        EXPECT_EQ(Osszege(l, "270"), e.berjellegu);
        EXPECT_EQ(Osszege(l, "327S"), e.alap);
        EXPECT_EQ(Osszege(l, "328S"), e.kedv);
    }
}

// Leave whose period and typed days disagree: the base loses the period's workdays while the leave
// pays its own days. The entry rules make the days the period's; the run names any that still differ.
TEST_F(TavolletTest, LeaveWhosePeriodAndDaysDisagreeIsMadeToAgreeOrNamed) {
    HonapTorlese(minta::kZsofia, 2);
    payroll::Kornyezet k = K(minta::kZsofia, 2, "2015.03.10");
    TetelLista l;
    payroll::Szamf(k, l);

    // 3 days typed, then the period 9-13 February: the days become its 5 workdays, 10 000 each.
    payroll::TetelBevitel e(k, l);
    e.KodKilepes("111");
    e.tetel.SF_NAP = 3;
    e.NapKilepes();
    ASSERT_EQ(e.tetel.SF_OSSZEG, 30000);
    e.tetel.SF_TOL = Datum("2015.02.09");
    EXPECT_FALSE(e.IdoszakKilepes()) << "one date is no period";
    e.tetel.SF_IG = Datum("2015.02.13");
    EXPECT_TRUE(e.IdoszakKilepes());
    EXPECT_EQ(e.tetel.SF_NAP, 5);
    EXPECT_EQ(e.tetel.SF_ORA, 40);
    EXPECT_EQ(e.tetel.SF_OSSZEG, 50000);
    EXPECT_FALSE(e.IdoszakKilepes()) << "already agreeing";
    EXPECT_EQ(payroll::IdoszakNapElteres(k, e.tetel), std::nullopt);
    // Bonuses have no period rule.
    payroll::TetelBevitel premium(k, l);
    premium.KodKilepes("120");
    premium.tetel.SF_TOL = Datum("2015.02.09");
    premium.tetel.SF_IG = Datum("2015.02.13");
    EXPECT_FALSE(premium.IdoszakKilepes());

    // Past the entry rules (the days typed after the period): 150 000 + 30 000 is not said silently.
    const payroll::SzamfejtesEredmeny r = Bevisz(k, l, {"111", 3, std::nullopt, "2015.02.09", "2015.02.13"});
    EXPECT_EQ(Tetele(l, "100"), (Napi{15, 120, 150000}));
    EXPECT_EQ(Osszege(l, "111"), 30000);
    ASSERT_EQ(r.figyelmeztetesek.size(), 1u);
    const std::string& w = r.figyelmeztetesek[0];
    for (const char* resz :
         {"111", "napjainak száma (3)", "2015.02.09", "2015.02.13", "munkanapjainak számával (5)"})
        EXPECT_NE(w.find(resz), std::string::npos) << resz << " in " << w;
}

// A month that calculates to nothing payable says whose it is and why, instead of a list of zeros.
TEST_F(TavolletTest, AMonthWithoutPayableIncomeNamesTheEmployeeAndTheReason) {
    struct Eset {
        const char* mi;
        std::vector<std::pair<const char*, const char*>> mezok;
        const char* kifizetes;
        const char* ok;
    };
    const Eset esetek[] = {
        // An agency contract gets no base wage item: its fee is an item the clerk enters.
        {"agency contract",
         {{"DG_ALKMIN", "3"}, {"DG_ALAPBER", "50000"}},
         "2015.05.10",
         "\"3\" (Megbízási jogviszony) és a bérforma \"1\" (Havibéres)"},
        {"no pay form", {{"DG_BERFORM", "0"}}, "2015.05.10", "\"0\" (Nincs bérforma (vállalkozó))"},
        {"base wage 0", {{"DG_ALAPBER", "0"}}, "2015.05.10", "az alapbére 0"},
        // April's first payment is stored below; a second one pays no base wage again.
        {"a second payment of the month", {}, "2015.05.20", "már van tárolt kifizetése"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        for (const auto& [mezo, ertek] : e.mezok)
            db_->Exec(std::string("UPDATE Dolgozo_001 SET ") + mezo + " = ? WHERE DG_TORZSSZAM = ?",
                      {engine::Value(ertek), engine::Value(minta::kGabor)});
        ceg_.reset();
        if (std::string(e.kifizetes) == "2015.05.20") {
            payroll::Kornyezet k1 = K(minta::kGabor, 4, "2015.05.10");
            TetelLista l1;
            payroll::Szamf(k1, l1);
            Rogzit(k1, l1);
        }
        payroll::Kornyezet k = K(minta::kGabor, 4, e.kifizetes);
        TetelLista l;
        const payroll::SzamfejtesEredmeny r = payroll::Szamf(k, l);
        ASSERT_EQ(r.figyelmeztetesek.size(), 1u);
        const std::string& w = r.figyelmeztetesek[0];
        EXPECT_NE(w.find("Gyermekes Gábor (10000000001)"), std::string::npos) << w;
        EXPECT_NE(w.find("egyetlen kifizethető tételt sem adott"), std::string::npos) << w;
        EXPECT_NE(w.find(e.ok), std::string::npos) << w;
        EXPECT_EQ(r.vegosszegek.kifizetendo, 0);
        db_->Exec("UPDATE Dolgozo_001 SET DG_ALKMIN = '1', DG_BERFORM = '1', DG_ALAPBER = 300000 WHERE "
                  "DG_TORZSSZAM = ?",
                  {engine::Value(minta::kGabor)});
    }
    // A paid month says nothing of the kind.
    payroll::Kornyezet k = K(minta::kCsilla, 4, "2015.05.10");
    TetelLista l;
    EXPECT_TRUE(payroll::Szamf(k, l).figyelmeztetesek.empty());
}

// The recalculation after the clerk's own entries names a month they left empty as the full run does:
// unpaid leave over the whole of April (21 workdays and Easter Monday) leaves nothing payable. The
// entry that pays again takes the notice away. A leaver's month after the exit is named by its reason.
TEST_F(TavolletTest, ARecalculationThatLeavesTheMonthEmptyNamesTheEmployeeAndTheReason) {
    HonapTorlese(minta::kGabor, 4);
    payroll::Kornyezet k = K(minta::kGabor, 4, "2015.05.10");
    TetelLista l;
    ASSERT_TRUE(payroll::Szamf(k, l).figyelmeztetesek.empty());
    const payroll::SzamfejtesEredmeny r = Bevisz(k, l, {"230", 30, std::nullopt, "2015.04.01", "2015.04.30"});
    EXPECT_EQ(Tetele(l, "100"), (Napi{0, 0, 0}));
    EXPECT_EQ(Tetele(l, "102"), (Napi{0, 0, 0}));
    ASSERT_EQ(r.figyelmeztetesek.size(), 1u);
    EXPECT_EQ(r.figyelmeztetesek[0],
              "Figyelem!\rGyermekes Gábor (10000000001) számfejtése egyetlen kifizethető "
              "tételt sem adott: a hónap minden munkanapjára távollét esik.");
    EXPECT_FALSE(r.munkaviszonyNelkul);
    const payroll::SzamfejtesEredmeny r2 = Bevisz(k, l, {"120", std::nullopt, 20000});
    EXPECT_TRUE(r2.figyelmeztetesek.empty()) << r2.figyelmeztetesek.front();

    // Kilépő Klára left on 31 March: April has no day of employment, and the run says so once.
    payroll::Kornyezet kk = K(minta::kKlara, 4, "2015.05.10");
    TetelLista lk;
    const payroll::SzamfejtesEredmeny rk = payroll::Szamf(kk, lk);
    ASSERT_EQ(rk.figyelmeztetesek.size(), 1u);
    EXPECT_NE(rk.figyelmeztetesek[0].find(payroll::kMunkaviszonyNelkuliHonap), std::string::npos);
    EXPECT_TRUE(rk.munkaviszonyNelkul);
    const payroll::SzamfejtesEredmeny rk2 = Bevisz(kk, lk, {"120", std::nullopt, 0});
    ASSERT_EQ(rk2.figyelmeztetesek.size(), 1u);
    EXPECT_TRUE(rk2.munkaviszonyNelkul);
}

TEST_F(TavolletTest, TheSharedCompanysAbsencesPayEachDayOnce) {
    struct Eset {
        const char* id;
        int honap;
        const char* kod;
        const char* mezo;
        double ertek;
        const char* mi;
    };
    const Eset esetek[] = {
        // Zsófia's 2 days of leave and Klára's 3 days of sick leave in February, as stored by the program.
        {minta::kZsofia, 2, "100", "SF_NAP", 18, ""},
        {minta::kZsofia, 2, "100", "SF_ORA", 144, ""},
        {minta::kZsofia, 2, "100", "SF_OSSZEG", 180000, ""},
        {minta::kZsofia, 2, "111", "SF_OSSZEG", 20000, ""},
        {minta::kZsofia, 2, "270", "SF_OSSZEG", 200000, ""},
        {minta::kKlara, 2, "100", "SF_NAP", 17, ""},
        {minta::kKlara, 2, "100", "SF_OSSZEG", 136000, ""},
        {minta::kKlara, 2, "103", "SF_OSSZEG", 16800, ""},
        {minta::kKlara, 2, "270", "SF_OSSZEG", 136000, "sick leave is no wage-type item"},
        // Nóra's 2 days of working-time allowance in March (2-3), 150 000 over 22 workdays: 136 364 for
        // 20 days and 13 636 for the 2, her 150 000 as every month, all of it under 330 and 351.
        {minta::kNora, 3, "100", "SF_NAP", 20, ""},
        {minta::kNora, 3, "100", "SF_OSSZEG", 136364, ""},
        {minta::kNora, 3, "108", "SF_OSSZEG", 13636, ""},
        {minta::kNora, 3, "270", "SF_OSSZEG", 150000, "the working-time allowance is a wage-type item"},
        {minta::kNora, 3, "330", "SF_OSSZEG", 40500, ""},
        {minta::kNora, 3, "330", "SF_JARALAP", 150000, ""},
        {minta::kNora, 3, "351", "SF_JARALAP", 150000, ""},
        {minta::kNora, 3, "390", "SF_OSSZEG", 3682, "27 % of 13 636, claimed back"},
        {minta::kNora, 3, "750", "SF_OSSZEG", 147750, "paid out as in February: 150 000 less 2 250 of 304"},
        // The months without absences keep the whole month.
        {minta::kZsofia, 3, "100", "SF_OSSZEG", 200000, ""},
        {minta::kKlara, 3, "100", "SF_OSSZEG", 160000, ""},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(Osszeg(e.id, e.kod, e.mezo, e.honap), e.ertek)
            << e.id << " " << e.kod << " " << e.mezo << " " << e.mi;
    EXPECT_EQ(Osszeg(minta::kNora, "750", "SF_OSSZEG", 2), 147750);
}

TEST_F(TavolletTest, TheHealthServiceContributionIsChargedOnceAMonthOverAllItsPayments) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_BALJAR = 'I' WHERE DG_TORZSSZAM = ?",
              {engine::Value(minta::kGabor)});
    const TetelLista l1 = Kifizetes(minta::kGabor, 4, "2015.05.10");
    EXPECT_EQ(Osszege(l1, "342"), 6930);
    Rogzit(minta::kGabor, 4, "2015.05.10", l1);

    // A second payment of April: a bonus, and nothing more of 342 is due.
    const TetelLista l2 = Kifizetes(minta::kGabor, 4, "2015.05.20", {{"120", std::nullopt, 30000}});
    EXPECT_EQ(l2.Elso("342"), nullptr);
    Rogzit(minta::kGabor, 4, "2015.05.20", l2);
    EXPECT_EQ(Osszeg(minta::kGabor, "342", "SF_OSSZEG", 4), 6930);

    // Leaving on 10 April: 10 days of 231; the first payment charged the whole month, the third gives
    // the rest back.
    db_->Exec("UPDATE Dolgozo_001 SET DG_KILEPDAT = ? WHERE DG_TORZSSZAM = ?",
              {engine::Value(Datum("2015.04.10")), engine::Value(minta::kGabor)});
    payroll::Kornyezet k3 = K(minta::kGabor, 4, "2015.05.25");
    TetelLista l3;
    payroll::Szamf(k3, l3);
    Bevisz(k3, l3, {"120", std::nullopt, 1000});
    EXPECT_EQ(Osszege(l3, "342"), 2310 - 6930);
}

TEST_F(TavolletTest, ABonusTakenBackInASecondPaymentGivesTheSocialAndTheVocationalContributionBack) {
    payroll::Kornyezet k1 = K(minta::kZsofia, 4, "2015.05.10");
    TetelLista l1;
    payroll::Szamf(k1, l1);
    Bevisz(k1, l1, {"120", std::nullopt, 150000});
    // 200 000 base wage (21 workdays and Easter Monday together) and the bonus.
    EXPECT_EQ(Osszege(l1, "330"), 94500);
    EXPECT_EQ(Osszege(l1, "351"), 5250);
    Rogzit(k1, l1);

    payroll::Kornyezet k2 = K(minta::kZsofia, 4, "2015.05.20");
    TetelLista l2;
    payroll::Szamf(k2, l2);
    Bevisz(k2, l2, {"120", std::nullopt, -50000});
    EXPECT_EQ(Osszege(l2, "330"), -13500);
    EXPECT_EQ(Osszege(l2, "351"), -750);
    EXPECT_EQ(payroll::Szam(l2.Elso("351")->SF_JARALAP), -50000);
    Rogzit(k2, l2);
    // The month: 300 000 at 27 % and at 1.5 %.
    EXPECT_EQ(Osszeg(minta::kZsofia, "330", "SF_OSSZEG", 4), 81000);
    EXPECT_EQ(Osszeg(minta::kZsofia, "351", "SF_OSSZEG", 4), 4500);

    // A third payment that takes more back than the month paid gives back no more than was charged.
    payroll::Kornyezet k3 = K(minta::kZsofia, 4, "2015.05.25");
    TetelLista l3;
    payroll::Szamf(k3, l3);
    Bevisz(k3, l3, {"120", std::nullopt, -400000});
    EXPECT_EQ(Osszege(l3, "351"), -4500);
}

} // namespace
