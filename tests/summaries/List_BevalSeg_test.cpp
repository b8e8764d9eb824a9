// The return aid as a clerk runs it: the window as it opens, the sheet of a stored month with its
// headcount, the company's mailing address, the headcount line by month range, and a missing rate.
#include "../support/QtErtekKiiras.h"
#include "BevallasFixture.h"

#include "common/Szoveg.h"
#include "summaries/windows/List_BevalSeg.h"

#include "../documents/Lapok.h"

using summaries::TList_BevalSegForm;
using summariestest::Dg;
using summariestest::Sorok;

namespace {

class BevalSegAblak : public summariestest::BevallasTest {
  protected:
    void SetUp() override {
        BevallasTest::SetUp();
        db_->Exec(
            "UPDATE Cegek SET CG_ADOSZAM = '12345678-2-42', CG_BANKSZLA = '11111111-22222222-33333333', "
            "CG_IRSZ = '1111', CG_VAROS = 'Budapest', CG_KOZTER = 'Fő', CG_KOZTERJEL = 'utca', "
            "CG_HAZSZ = '1', CG_UGYINT = 'Kiss Éva' WHERE CG_KOD = '001'");
        Dolgozo({"10000000001", "Egész Ede"});
        Dolgozo({.kod = "10000000002", .nev = "Kilépő Kata", .kilep = "2015-03-15", .kulfirsz = "A-1010"});
        Dolgozo({.kod = "10000000004", .nev = "Belépő Béla", .belep = "2015-03-11", .hetiOra = 20});
        Dolgozo({.kod = "10000000005", .nev = "Jogi Jenő", .jogiall = "I"});
        Dolgozo({.kod = "10000000006", .nev = "Tavalyi Tivadar", .kilep = "2014-12-31"});
        // 10000000003 has items but no register row.
        Tarol({
            {"10000000001", 3, "2015-03-10", "320", 40000},
            {"10000000001", 3, "2015-03-10", "330", 54000},
            {"10000000001", 3, "2015-03-10", "306", 8000},
            {"10000000001", 3, "2015-03-10", "328A", 5000},
            {"10000000001", 3, "2015-03-10", "328L", 3000},
            {"10000000001", 3, "2015-03-10", "152", 100000},
            {"10000000002", 3, "2015-03-10", "152", 50000},
            {"10000000002", 3, "2015-03-10", "307", 2500},
            {"10000000003", 3, "2015-03-10", "152", 10000},
            {"10000000004", 3, "2015-03-10", "320", 500},
            {"10000000005", 3, "2015-03-10", "320", 1000},
            {"10000000006", 3, "2015-03-10", "320", 2000},
            {"10000000001", 3, "2015-04-05", "320", 7777}, // paid after the date range
            {"10000000001", 4, "2015-04-10", "320", 9999},
        });
    }
    // The sheet's lines (after the common header) of a run over months tol..ig, paid in March.
    std::vector<std::string> Lap(TList_BevalSegForm& w, int tol, int ig) {
        w.CurrencyEdit1->setText(QString::asprintf("%02d", tol));
        w.CurrencyEdit2->setText(QString::asprintf("%02d", ig));
        w.DateEdit1->SetDate(QDate(2015, tol, 1));
        w.DateEdit2->SetDate(QDate(2015, 3, 31));
        const auto lapok = Futtat(w.BitBtn1);
        if (lapok.size() != 1)
            return {};
        lap_ = lapok;
        return Sorok(lapok[0]);
    }
    static std::string Sor(const std::vector<std::string>& sorok, const std::string& eleje) {
        for (const std::string& s : sorok)
            if (s.rfind(eleje, 0) == 0)
                return s;
        return "(none: " + eleje + ")";
    }
    std::vector<report::Page> lap_;
};

TEST_F(BevalSegAblak, OpensOnTheLatestMonthAndEnterLeadsToTheRunButton) {
    auto w = Nyit<TList_BevalSegForm>();
    EXPECT_EQ(w->windowTitle(), "Összesítő listák/Bevallás 2015. segédlet");
    EXPECT_EQ(w->CurrencyEdit1->text(), "04");
    EXPECT_EQ(w->CurrencyEdit2->text(), "04");
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 4, 1));
    EXPECT_EQ(w->DateEdit2->Date(), QDate(2015, 4, 10)); // the latest payment of all
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->grab().save(QString(PELONAR_SUMMARIES_SHOTS) + "/bevalseg_ablak.png"));

    // Leaving a month leaves the payment dates alone; Enter goes on to the run button.
    w->CurrencyEdit1->setFocus();
    w->CurrencyEdit1->selectAll();
    QTest::keyClicks(w->CurrencyEdit1, "3");
    QTest::keyClick(w->CurrencyEdit1, Qt::Key_Return);
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 4, 1));
    EXPECT_EQ(QApplication::focusWidget(), w->CurrencyEdit2);
    w->DateEdit2->setFocus();
    QTest::keyClick(w->DateEdit2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn1);

    // A blank month stops the run.
    w->CurrencyEdit2->clear();
    EXPECT_FALSE(w->BitBtn1->isEnabled());
}

TEST_F(BevalSegAblak, TheSheetOfAMonthWithItsHeadcount) {
    auto w = Nyit<TList_BevalSegForm>();
    const auto sorok = Lap(*w, 3, 3);
    ASSERT_FALSE(sorok.empty());
    EXPECT_EQ(Sor(sorok, "0001."), "0001. összesítő bevallási segédlet");
    EXPECT_EQ(Sor(sorok, "Bank :"), "Bank : | 11111111-22222222-33333333");
    EXPECT_EQ(Sor(sorok, "Hónap :"), "Hónap : | 03 - 03 | Kifiz. dát. : | 2015.03.01 - 2015.03.31");
    EXPECT_EQ(Sor(sorok, "Bevallási időszak :"), "Bevallási időszak : | 2015/3");
    EXPECT_EQ(Sor(sorok, "Adószáma :"), "Adószáma : | 12345678-2-42");
    EXPECT_EQ(Sor(sorok, "Neve :"), "Neve : | Minta Kft.");
    EXPECT_EQ(common::Trim(Sor(sorok, "Levelezési címe :")), "Levelezési címe : | 1111 Budapest Fő utca 1");
    EXPECT_EQ(Sor(sorok, "Ügyintéző :"), "Ügyintéző : | Kiss Éva");
    // Each line by hand: the legal staff's and the leaver's items count in the sums, not in the
    // headcount; the April payment and the April month do not count.
    const std::vector<std::pair<std::string, std::string>> vart = {
        {"Munkáltatói személyi jövedelemadó :", "43500"}, // 40000 + 500 + 1000 + 2000
        {"Osztalékelőleg adója :", "0"},
        {"Magánszemély osztaléka utáni adó :", "25600"},          // 16% of 160000
        {"Belföldi magánszemély osztaléka utáni adó :", "17600"}, // 100000 and the unregistered 10000
        {"16%-os forrásadó :", "25600"},
        {"Külföldi magánszemély osztaléka utáni adó :", "8000"},
        {"Szociális hozzájárulási adó 27% :", "54000"},
        {"SZHA kedvezmények :", "-5000"},
        {"GYED, GYES, GYET nyugdíjjáruléka :", "0"},
        {"Egészségbiztosítási járulék :", "10500"},
        {"Egészségbiztosítási járulék term. :", "8000"},
        {"Egészségbiztosítási járulék pénz. :", "2500"},
        {"BKJ EHO kedv. 14% :", "0"},
    };
    for (const auto& [felirat, ertek] : vart)
        EXPECT_EQ(Sor(sorok, felirat), felirat + " | " + ertek);
    // March: Ede whole, Kata until the 15th, Béla 20 hours from the 11th; Jenő (legal staff), the
    // unregistered employee and Tivadar (left in 2014) count nobody.
    const double letszam = 1 + 15.0 / 31 + 20 * (21.0 / 31) / 40;
    char vartLetszam[32];
    std::snprintf(vartLetszam, sizeof vartLetszam, "%.2f", letszam);
    std::string v = vartLetszam;
    v[v.find('.')] = ',';
    EXPECT_EQ(v, "1,82");
    // Two decimals, right-aligned in ten characters.
    EXPECT_EQ(Sor(sorok, "Statisztikai"), "Statisztikai állományi létszám: |       1,82");
    EXPECT_NEAR(static_cast<double>(w->Letszam), letszam, 1e-12);
    EXPECT_TRUE(documentstest::Ment(lap_, PELONAR_SUMMARIES_SHOTS, "bevalseg_lap"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(dm_->Query1.Active());
}

TEST_F(BevalSegAblak, TheHeadcountLineFollowsTheMonthRange) {
    auto w = Nyit<TList_BevalSegForm>();
    // The year: Ede whole, Kata 74 days, Béla half time for 296 days, Tivadar nothing.
    auto sorok = Lap(*w, 1, 12);
    EXPECT_EQ(Sor(sorok, "Éves"), "Éves statisztikai állományi létszám: |       1,61");
    EXPECT_NEAR(static_cast<double>(w->Letszam), 1 + 74.0 / 365 + 0.5 * 296 / 365, 1e-12);
    EXPECT_EQ(Sor(sorok, "Bevallási időszak :"), "Bevallási időszak : | 2015/1");
    sorok = Lap(*w, 3, 5);
    EXPECT_EQ(Sor(sorok, "Statisztikai"), "(none: Statisztikai)");
    EXPECT_EQ(Sor(sorok, "Éves"), "(none: Éves)");
    EXPECT_EQ(Sor(sorok, "Munkáltatói személyi jövedelemadó :"),
              "Munkáltatói személyi jövedelemadó : | 43500");
}

TEST_F(BevalSegAblak, TheMailingAddressWhenTheCompanyHasOne) {
    db_->Exec("UPDATE Cegek SET CG_LEVIRSZ = '1300', CG_LEVVAROS = 'Budapest', CG_LEVKOZTER = 'Pf.', "
              "CG_LEVHAZSZ = '12' WHERE CG_KOD = '001'");
    auto w = Nyit<TList_BevalSegForm>();
    const auto sorok = Lap(*w, 3, 3);
    EXPECT_EQ(common::Trim(Sor(sorok, "Levelezési címe :")), "Levelezési címe : | 1300 Budapest Pf.  12");
}

TEST_F(BevalSegAblak, AMissingRateStopsTheRunWithTheParameterMessage) {
    Tarol({{"10000000001", 3, "2015-03-10", "205", 80000}});
    db_->Exec("DELETE FROM Ertekkeszlet_001 WHERE EK_TIPUS = '0' AND EK_ERTEK = '18'");
    auto w = Nyit<TList_BevalSegForm>();
    w->CurrencyEdit1->setText("03");
    w->CurrencyEdit2->setText("03");
    w->DateEdit1->SetDate(QDate(2015, 3, 1));
    w->DateEdit2->SetDate(QDate(2015, 3, 31));
    const size_t elotte = previews.size();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(previews.size(), elotte);
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("18"), std::string::npos) << Messages().back();
    EXPECT_FALSE(dm_->Query1.Active());

    // With the rate back: 80000 × (10 + 0) %.
    db_->Exec("INSERT INTO Ertekkeszlet_001 (EK_TIPUS, EK_ERTEK, EK_ERTEKNUM) VALUES ('0', '18', 0)");
    const auto sorok = Sorok(Futtat(w->BitBtn1).at(0));
    EXPECT_EQ(Sor(sorok, "GYED"), "GYED, GYES, GYET nyugdíjjáruléka : | 8000");
}

} // namespace
