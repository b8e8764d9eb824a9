// The program state log and the application's exception handler.
#include "AppFixture.h"

#include "app/CegAtallas.h"
#include "app/Naplo.h"
#include "common/Clock.h"
#include "common/CodePage.h"
#include "common/DbSetup.h"
#include "engine/Database.h"
#include "engine/EngineConfig.h"
#include "ui/Modal.h"

#include <QCoreApplication>
#include <QEvent>

#include <fstream>
#include <sstream>

using namespace apptest;

namespace {
class NaploTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        common::Clock::Set({2015, 3, 9, 14, 5, 7});
    }
    void TearDown() override {
        common::Clock::Reset();
        AppTest::TearDown();
    }
    std::string Naplo() {
        std::ifstream f(app::NaploFajl(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

class Dobo : public QObject {
  public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Hibás művelet");
        return QObject::event(e);
    }
};
} // namespace

TEST_F(NaploTest, EntryWithoutCompany) {
    Konyvtar();
    ASSERT_TRUE(w_->FormShow());
    dialogs_->textAnswers = {std::nullopt}; // the remark box cancelled
    w_->MNU_ProgNaplozClick();
    EXPECT_EQ(app::NaploFajl(), Adatkonyvtar() + "/app_tests.log");
    const std::string n = Naplo();
    EXPECT_EQ(
        n.rfind(common::Utf8ToCp1250("2015.03.09 14:05:07 Felhasználó által kért naplózás. \n   Cég\n      \n"
                                     "   Ablakok\n      FomenuForm\n   Táblák\n\n"),
                0),
        0u)
        << n;
    EXPECT_TRUE(dialogs_->Messages().empty()); // nothing is shown afterwards
    ASSERT_EQ(dialogs_->shown.size(), 1u);
    EXPECT_EQ(dialogs_->shown[0].text, "Megjegyzés: ");
}

TEST_F(NaploTest, EntryWithCompanyFilteredTableAndCodePage) {
    Ceg("001", "Első Kft.");
    ASSERT_TRUE(w_->FormShow());
    dm_->TableSzamfejt.OnFilterRecord = [](engine::DataSet&) { return true; };
    dm_->TableSzamfejt.SetFiltered(true);
    dm_->TableSzamfejt.Open();
    dm_->TableCegek.Open();
    dialogs_->textAnswers = {std::string("első")};
    w_->MNU_ProgNaplozClick();
    dialogs_->textAnswers = {std::string("második")};
    w_->MNU_ProgNaplozClick();
    const std::string n = Naplo();
    EXPECT_NE(n.find(common::Utf8ToCp1250("naplózás. első\n   Cég\n      001\n")), std::string::npos) << n;
    EXPECT_NE(n.find("\n      Szamfejt_001-->dsBrowse; RecNo/RecordCount (0/0); Filtered (); \n         "
                     "SF_DGTORZSSZAM=; \n"),
              std::string::npos)
        << n;
    EXPECT_NE(n.find("\n      Cegek-->dsBrowse; RecNo/RecordCount (1/1); \n         CG_KOD=001; \n         "
                     "CG_ELOZOEVIKOD=; \n         CG_NEV=Els\xF5 Kft.; \n"),
              std::string::npos);
    // Tables in the module's order: the payroll table (7th) before Cegek (9th).
    EXPECT_LT(n.find("Szamfejt_001-->"), n.find("Cegek-->"));
    // Two entries, separated by one empty line.
    EXPECT_NE(
        n.find("; \n\n2015.03.09 14:05:07 Felhaszn\xE1l\xF3 \xE1ltal k\xE9rt napl\xF3z\xE1s. m\xE1sodik\n"),
        std::string::npos);
    EXPECT_EQ(n.substr(n.size() - 4), "; \n\n"); // ends with the empty line
}

TEST_F(NaploTest, UncaughtErrorIsLoggedShownAndTheProgramGoesOn) {
    Konyvtar();
    ASSERT_TRUE(w_->FormShow());
    Dobo d;
    QEvent e(QEvent::User);
    QCoreApplication::sendEvent(&d, &e);
    EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{"Hibás művelet"});
    EXPECT_EQ(dialogs_->shown[0].request.icon, common::MsgIcon::Error);
    EXPECT_EQ(Naplo().rfind(common::Utf8ToCp1250("2015.03.09 14:05:07 Hibás művelet-->QObject\n   Cég\n"), 0),
              0u);

    // The silent abort of a post is neither logged nor shown.
    dialogs_->shown.clear();
    struct Megszakit : QObject {
        bool event(QEvent*) override { throw engine::AbortError(); }
    } m;
    QCoreApplication::sendEvent(&m, &e);
    EXPECT_TRUE(dialogs_->shown.empty());
}

// A failure of the store shows the clerk the program's words only; the log keeps SQLite's own words
// and the statement beside them, for whoever looks into it.
TEST_F(NaploTest, AFailureOfTheStoreIsShownInTheProgramsWordsAndLoggedWithTheStatement) {
    Konyvtar();
    ASSERT_TRUE(w_->FormShow());
    engine::Database db((tmp_ / "hiba.db").string());
    try {
        db.Exec("SELECT nincs FROM sqlite_master");
        FAIL() << "végrehajtva";
    } catch (const engine::EngineError& e) {
        app::ApplicationEvents1Exception(w_.get(), e);
    }
    const std::string uzenet =
        "Az adatbázis a műveletet nem tudta végrehajtani: " + (tmp_ / "hiba.db").string();
    EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{uzenet});
    EXPECT_NE(Naplo().find(common::Utf8ToCp1250(
                  uzenet + " {no such column: nincs [SELECT nincs FROM sqlite_master]}-->")),
              std::string::npos)
        << Naplo();
}

TEST_F(NaploTest, ALogThatCannotBeWrittenNeverHidesTheError) {
    Konyvtar();
    ASSERT_TRUE(w_->FormShow());
    // The log's folder is gone (the alias points at a folder that no longer exists).
    engine::EngineConfig cfg = engine::EngineConfig::Load();
    fs::create_directories(tmp_ / "mashol");
    std::ofstream(tmp_ / "mashol" / "app_tests.log") << "";
    fs::permissions(tmp_ / "mashol" / "app_tests.log", fs::perms::none);
    const std::string cfgText = [&] {
        std::ifstream f(cfg.Path());
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }();
    std::string uj = cfgText;
    uj.replace(uj.find("PATH=" + Adatkonyvtar()), 5 + Adatkonyvtar().size(),
               "PATH=" + (tmp_ / "nincs").string());
    std::ofstream(cfg.Path(), std::ios::trunc) << uj;

    EXPECT_THROW(app::Naplozas("próba"), app::NaploHiba);
    app::ApplicationEvents1Exception(w_.get(), std::runtime_error("Eredeti hiba"));
    EXPECT_EQ(dialogs_->Messages(), std::vector<std::string>{"Eredeti hiba"});
    // From the menu item the log's own error reaches the handler like any other.
    dialogs_->shown.clear();
    dialogs_->textAnswers = {std::string("x")};
    w_->Menu("MNU_ProgNaploz")->trigger();
    ASSERT_EQ(dialogs_->Messages().size(), 1u);
    const std::string uzenet = dialogs_->Messages()[0];
    EXPECT_EQ(uzenet.rfind("A(z) " + (tmp_ / "nincs").string(), 0), 0u) << uzenet;
    EXPECT_NE(uzenet.find(" naplófájl nem nyitható meg: a mappa nem létezik."), std::string::npos) << uzenet;
}
