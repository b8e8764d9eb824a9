// The EKHO and EFO certificates: their figures, the month count, and the pages a clerk gets from
// the two windows.
#include "EsetiAblakFixture.h"
#include "Lapok.h"

#include "common/Szoveg.h"
#include "documents/Igazolasok.h"
#include "documents/windows/List_EFOigazolas.h"
#include "documents/windows/List_EKHOigazolas.h"

#include <QLabel>

#include <algorithm>

using documentstest::EsetiAblakTest;
using documentstest::SfSor;
using documentstest::Sorok;

namespace {

bool VanSor(const std::vector<std::string>& sorok, const std::string& sor) {
    return std::find(sorok.begin(), sorok.end(), sor) != sorok.end();
}

TEST(EfoSzamlalo, ADifferentMonthCountsOnceMoreAndANewPersonStartsAgain) {
    documents::EfoSzamlalo sz;
    sz.Uj();
    for (auto [honap, osszeg] : {std::pair{1, 1000.0}, {1, 500.0}, {3, 250.5}})
        sz.Sor(honap, osszeg);
    EXPECT_EQ(sz.Honapok(), 2); // January twice, March
    EXPECT_EQ(sz.Osszeg(), 1750.5);
    sz.Uj();
    EXPECT_EQ(sz.Honapok(), 0);
    EXPECT_EQ(sz.Osszeg(), 0);
    sz.Sor(12, 10);
    EXPECT_EQ(sz.Honapok(), 1);
}

TEST(EfoEvSorok, TheYearTheReturnAndTheRetention) {
    EXPECT_EQ(documents::EfoAdoevMondat(2015), "Az igazolást a 2015. évi adóbevalláshoz állítottuk ki.");
    EXPECT_EQ(documents::EfoKeltSor(2015), "......................... 2016. ............hó ......nap");
    EXPECT_EQ(documents::EfoMegorzesMondat(2015),
              "Az igazolást a magánszemélynek 2020. XII. 31-éig kell megőriznie.");
}

class Igazolasok : public EsetiAblakTest {
  protected:
    void SetUp() override {
        EsetiAblakTest::SetUp();
        db_->Exec("UPDATE Cegek SET CG_IRSZ = '6720', CG_VAROS = 'Szeged', CG_KOZTER = 'Fő', CG_KOZTERJEL = "
                  "'utca', CG_HAZSZ = '1', CG_ADOSZAM = '12345678-2-06' WHERE CG_KOD = '001'");
        Dg("10000000001", "Kiss Ilona", "1");
        Dg("10000000002", "Nagy Péter", "2");
        db_->Exec(
            "UPDATE Dolgozo_001 SET DG_ADOAZ = '8123456789', DG_FEOR = '3612', DG_VAROS = 'Szeged', "
            "DG_KOZTER = 'Kossuth', DG_KOZTERJEL = 'tér', DG_HAZSZ = '5', DG_LEPCSOHAZ = 'B', DG_IRSZ = "
            "'6725' WHERE DG_TORZSSZAM = '10000000001'");
        CapturePreviews();
    }
    template <class W> std::vector<report::Page> Futtat(W& w) {
        const size_t elotte = previews.size();
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(previews.size(), elotte + 1) << LastMessage();
        return previews.size() > elotte ? previews.back() : std::vector<report::Page>{};
    }
};

TEST_F(Igazolasok, TheEkhoFiguresOfTheYear) {
    const std::string kiss = "10000000001";
    Sf({.dg = kiss, .honap = 1, .jc = "282A", .osszeg = 100000});
    Sf({.dg = kiss, .honap = 1, .jc = "282A", .osszeg = 20000}); // the same month again
    Sf({.dg = kiss, .honap = 4, .jc = "282A", .osszeg = 50000});
    Sf({.dg = kiss, .honap = 1, .jc = "320A", .osszeg = 9500});
    Sf({.dg = kiss, .honap = 4, .jc = "320B", .osszeg = 3000});
    Sf({.dg = kiss, .honap = 4, .jc = "320C", .osszeg = 2000.5});
    Sf({.dg = kiss, .honap = 4, .jc = "340C", .osszeg = 1110});
    Sf({.dg = kiss, .honap = 5, .jc = "100", .osszeg = 999999});
    Sf({.dg = "10000000002", .honap = 2, .jc = "282A", .osszeg = 7});
    const auto o = documents::EkhoIgazolasOsszegek(*db_, "001", kiss);
    EXPECT_EQ(o.bevetel, 170000);
    EXPECT_EQ(o.honapok, 2);
    EXPECT_EQ(o.ekho15, 14500.5); // 320A, 320B and 320C
    EXPECT_EQ(o.ekho111, 1110);
    EXPECT_EQ(o.szja95, 9500); // 320A alone
    // No EKHO items: zero everywhere.
    const auto nincs = documents::EkhoIgazolasOsszegek(*db_, "001", "10000000009");
    EXPECT_EQ(nincs.bevetel, 0);
    EXPECT_EQ(nincs.honapok, 0);
    EXPECT_EQ(nincs.ekho15 + nincs.ekho111 + nincs.szja95, 0);
}

TEST_F(Igazolasok, TheEkhoWindowPrintsTheCertificateOfTheEmployeeTyped) {
    const std::string kiss = "10000000001";
    Sf({.dg = kiss, .honap = 1, .jc = "282A", .osszeg = 100000});
    Sf({.dg = kiss, .honap = 1, .jc = "282A", .osszeg = 20000});
    Sf({.dg = kiss, .honap = 1, .jc = "320A", .osszeg = 18000});
    Sf({.dg = kiss, .honap = 1, .jc = "340C", .osszeg = 13320});
    auto w = std::make_unique<documents::TList_EKHOigazolasForm>();
    testsupport::ShowActive(*w);
    EXPECT_EQ(w->windowTitle(), "Eseti listák/EKHO igazolás");
    EXPECT_EQ(common::Trim(w->MaskEdit5->Value()), ""); // no default
    EXPECT_FALSE(w->BitBtn1->isEnabled());

    // An unknown code is refused on leaving the field and kept for mending; the run waits.
    w->MaskEdit5->setFocus();
    w->MaskEdit5->SetValue("10000000009");
    QTest::keyClick(w->MaskEdit5, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "A(z) \"Dolgozó\" mező: Ilyen törzsszám nem létezik!");
    EXPECT_EQ(common::Trim(w->MaskEdit5->Value()), "10000000009");
    EXPECT_FALSE(w->BitBtn1->isEnabled());

    w->MaskEdit5->SetValue(kiss);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->grab().save(QString(PELONAR_DOCUMENTS_SHOTS) + "/ekho_ablak.png"));
    const auto lapok = Futtat(*w);
    ASSERT_EQ(lapok.size(), 1u);
    const std::vector<std::string> vart = {
        "Pelonar bérszámfejtés 2015 | Lapszám : | 1",
        "Felhasználó : | Kovács Anna",
        "Igazolás a magánszemély részére a 2015 adóévben az egyszerűsített közteherviselési hozzájárulás "
        "szerint "
        "adózott",
        "bevételekről és a levont adóról, valamint a magánszemély által átvállalt kötelezettségekről",
        "Az igazolás kiállítójának neve : | Minta Kft.",
        "címe : | 6720 Szeged Fő utca 1    ",
        "adószáma : | 12345678-2-06",
        "A magánszemély neve | Kiss Ilona",
        "azonosító jele : | 8123456789",
        // The staircase in the person's address.
        "címe : | Szeged   Kossuth tér 5  B     6725",
        "FEOR száma : | 3612",
        "EKHO-ra jogosító értékhatár : | 1",
        "Az EKHO alapján adózott bevételek és adója",
        "Bevétel | A kifizető által levont EKHO",
        "15% | 11,1% | 9,5%",
        "EKHO-s munkaviszonyból származó bevétel és levont adója | 120000 | 18000 | 13320 | 0",
        "Jogosultsági hónapok száma : | 1",
        "A levont adóból 9,5% az SZJA összege :  | 18000",
        "Az igazolást az EKHO-ról szóló 2005. évi CXX törvény 13.§ (6) bekezdése alapján állítottuk ki.",
        "......................... 2015. ............hó ......nap",
        "...................................",
        "cégszerű aláírás",
    };
    EXPECT_EQ(Sorok(lapok[0]), vart);
    // Each figure stands under its caption: their boxes are one, both right-aligned.
    auto doboz = [&](const std::string& t) {
        for (const auto& r : lapok[0].texts)
            if (r.text == t)
                return std::tuple{r.x, r.w, r.align};
        ADD_FAILURE() << t;
        return std::tuple{report::Unit{}, report::Unit{}, report::Align::Left};
    };
    for (auto [felirat, szam] : {std::pair{"Bevétel", "120000"}, std::pair{"15%", "18000"},
                                 std::pair{"11,1%", "13320"}, std::pair{"9,5%", "0"}})
        EXPECT_EQ(doboz(felirat), doboz(szam)) << felirat;
    EXPECT_EQ(documentstest::Utkozesek(lapok[0]), std::vector<std::string>{});
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_DOCUMENTS_SHOTS, "ekho"));
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // Without EKHO items: "0" everywhere, the months included.
    w->MaskEdit5->SetValue("10000000002");
    const auto nulla = Sorok(Futtat(*w).at(0));
    EXPECT_TRUE(VanSor(nulla, "EKHO-s munkaviszonyból származó bevétel és levont adója | 0 | 0 | 0 | 0"))
        << common::Join(nulla, "\n");
    EXPECT_TRUE(VanSor(nulla, "Jogosultsági hónapok száma : | 0"));
    EXPECT_TRUE(VanSor(nulla, "A levont adóból 9,5% az SZJA összege :  | 0"));
}

// The EFO window over two people paid the simplified employment's pay item.
class EfoAblak : public Igazolasok {
  protected:
    void SetUp() override {
        Igazolasok::SetUp();
        Jc("281A", "EFO bér", "1", "N");
        const std::string kiss = "10000000001", nagy = "10000000002";
        Sf({.dg = nagy, .honap = 2, .jc = "281A", .osszeg = 8000, .tol = "2015.02.02", .ig = "2015.02.02"},
           "Nagy Péter");
        Sf({.dg = kiss, .honap = 1, .jc = "281A", .osszeg = 5000, .tol = "2015.01.05", .ig = "2015.01.05"},
           "Kiss Ilona");
        Sf({.dg = kiss, .honap = 1, .jc = "281A", .osszeg = 5000, .tol = "2015.01.06", .ig = "2015.01.06"},
           "Kiss Ilona");
        Sf({.dg = kiss, .honap = 3, .jc = "281A", .osszeg = 6000, .tol = "2015.03.09", .ig = "2015.03.10"},
           "Kiss Ilona");
        Sf({.dg = kiss, .honap = 3, .jc = "100", .osszeg = 99999}, "Kiss Ilona");
    }
    std::unique_ptr<documents::TList_EFOigazolasForm> Nyit() {
        auto w = std::make_unique<documents::TList_EFOigazolasForm>();
        testsupport::ShowActive(*w);
        return w;
    }
};

TEST_F(EfoAblak, OneCertificatePerPersonWithItsTotalAndMonths) {
    auto w = Nyit();
    EXPECT_EQ(w->windowTitle(), "Eseti listák/EFO igazolás");
    EXPECT_EQ(w->CurrencyEdit1->text(), "01");
    EXPECT_EQ(w->CurrencyEdit2->text(), "12");
    EXPECT_EQ(w->DateEdit1->text(), "2015.01.01");
    EXPECT_EQ(w->DateEdit2->text(), "2015.12.31");
    EXPECT_EQ(common::Trim(w->MaskEdit7->Value()), "281A");
    EXPECT_EQ(w->Label31->text(), "EFO bér");
    EXPECT_EQ(common::Trim(w->MaskEdit5->Value()), "10000000001");
    EXPECT_EQ(common::Trim(w->MaskEdit6->Value()), "10000000002");
    EXPECT_TRUE(w->grab().save(QString(PELONAR_DOCUMENTS_SHOTS) + "/efo_ablak.png"));

    const auto lapok = Futtat(*w);
    ASSERT_EQ(lapok.size(), 2u);
    const std::vector<std::string> vart = {
        "Pelonar bérszámfejtés 2015",
        "Pelonar fejlesztők",
        "Igazolás",
        "az egyszerűsített foglalkozás alapján történő foglalkoztatás során kifizetett összegekről",
        "a 2015. évi SZJA bevalláshoz",
        "Az igazolás kiállítójának neve : | Minta Kft.",
        "címe : | 6720 Szeged Fő utca 1    ",
        "adószáma : | 12345678-2-06",
        "A magánszemély neve | Kiss Ilona",
        "azonosító jele : | 8123456789",
        "címe : | Szeged   Kossuth tér 5  B     6725",
        "Kifizetés dátuma | Érintett hónap | Munkavégzés -tól | Munkavégzés -ig | Kifizetett összeg",
        "2015.01.10 | 01 | 2015.01.05 | 2015.01.05 | 5000",
        "2015.01.10 | 01 | 2015.01.06 | 2015.01.06 | 5000",
        "2015.03.10 | 03 | 2015.03.09 | 2015.03.10 | 6000",
        "összesen: | 16000",
        "Jogosultsági hónapok száma: | 2",
        "Az igazolást a 2015. évi adóbevalláshoz állítottuk ki.",
        "......................... 2016. ............hó ......nap | ...................................",
        "cégszerű aláírás",
        "Az igazolást a magánszemélynek 2020. XII. 31-éig kell megőriznie.",
    };
    EXPECT_EQ(Sorok(lapok[0]), vart);
    const auto nagy = Sorok(lapok[1]);
    EXPECT_TRUE(VanSor(nagy, "A magánszemély neve | Nagy Péter"));
    EXPECT_TRUE(VanSor(nagy, "összesen: | 8000"));
    EXPECT_TRUE(VanSor(nagy, "Jogosultsági hónapok száma: | 1"));
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_DOCUMENTS_SHOTS, "efo"));
    EXPECT_FALSE(dm_->Query1.Active());
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // The selection narrows the rows: February alone.
    w->CurrencyEdit1->setText("02");
    w->CurrencyEdit2->setText("02");
    const auto feb = Futtat(*w);
    ASSERT_EQ(feb.size(), 1u);
    EXPECT_TRUE(feb[0].HasText("Nagy Péter"));
    // Nothing selected: the page header only.
    w->MaskEdit7->SetValue("100");
    w->CurrencyEdit1->setText("12");
    w->CurrencyEdit2->setText("12");
    const auto ures = Futtat(*w);
    ASSERT_EQ(ures.size(), 1u);
    EXPECT_FALSE(ures[0].HasText("összesen:"));
    EXPECT_TRUE(ures[0].HasText("Igazolás"));
}

TEST_F(EfoAblak, APersonWhoseNameChangedGetsOneCertificate) {
    // Kiss Ilona's April payment carries her new name, which sorts after Nagy Péter's.
    Sf({.dg = "10000000001", .honap = 4, .jc = "281A", .osszeg = 7000}, "Szabó Ilona");
    auto w = Nyit();
    const auto lapok = Futtat(*w);
    ASSERT_EQ(lapok.size(), 2u);
    const auto kiss = Sorok(lapok[0]);
    EXPECT_TRUE(VanSor(kiss, "A magánszemély neve | Kiss Ilona"));
    EXPECT_TRUE(VanSor(kiss, "összesen: | 23000"));
    EXPECT_TRUE(VanSor(kiss, "Jogosultsági hónapok száma: | 3"));
    EXPECT_TRUE(VanSor(Sorok(lapok[1]), "A magánszemély neve | Nagy Péter"));
    // No longer in the register: the name of the latest row holds the rows together all the same.
    db_->Exec("DELETE FROM Dolgozo_001 WHERE DG_TORZSSZAM = '10000000001'");
    const auto regi = Futtat(*w);
    ASSERT_EQ(regi.size(), 2u);
    EXPECT_TRUE(VanSor(Sorok(regi[1]), "összesen: | 23000"));
}

TEST_F(EfoAblak, ALongCertificateRepeatsThePageHeader) {
    for (int i = 0; i < 60; ++i)
        Sf({.dg = "10000000001", .honap = 1 + i % 12, .jc = "281A", .osszeg = 1000}, "Kiss Ilona");
    auto w = Nyit();
    const auto lapok = Futtat(*w);
    ASSERT_GE(lapok.size(), 3u); // Kiss Ilona over two pages or more, then Nagy Péter
    int kissLapjai = 0;
    for (const auto& p : lapok) {
        EXPECT_TRUE(p.HasText("a 2015. évi SZJA bevalláshoz"));
        kissLapjai += p.HasText("Nagy Péter") ? 0 : 1;
    }
    EXPECT_GE(kissLapjai, 2);
    EXPECT_FALSE(lapok[1].HasText("Az igazolás kiállítójának neve :")); // the person's block once
    EXPECT_TRUE(lapok[kissLapjai - 1].HasText("Jogosultsági hónapok száma:"));
    EXPECT_TRUE(VanSor(Sorok(lapok[kissLapjai - 1]), "összesen: | 76000"));
}

TEST_F(EfoAblak, WithoutThePayItemTheRunWaitsForOne) {
    db_->Exec("DELETE FROM Jogcim_001 WHERE JC_KOD = '281A'");
    auto w = Nyit();
    EXPECT_EQ(common::Trim(w->MaskEdit7->Value()), "");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    w->MaskEdit7->setFocus();
    w->MaskEdit7->SetValue("281A");
    QTest::keyClick(w->MaskEdit7, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "A(z) \"Jogcím\" mező: Ilyen jogcím nem létezik!");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    pickAnswer = "100";
    w->MaskEdit7->setFocus();
    QTest::keyClick(w->MaskEdit7, Qt::Key_F2);
    EXPECT_EQ(common::Trim(w->MaskEdit7->Value()), "100");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
}

// The company and the person with every text field as long as its table holds it, in the widest
// letters: the EKHO and the EFO certificate print each field they are filled from whole, both
// addresses with all their parts.
TEST_F(EfoAblak, FieldLengthDataPrintsWhole) {
    using documentstest::Es;
    using documentstest::Mezoi;
    using documentstest::NemEgeszben;
    const auto tele = documentstest::TeleCegEsDolgozo(*db_);
    const auto& ceg = tele.ceg;
    const auto& dolgozo = tele.dolgozo;
    const auto cimek = Es(Mezoi(ceg, {"CG_IRSZ", "CG_VAROS", "CG_KOZTER", "CG_KOZTERJEL", "CG_HAZSZ",
                                      "CG_EPULET", "CG_LEPCSOHAZ", "CG_EMELET", "CG_AJTO"}),
                          Mezoi(dolgozo, {"DG_VAROS", "DG_KOZTER", "DG_KOZTERJEL", "DG_HAZSZ", "DG_EPULET",
                                          "DG_LEPCSOHAZ", "DG_EMELET", "DG_AJTO", "DG_IRSZ"}));
    auto ekho = std::make_unique<documents::TList_EKHOigazolasForm>();
    testsupport::ShowActive(*ekho);
    ekho->MaskEdit5->SetValue("10000000001");
    const auto ekhoLapok = Futtat(*ekho);
    ASSERT_FALSE(ekhoLapok.empty());
    for (const std::string& h : NemEgeszben(ekhoLapok,
                                            Es(cimek, Es(Mezoi(ceg, {"CG_NEV", "CG_ADOSZAM"}),
                                                         Mezoi(dolgozo, {"DG_NEV", "DG_ADOAZ", "DG_FEOR"}))),
                                            {&ceg, &dolgozo}))
        ADD_FAILURE() << "EKHO: " << h << "\n" << testing::PrintToString(Sorok(ekhoLapok[0]));
    ekho.reset();
    auto efo = Nyit();
    const auto efoLapok = Futtat(*efo);
    ASSERT_FALSE(efoLapok.empty());
    for (const std::string& h : NemEgeszben(
             efoLapok,
             Es(cimek, Es(Mezoi(ceg, {"CG_NEV", "CG_ADOSZAM"}), Mezoi(dolgozo, {"DG_NEV", "DG_ADOAZ"}))),
             {&ceg, &dolgozo}))
        ADD_FAILURE() << "EFO: " << h << "\n" << testing::PrintToString(Sorok(efoLapok[0]));
    EXPECT_TRUE(documentstest::Ment(efoLapok, PELONAR_DOCUMENTS_SHOTS, "efo_hosszu"));
}

} // namespace
