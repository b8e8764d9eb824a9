#include "../support/EvetNyit.h"
#include "common/Dialogs.h"
#include "common/EvSajatFajlok.h"
#include "common/ScopeGuard.h"
#include "data/Jelenlet.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Errors.h"
#include "engine/IdegenFajl.h"
#include "engine/Query.h"
#include "engine/Table.h"

#include <gtest/gtest.h>

#include "../support/GyermekFolyamat.h"
#include "../support/MegnyitasKor.h"

#include "data/TemplateRows.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

class YearDirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        base_ =
            fs::temp_directory_path() /
            ("pelonar_year_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(base_);
    }
    void TearDown() override { fs::remove_all(base_); }
    fs::path base_;
};

TEST_F(YearDirectoryTest, ANewDirectoryGetsEveryTemplateWithItsFields) {
    const fs::path year = base_ / "2015";
    ASSERT_TRUE(data::EnsureYearDatabase(year.string()));
    ASSERT_TRUE(fs::exists(year / engine::kDatabaseFileName));
    // Nothing of the build is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(year))
        ++files;
    EXPECT_EQ(files, 1);

    engine::Database db(engine::DatabasePathInFolder(year.string()));
    int laid = 0;
    for (const data::TableInfo& info : data::TablaLista()) {
        SCOPED_TRACE(info.base);
        if (!info.defined || info.scope == data::TableScope::CompanyFromDefinition) {
            EXPECT_FALSE(db.TableExists(info.base));
            continue;
        }
        ASSERT_TRUE(db.TableExists(info.base));
        const engine::TableDef stored = db.StoredStructure(info.base);
        const engine::TableDef& def = data::TablaDefinicio(info.base);
        ASSERT_EQ(stored.fields.size(), def.fields.size());
        for (size_t i = 0; i < def.fields.size(); ++i) {
            EXPECT_EQ(stored.fields[i].name, def.fields[i].name);
            EXPECT_EQ(stored.fields[i].type, def.fields[i].type) << def.fields[i].name;
        }
        EXPECT_EQ(stored.primaryKey, def.primaryKey);
        ++laid;
    }
    EXPECT_EQ(laid,
              42); // 16 year tables and templates, the return's caption table and 18 sheets, 7 annual tables

    // The user-name row start-up looks for, empty so that the first start asks for the name.
    engine::Table ek(&db, "Ertekkeszlet");
    ek.Open();
    ASSERT_TRUE(ek.Locate("EK_TIPUS;EK_ERTEK", {engine::Value("0"), engine::Value("02")}));
    EXPECT_TRUE(ek.FieldByName("EK_ERTEKCHAR").IsNull());
    ek.Close();

    // Every shipped row is in its template.
    for (const data::TemplateTable& t : data::ShippedTemplates()) {
        SCOPED_TRACE(t.table);
        engine::Table tab(&db, t.table);
        tab.Open();
        EXPECT_EQ(tab.RecordCount(), static_cast<int>(t.rows.size()));
    }
}

TEST_F(YearDirectoryTest, AnExistingDatabaseIsLeftAsItIs) {
    const fs::path year = base_ / "2015";
    ASSERT_TRUE(data::EnsureYearDatabase(year.string()));
    {
        engine::Database db(engine::DatabasePathInFolder(year.string()));
        engine::Table kh(&db, "KifHely");
        kh.Open();
        kh.Append();
        kh.FieldByName("KH_KOD").SetAsString("1");
        kh.FieldByName("KH_NEV").SetAsString("Központ");
        kh.Post();
    }
    EXPECT_FALSE(data::EnsureYearDatabase(year.string()));
    engine::Database db(engine::DatabasePathInFolder(year.string()));
    engine::Table kh(&db, "KifHely");
    kh.Open();
    EXPECT_EQ(kh.RecordCount(), 1);
}

// A failure while the file is built leaves nothing that a later start would take for a database.
TEST_F(YearDirectoryTest, AFailedSetUpLeavesNoDatabase) {
    const fs::path year = base_ / "2015";
    fs::create_directories(base_);
    std::ofstream(year.string()) << "not a folder"; // the year's folder name is taken by a file
    EXPECT_ANY_THROW(data::EnsureYearDatabase(year.string()));
    EXPECT_FALSE(fs::exists(year / engine::kDatabaseFileName));
}

// A failure inside the new year's work folder (here a disk that fills while the year's database is
// built in it, a small disk of the test's own) names the file by the year folder's path and the work
// folder's name, never by the path through the folder's descriptor the program reaches it by.
TEST_F(YearDirectoryTest, AFailureInsideTheNewYearsWorkFolderNamesItsRealPlace) {
    const fs::path lemez = base_ / "lemez", year = lemez / "2015";
    fs::create_directories(lemez);
    const std::string uzenet = testsupport::GyermekbenFut([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", lemez.c_str(), "tmpfs", 0, "size=48k") != 0)
            return "nincs saját lemez";
        try {
            data::EnsureYearDatabase(year.string());
        } catch (const std::exception& e) {
            return e.what();
        }
        return "kész";
    });
    if (uzenet == "nincs saját lemez")
        GTEST_SKIP() << "a system without mounts of a process's own";
    EXPECT_EQ(uzenet.find("/proc/self/fd"), std::string::npos) << uzenet;
    const std::string hely = year.string() + "/.uj-";
    const auto h = uzenet.find(hely);
    ASSERT_NE(h, std::string::npos) << uzenet;
    EXPECT_EQ(uzenet.substr(h + hely.size() + 6), "/pelonar.db") << uzenet;
}

// A new company starts with copies of the templates, rows included: the value sets and pay item
// codes it calculates with are exactly the shipped ones.
TEST_F(YearDirectoryTest, ANewCompanysCopiesEqualTheTemplates) {
    const fs::path year = base_ / "2015";
    ASSERT_TRUE(data::EnsureYearDatabase(year.string()));
    engine::Database db(engine::DatabasePathInFolder(year.string()));
    int copied = 0;
    for (const data::TableInfo& info : data::TablaLista()) {
        if (!info.defined || info.scope != data::TableScope::CompanyWithTemplate)
            continue;
        SCOPED_TRACE(info.base);
        const std::string copy = data::CegTablaNev(info.base, "001");
        db.CopyTable(info.base, copy);
        EXPECT_EQ(db.StoredStructure(copy).primaryKey, data::TablaDefinicio(info.base).primaryKey);
        // Same rows both ways round, NULLs included (EXCEPT treats NULLs as equal).
        for (const auto& [a, b] : {std::pair{info.base, copy}, std::pair{copy, info.base}}) {
            engine::Query q(&db);
            q.SetSQL("SELECT COUNT(*) AS N FROM (SELECT * FROM \"" + a + "\" EXCEPT SELECT * FROM \"" + b +
                     "\")");
            q.Open();
            EXPECT_EQ(q.FieldByName("N").AsInteger(), 0) << a << " has rows " << b << " lacks";
        }
        engine::Table t(&db, info.base), c(&db, copy);
        t.Open();
        c.Open();
        EXPECT_EQ(c.RecordCount(), t.RecordCount());
        ++copied;
    }
    EXPECT_GE(copied, 8);
}

// Making a year of an earlier build ready for this one (here a template it lacks) is a wait the
// clerk is told of: "Várjon" with the reason, for as long as the step lasts, and only when there is
// something to make. A workstation that opens the year meanwhile waits for it, saying why, instead
// of reading into its write and being told the database is taken; it finds the year ready and
// makes nothing again.
TEST_F(YearDirectoryTest, MakingTheYearReadyIsAWaitThatSaysWhyAlsoOnAnotherWorkstation) {
    const std::string felkeszites = "Az év adatbázisát a program most készíti fel a mostani változatára. Ez "
                                    "csak az első megnyitáskor történik, nagy adatállománynál több percig is "
                                    "tarthat.";
    const std::string masik = "Egy másik munkaállomás most készíti fel az év adatbázisát a program mostani "
                              "változatára; a program megvárja, amíg befejezi.";
    const std::string year = (base_ / "2015").string();
    ASSERT_TRUE(data::EnsureYearDatabase(year));
    const auto regiEv = [&] {
        engine::Database db(engine::DatabasePathInFolder(year));
        db.DropTable("Nyilat");
    };
    const auto kesz = [&] {
        engine::Database db(engine::DatabasePathInFolder(year));
        return db.TableExists("Nyilat");
    };
    regiEv();
    auto dlg = std::make_shared<common::ScriptedDialogs>();
    const auto regi = common::SetDialogs(dlg);
    const common::ScopeGuard vissza([&] { common::SetDialogs(regi); });

    // The other workstation: its step made to last a second and a half; it tells when it began.
    int cso[2];
    ASSERT_EQ(::pipe(cso), 0);
    const pid_t masikGep = ::fork();
    ASSERT_GE(masikGep, 0);
    if (masikGep == 0) {
        struct Lassu : common::ScriptedDialogs {
            int jelzo = -1;
            void VarakozasKezdete(const std::string& ok) override {
                const char c = ok.rfind("Az év adatbázisát", 0) == 0 ? 'k' : 'x';
                (void)!::write(jelzo, &c, 1);
                ::usleep(1500000);
            }
        };
        auto lassu = std::make_shared<Lassu>();
        lassu->jelzo = cso[1];
        common::SetDialogs(lassu);
        try {
            testsupport::EvetNyit(year);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(cso[1]);
    pollfd p{cso[0], POLLIN, 0};
    char c = 0;
    const bool kezdte = ::poll(&p, 1, 10000) == 1 && ::read(cso[0], &c, 1) == 1;
    ::close(cso[0]);
    if (!kezdte)
        ::kill(masikGep, SIGKILL);
    if (kezdte) {
        testsupport::EvetNyit(year);
        EXPECT_EQ(dlg->varakozasok, std::vector<std::string>{masik});
        EXPECT_EQ(dlg->varakozikMost, std::vector<std::string>{});
    }
    int st = 0;
    ::waitpid(masikGep, &st, 0);
    ASSERT_TRUE(kezdte) << "the other workstation's opening said nothing while it made the year ready";
    EXPECT_EQ(c, 'k');
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    EXPECT_TRUE(kesz());

    // This workstation's own step, then an opening with nothing to make.
    dlg->varakozasok.clear();
    regiEv();
    testsupport::EvetNyit(year);
    EXPECT_EQ(dlg->varakozasok, std::vector<std::string>{felkeszites});
    EXPECT_TRUE(kesz());
    testsupport::EvetNyit(year);
    EXPECT_EQ(dlg->varakozasok, std::vector<std::string>{felkeszites});
}

// A step of the upgrade waits for the other workstations that have the year open, of every account and
// build: the wait names them, nothing is written into the year until they leave, and the clerk may
// give the wait up, the year left as it was. A year of this version opens with them, waiting for none.
TEST_F(YearDirectoryTest, AnUpgradeWaitsForTheOtherWorkstationsNamingThemAndWritesNothingMeanwhile) {
    const std::string year = (base_ / "2015").string();
    const std::string path = engine::DatabasePathInFolder(year);
    ASSERT_TRUE(data::EnsureYearDatabase(year));
    const auto valtozat = [&] {
        engine::Database db(path);
        engine::Statement st(db, "PRAGMA user_version");
        st.Step();
        return st.ColumnInt(0);
    };
    const auto tartalom = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto regiEv = [&] {
        engine::Database(path).Exec("PRAGMA user_version = " + std::to_string(data::kEvValtozat - 1));
    };
    auto dlg = std::make_shared<common::ScriptedDialogs>();
    const auto regi = common::SetDialogs(dlg);
    const common::ScopeGuard vissza([&] { common::SetDialogs(regi); });
    char gep[256] = {};
    ::gethostname(gep, sizeof gep - 1);
    const std::string elso = "Az évet más munkaállomáson is megnyitották: " + std::string(gep);

    for (const bool kivarja : {false, true}) {
        SCOPED_TRACE(kivarja ? "the other workstation leaves" : "the clerk gives the wait up");
        regiEv();
        dlg->shown.clear();
        auto masik = std::make_unique<data::EvJelenlet>(common::EvSajatMappa(year));
        ASSERT_FALSE(masik->Fajl().empty()) << masik->Hiba();
        const std::string elotte = tartalom();
        int nezett = 0;
        dlg->varakozasAlatt = [&] {
            ++nezett;
            EXPECT_EQ(tartalom(), elotte) << "written while another workstation had the year open";
            EXPECT_EQ(valtozat(), data::kEvValtozat - 1);
            if (kivarja)
                masik.reset();
            return kivarja;
        };
        std::string hiba;
        try {
            testsupport::EvetNyit(year);
        } catch (const engine::EngineError& e) {
            EXPECT_EQ(e.Code(), engine::ecLocked);
            hiba = e.what();
        }
        EXPECT_EQ(nezett, 1);
        ASSERT_FALSE(dlg->shown.empty());
        EXPECT_EQ(dlg->shown[0].kind, "wait");
        EXPECT_EQ(dlg->shown[0].text.rfind(elso, 0), 0u) << dlg->shown[0].text;
        if (kivarja) {
            EXPECT_EQ(hiba, "");
            EXPECT_EQ(valtozat(), data::kEvValtozat);
        } else {
            EXPECT_EQ(hiba, "Az év adatbázisát a program nem készítette fel a mostani változatára, mert más "
                            "munkaállomáson is megnyitották az évet. Az adatok nem változtak; a program a "
                            "következő indításkor újra megpróbálja. (az év adatbázisa: " +
                                path + ")");
            EXPECT_EQ(tartalom(), elotte);
            EXPECT_EQ(valtozat(), data::kEvValtozat - 1);
        }
    }

    // A year of this version: the other workstation stays, and the opening waits for nobody.
    const data::EvJelenlet masik{common::EvSajatMappa(year)};
    dlg->shown.clear();
    dlg->varakozasAlatt = nullptr;
    testsupport::EvetNyit(year);
    EXPECT_TRUE(dlg->shown.empty());
}

// A year a later build used (its version beyond this build's) is refused, naming the need to update
// the program, and is left as it was: this build does not know what the later one's steps made.
TEST_F(YearDirectoryTest, AYearOfALaterVersionIsRefusedAskingForAnUpdate) {
    const std::string year = (base_ / "2015").string();
    const std::string path = engine::DatabasePathInFolder(year);
    ASSERT_TRUE(data::EnsureYearDatabase(year));
    {
        engine::Database db(path);
        db.Exec("PRAGMA user_version = " + std::to_string(data::kEvValtozat + 1));
        db.DropTable("Nyilat"); // what a build would make again
    }
    std::string uzenet;
    try {
        testsupport::EvetNyit(year);
    } catch (const engine::EngineError& e) {
        uzenet = e.what();
    }
    EXPECT_EQ(uzenet,
              "Az év adatbázisát a program egy újabb változata használta: " + path +
                  "\rEzzel a változattal nem nyitható meg. Frissítse a programot a legújabb változatra!");
    engine::Database db(path);
    EXPECT_FALSE(db.TableExists("Nyilat"));
}

// A year whose version another program set below 0 is one of a build before the steps: it gets
// each step once, and ends at this build's version.
TEST_F(YearDirectoryTest, AYearOfAVersionBelowZeroGetsEveryStep) {
    const std::string year = (base_ / "2015").string();
    const std::string path = engine::DatabasePathInFolder(year);
    ASSERT_TRUE(data::EnsureYearDatabase(year));
    engine::Database(path).Exec("PRAGMA user_version = -5");
    testsupport::EvetNyit(year);
    engine::Database db(path);
    engine::Statement st(db, "PRAGMA user_version");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnInt(0), data::kEvValtozat);
}

// A payroll table of an earlier build lacks the marks of the figures the clerk typed and of the
// recurring items deleted from a payment: a year of version 7 gets them by its step, a year of this
// version whose payroll table lacks them (a company's tables restored from an earlier build's backup)
// by its opening; its rows stay, with no mark.
TEST_F(YearDirectoryTest, APayrollTableOfAnEarlierBuildGetsTheMarksItsRowsUnmarked) {
    const std::string year = (base_ / "2015").string();
    const std::string path = engine::DatabasePathInFolder(year);
    ASSERT_TRUE(data::EnsureYearDatabase(year));
    const auto oszlopok = [&] {
        engine::Database db(path);
        engine::Statement st(db, "SELECT name FROM pragma_table_info('Szamfejt') WHERE name LIKE 'SF_%'");
        std::vector<std::string> v;
        while (st.Step())
            v.push_back(st.Column(0).AsString());
        return v;
    };
    const std::vector<std::string> mind = oszlopok();
    ASSERT_EQ(mind.size(), data::TablaDefinicio("Szamfejt").fields.size());
    EXPECT_EQ(std::vector<std::string>(mind.end() - 2, mind.end()),
              (std::vector<std::string>{"SF_BEIRT", "SF_TOROLTRJ"}));
    for (const int valtozat : {7, data::kEvValtozat}) {
        SCOPED_TRACE(valtozat);
        {
            engine::Database db(path);
            db.Exec("DELETE FROM Szamfejt");
            db.Exec("ALTER TABLE Szamfejt DROP COLUMN SF_TOROLTRJ");
            db.Exec("ALTER TABLE Szamfejt DROP COLUMN SF_BEIRT");
            db.Exec("INSERT INTO Szamfejt (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, "
                    "SF_OSSZEG) VALUES ('10000000002', 3, 42104, '100', 1, 300000)");
            db.Exec("PRAGMA user_version = " + std::to_string(valtozat));
        }
        testsupport::EvetNyit(year);
        EXPECT_EQ(oszlopok(), mind);
        engine::Database db(path);
        engine::Statement st(db, "SELECT SF_OSSZEG, SF_BEIRT IS NULL, SF_TOROLTRJ IS NULL FROM Szamfejt");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.Column(0).AsFloat(), 300000);
        EXPECT_EQ(st.ColumnInt(1), 1);
        EXPECT_EQ(st.ColumnInt(2), 1);
        engine::Statement v(db, "PRAGMA user_version");
        ASSERT_TRUE(v.Step());
        EXPECT_EQ(v.ColumnInt(0), data::kEvValtozat);
    }
}

// How long another workstation holds its write in a wait test: a moment (300 ms, well under the
// second after which a wait is told), until the wait is told, or until the waiting call has returned
// (refused at its limit). Never for a time the wait's outcome would hang on: a busy machine stretches
// the waiting call's own time past it.
enum class Tartja { Pillanatig, KozlesIg, HivasVegeIg };

// The dialogs of such a test: the other workstation's write ends when the wait is told.
class KozloDialogs : public common::ScriptedDialogs {
  public:
    void VarakozasKezdete(const std::string& ok) override {
        common::ScriptedDialogs::VarakozasKezdete(ok);
        if (kezdetkor)
            kezdetkor();
    }
    std::function<void()> kezdetkor;
};

// Another workstation holds the year with `kezd` ("BEGIN IMMEDIATE", "BEGIN EXCLUSIVE") while hivas
// runs, as long as `tartja` says.
template <class F>
void MasikTartjaMikozben(const std::string& path, const std::string& kezd, Tartja tartja, KozloDialogs& dlg,
                         F hivas) {
    std::promise<void> fogja, elenged;
    std::once_flag egyszer;
    const auto vege = [&] { std::call_once(egyszer, [&] { elenged.set_value(); }); };
    dlg.kezdetkor = tartja == Tartja::KozlesIg ? std::function<void()>(vege) : nullptr;
    std::thread masik([&, jel = elenged.get_future()] {
        try {
            engine::Database m(path);
            m.Exec(kezd);
            fogja.set_value();
            if (tartja == Tartja::Pillanatig)
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            else
                jel.wait();
            m.Exec("ROLLBACK");
        } catch (...) {
            fogja.set_exception(std::current_exception());
        }
    });
    try {
        fogja.get_future().get();
        hivas();
    } catch (...) {
        vege();
        masik.join();
        dlg.kezdetkor = nullptr;
        throw;
    }
    vege();
    masik.join();
    dlg.kezdetkor = nullptr;
}

// A write of this workstation that waits for another one's write says why once the wait has lasted
// a second ("Várjon" and the reason, ended when the write gets the database or is refused); a
// shorter wait shows nothing; at the limit the clerk is still told that the database is taken.
TEST_F(YearDirectoryTest, AWriteWaitingForAnotherWorkstationSaysWhyAfterASecond) {
    const std::string ir =
        "Egy másik munkaállomás most ír az év adatbázisába; a program megvárja, amíg befejezi.";
    const std::string year = (base_ / "2015").string();
    ASSERT_TRUE(data::EnsureYearDatabase(year));
    auto dlg = std::make_shared<KozloDialogs>();
    const auto regi = common::SetDialogs(dlg);
    const common::ScopeGuard vissza([&] { common::SetDialogs(regi); });

    struct Eset {
        Tartja tartja; // how long the other workstation holds its write
        int hatarMs;   // how long this one waits at most (0: the program's own limit)
        bool mutatja;  // "Várjon" shown
        bool foglalt;  // refused: "foglalja"
    };
    for (const Eset& e : {Eset{Tartja::Pillanatig, 0, false, false}, Eset{Tartja::KozlesIg, 0, true, false},
                          Eset{Tartja::HivasVegeIg, 2000, true, true}}) {
        SCOPED_TRACE(static_cast<int>(e.tartja));
        dlg->varakozasok.clear();
        const auto db = testsupport::EvetNyit(year);
        if (e.hatarMs > 0)
            db->SetBusyTimeout(e.hatarMs);
        std::string uzenet;
        MasikTartjaMikozben(engine::DatabasePathInFolder(year), "BEGIN IMMEDIATE", e.tartja, *dlg, [&] {
            try {
                engine::Database::Transaction tx(*db);
                tx.Commit();
            } catch (const engine::EngineError& hiba) {
                EXPECT_EQ(hiba.Code(), engine::ecLocked);
                uzenet = hiba.what();
            }
        });
        EXPECT_EQ(dlg->varakozasok, e.mutatja ? std::vector<std::string>{ir} : std::vector<std::string>{});
        EXPECT_EQ(dlg->varakozikMost, std::vector<std::string>{}) << "the wait ends with the write";
        EXPECT_EQ(uzenet, e.foglalt ? "Az adatbázist egy másik munkaállomás foglalja! Próbálja újra néhány "
                                      "másodperc múlva!"
                                    : "");
    }
}

// An opening of the year while another workstation holds it says why from the first second of the
// wait (its first read included) and opens once the other one has finished; held past the limit, the
// refusal names the year as busy, not damaged.
TEST_F(YearDirectoryTest, AnOpeningWaitingForAnotherWorkstationSaysWhyAndARefusalNamesTheYear) {
    const std::string ir =
        "Egy másik munkaállomás most ír az év adatbázisába; a program megvárja, amíg befejezi.";
    const std::string year = (base_ / "2015").string();
    const std::string path = engine::DatabasePathInFolder(year);
    ASSERT_TRUE(data::EnsureYearDatabase(year));
    auto dlg = std::make_shared<KozloDialogs>();
    const auto regi = common::SetDialogs(dlg);
    const common::ScopeGuard vissza([&] { common::SetDialogs(regi); });

    struct Eset {
        Tartja tartja; // how long the other workstation holds the year
        bool foglalt;  // refused at the limit (the program's own, 10 s)
    };
    for (const Eset& e : {Eset{Tartja::KozlesIg, false}, Eset{Tartja::HivasVegeIg, true}}) {
        SCOPED_TRACE(e.foglalt);
        dlg->varakozasok.clear();
        std::string uzenet;
        MasikTartjaMikozben(path, "BEGIN EXCLUSIVE", e.tartja, *dlg, [&] {
            try {
                testsupport::EvetNyit(year);
            } catch (const engine::EngineError& hiba) {
                EXPECT_EQ(hiba.Code(), engine::ecLocked);
                uzenet = hiba.what();
            }
        });
        EXPECT_EQ(dlg->varakozasok, std::vector<std::string>{ir});
        EXPECT_EQ(dlg->varakozikMost, std::vector<std::string>{}) << "the wait ends with the opening";
        EXPECT_EQ(uzenet, e.foglalt ? "Az adatbázist egy másik munkaállomás foglalja! Próbálja újra néhány "
                                      "másodperc múlva! (az év adatbázisa: " +
                                          path + ")"
                                    : "");
    }
}

// What another account laid at the year's opening lock (a link, a file of its own) or at the
// program's folder above it is never used, and the opening goes no further without its lock: refused
// in words, naming the file and what to do; no presence left, nothing made where the link points.
TEST_F(YearDirectoryTest, AnOpeningLockAnotherAccountLaidDownRefusesTheOpeningInWords) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account's file needs a test run as root";
    const fs::path year = base_ / "2015", sajat = year / ".pelonar", zar = sajat / "evnyitas.zar";
    const fs::path kint = base_ / "kint", kintMappa = base_ / "kint mappa";
    ASSERT_TRUE(data::EnsureYearDatabase(year.string()));
    testsupport::EvetNyit(year.string()); // the program's folder and the lock, as a first opening leaves them
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(zar)));
    const std::string vege = ").\rA zár nélkül a program nem veheti észre, ha egy másik munkaállomás éppen "
                             "megnyitja vagy felkészíti az évet, ezért addig nem nyitja meg.";
    const std::string eleje = "Az év nem nyitható meg, mert a megnyitás zárja nem használható: ";
    const struct {
        const char* mi;
        std::function<void()> lerak;
        std::string uzenet;
    } esetek[] = {
        {"a link to a file elsewhere",
         [&] {
             std::ofstream(kint) << "x";
             fs::create_symlink(kint, zar);
         },
         eleje + zar.string() + " (" + engine::FajlHibaOka(ELOOP) + vege},
        {"another account's file",
         [&] {
             std::ofstream(zar) << "";
             ASSERT_EQ(::chown(zar.c_str(), 61590, 61590), 0);
             ASSERT_EQ(::chmod(zar.c_str(), 0666), 0);
         },
         eleje + zar.string() + " (" + engine::FajlHibaOka(engine::kIdegenFajl) + vege},
        {"a link at the program's folder",
         [&] {
             fs::remove_all(sajat);
             fs::create_directories(kintMappa);
             fs::create_symlink(kintMappa, sajat);
         },
         eleje + sajat.string() + " (" + engine::FajlHibaOka(ELOOP) + vege},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.mi);
        fs::remove_all(kint);
        fs::remove_all(kintMappa);
        if (fs::is_symlink(sajat))
            fs::remove(sajat);
        fs::create_directories(sajat);
        fs::remove(zar);
        e.lerak();
        std::unique_ptr<data::EvJelenlet> jelenlet;
        try {
            testsupport::EvetNyit(year.string(), &jelenlet);
            ADD_FAILURE() << "opened without its lock";
        } catch (const engine::EngineError& h) {
            EXPECT_EQ(h.Code(), engine::ecCannotOpen);
            EXPECT_EQ(std::string(h.what()), e.uzenet);
        }
        EXPECT_FALSE(jelenlet) << "a presence of an opening without its lock";
        if (!fs::is_symlink(sajat)) {
            EXPECT_TRUE(testsupport::EvetHasznalok(year.string()).empty());
        }
        if (fs::exists(kint)) {
            std::ifstream in(kint);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "x");
        }
        if (fs::exists(kintMappa)) {
            EXPECT_TRUE(fs::is_empty(kintMappa)) << "made where the link points";
        }
    }
}

// The opening reads the database through before SQLite checks it, by its name, as every file of the
// year is read: a pipe another account lays at the name after SQLite's own opening (the database moved
// aside) is never waited on. Run in a child, which an alarm ends long after any opening returns.
TEST_F(YearDirectoryTest, APipeLaidAtTheDatabaseAfterItsOpeningDoesNotHoldTheStart) {
    const fs::path year = base_ / "2015", db = year / engine::kDatabaseFileName, felre = base_ / "felre.db";
    ASSERT_TRUE(data::EnsureYearDatabase(year.string()));
    const std::string v = testsupport::GyermekbenFut([&]() -> std::string {
        // The opening's own look at the database's rights opens it first, SQLite second.
        testsupport::MegnyitasKor csere(
            db,
            [&] {
                fs::rename(db, felre);
                ::mkfifo(db.c_str(), 0666);
            },
            2);
        if (!csere.Kesz())
            return "nem figyelhető";
        try {
            const common::EvSajatMappa sajat(year.string());
            data::OpenYearDatabase(sajat);
        } catch (const std::exception&) {
            // refused or not: not held
        }
        return csere.Megtortent() ? "visszatért" : "nem cserélődött";
    });
    if (v == "nem figyelhető")
        GTEST_SKIP() << "the moment of an opening cannot be watched here (fanotify's permission events)";
    EXPECT_EQ(v, "visszatért");
}

// The opening takes its lock, waits and leaves its presence in the program's folder of the year the
// start opened (common::EvSajatMappa), never walking to it again: a link laid at `.pelonar` after the
// start opened it (the folder moved aside) leads nowhere.
TEST_F(YearDirectoryTest, TheOpeningUsesTheProgramsFolderTheStartOpened) {
    const fs::path year = base_ / "2015", felre = year / "felre", kint = base_ / "kint";
    ASSERT_TRUE(data::EnsureYearDatabase(year.string()));
    const common::EvSajatMappa sajat(year.string());
    fs::create_directories(kint);
    fs::rename(year / ".pelonar", felre);
    fs::create_directory_symlink(kint, year / ".pelonar");
    std::unique_ptr<data::EvJelenlet> jelenlet;
    data::OpenYearDatabase(sajat, &jelenlet);
    ASSERT_TRUE(jelenlet);
    EXPECT_EQ(jelenlet->Hiba(), "");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(felre / "evnyitas.zar")));
    EXPECT_EQ(std::distance(fs::directory_iterator(felre / "jelenlet"), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_empty(kint)) << "made where the link points";
    EXPECT_EQ(data::EvetHasznalok(sajat).size(), 1u); // its own, read from the folder it is in
    // Asked for the others (a restore's wait), it does not count itself: its presence's path now
    // walks the link, its name in the folder it is in does not.
    EXPECT_TRUE(data::EvetHasznalok(sajat, jelenlet->Fajl()).empty());
}
