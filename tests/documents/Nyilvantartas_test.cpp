// The employee window's printouts: the registration certificate and the labour register sheet of the
// employee TableDolgozo is on, and the master sheets' window.
#include "EsetiAblakFixture.h"
#include "Lapok.h"

#include "common/Szoveg.h"
#include "documents/Nyilvantartas.h"
#include "documents/windows/Dokumentumok.h"
#include "documents/windows/List_EgysMunkugyNyilvQR.h"
#include "documents/windows/List_NyilvTartVetQR.h"
#include "documents/windows/List_Torzslap.h"

#include <QCheckBox>

#include <algorithm>
#include <tuple>

using documentstest::EsetiAblakTest;
using documentstest::Sorok;

namespace {

bool VanSor(const std::vector<std::string>& sorok, const std::string& sor) {
    return std::find(sorok.begin(), sorok.end(), sor) != sorok.end();
}

class Nyilvantartas : public EsetiAblakTest {
  protected:
    void SetUp() override {
        EsetiAblakTest::SetUp();
        db_->Exec("UPDATE Cegek SET CG_IRSZ = '6720', CG_VAROS = 'Szeged', CG_KOZTER = 'Fő', CG_KOZTERJEL = "
                  "'utca', CG_HAZSZ = '1', CG_ADOSZAM = '12345678-2-06' WHERE CG_KOD = '001'");
        Dg("10000000001", "Kiss Ilona", "1",
           {.belep = "2015.03.02",
            .anyjaNev = "Szabó Éva",
            .szulhely = "Szeged",
            .szuldat = "1980.02.29",
            .taj = "123456789"});
        db_->Exec(
            "UPDATE Dolgozo_001 SET DG_ADOAZ = '8123456789', DG_NEM = '2', DG_ALLAMP = 'HU', "
            "DG_ALKMIN = '1', DG_BERFORM = '1', DG_HETIKOTORA = 40, DG_ALAPBER = 250000, DG_VAROS = "
            "'Szeged', DG_KOZTER = 'Kossuth', DG_KOZTERJEL = 'tér', DG_HAZSZ = '5', DG_LEPCSOHAZ = 'C', "
            "DG_IRSZ = '6725' "
            "WHERE DG_TORZSSZAM = '10000000001'");
        CapturePreviews();
    }

    // The one-page form of the employee TableDolgozo is on, as the employee window prints it.
    std::vector<report::Page> Nyomtat(void (*nyomtat)(), const std::string& kod) {
        auto& dolgozo = dm_->TableDolgozo;
        dolgozo.Open();
        dm_->TableErtekkeszlet.Open();
        dm_->TableCegek.ReadOnly = true;
        dm_->TableCegek.Open();
        EXPECT_TRUE(dolgozo.Locate("DG_TORZSSZAM", {engine::Value(kod)}));
        const size_t elotte = previews.size();
        nyomtat();
        dm_->TableCegek.Close();
        dm_->TableCegek.ReadOnly = false;
        dm_->TableErtekkeszlet.Close();
        dolgozo.Close();
        EXPECT_EQ(previews.size(), elotte + 1) << LastMessage();
        return previews.size() > elotte ? previews.back() : std::vector<report::Page>{};
    }
};

TEST_F(Nyilvantartas, TheRegistrationCertificateOfTheEmployeeTheWindowShows) {
    Dg("10000000002", "Nagy Péter", "1");
    const auto lapok = Nyomtat(&documents::List_NyilvTartVetNyomtat, "10000000001");
    ASSERT_EQ(lapok.size(), 1u);
    const std::vector<std::string> vart = {
        "Pelonar bérszámfejtés 2015 | Pelonar fejlesztők | Lapszám : | 1",
        "Felhasználó : | Kovács Anna | Dátum : | 2015.03.31",
        "Minta Kft.",
        "Munkáltatói igazolás a munkavállaló nyilvántartásba vételéről",
        "A munkáltató :",
        "Neve : | Minta Kft.",
        "Címe : | Szeged | Fő utca 1     | 6720",
        "Adószáma : | 12345678-2-06",
        "Igazolom, hogy a TBJ. 46.§ (1) bek. értelmében ............................ számú munkaszerződés "
        "alapján "
        "2015.03.02 nappal",
        "nyilvántartásba vettük.",
        "A munkavállaló :",
        "Törzsszáma : | 10000000001",
        "Neve : | Kiss Ilona",
        "Címe : | Szeged | Kossuth tér 5  C   | 6725",
        "Szül. hely : | Szeged",
        "Szül. idő : | 1980.02.29",
        "Anyja neve : | Szabó Éva",
        "TAJ száma : | 123456789",
        "Adószáma : | 8123456789",
        "Alkalmazása : | Teljes munkaidős munkaviszony",
        "Mv. kezdete : | 2015.03.02",
        "Foglalk. hely : | " + std::string(105, '.'),
        "Kelt : | ......................... 2015. ............hó ......nap",
        "................................... | ...................................",
        "munkáltató | munkavállaló",
    };
    EXPECT_EQ(Sorok(lapok[0]), vart);
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_DOCUMENTS_SHOTS, "nyilvtartvet"));
}

TEST_F(Nyilvantartas, TheLabourRegisterSheetNamesTheCodesFromTheValueSets) {
    const auto lapok = Nyomtat(&documents::List_EgysMunkugyNyilvNyomtat, "10000000001");
    ASSERT_EQ(lapok.size(), 1u);
    const auto sorok = Sorok(lapok[0]);
    for (const char* sor :
         {"Adatlap az Egységes Munkaügyi Nyilvántartásba történő bejelentésekhez",
          "Megnevezés : | Minta Kft.", "Székhely címe : | Szeged | Fő utca 1     | 6720",
          "Adószám/adóazonosító jel : | 12345678-2-06", "Név : | Kiss Ilona", "Neme : | Nő",
          "Állampolgársága : | HU | Kód : | ...................................",
          "Munkaviszony kezdete : | 2015.03.02",
          "Munkaviszony vége :", "Munkaidő hossza : | Teljes munkaidős munkaviszony",
          "Heti munkaidő hossza : | 40", "Személyi alapbére : | 250000", "Fajtája : | Havibéres",
          "Dátum : | 2015. ............hó ......nap", "P.H. | munkáltató"})
        EXPECT_TRUE(VanSor(sorok, sor)) << sor;
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_DOCUMENTS_SHOTS, "egysmunkugynyilv"));
}

TEST_F(Nyilvantartas, MissingEntriesPrintEmpty) {
    // No entry date; a sex and an employment quality the value sets do not have; no year text.
    db_->Exec("UPDATE Dolgozo_001 SET DG_BELEPDAT = NULL, DG_NEM = '7', DG_ALKMIN = NULL");
    db_->Exec("DELETE FROM Ertekkeszlet_001 WHERE EK_TIPUS = '0' AND EK_ERTEK = '04'");
    const auto cert = Sorok(Nyomtat(&documents::List_NyilvTartVetNyomtat, "10000000001").at(0));
    EXPECT_TRUE(std::any_of(cert.begin(), cert.end(), [](const std::string& s) {
        return s.find("munkaszerződés alapján  nappal nyilvántartásba") != std::string::npos;
    })) << common::Join(cert, "\n");
    EXPECT_TRUE(VanSor(cert, "Alkalmazása :"));
    EXPECT_TRUE(VanSor(cert, "Kelt :"));
    const auto lap = Sorok(Nyomtat(&documents::List_EgysMunkugyNyilvNyomtat, "10000000001").at(0));
    EXPECT_TRUE(VanSor(lap, "Neme :"));
    EXPECT_TRUE(VanSor(lap, "Dátum :"));
}

// The company and the employee with every text field as long as its table holds it, in the widest
// letters: the registration certificate and the labour register sheet print each field they are
// filled from whole, the addresses with all their parts.
TEST_F(Nyilvantartas, FieldLengthDataPrintsWhole) {
    using documentstest::Es;
    using documentstest::Mezoi;
    using documentstest::NemEgeszben;
    const auto tele = documentstest::TeleCegEsDolgozo(*db_);
    const auto& ceg = tele.ceg;
    const auto& dolgozo = tele.dolgozo;
    const auto cegAdatai = Es(Mezoi(ceg, {"CG_IRSZ", "CG_VAROS", "CG_KOZTER", "CG_KOZTERJEL", "CG_HAZSZ",
                                          "CG_EPULET", "CG_LEPCSOHAZ", "CG_EMELET", "CG_AJTO"}),
                              Mezoi(ceg, {"CG_NEV", "CG_ADOSZAM"}));
    // The certificate gives the employee's address; the register sheet his name and identifiers.
    const std::vector<std::tuple<void (*)(), const char*, std::vector<std::string>>> urlapok = {
        {&documents::List_NyilvTartVetNyomtat, "nyilvtartvet_hosszu",
         Es(cegAdatai, Mezoi(dolgozo, {"DG_NEV", "DG_VAROS", "DG_KOZTER", "DG_KOZTERJEL", "DG_HAZSZ",
                                       "DG_EPULET", "DG_LEPCSOHAZ", "DG_EMELET", "DG_AJTO", "DG_IRSZ"}))},
        {&documents::List_EgysMunkugyNyilvNyomtat, "egysmunkugynyilv_hosszu",
         Es(cegAdatai, Mezoi(dolgozo, {"DG_NEV"}))}};
    for (const auto& [nyomtat, nev, ertekek] : urlapok) {
        SCOPED_TRACE(nev);
        const auto lapok = Nyomtat(nyomtat, "10000000001");
        ASSERT_FALSE(lapok.empty());
        for (const std::string& h : NemEgeszben(lapok, ertekek, {&ceg, &dolgozo}))
            ADD_FAILURE() << h << "\n" << testing::PrintToString(Sorok(lapok[0]));
        EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_DOCUMENTS_SHOTS, nev));
    }
}

TEST_F(Nyilvantartas, WithoutAnEmployeeNothingPrints) {
    db_->Exec("DELETE FROM Dolgozo_001");
    dm_->TableDolgozo.Open();
    documents::List_NyilvTartVetNyomtat();
    dm_->TableDolgozo.Close();
    EXPECT_TRUE(previews.empty());
}

// The master sheets' window.
class Torzslap : public Nyilvantartas {
  protected:
    std::unique_ptr<documents::TList_TorzslapForm> Nyit() {
        auto w = std::make_unique<documents::TList_TorzslapForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    std::vector<report::Page> Futtat(documents::TList_TorzslapForm& w) {
        const size_t elotte = previews.size();
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(previews.size(), elotte + 1) << LastMessage();
        return previews.size() > elotte ? previews.back() : std::vector<report::Page>{};
    }
    static std::vector<std::string> Nevek(const std::vector<report::Page>& lapok) {
        std::vector<std::string> nevek;
        for (const auto& p : lapok)
            for (const auto& s : Sorok(p))
                if (s.rfind("Törzsszám : | ", 0) == 0)
                    nevek.push_back(s.substr(s.find("Név : | ") + std::string("Név : | ").size()));
        return nevek;
    }
};

TEST_F(Torzslap, OnePagePerEmployeeInKeyOrderOrInNameOrder) {
    Dg("10000000003", "Ábel Ádám", "2");
    Dg("10000000002", "Zsoldos Zita", "1");
    db_->Exec("UPDATE Dolgozo_001 SET DG_FOGYKEZD = '2015-01-01', DG_FOGYVEG = '2015-06-30', DG_NAPIATL = "
              "12345.5, DG_MUNKAKOR = 'Bérszámfejtő' WHERE DG_TORZSSZAM = '10000000001'");
    auto w = Nyit();
    EXPECT_EQ(w->windowTitle(), "Listázás/Dolgozó");
    EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), "10000000001");
    EXPECT_EQ(common::Trim(w->MaskEdit2->Value()), "10000000003");
    EXPECT_FALSE(w->CheckBox1->isChecked());
    EXPECT_TRUE(w->grab().save(QString(PELONAR_DOCUMENTS_SHOTS) + "/torzslap_ablak.png"));

    const auto lapok = Futtat(*w);
    ASSERT_EQ(lapok.size(), 3u);
    EXPECT_EQ(Nevek(lapok), (std::vector<std::string>{"Kiss Ilona", "Zsoldos Zita", "Ábel Ádám"}));
    const auto kiss = Sorok(lapok[0]);
    for (const char* sor : {"Dolgozó törzslapja", "Születési hely : | Szeged | Születési idő : | 1980.02.29",
                            "Munkahely : | 1 | FEOR :", "Alk. min. : | 1 | Alk. min. adatszolg :",
                            "Bet. szab. : | Munkakör : | Bérszámfejtő",
                            "Fogy. : | 2015.01.01 - 2015.06.30 | Önkéntes EP tagság :",
                            "Napi átlagbér : | 12345,5 | Gyermekek száma :", "Lakhely : | Szeged | Tel. :",
                            "Kossuth tér 5  C  ", "6725"})
        EXPECT_TRUE(VanSor(kiss, sor)) << sor << "\n" << common::Join(kiss, "\n");
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_DOCUMENTS_SHOTS, "torzslap"));

    w->CheckBox1->setChecked(true);
    EXPECT_EQ(Nevek(Futtat(*w)), (std::vector<std::string>{"Ábel Ádám", "Kiss Ilona", "Zsoldos Zita"}));
    // A range: the from code is typed over.
    w->MaskEdit1->SetValue("10000000002");
    EXPECT_EQ(Nevek(Futtat(*w)), (std::vector<std::string>{"Ábel Ádám", "Zsoldos Zita"}));
    EXPECT_FALSE(dm_->Query1.Active());
}

TEST_F(Torzslap, AnUnknownCodeIsRefusedAndTheTablesCloseWithTheWindow) {
    auto w = Nyit();
    EXPECT_TRUE(dm_->TableDolgozo.ReadOnly);
    w->MaskEdit2->setFocus();
    w->MaskEdit2->SetValue("99999999999");
    QTest::keyClick(w->MaskEdit2, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "A(z) \"Dolgozó -ig\" mező: Ilyen törzsszám nem létezik!");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    w->close();
    w.reset();
    EXPECT_FALSE(dm_->TableDolgozo.Active());
    EXPECT_FALSE(dm_->TableDolgozo.ReadOnly);
}

} // namespace
