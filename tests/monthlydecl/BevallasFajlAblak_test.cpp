// The three windows of the declaration files, driven as a clerk would over the sample company.
#include "../support/MintaCegAblak.h"
#include "BevallasFajlFixture.h"

#include "common/ProgramAdatok.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "monthlydecl/ElhelyezetlenTetelek.h"
#include "monthlydecl/EvXml.h"
#include "monthlydecl/MabOsszesites.h"
#include "monthlydecl/MunkaltatoiOsszesites.h"
#include "monthlydecl/windows/MABEVadatsz.h"
#include "monthlydecl/windows/MABadatsz.h"
#include "monthlydecl/windows/MABadatszSzakkepzesi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class BevallasFajlAblak : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        monthlydecltest::BevallasTablak(*db_, *dm_, testsupport::minta::kCeg);
        common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", dir_.string(), 2015});
    }
    std::string Mappa() const { return (dir_ / "ADATSZLG/2015/MAB").string() + "/"; }
    static void Kilep(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
    static void Kep(QWidget& w, const char* nev) {
        EXPECT_TRUE(w.grab().save(QString::fromUtf8(PELONAR_MONTHLYDECL_SHOTS "/") + QString::fromUtf8(nev)));
    }
};

} // namespace

TEST_F(BevallasFajlAblak, TheMonthlyDeclarationFileOfTheLatestMonth) {
    data::FillTable(*db_, "MABOSZ_001", {"HONAP", "JELLEG", "TOL", "IG", "CEGNEV", "CEGADOSZAM"},
                    {{"3", "E", "2015.03.01", "2015.03.31", "Minta Kft.", "12345676213"}});
    data::FillTable(
        *db_, "MAB00_001", {"TORZSSZAM", "HONAP", "JELLEG", "TOL", "IG", "DOLGNEV", "DOLGUTONEV"},
        {{testsupport::minta::kGabor, "3", "E", "2015.03.01", "2015.03.31", "Gyermekes", "Gábor"}});
    auto w = Nyit<monthlydecl::TMABadatszForm>();
    EXPECT_EQ(w->windowTitle().toStdString(), "Havi adó/Havi adóbevallás adatszolgáltatás");
    EXPECT_EQ(w->MaskEdit1->text().trimmed(), "3");
    EXPECT_EQ(w->Fajlnev(), Mappa() + "001_03_E.xml");
    Kep(*w, "MABadatsz.png");
    EXPECT_TRUE(w->BitBtn1->toolTip().isEmpty()) << "an enabled button needs no reason";
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az adatszolgáltatás fájl elkészült.");
    EXPECT_TRUE(std::filesystem::exists(Mappa() + "001_03_E.xml"));
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // Month 2 has no employer part: nothing is written.
    w->MaskEdit1->setFocus();
    w->MaskEdit1->SetValue("2");
    Kilep(w->MaskEdit1);
    EXPECT_EQ(w->Fajlnev(), Mappa() + "001_02_E.xml");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Nem létezik ilyen összesítés!");
    EXPECT_FALSE(std::filesystem::exists(Mappa() + "001_02_E.xml"));
}

TEST_F(BevallasFajlAblak, TheOwnersWindowFindsTheOwnerAndWritesHisRange) {
    // Gábor is the owner.
    const std::string gabor = testsupport::minta::Adoazonosito(testsupport::minta::kGabor);
    db_->Exec("UPDATE Cegek SET CG_EVADOAZ = ?, CG_ALKMINADATSZ = '20', CG_TEAOR = '692000', "
              "CG_FOTEV = 'Könyvelés' WHERE CG_KOD = '001'",
              {engine::Value(gabor)});
    auto w = Nyit<monthlydecl::TMABEVadatszForm>();
    EXPECT_EQ(w->windowTitle().toStdString(), "Havi adó/EV havi adóbevallás adatszolgáltatás");
    EXPECT_EQ(w->MaskEdit5->Value(), testsupport::minta::kGabor);
    EXPECT_EQ(w->Label9->text().toStdString(), "Gyermekes Gábor");
    EXPECT_EQ(w->Edit3->text().toStdString(), gabor);
    EXPECT_EQ(w->Edit2->text().toStdString(), "Könyvelés");
    EXPECT_FALSE(w->MaskEdit5->isEnabled());
    EXPECT_EQ(w->MaskEdit1->text().trimmed(), "3");
    EXPECT_EQ(w->MaskEdit2->text().trimmed(), "3");
    EXPECT_EQ(w->Fajlnev(), Mappa() + "001EV_03_03_E.xml");
    EXPECT_EQ(w->ListBox1->count(), 0);

    w->MaskEdit1->setFocus();
    w->MaskEdit1->SetValue("01");
    Kilep(w->MaskEdit1);
    EXPECT_EQ(w->MaskEdit1->text().trimmed(), "1");
    EXPECT_EQ(w->Fajlnev(), Mappa() + "001EV_01_03_E.xml");
    Kep(*w, "MABEVadatsz.png");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az adatszolgáltatás fájl elkészült.");
    EXPECT_TRUE(std::filesystem::exists(Mappa() + "001EV_01_03_E.xml"));

    // A range that runs backwards.
    w->MaskEdit2->setFocus();
    w->MaskEdit2->SetValue("");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_EQ(w->BitBtn1->toolTip().toStdString(), "Adja meg a hónapot: a gomb addig nem használható.");
    w->MaskEdit1->SetValue("3");
    w->MaskEdit2->SetValue("2");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Hibás intervallum!");
    EXPECT_FALSE(std::filesystem::exists(Mappa() + "001EV_03_02_E.xml"));
}

TEST_F(BevallasFajlAblak, WithoutAnOwnerTheOwnersWindowCannotRun) {
    db_->Exec("UPDATE Cegek SET CG_EVADOAZ = '8999999999' WHERE CG_KOD = '001'");
    auto w = Nyit<monthlydecl::TMABEVadatszForm>();
    ASSERT_EQ(w->ListBox1->count(), 1);
    EXPECT_EQ(w->ListBox1->item(0)->text().toStdString(), monthlydecl::kNincsEgyeniVallalkozo);
    EXPECT_TRUE(w->MaskEdit5->Value().find_first_not_of(' ') == std::string::npos);
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    // Pointing at the disabled button tells why.
    EXPECT_EQ(w->BitBtn1->toolTip().toStdString().rfind(monthlydecl::kNincsEgyeniVallalkozo, 0), 0u)
        << w->BitBtn1->toolTip().toStdString();
    w.reset();

    // A company that is no self-employed person's: no notice either.
    db_->Exec("UPDATE Cegek SET CG_EVADOAZ = NULL WHERE CG_KOD = '001'");
    auto m = Nyit<monthlydecl::TMABEVadatszForm>();
    EXPECT_EQ(m->ListBox1->count(), 0);
    EXPECT_FALSE(m->BitBtn1->isEnabled());
}

TEST_F(BevallasFajlAblak, TheVocationalTrainingReturnOfTheLatestMonth) {
    auto w = Nyit<monthlydecl::TMABadatszSzakkepzesiForm>();
    EXPECT_EQ(w->windowTitle().toStdString(), "Havi adó/Szakképzési hozzájárulás adatszolgáltatás");
    EXPECT_EQ(w->Fajlnev(), Mappa() + "001SZK_03_E.xml");
    w->ComboBox1->setCurrentText("O");
    EXPECT_EQ(w->Fajlnev(), Mappa() + "001SZK_03_O.xml");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az adatszolgáltatás fájl elkészült.");
    EXPECT_TRUE(std::filesystem::exists(Mappa() + "001SZK_03_O.xml"));
}

// March of the sample company totalled: Emese's EKHO items reach no cell of the return, and the
// window says so again, with the word that the return is incomplete, before it writes the file.
TEST_F(BevallasFajlAblak, TheMonthlyFileWindowNamesTheItemsNoCellTookBeforeItWrites) {
    std::vector<std::string> uzenetek;
    monthlydecl::MABosszesit(*dm_, {2015, 3, "E", "0", "99999999999", true}, uzenetek);
    ASSERT_EQ(monthlydecl::MunkaltatoiOsszesites(*db_, {testsupport::minta::kCeg, 3, "E"}),
              monthlydecl::MunkaltatoiOsszesitesEredmeny::Kesz);
    ASSERT_FALSE(uzenetek.empty());
    ASSERT_EQ(uzenetek.back(), monthlydecl::kHianyosBevallas);

    auto w = Nyit<monthlydecl::TMABadatszForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    const std::vector<std::string> m = Messages();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m.back(), "Az adatszolgáltatás fájl elkészült.");
    // The same lines as the totalling's, one to an item, and the closing word.
    std::string vart;
    for (const std::string& u : uzenetek)
        if (u.find("tétele a bevallás egyetlen cellájába sem került!") != std::string::npos)
            vart += u + "\n";
    EXPECT_NE(vart.find("\"282A\" (EKHO-s jövedelem) jogcímű 100\u00A0000\u00A0Ft"), std::string::npos)
        << vart;
    EXPECT_EQ(m[m.size() - 2], vart + monthlydecl::kHianyosBevallas);
    EXPECT_TRUE(std::filesystem::exists(Mappa() + "001_03_E.xml"));
}
