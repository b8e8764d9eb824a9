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

#include "payroll/TavolletiNapok.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
        return payroll::UjraSzamol(k, l, kod, {}, &elozo);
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
    static payroll::SzamfejtesEredmeny Torles(payroll::Kornyezet& k, TetelLista& l, const std::string& kod) {
        const TetelLista elozo = l;
        l.TorolElso(kod);
        return Ujra(k, l, elozo, kod);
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
    EXPECT_FALSE(payroll::AlaptolLevonja(*k.Jogcim("108"))) << "not an absence code";
}

TEST_F(TavolletTest, TheSharedCompanysFebruaryPaysEachDayOnce) {
    // Zsófia's 2 days of leave and Klára's 3 days of sick leave, as stored by the program.
    EXPECT_EQ(Osszeg(minta::kZsofia, "100", "SF_NAP", 2), 18);
    EXPECT_EQ(Osszeg(minta::kZsofia, "100", "SF_ORA", 2), 144);
    EXPECT_EQ(Osszeg(minta::kZsofia, "100", "SF_OSSZEG", 2), 180000);
    EXPECT_EQ(Osszeg(minta::kZsofia, "111", "SF_OSSZEG", 2), 20000);
    EXPECT_EQ(Osszeg(minta::kZsofia, "270", "SF_OSSZEG", 2), 200000);
    EXPECT_EQ(Osszeg(minta::kKlara, "100", "SF_NAP", 2), 17);
    EXPECT_EQ(Osszeg(minta::kKlara, "100", "SF_OSSZEG", 2), 136000);
    EXPECT_EQ(Osszeg(minta::kKlara, "103", "SF_OSSZEG", 2), 16800);
    EXPECT_EQ(Osszeg(minta::kKlara, "270", "SF_OSSZEG", 2), 136000) << "sick leave is no wage-type item";
    // The months without absences keep the whole month.
    EXPECT_EQ(Osszeg(minta::kZsofia, "100", "SF_OSSZEG", 3), 200000);
    EXPECT_EQ(Osszeg(minta::kKlara, "100", "SF_OSSZEG", 3), 160000);
}

TEST_F(TavolletTest, TheHealthServiceContributionIsChargedOnceAMonthOverAllItsPayments) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_BALJAR = 'I' WHERE DG_TORZSSZAM = ?",
              {engine::Value(minta::kGabor)});
    payroll::Kornyezet k1 = K(minta::kGabor, 4, "2015.05.10");
    TetelLista l1;
    payroll::Szamf(k1, l1);
    EXPECT_EQ(Osszege(l1, "342"), 6930);
    Rogzit(k1, l1);

    // A second payment of April: a bonus, and nothing more of 342 is due.
    payroll::Kornyezet k2 = K(minta::kGabor, 4, "2015.05.20");
    TetelLista l2;
    payroll::Szamf(k2, l2);
    Bevisz(k2, l2, {"120", std::nullopt, 30000});
    EXPECT_EQ(l2.Elso("342"), nullptr);
    Rogzit(k2, l2);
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
