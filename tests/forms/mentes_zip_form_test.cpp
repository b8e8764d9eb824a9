// The backup window driven as a clerk would: keys in the company code, the three buttons, the
// dialogs answered by a script.
#include "../support/EvetNyit.h"
#include "common/Dialogs.h"
#include "data/Jelenlet.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "data/ZipArchive.h"
#include "engine/Database.h"
#include "forms/MentesZipForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

namespace fs = std::filesystem;
using common::MsgButton;

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "mentes_zip_form_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own statics may be gone by the time static destructors run.
    // Other window tests of this executable may have created it already.
    static QApplication* app = QCoreApplication::instance()
                                   ? static_cast<QApplication*>(QCoreApplication::instance())
                                   : new QApplication(argc, argv);
    return *app;
}

void Exec(const fs::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &err);
    std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(h);
    ASSERT_EQ(rc, SQLITE_OK) << msg;
}

std::string Scalar(const fs::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    sqlite3_open(db.c_str(), &h);
    sqlite3_stmt* s = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW &&
        sqlite3_column_text(s, 0))
        out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(h);
    return out;
}

class MentesZipFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        root = fs::temp_directory_path() / ("pelonar-form-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        data::EnsureYearDatabase((root / "2015").string());
        db = root / "2015" / engine::kDatabaseFileName;
        {
            // Two companies as the company window makes them, each with one payment place.
            engine::Database d(db.string());
            d.Exec(
                "INSERT INTO Cegek (CG_KOD, CG_NEV, CG_RNEV) VALUES ('001', 'Alfa Kereskedelmi Kft', 'Alfa'),"
                "('002', 'Béta Bt', 'Béta')");
            for (const char* kod : {"001", "002"}) {
                for (const auto& t : data::TablaLista()) {
                    if (t.scope == data::TableScope::CompanyWithTemplate)
                        d.CopyTable(t.base, data::CegTablaNev(t.base, kod));
                    else if (t.scope == data::TableScope::CompanyFromDefinition)
                        d.CreateTable(data::CegTablaDefinicio(t.base, kod));
                }
                d.Exec("INSERT INTO " + data::CegTablaNev("KifHely", kod) +
                       " (KH_KOD, KH_NEV) VALUES ('01', 'eredeti')");
            }
        }

        b.kornyezet.adatkonyvtar = root / "2015";
        b.kornyezet.aliasNev = "QX15";
        b.kornyezet.adatbazisNev = engine::kDatabaseFileName;
        b.kornyezet.tablaBezar = [this] { log += "TablaBezar;"; };
        b.cegKeres = [](const std::string& kod) -> std::optional<forms::MentesCeg> {
            if (kod == "001")
                return forms::MentesCeg{"Alfa Kereskedelmi Kft", "Alfa"};
            return std::nullopt;
        };
        b.cegekNyit = [this] { log += "CegekNyit;"; };
        b.cegekZar = [this] { log += "CegekZar;"; };
        b.programVege = [this] { log += "ProgramVege;"; };
        b.most = [] {
            std::tm t{};
            t.tm_year = 115;
            t.tm_mon = 2;
            t.tm_mday = 7;
            t.tm_hour = 9;
            t.tm_min = 5;
            t.tm_sec = 1;
            return t;
        };
        dialogs = std::make_shared<common::ScriptedDialogs>();
        previous = common::SetDialogs(dialogs);
    }
    void TearDown() override {
        common::SetDialogs(previous);
        fs::remove_all(root);
    }

    fs::path Archive() const { return root / "2015" / "Ment" / "QX15_15-03-07_09-05-01.zip"; }
    static int CompanyTables() {
        int n = 0;
        for (const auto& t : data::TablaLista())
            n += t.defined && t.scope != data::TableScope::Year &&
                 t.scope != data::TableScope::CompanyOptional;
        return n;
    }

    std::unique_ptr<forms::TMentesZipForm> Open() {
        auto f = std::make_unique<forms::TMentesZipForm>(b);
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        return f;
    }

    // The backup through the window, saved under the proposed name.
    void BackupThroughWindow(forms::TMentesZipForm& f) {
        dialogs->textAnswers = {Archive().string()};
        QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    }

    fs::path root, db;
    forms::MentesZipBeallitas b;
    std::string log;
    std::shared_ptr<common::ScriptedDialogs> dialogs;
    std::shared_ptr<common::Dialogs> previous;
};

TEST_F(MentesZipFormTest, OpensOnTheBackupPageWithItsTexts) {
    auto f = Open();
    EXPECT_EQ(f->windowTitle(), "Szerviz/Mentés");
    EXPECT_EQ(f->PageControl1->currentWidget(), f->TabSheet1);
    EXPECT_EQ(f->PageControl1->tabText(0), "Mentés");
    EXPECT_EQ(f->PageControl1->tabText(1), "Visszatöltés");
    EXPECT_EQ(f->PageControl1->tabText(2), "Teljes visszatöltés");
    EXPECT_EQ(f->BitBtn1->text(), "Ment");
    EXPECT_EQ(f->BitBtn6->text(), "Visszatölt");
    EXPECT_EQ(f->BitBtn2->text(), "Teljes visszatöltés");
    EXPECT_EQ(f->BitBtn5->text(), "Kilépés");
    EXPECT_EQ(f->BitBtn5->toolTip(), "ESC");
    EXPECT_EQ(
        f->Memo2->toPlainText().split('\n').value(2),
        "vissza. Csak megfelelő formátumú fájlt lehet visszatölteni (pl.: QXx_éé-hh-nn_óó-pp-mm.zip). Ha a "
        "\"Cég kódja\" ");
    EXPECT_EQ(f->Memo1->toPlainText().split('\n').size(), 4);
    EXPECT_EQ(f->Memo2->toPlainText().split('\n').size(), 5);
    EXPECT_EQ(f->Memo3->toPlainText().split('\n').size(), 4);
    EXPECT_EQ(log, "CegekNyit;");

    // Each page as the clerk sees it (written next to the test binary, in the build folder, for a look).
    for (int i = 0; i < 3; ++i) {
        f->PageControl1->setCurrentIndex(i);
        f->grab().save(QCoreApplication::applicationDirPath() +
                       QString("/mentes_zip_form_%1.png").arg(i + 1));
    }
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(log, "CegekNyit;CegekZar;");
}

TEST_F(MentesZipFormTest, BackupUnderTheProposedName) {
    auto f = Open();
    BackupThroughWindow(*f);
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[0].kind, "save");
    EXPECT_EQ(dialogs->shown[0].request.caption, "A mentés fájljának kiválasztása");
    EXPECT_EQ(dialogs->shown[0].text, Archive().string());
    ASSERT_TRUE(fs::exists(Archive()));
    const std::string fajlok = std::to_string(data::ZipArchive(Archive()).EntryNames().size());
    EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{fajlok + " fájl sikeresen becsomagolva!"}));
    EXPECT_TRUE(f->BitBtn1->isEnabled());
    EXPECT_TRUE(f->PageControl1->isEnabled());
    EXPECT_EQ(f->ProgressBar1->value(), 0);
    EXPECT_EQ(f->ProgressBar2->value(), 0);
}

TEST_F(MentesZipFormTest, BackupUnderAWrongNameWritesNothing) {
    auto f = Open();
    dialogs->textAnswers = {(root / "2015" / "Ment" / "QX15_mentes").string()};
    QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialogs->Messages(),
              (std::vector<std::string>{"A kiválasztott fájlnév hossza nem megfelelő! (#03)",
                                        "A kiválasztott fájlnév nem felel meg az előírásoknak! (#01)"}));
    EXPECT_TRUE(fs::is_empty(root / "2015" / "Ment"));
}

TEST_F(MentesZipFormTest, CompanyCodeKeysAndExitCheck) {
    auto f = Open();
    f->PageControl1->setCurrentWidget(f->TabSheet2);
    f->MaskEdit1->setFocus();
    QTest::keyClicks(f->MaskEdit1, "001");
    QTest::keyClick(f->MaskEdit1, Qt::Key_Return); // Enter: to "Visszatölt"
    EXPECT_TRUE(f->BitBtn6->hasFocus());
    EXPECT_EQ(f->Label4->text(), "Alfa Kereskedelmi Kft");
    EXPECT_EQ(f->Label5->text(), "Alfa");
    EXPECT_TRUE(dialogs->Messages().empty());

    f->MaskEdit1->setFocus();
    f->MaskEdit1->selectAll();
    QTest::keyClicks(f->MaskEdit1, "009");
    QTest::keyClick(f->MaskEdit1, Qt::Key_Tab);
    const std::string hiba = "A(z) \"Cég kódja\" mező: Ilyen cég nem létezik!";
    EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{hiba}));
    EXPECT_TRUE(f->MaskEdit1->hasFocus());
    EXPECT_EQ(f->MaskEdit1->text(), "009") << "kept for mending";
    EXPECT_EQ(f->Label4->text(), "");
    // "Visszatölt" on it refuses before asking anything: an unknown code is no company, and an
    // emptied one would have restored every company.
    QCoreApplication::processEvents();
    f->BitBtn6->click();
    EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{hiba, hiba}));

    // F2 without the pick dialog does nothing; with it, the chosen code and its names appear.
    QTest::keyClick(f->MaskEdit1, Qt::Key_F2);
    EXPECT_EQ(f->MaskEdit1->text(), "009");
    f.reset();
    b.cegValaszt = [] { return std::optional<std::string>("001"); };
    f = Open();
    f->PageControl1->setCurrentWidget(f->TabSheet2);
    f->MaskEdit1->setFocus();
    QTest::keyClick(f->MaskEdit1, Qt::Key_F2);
    EXPECT_EQ(f->MaskEdit1->text(), "001");
    EXPECT_EQ(f->Label5->text(), "Alfa");
}

TEST_F(MentesZipFormTest, CompanyRestoreAsksAndRestoresOneCompany) {
    auto f = Open();
    BackupThroughWindow(*f);
    Exec(db, "UPDATE KifHely_001 SET KH_NEV = 'uj'; UPDATE KifHely_002 SET KH_NEV = 'uj';");
    dialogs->shown.clear();
    log.clear();

    f->PageControl1->setCurrentWidget(f->TabSheet2);
    f->MaskEdit1->setFocus();
    QTest::keyClicks(f->MaskEdit1, "001");
    dialogs->buttonAnswers = {MsgButton::Yes};
    dialogs->textAnswers = {Archive().string()};
    QTest::mouseClick(f->BitBtn6, Qt::LeftButton);

    ASSERT_GE(dialogs->shown.size(), 3u);
    const auto& q = dialogs->shown[0].request;
    EXPECT_EQ(q.text, "Biztos benne, hogy a(z) 001 céget szeretné visszatölteni?");
    EXPECT_EQ(q.caption, "Üzenetkezelő");
    EXPECT_EQ(q.icon, common::MsgIcon::Question);
    EXPECT_EQ(q.defaultButton, MsgButton::No);
    EXPECT_EQ(dialogs->shown[1].kind, "open");
    EXPECT_EQ(dialogs->shown[1].text, "Visszatöltendő mentés kiválasztása");
    EXPECT_EQ(dialogs->Messages().back(), std::to_string(CompanyTables()) + " fájl sikeresen kicsomagolva!");
    EXPECT_EQ(Scalar(db, "SELECT KH_NEV FROM KifHely_001"), "eredeti");
    EXPECT_EQ(Scalar(db, "SELECT KH_NEV FROM KifHely_002"), "uj");
    EXPECT_EQ(log, "TablaBezar;CegekNyit;");
    EXPECT_TRUE(f->isVisible());
}

// The company restore waits for another workstation that has the year open as the full one does,
// naming it; given up with "Mégse", the company stays as it was and the window stays open.
TEST_F(MentesZipFormTest, CompanyRestoreWaitsForTheOthersAndMegseChangesNothing) {
    const data::EvJelenlet sajat(common::EvSajatMappa((root / "2015").string()));
    b.kornyezet.sajatJelenlet = sajat.Fajl();
    auto f = Open();
    BackupThroughWindow(*f);
    Exec(db, "UPDATE KifHely_001 SET KH_NEV = 'uj';");
    dialogs->shown.clear();
    const data::EvJelenlet masik(common::EvSajatMappa((root / "2015").string()));
    int nezesek = 0;
    dialogs->varakozasAlatt = [&] {
        EXPECT_FALSE(f->BitBtn5->isEnabled());
        return ++nezesek < 2;
    };

    f->PageControl1->setCurrentWidget(f->TabSheet2);
    f->MaskEdit1->setFocus();
    QTest::keyClicks(f->MaskEdit1, "001");
    dialogs->buttonAnswers = {MsgButton::Yes};
    dialogs->textAnswers = {Archive().string()};
    QTest::mouseClick(f->BitBtn6, Qt::LeftButton);

    EXPECT_EQ(nezesek, 2);
    std::vector<std::string> varakozasok;
    for (const auto& s : dialogs->shown)
        if (s.kind == "wait")
            varakozasok.push_back(s.text);
    ASSERT_EQ(varakozasok.size(), 1u);
    EXPECT_EQ(varakozasok[0].rfind(data::EvetMasokHasznaljak, 0), 0u) << varakozasok[0];
    EXPECT_EQ(dialogs->Messages().back(),
              "A felhasználó megszakította a kicsomagolást!\rAz adatok nem változtak.");
    // The clerk's own cancel is no fault: told as information.
    EXPECT_EQ(dialogs->shown.back().request.icon, common::MsgIcon::Information);
    EXPECT_EQ(Scalar(db, "SELECT KH_NEV FROM KifHely_001"), "uj");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(MentesZipFormTest, NoToTheQuestionRestoresNothing) {
    auto f = Open();
    f->PageControl1->setCurrentWidget(f->TabSheet2);
    dialogs->buttonAnswers = {MsgButton::No};
    QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
    EXPECT_EQ(dialogs->Messages(),
              (std::vector<std::string>{"Biztos benne, hogy a(z) összes céget szeretné visszatölteni?"}));
    EXPECT_EQ(dialogs->shown.size(), 1u);
}

// The full restore ends the program and tells the clerk to start it again. Another workstation that
// has the year open holds it up, named in the wait, until it leaves: meanwhile the window stays
// disabled and the year as it was. The window's own workstation never holds it up.
TEST_F(MentesZipFormTest, FullRestoreWaitsForTheOthersAndEndsTheProgram) {
    const data::EvJelenlet sajat(common::EvSajatMappa((root / "2015").string()));
    b.kornyezet.sajatJelenlet = sajat.Fajl();
    for (const bool masikNyitva : {false, true}) {
        SCOPED_TRACE(masikNyitva ? "another workstation has the year open" : "only this workstation");
        auto f = Open();
        BackupThroughWindow(*f);
        // The tables a restore puts back: the payroll tables' records of payments and their marks are
        // made again of the rows.
        const std::string tables =
            Scalar(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name "
                       "NOT LIKE '%#HATAR' AND name NOT LIKE '%#HATAR#ELAVULT' AND name NOT LIKE "
                       "'%#HATAR#HONAPOK'");
        Exec(db, "DROP TABLE KifHely_001;");
        dialogs->shown.clear();
        log.clear();

        auto masik = masikNyitva
                         ? std::make_unique<data::EvJelenlet>(common::EvSajatMappa((root / "2015").string()))
                         : nullptr;
        int nezesek = 0;
        dialogs->varakozasAlatt = [&] {
            ++nezesek;
            EXPECT_TRUE(f->Fut());
            EXPECT_FALSE(f->BitBtn5->isEnabled());
            EXPECT_EQ(Scalar(db, "SELECT count(*) FROM sqlite_master WHERE name = 'KifHely_001'"), "0");
            if (nezesek == 2)
                masik.reset(); // the other workstation leaves
            return true;
        };
        f->PageControl1->setCurrentWidget(f->TabSheet3);
        dialogs->buttonAnswers = {MsgButton::Yes};
        dialogs->textAnswers = {Archive().string()};
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);

        EXPECT_EQ(dialogs->Messages(),
                  (std::vector<std::string>{
                      "Biztos benne, hogy a mentésen lévő állapotot szeretné visszaállítani?\r"
                      "A visszatöltés után a program leáll; a visszatöltött adatokkal indítsa újra!",
                      tables + " fájl sikeresen kicsomagolva!",
                      "A program most automatikusan le fogja magát állítani!\rA program leállása "
                      "után indítsa újra a programot!"}));
        EXPECT_EQ(dialogs->shown.back().request.icon, common::MsgIcon::Exclamation);
        std::vector<std::string> varakozasok;
        for (const auto& s : dialogs->shown)
            if (s.kind == "wait")
                varakozasok.push_back(s.text);
        EXPECT_EQ(varakozasok.size(), masikNyitva ? 1u : 0u);
        EXPECT_EQ(nezesek, masikNyitva ? 2 : 0);
        if (!varakozasok.empty()) {
            EXPECT_EQ(varakozasok[0].rfind(data::EvetMasokHasznaljak, 0), 0u) << varakozasok[0];
            EXPECT_NE(varakozasok[0].find(data::EvetMasokHasznaljakVege), std::string::npos);
        }
        EXPECT_EQ(Scalar(db, "SELECT KH_NEV FROM KifHely_001"), "eredeti");
        EXPECT_EQ(log, "TablaBezar;CegekZar;ProgramVege;");
        EXPECT_FALSE(f->isVisible());
    }
}

// A full restore given up with "Mégse" while it waits for another workstation has changed nothing:
// the program goes on (it is not ended, the window stays open with the companies read again), and
// the clerk is told so as information, not as a fault.
TEST_F(MentesZipFormTest, FullRestoreGivenUpInItsWaitLeavesTheProgramRunning) {
    const data::EvJelenlet sajat(common::EvSajatMappa((root / "2015").string()));
    b.kornyezet.sajatJelenlet = sajat.Fajl();
    auto f = Open();
    BackupThroughWindow(*f);
    Exec(db, "UPDATE KifHely_001 SET KH_NEV = 'uj';");
    dialogs->shown.clear();
    log.clear();
    const data::EvJelenlet masik(common::EvSajatMappa((root / "2015").string()));
    int nezesek = 0;
    dialogs->varakozasAlatt = [&] { return ++nezesek < 2; };
    f->PageControl1->setCurrentWidget(f->TabSheet3);
    dialogs->buttonAnswers = {MsgButton::Yes};
    dialogs->textAnswers = {Archive().string()};
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);

    EXPECT_EQ(nezesek, 2);
    EXPECT_EQ(dialogs->Messages(),
              (std::vector<std::string>{
                  "Biztos benne, hogy a mentésen lévő állapotot szeretné visszaállítani?\r"
                  "A visszatöltés után a program leáll; a visszatöltött adatokkal indítsa újra!",
                  "A felhasználó megszakította a kicsomagolást!\rAz adatok nem változtak."}));
    EXPECT_EQ(dialogs->shown.back().request.icon, common::MsgIcon::Information);
    EXPECT_EQ(log, "TablaBezar;CegekNyit;");
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->Fut());
    EXPECT_TRUE(f->BitBtn2->isEnabled());
    EXPECT_EQ(Scalar(db, "SELECT KH_NEV FROM KifHely_001"), "uj");
}

TEST_F(MentesZipFormTest, RestoreFromABadlyNamedFileIsRefused) {
    auto f = Open();
    f->PageControl1->setCurrentWidget(f->TabSheet3);
    dialogs->buttonAnswers = {MsgButton::Yes};
    dialogs->textAnswers = {(root / "QX15_15-03-07_09-05-01.rar").string()};
    QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(dialogs->Messages().back(), "A kiválasztott fájlnév nem felel meg az előírásoknak! (#02)");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(log, "CegekNyit;");
}

} // namespace
