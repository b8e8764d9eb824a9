// The main menu and dispatcher, the program parameters, the manual, the window's geometry.
#include "AppFixture.h"

#include "app/Ablakok.h"
#include "app/JpegKep.h"
#include "common/DbSetup.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "payroll/windows/Szamfejt.h"
#include "ui/Button.h"
#include "ui/Modal.h"

#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>

#include <fstream>
#include <sqlite3.h>

using namespace apptest;

TEST_F(AppTest, InitialMenuStates) {
    // Hidden items are never reachable; the "Adó" menu is visible, greyed itself (its title) and with
    // all its items disabled.
    for (const char* n : {"MNU_LIST_Kifiz_MNYP", "MNU_LIST_Ossz_KoltsFel", "MNU_LIST_Ossz_UtalTetel",
                          "MNU_LIST_Eseti_PenztarVal", "MNU_Szerviz_NyugPKarb", "MNU_Szerviz_MNYPadatszolg",
                          "MNU_Szerviz_NYENYIadatszolg", "MNU_Szerviz_Jav", "MNU_MAdo_MABadatszSzakkepzesi",
                          "MNU_Ado_K30ossz", "MNU_Ado_Adost"})
        EXPECT_FALSE(w_->Lathato(w_->Menu(n))) << n;
    EXPECT_TRUE(w_->Menu("MNU_Szerviz_Jav")->isEnabled());
    EXPECT_TRUE(w_->MNU_Ado->menuAction()->isVisible());
    EXPECT_FALSE(w_->MNU_Ado->menuAction()->isEnabled());
    for (QAction* a : w_->MenuTetelek(w_->MNU_Ado))
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(w_->MNU_MAdo->menuAction()->isEnabled());
    for (QAction* a : w_->MenuTetelek(w_->MNU_MAdo))
        if (w_->Lathato(a)) {
            EXPECT_TRUE(a->isEnabled());
        }
    EXPECT_EQ(w_->menuBar()->actions().size(), 9);
    EXPECT_EQ(w_->Menu("MNU_Szerviz_Ment")->text(), "Mentés");
    EXPECT_EQ(w_->BitBtn5->toolTip(), "Mentés");
    EXPECT_EQ(w_->minimumSize(), QSize(640, 480));
}

TEST_F(AppTest, ToolButtonsAndMenuShareTheDispatcher) {
    std::vector<int> modok;
    int dolgozo = 0;
    w_->SzamfejtAblak = [&](int m) { modok.push_back(m); };
    w_->DolgozoAblak = [&] { ++dolgozo; };
    w_->BitBtnClick(3);
    w_->Menu("MNU_Szamf_Egyedi")->trigger(); // disabled: a disabled item does nothing
    w_->Menu("MNU_Szamf_Egyedi")->setEnabled(true);
    w_->Menu("MNU_Szamf_Egyedi")->trigger();
    w_->BitBtnClick(4);
    w_->MenuClick("MNU_Szamf_Csop");
    w_->BitBtnClick(2);
    w_->MenuClick("MNU_Torzsk_DG");
    EXPECT_EQ(modok, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(dolgozo, 2);

    // A window of another subsystem: one line wires it.
    int kifhely = 0;
    w_->AblakBekot("MNU_Torzsk_KH", [&] { ++kifhely; });
    w_->MenuClick("MNU_Torzsk_KH");
    EXPECT_EQ(kifhely, 1);
    EXPECT_TRUE(dialogs_->shown.empty());
}

// An item whose window is not built yet says so in one line, by the caption the clerk chose, from
// the menu and from the tool buttons alike; nothing else happens.
TEST_F(AppTest, AnItemWithoutItsWindowSaysSo) {
    w_->SzamfejtAblak = nullptr;
    w_->DolgozoAblak = nullptr;
    w_->CegekAblak = nullptr;
    w_->Menu("MNU_LIST_Kifiz_Berlap")->setEnabled(true);
    w_->Menu("MNU_LIST_Kifiz_Berlap")->trigger();
    w_->MenuClick("MNU_Torzsk_CG");
    w_->BitBtnClick(2);
    w_->BitBtnClick(4);
    w_->MenuClick("MNU_MAdo_MABosszesites");
    EXPECT_EQ(dialogs_->Messages(), (std::vector<std::string>{
                                        "A(z) \"Bérlap\" ablak még nem készült el.",
                                        "A(z) \"Cégek karbantartása\" ablak még nem készült el.",
                                        "A(z) \"Dolgozó\" ablak még nem készült el.",
                                        "A(z) \"Csoportos\" ablak még nem készült el.",
                                        "A(z) \"1508M összesítés\" ablak még nem készült el.",
                                    }));
    for (const auto& s : dialogs_->shown)
        EXPECT_EQ(s.request.icon, common::MsgIcon::None);
    EXPECT_FALSE(w_->ProgramVege());
}

TEST_F(AppTest, AnErrorOfAMenuWindowGoesToTheHandlerAndTheWindowStays) {
    Konyvtar();
    ASSERT_TRUE(w_->FormShow());
    w_->AblakBekot("MNU_Szerviz_Naptar", [] { throw std::runtime_error("Naptár hiba"); });
    w_->Menu("MNU_Szerviz_Naptar")->trigger();
    ASSERT_EQ(dialogs_->Messages(), std::vector<std::string>{"Naptár hiba"});
    EXPECT_EQ(dialogs_->shown[0].request.caption, "Üzenetkezelő");
    EXPECT_FALSE(w_->ProgramVege());
}

TEST_F(AppTest, ProgramParameters) {
    Konyvtar();
    ASSERT_TRUE(w_->FormShow());
    w_->MNU_ProgParamClick();
    const auto m = dialogs_->Messages();
    // A first year: the previous year's alias does not exist here. No error box; the list says so.
    ASSERT_EQ(m.size(), 1u) << m[0];
    EXPECT_EQ(dialogs_->shown[0].request.icon, common::MsgIcon::None);
    const std::string& l = m[0];
    // The program's own settings in Hungarian: the year's folder and file, the year's version, SQLite's.
    EXPECT_EQ(l, "1. Az év adatkönyvtára : " + Adatkonyvtar() +
                     "\r\r2. Az év adatbázisfájlja : " + engine::DatabasePathInFolder(Adatkonyvtar()) +
                     "\r\r3. Az év adatainak változata : " + std::to_string(data::kEvValtozat) +
                     " (a program által ismert változat: " + std::to_string(data::kEvValtozat) +
                     ")\r\r4. SQLite változat : " + sqlite3_libversion() +
                     "\r\r5. Az előző év adatkönyvtára : nincs (az előző évnek nincs adatkönyvtára)");
    EXPECT_NE(l.back(), '\r');
}

TEST_F(AppTest, ManualOfTheYear) {
    int megnyitva = 0;
    ui::ScopedModalScript script([&](QDialog&) {
        ++megnyitva;
        return 0;
    });
    w_->MNU_Segits_SugoClick(); // missing manual: a notice naming the README, no window
    EXPECT_EQ(megnyitva, 0);
    ASSERT_EQ(dialogs_->shown.size(), 1u);
    const std::string uzenet = dialogs_->shown[0].request.text;
    EXPECT_EQ(uzenet.rfind("Felhasználói kézikönyv nincs (", 0), 0u) << uzenet;
    EXPECT_NE(uzenet.find("PELONAR15_FELHASZNALOI_KEZIKONYV.html"), std::string::npos) << uzenet;
    // The README is named as the one in the program's folder, never by the path it was built from.
    EXPECT_TRUE(uzenet.ends_with(").\rA program használatát a program mappájában lévő README.md írja le."))
        << uzenet;
    fs::create_directories(tmp_ / "Pelonar");
    std::ofstream(tmp_ / "Pelonar" / "PELONAR15_FELHASZNALOI_KEZIKONYV.html") << "<h1>Kézikönyv</h1>";
    w_->MNU_Segits_SugoClick();
    EXPECT_EQ(megnyitva, 1);
}

TEST_F(AppTest, WindowGeometry) {
    w_->resize(1200, 900);
    w_->show();
    w_->FormResize();
    EXPECT_EQ(w_->BitBtn6->x(), w_->Panel3->width() - 108);
    EXPECT_LE(w_->Image3->height(), 600);
    EXPECT_EQ(w_->Image3->width(), w_->Image3->height());
    const QRect r = w_->Panel4->contentsRect();
    EXPECT_EQ(w_->Image3->x(), (r.width() - w_->Image3->width()) / 2);
    EXPECT_EQ(w_->Image3->y(), (r.height() - w_->Image3->height()) / 2);
    EXPECT_EQ(w_->Image3->height(), std::min(r.height(), 600));

    w_->resize(640, 480); // a narrow strip keeps the exit button at its designed place
    w_->FormResize();
    ASSERT_LE(w_->Panel3->width() - 108, 568);
    EXPECT_EQ(w_->BitBtn6->x(), 568);
    EXPECT_LT(w_->Image3->height(), 600);
    w_->grab().save(QStringLiteral(PELONAR_APP_SHOTS "/fomenu.png"));
}

// The tool buttons' hints, like every hint of the program, stay up for the program's hint pause.
TEST_F(AppTest, HintsStayUpForTheHintPause) {
    w_->show();
    QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), w_->BitBtn1->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(w_->BitBtn1, &e);
    EXPECT_EQ(w_->BitBtn1->toolTipDuration(), 10000);
}

TEST(Fomenu, MaximisedSize) {
    EXPECT_EQ(app::MaximaltMeret(QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800)), QRect(0, 0, 1280, 799));
    EXPECT_EQ(app::MaximaltMeret(QRect(0, 0, 1280, 760), QRect(0, 0, 1280, 800)), QRect(0, 0, 1280, 760));
}

TEST(JpegKep, DecodesThePictureAndRefusesOtherBytes) {
    Q_INIT_RESOURCE(app);
    QFile f(QStringLiteral(":/app/fomenu.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QImage kep = app::JpegDekodol(f.readAll());
    EXPECT_EQ(kep.size(), QSize(600, 600));
    EXPECT_TRUE(app::JpegDekodol(QByteArray("nem kép")).isNull());
    EXPECT_TRUE(app::JpegDekodol(QByteArray()).isNull());
}

// The master-data windows of payment places, workplaces, employees, pay item codes and recurring
// items open from "Törzskezelés" once a company is chosen, over that company's tables; the employees
// through the dispatcher.
TEST_F(AppTest, PaymentPlacesAndWorkplacesOpenFromTheMenu) {
    Konyvtar();
    Ceg("001", "Első Kft.");
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    std::vector<std::string> megnyitott;
    ui::ScopedModalScript script([&](QDialog& d) {
        megnyitott.push_back(d.metaObject()->className());
        return 0;
    });
    w_->MenuClick("MNU_Torzsk_KH");
    w_->MenuClick("MNU_Torzsk_MH");
    w_->MenuClick("MNU_Torzsk_DG");
    w_->MenuClick("MNU_Torzsk_JC");
    w_->MenuClick("MNU_Torzsk_RJ");
    EXPECT_EQ(megnyitott,
              (std::vector<std::string>{"masterdata::TTorzskezKifhelyForm", "masterdata::TTorzskezMhelyForm",
                                        "masterdata::TTorzskezDolgozoForm", "masterdata::TTorzskezJogcimForm",
                                        "masterdata::TTorzskezRJogcimForm"}));
}

// "Szerviz": the calendar, the value sets and the pension funds (whose item the menu keeps hidden,
// its window wired all the same), over the chosen company's value sets.
TEST_F(AppTest, CalendarValueSetsAndPensionFundsOpenFromServiceMenu) {
    Konyvtar();
    Ceg("001", "Első Kft.");
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    std::vector<std::string> megnyitott;
    std::string ertekkeszlet;
    ui::ScopedModalScript script([&](QDialog& d) {
        megnyitott.push_back(d.metaObject()->className());
        if (megnyitott.size() == 2)
            ertekkeszlet = data::DM1->TableErtekkeszlet.TableName();
        return 0;
    });
    for (const char* n : {"MNU_Szerviz_Naptar", "MNU_Szerviz_EK", "MNU_Szerviz_NyugPKarb"})
        w_->MenuClick(n);
    EXPECT_EQ(megnyitott, (std::vector<std::string>{"masterdata::TSzervizNaptarForm",
                                                    "masterdata::TSzervizErtekkeszletForm",
                                                    "masterdata::TNyugPModForm"}));
    EXPECT_EQ(ertekkeszlet, "Ertekkeszlet_001");
    EXPECT_FALSE(w_->Lathato(w_->Menu("MNU_Szerviz_NyugPKarb")));
    EXPECT_TRUE(data::DM1->TableErtekkeszlet.ReadOnly);
    EXPECT_TRUE(data::DM1->TableNyugP.ReadOnly);
    EXPECT_FALSE(data::DM1->TableNaptar.Active());
}

// "Számfejtés": "Egyedi" and "Csoportos" open the payroll window in its single and workplace mode,
// through the dispatcher the tool buttons share.
TEST_F(AppTest, ThePayrollWindowOpensFromTheMenuInItsMode) {
    Konyvtar();
    Ceg("001", "Első Kft.");
    app::AblakokBekotese(*w_);
    ASSERT_TRUE(w_->FormShow());
    std::vector<std::pair<std::string, int>> megnyitott;
    ui::ScopedModalScript script([&](QDialog& d) {
        auto* f = dynamic_cast<payroll::TSzamfejtForm*>(&d);
        megnyitott.emplace_back(d.metaObject()->className(), f ? f->Mode() : -1);
        return 0;
    });
    w_->MenuClick("MNU_Szamf_Egyedi");
    w_->MenuClick("MNU_Szamf_Csop");
    w_->BitBtnClick(4);
    EXPECT_EQ(megnyitott, (std::vector<std::pair<std::string, int>>{{"payroll::TSzamfejtForm", 0},
                                                                    {"payroll::TSzamfejtForm", 1},
                                                                    {"payroll::TSzamfejtForm", 1}}));
}
