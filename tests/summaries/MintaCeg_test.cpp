// The summaries over the sample company (tests/support/MintaCeg.h): each prints, from the items the
// calculation stored with the shipped pay item codes, the figures a clerk works out by hand from the
// wages of the register.
#include "../documents/Lapok.h"
#include "../support/Kifizetes.h"
#include "../support/MintaCegAblak.h"

#include "summaries/BevEll.h"
#include "summaries/FokFel.h"
#include "summaries/Stat.h"
#include "summaries/windows/List_BevalSeg.h"
#include "summaries/windows/List_Cimletjegyz.h"
#include "summaries/windows/List_JarulOssz.h"
#include "summaries/windows/List_Jogcim.h"
#include "summaries/windows/List_JogcimOssz.h"
#include "summaries/windows/List_Kifiz.h"
#include "summaries/windows/List_KoltsFeloszt.h"

#include "common/Szoveg.h"
#include "engine/Database.h"
#include "engine/Table.h"

#include <QCheckBox>

#include <algorithm>

namespace {

using namespace testsupport::minta;
using documentstest::Sorok;

// The plain totallings (no window).
class MintaOsszesitokAdat : public testsupport::MintaCegAdatTest {};

class MintaOsszesitok : public testsupport::MintaCegTest {
  protected:
    static std::string Sor(const std::vector<std::string>& sorok, const std::string& eleje) {
        for (const std::string& s : sorok)
            if (s.rfind(eleje, 0) == 0)
                return s;
        return "(none: " + eleje + ")";
    }
};

// March by hand. Full-time physical (FEOR 8xxx, 9xxx): Ödön, Benedek, Klára, Aladár; earnings: Ödön's
// 176 hours at 1 000 and 15 000 overtime, Benedek's 150 000, Klára's 160 000 (Aladár's simplified
// employment is no earnings). Full-time intellectual: the other nine; Zsófia's 50 000 bonus.
// Part-time physical: Réka, 60 000, 88 hours (20 a week: not under 60 a month). Hours worked by the
// full-time physical: 176 + 10 overtime + 176 + 176.
TEST_F(MintaOsszesitokAdat, TheLabourStatisticsOfMarch) {
    const summaries::StatEredmeny e = summaries::StatSzamol(*db_, kCeg, {2015, 3, "1", "2"});
    const std::vector<std::pair<std::string, double>> vart = {
        {"S11A", 4},  {"S11B", 501}, {"S11C", 0}, {"S11D", 0},   {"S12A", 9},  {"S12D", 50}, {"S13A", 1},
        {"S13B", 60}, {"S14A", 0},   {"S15A", 0}, {"S21A", 538}, {"S23A", 88}, {"S24A", 0},  {"S25A", 10},
    };
    for (const auto& [cella, ertek] : vart)
        EXPECT_EQ(e.cellak.at(cella), ertek) << cella;
}

// February's hours worked by the full-time physical: Ödön's 160 and Benedek's 160, and of Klára's 20
// workdays the 17 she worked (136 hours): her 3 days of sick leave are no hours worked.
TEST_F(MintaOsszesitokAdat, TheLabourStatisticsOfFebruaryCountNoSickLeaveAsHoursWorked) {
    const summaries::StatEredmeny e = summaries::StatSzamol(*db_, kCeg, {2015, 2, "1", "2"});
    EXPECT_EQ(e.cellak.at("S21A"), 456);
    EXPECT_EQ(e.cellak.at("S25A"), 0) << "no overtime";
}

// The contribution totals of March, one line each: Gábor's 300 000 bears 10 % pension, 4 % and 3 %
// health, 1.5 % labour market, 27 % social contribution tax and 1.5 % vocational training
// contribution; his tax is 16 % less 20 000 for two children. Péter's relief takes 27 000 off, and
// his vocational training base is the 50 000 above the relief's 100 000. Kornél's SZÉP card bears
// 16 % tax and 14 % EHO on 1.19 times 10 000.
TEST_F(MintaOsszesitok, TheContributionTotalsOfMarch) {
    auto w = Nyit<summaries::TList_JarulOsszForm>();
    QTest::mouseClick(w->CheckBox1, Qt::LeftButton);
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_FALSE(lapok.empty());
    std::vector<std::string> sorok;
    for (const report::Page& p : lapok) {
        const auto s = Sorok(p);
        sorok.insert(sorok.end(), s.begin(), s.end());
    }
    const auto utana = [&](const std::string& sor) {
        auto hol = std::find(sorok.begin(), sorok.end(), sor);
        return hol == sorok.begin() || hol == sorok.end() ? std::string("(none)") : *(hol - 1);
    };
    const std::string gabor = "10000000001 | Gyermekes Gábor | 28000 | 30000 | 12000 | 9000 | 4500 | 81000 | "
                              "0 | 0 | 0 | 4500 | 0 | 0 | 0";
    EXPECT_EQ(utana(gabor), "300000 | 300000 | 300000 | 300000 | 300000 | 0 | 0 | 0 | 300000 | 0");
    const std::string peter = "10000000009 | Pályakezdő Péter | 24000 | 15000 | 6000 | 4500 | 2250 | 40500 | "
                              "0 | 0 | 0 | 750 | 0 | -27000 | 0";
    EXPECT_EQ(utana(peter), "150000 | 150000 | 150000 | 150000 | 150000 | 0 | 0 | 0 | 50000 | 0");
    const auto kornel = std::find_if(sorok.begin(), sorok.end(),
                                     [](const std::string& s) { return s.rfind("10000000011 |", 0) == 0; });
    ASSERT_NE(kornel, sorok.end());
    EXPECT_NE(kornel->find("| 1904 | 1666 |"), std::string::npos) << *kornel;
}

// The return aid of March (paid on 10 April): the social contribution tax is 27 % of every wage
// liable to it (2 246 000 in all: the working-time allowance and the EKHO income are not), the
// relief is Péter's 27 000, the 14 % EHO on fringe benefits Kornél's 1 666.
TEST_F(MintaOsszesitok, TheReturnAidOfMarch) {
    auto w = Nyit<summaries::TList_BevalSegForm>();
    w->CurrencyEdit1->setText("03");
    w->CurrencyEdit2->setText("03");
    w->DateEdit1->SetDate(QDate(2015, 4, 1));
    w->DateEdit2->SetDate(QDate(2015, 4, 30));
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const auto sorok = Sorok(lapok[0]);
    EXPECT_EQ(Sor(sorok, "Szociális hozzájárulási adó 27% :"), "Szociális hozzájárulási adó 27% : | 606420");
    EXPECT_EQ(Sor(sorok, "SZHA kedvezmények :"), "SZHA kedvezmények : | -27000");
    EXPECT_EQ(Sor(sorok, "BKJ EHO kedv. 14% :"), "BKJ EHO kedv. 14% : | 1666");
    EXPECT_EQ(Sor(sorok, "Egyszerűsített foglalkoztatás közterhe :"),
              "Egyszerűsített foglalkoztatás közterhe : | 0");
}

// The payment list and the cash denominations of 10 April, the March pay: Gábor's net is his 300 000
// less 34.5 % contributions and 16 % tax reduced by 20 000 for two children: 216 500. The place's
// total is the net pay (750) of every employee paid that day.
TEST_F(MintaOsszesitok, ThePaymentListAndTheCashDenominations) {
    const long long netto = std::llround(Osszeg("", "750", "SF_OSSZEG", 3));
    auto w = Nyit<summaries::TList_KifizForm>();
    w->DateEdit1->SetDate(QDate(2015, 4, 10));
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const auto sorok = Sorok(lapok[0]);
    EXPECT_EQ(Sor(sorok, "10000000001 |").rfind("10000000001 | Gyermekes Gábor | 2015.04.10 | 216500 | ", 0),
              0u);
    EXPECT_EQ(Sor(sorok, "Kifizetőhely összesen :")
                  .rfind("Kifizetőhely összesen : | " + std::to_string(netto) + " | ", 0),
              0u)
        << Sor(sorok, "Kifizetőhely összesen :");

    auto c = Nyit<summaries::TList_CimletjegyzForm>();
    c->DateEdit1->SetDate(QDate(2015, 4, 10));
    const auto cimlet = Futtat(c->BitBtn1);
    ASSERT_EQ(cimlet.size(), 1u);
    const auto csorok = Sorok(cimlet[0]);
    EXPECT_EQ(Sor(csorok, "Kifizetőhely : | 01"),
              "Kifizetőhely : | 01 | Összeg : | " + std::to_string(netto));
    EXPECT_EQ(Sor(csorok, "Összesen :"), "Összesen : | " + std::to_string(netto));
}

// A debt is never cash. On 20 April two more March payments: Gábor's bonus of 100 000 less 18.5 %
// contributions and 16 % tax (his allowance is used up by his wage), 65 500 in cash; Zsófia's bonus
// of 50 000 taken back, which gives back its 9 250 contributions, 8 000 tax and 500 union fee (1 %):
// -32 250, what she owes. The cashier draws Gábor's 65 500, in three 20 000s, a 5 000 and a 500; the
// debt is named on its line and under the band, and counts in no total and no note.
TEST_F(MintaOsszesitok, ADebtIsNoCashOnThePaymentListNorTheDenominations) {
    const payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(*db_, kCeg);
    const engine::Date kifiz = Datum("2015.04.20");
    testsupport::KifizetesRogzitese(ceg, kGabor, 3, kifiz, {{"120", 100000}});
    testsupport::KifizetesRogzitese(ceg, kZsofia, 3, kifiz, {{"120", -50000}});
    engine::Statement st(*db_,
                         "SELECT SF_DGTORZSSZAM, SF_OSSZEG FROM Szamfejt_001 WHERE SF_JCKOD = '750' AND "
                         "SF_KIFIZDAT = ? ORDER BY SF_DGTORZSSZAM");
    st.Bind(1, engine::Value(kifiz));
    std::vector<std::pair<std::string, double>> tarolt;
    while (st.Step())
        tarolt.emplace_back(st.Column(0).AsString(), st.Column(1).AsFloat());
    ASSERT_EQ(tarolt, (std::vector<std::pair<std::string, double>>{{kGabor, 65500}, {kZsofia, -32250}}));

    auto w = Nyit<summaries::TList_KifizForm>();
    w->DateEdit1->SetDate(QDate(2015, 4, 20));
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const std::string pontok(35, '.');
    const auto sorok = Sorok(lapok[0]);
    EXPECT_EQ(Sor(sorok, "10000000001 |"), "10000000001 | Gyermekes Gábor | 2015.04.20 | 65500 | " + pontok);
    EXPECT_EQ(Sor(sorok, "10000000008 |"),
              "10000000008 | Szabados Zsófia | 2015.04.20 | A dolgozó tartozása: 32250");
    EXPECT_EQ(Sor(sorok, "Kifizetőhely összesen :"), "Kifizetőhely összesen : | 65500 | " + pontok);
    EXPECT_EQ(documentstest::Utkozesek(lapok[0]), std::vector<std::string>{});

    auto c = Nyit<summaries::TList_CimletjegyzForm>();
    c->DateEdit1->SetDate(QDate(2015, 4, 20));
    const auto cimlet = Futtat(c->BitBtn1);
    ASSERT_EQ(cimlet.size(), 1u);
    const std::string cimletek =
        "Címlet : | 20e | 10e | 5000 | 2000 | 1000 | 500 | 200 | 100 | 50 | 20 | 10 | 5";
    const std::string darabok = "3 | 0 | 1 | 0 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0";
    const auto csorok = Sorok(cimlet[0]);
    ASSERT_GT(csorok.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(csorok.begin() + 4, csorok.end()), // after the common header
              (std::vector<std::string>{"Kifiz. dát. : | 2015.04.20 | Kifiz. hely : | 01 - 01", "____",
                                        "Kifizetőhely : | 01 | Összeg : | 65500", cimletek, darabok,
                                        "A dolgozók tartozása : | 32250", "____", "Összesen : | 65500",
                                        cimletek, darabok, "A dolgozók tartozása : | 32250"}));
    EXPECT_EQ(documentstest::Utkozesek(cimlet[0]), std::vector<std::string>{});
    report::RenderPageImage(lapok[0], 100).save(QString(PELONAR_SUMMARIES_SHOTS) + "/kifiz_tartozas.png");
    report::RenderPageImage(cimlet[0], 100).save(QString(PELONAR_SUMMARIES_SHOTS) + "/cimlet_tartozas.png");
}

// Every total under "Kifizetendő" is the cash. With the two payments of 20 April above (Gábor's
// 65 500 in cash, Zsófia's 32 250 owed), the pay item totals of that day print the net pay's line as
// the cash, 65 500, never the netted 33 250, and the debt apart below it; so does the listing of the
// net pay item. Each line reads as the total does: Gábor's 65 500 as cash, Zsófia's debt with no cash
// and named as hers, 32 250, the figure as the payslip prints it.
TEST_F(MintaOsszesitok, ThePayItemTotalsOfTheNetPayAreTheCashAndTheDebtApart) {
    const payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(*db_, kCeg);
    const engine::Date kifiz = Datum("2015.04.20");
    testsupport::KifizetesRogzitese(ceg, kGabor, 3, kifiz, {{"120", 100000}});
    testsupport::KifizetesRogzitese(ceg, kZsofia, 3, kifiz, {{"120", -50000}});

    for (const bool tetelek : {false, true}) {
        SCOPED_TRACE(tetelek ? "Tételes" : "totals only");
        auto w = Nyit<summaries::TList_JogcimOsszForm>();
        w->CurrencyEdit1->setText("03");
        w->CurrencyEdit2->setText("03");
        w->DateEdit1->SetDate(QDate(2015, 4, 20));
        w->DateEdit2->SetDate(QDate(2015, 4, 20));
        w->MaskEdit7->SetValue("750");
        w->MaskEdit8->SetValue("750");
        w->CheckBox1->setChecked(tetelek);
        const auto lapok = Futtat(w->BitBtn1);
        ASSERT_EQ(lapok.size(), 1u);
        const auto sorok = Sorok(lapok[0]);
        const std::string osszesen = Sor(sorok, "750 | Kifizetendő | összesen :");
        EXPECT_EQ(osszesen.rfind("750 | Kifizetendő | összesen : | 65500 |", 0), 0u) << osszesen;
        EXPECT_EQ(Sor(sorok, "A dolgozók tartozása :"), "A dolgozók tartozása : | 32250");
        EXPECT_EQ(documentstest::Utkozesek(lapok[0]), std::vector<std::string>{});
        if (tetelek) {
            EXPECT_EQ(Sor(sorok, "750 | Kifizetendő |"),
                      "750 | Kifizetendő | 65500 | 0 | 0 | 10000000001 | Gyermekes Gábor");
            EXPECT_EQ(Sor(sorok, "750 | A dolgozó tartozása |"),
                      "750 | A dolgozó tartozása | 32250 | 0 | 0 | 10000000008 | Szabados Zsófia");
        }
        if (tetelek)
            report::RenderPageImage(lapok[0], 100)
                .save(QString(PELONAR_SUMMARIES_SHOTS) + "/jogcimossz_tartozas.png");
    }

    auto l = Nyit<summaries::TList_JogcimForm>();
    l->MaskEdit7->setFocus();
    QTest::keyClicks(l->MaskEdit7, "750");
    l->DateEdit1->setFocus();
    l->DateEdit1->SetDate(QDate(2015, 4, 20));
    l->DateEdit2->SetDate(QDate(2015, 4, 20));
    l->CurrencyEdit1->setText("03");
    l->CurrencyEdit2->setText("03");
    const auto lista = Futtat(l->BitBtn1);
    ASSERT_EQ(lista.size(), 1u);
    const auto sorok = Sorok(lista[0]);
    EXPECT_EQ(Sor(sorok, "összesen :"), "összesen : | 65500");
    EXPECT_EQ(Sor(sorok, "A dolgozók tartozása :"), "A dolgozók tartozása : | 32250");
    EXPECT_EQ(Sor(sorok, "10000000001 |"), "10000000001 | Gyermekes Gábor | 65500 | 2015.04.20");
    const auto zsofia = std::find(sorok.begin(), sorok.end(), "10000000008 | Szabados Zsófia | 2015.04.20");
    ASSERT_NE(zsofia, sorok.end()) << common::Join(sorok, "\n");
    ASSERT_NE(zsofia + 1, sorok.end());
    EXPECT_EQ(*(zsofia + 1), "A dolgozó tartozása : | 32250");
    EXPECT_EQ(documentstest::Utkozesek(lista[0]), std::vector<std::string>{});
    report::RenderPageImage(lista[0], 100).save(QString(PELONAR_SUMMARIES_SHOTS) + "/jogcim_tartozas.png");

    // Another code's total keeps every item, a negative one too: only the net pay has debts.
    l->MaskEdit7->setFocus();
    l->MaskEdit7->selectAll();
    QTest::keyClicks(l->MaskEdit7, "120");
    l->DateEdit1->setFocus();
    const auto premium = Futtat(l->BitBtn1);
    ASSERT_EQ(premium.size(), 1u);
    const auto psorok = Sorok(premium[0]);
    EXPECT_EQ(Sor(psorok, "összesen :"), "összesen : | 50000");
    EXPECT_EQ(Sor(psorok, "A dolgozók tartozása :"), "(none: A dolgozók tartozása :)");
    EXPECT_EQ(Sor(psorok, "A dolgozó tartozása :"), "(none: A dolgozó tartozása :)");
    EXPECT_TRUE(std::find(psorok.begin(), psorok.end(),
                          "10000000008 | Szabados Zsófia | -50000 | 2015.04.20") != psorok.end())
        << common::Join(psorok, "\n");
}

// The pay item totals of March, codes 100 to 121: twelve monthly wages (300 000, 2 × 150 000, 60 000,
// 150 000, 160 000, 200 000, 150 000, 105 000, 180 000, 2 × 200 000) over 22 workdays, 8 hours a day
// (Réka 4), less Nóra's two days of working-time allowance (108), which come off her base: 150 000 for
// 20 of 22 days is 136 364, so 2 005 000 - 13 636 = 1 991 364 over 262 days and 2 008 hours; Ödön's
// 176 hours at 1 000 and 10 hours' overtime; Zsófia's bonus. The listing by pay item shows the bonus
// alone.
TEST_F(MintaOsszesitok, ThePayItemTotalsAndTheListingOfAPayItem) {
    const long long munkaidoKedv = std::llround(Osszeg(kNora, "108"));
    auto w = Nyit<summaries::TList_JogcimOsszForm>();
    w->CurrencyEdit1->setText("03");
    w->CurrencyEdit2->setText("03");
    w->DateEdit1->SetDate(QDate(2015, 4, 1));
    w->DateEdit2->SetDate(QDate(2015, 4, 30));
    w->MaskEdit7->SetValue("100");
    w->MaskEdit8->SetValue("121");
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    std::vector<std::string> osszesenek;
    for (const std::string& s : Sorok(lapok[0]))
        if (s.find("összesen :") != std::string::npos)
            osszesenek.push_back(s);
    EXPECT_EQ(osszesenek,
              (std::vector<std::string>{
                  "100 | Havi alapbér | összesen : | 1991364 | 262 | 2008",
                  "101 | Órabér | összesen : | 176000 | 22 | 176",
                  "108 | Munkaidő-kedvezmény | összesen : | " + std::to_string(munkaidoKedv) + " | 2 | 16",
                  "110 | Túlóra | összesen : | 15000 | 0 | 10",
                  "120 | Prémium | összesen : | 50000 | 0 | 0",
              }));

    auto l = Nyit<summaries::TList_JogcimForm>();
    l->MaskEdit7->setFocus();
    QTest::keyClicks(l->MaskEdit7, "120");
    l->DateEdit1->setFocus();
    l->DateEdit1->SetDate(QDate(2015, 2, 1));
    l->DateEdit2->SetDate(QDate(2015, 4, 30));
    l->CurrencyEdit1->setText("01");
    l->CurrencyEdit2->setText("03");
    const auto lista = Futtat(l->BitBtn1);
    ASSERT_EQ(lista.size(), 1u);
    const auto sorok = Sorok(lista[0]);
    EXPECT_EQ(Sor(sorok, "Jogcím :"), "Jogcím : | 120 Prémium");
    EXPECT_EQ(Sor(sorok, "10000000008 |"), "10000000008 | Szabados Zsófia | 50000 | 2015.04.10");
    EXPECT_EQ(Sor(sorok, "összesen :"), "összesen : | 50000");
}

// The return check of the year (no sole proprietor): the social contribution tax row "SZHA" in March
// is 27 % of the 2 246 000 liable (as on the return aid), its allowance row Péter's 27 000 a month;
// the pension contribution row (300, and 301 of the fund member) in January 10 % of the wages of the
// eleven then employed, Nóra's left out:
// the family allowance her tax cannot take covers it (Csilla has none against contributions). Ödön's
// January is 21 workdays and New Year's Day, 176 hours at 1 000.
TEST_F(MintaOsszesitokAdat, TheReturnCheck) {
    summaries::BevEllBeallitas b;
    b.munkahelyTol = "1";
    b.munkahelyIg = "2";
    b.dolgozoTol = kGabor;
    b.dolgozoIg = kPal;
    auto t = summaries::BevEllTablaLetrehoz(*db_);
    ASSERT_TRUE(t);
    ASSERT_TRUE(summaries::BevEllFeltolt(*db_, kCeg, b, *t));
    engine::Table w(db_.get(), t->Nev());
    w.Open();
    std::map<std::string, std::array<double, 3>> sorok;
    for (w.First(); !w.Eof(); w.Next())
        if (w.FieldByName("BLOKK").AsString() == "B001")
            sorok[w.FieldByName("NEV").AsString()] = {w.FieldByName("1_OSSZEG").AsFloat(),
                                                      w.FieldByName("2_OSSZEG").AsFloat(),
                                                      w.FieldByName("3_OSSZEG").AsFloat()};
    w.Close();
    EXPECT_EQ(sorok["SZHA"][2], 606420);
    EXPECT_EQ(sorok["SZHA kedv"][0], -27000);
    EXPECT_EQ(sorok["SZHA kedv"][2], -27000);
    EXPECT_EQ(sorok["NYJ"][0], Osszeg("", "300", "SF_OSSZEG", 1) + Osszeg("", "301", "SF_OSSZEG", 1));
    EXPECT_EQ(sorok["NYJ"][0],
              (300000 + 150000 + 176000 + 60000 + 160000 + 200000 + 150000 + 105000 + 180000 + 200000) / 10);
}

// The ledger posting of March once the clerk has given the wages and the social contribution tax
// their accounts (the shipped codes carry none): the twelve monthly wages (2 005 000 less the 13 636
// of Nóra's two days of working-time allowance, which come off her base: 1 991 364) on 5411 / 4721,
// the tax on 5611 / 4621 less Péter's 27 000 relief (unchanged: the allowance bears the tax as the
// days it replaces did).
TEST_F(MintaOsszesitokAdat, TheLedgerPosting) {
    db_->Exec("UPDATE Jogcim_001 SET JC_TARTOZIK = '5411', JC_KOVETEL = '4721' WHERE JC_KOD = '100'");
    db_->Exec("UPDATE Jogcim_001 SET JC_TARTOZIK = '5611', JC_KOVETEL = '4621' WHERE JC_KOD = '330'");
    summaries::SzamfejtValasztas v;
    v.honap = summaries::HonapTartomany{3, 3};
    const summaries::FokFelEredmeny e = summaries::FokFelFeladas(*db_, kCeg, v);
    EXPECT_TRUE(e.ismeretlenJogcimek.empty());
    EXPECT_EQ(e.szhaKedvezmeny, 27000);
    std::map<std::string, std::pair<double, double>> szamlak;
    for (const summaries::FokFelSor& s : e.sorok)
        szamlak[s.kod] = {s.tartozik.value_or(0), s.kovetel.value_or(0)};
    EXPECT_EQ(szamlak["5411"], std::make_pair(1991364.0, 0.0));
    EXPECT_EQ(szamlak["4721"], std::make_pair(0.0, 1991364.0));
    EXPECT_EQ(szamlak["5611"], std::make_pair(606420.0 - 27000, 0.0));
    EXPECT_EQ(szamlak["4621"], std::make_pair(0.0, 606420.0 - 27000));
}

// The cost allocation of March: Gábor's payment has one item liable to the social contribution tax
// and the vocational training contribution, his 300 000 wage, which therefore takes the whole 81 000
// and 4 500 of them.
TEST_F(MintaOsszesitok, TheCostAllocation) {
    auto w = Nyit<summaries::TList_KoltsFelosztForm>();
    w->CurrencyEdit1->setText("03");
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_FALSE(lapok.empty());
    std::string gabor;
    for (const report::Page& p : lapok)
        for (const std::string& s : Sorok(p))
            if (s.find("10000000001 | 100 |") != std::string::npos)
                gabor = s;
    // No job number: the line starts with the employee.
    EXPECT_EQ(gabor, "10000000001 | 100 | 300000 | 0 | 0 | 81000 | 0 | 0 | 0 | 0 | 4500 | 0");
}

} // namespace
