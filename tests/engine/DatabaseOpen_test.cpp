// A database that cannot be opened is told with the system's cause in the program's words.
#include "../support/MasikFiok.h"
#include "engine/Database.h"
#include "engine/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// The store's own words ("unable to open database file") never reach the clerk: a missing folder, a
// folder in the place of the file.
TEST(DatabaseOpen, TheCauseIsToldInTheProgramsWords) {
    const fs::path mappa = fs::temp_directory_path() / ("pelonar-dbnyitas-" + std::to_string(::getpid()));
    fs::remove_all(mappa);
    fs::create_directories(mappa / "pelonar.db");
    // Laid down by another account in a shared year folder: a link to a file of the clerk's (another
    // database, or one that does not exist yet), a pipe.
    const fs::path kint = mappa / "kint.db", kintNincs = mappa / "nincs-meg.db";
    {
        engine::Database d(kint.string());
        d.Exec("CREATE TABLE sajat (a)");
    }
    ASSERT_EQ(::chmod(kint.c_str(), 0600), 0);
    fs::create_directories(mappa / "ev");
    fs::create_symlink(kint, mappa / "ev" / "link.db");
    fs::create_symlink(kintNincs, mappa / "ev" / "ures.db");
    ASSERT_EQ(::mkfifo((mappa / "ev" / "cso.db").c_str(), 0600), 0);
    const std::string link =
        "a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból nem "
        "követ; törölje a hivatkozást, vagy kérje meg erre a rendszergazdát";
    const struct {
        fs::path fajl;
        std::string ok;
    } esetek[] = {
        {mappa / "nincs" / "pelonar.db", "a mappa nem létezik"},
        {mappa / "pelonar.db", "ezen a néven egy mappa áll"},
        {mappa / "ev" / "link.db", link},
        {mappa / "ev" / "ures.db", link},
        {mappa / "ev" / "cso.db",
         "a helyén nem közönséges fájl áll; távolítsa el, vagy kérje meg erre a rendszergazdát"},
    };
    for (const auto& e : esetek) {
        try {
            engine::Database db(e.fajl.string());
            ADD_FAILURE() << "opened: " << e.fajl;
        } catch (const engine::EngineError& h) {
            EXPECT_EQ(h.Code(), engine::ecCannotOpen);
            EXPECT_EQ(std::string(h.what()),
                      "Az adatbázis nem nyitható meg: " + e.fajl.string() + " (" + e.ok + ")");
        }
    }
    const auto kintAllapot = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(kint.c_str(), &st), 0);
        return std::to_string(st.st_mode & 07777) + " " + std::to_string(st.st_size);
    };
    EXPECT_EQ(kintAllapot(), "384 " + std::to_string(fs::file_size(kint))) << "the file a link names";
    EXPECT_FALSE(fs::exists(kintNincs)) << "made through a link";

    // A folder reached through a link (a mounted share, the administrator's choice) is no link at the
    // file's place: the year opens through it.
    fs::create_symlink(mappa / "ev", mappa / "megosztas");
    EXPECT_NO_THROW(engine::Database((mappa / "megosztas" / "pelonar.db").string()));
    fs::remove_all(mappa);
}

// A journal is never written through a link laid down in its place: the write is refused in words
// and the file the link names keeps what it held.
TEST(DatabaseOpen, AJournalsPlaceHoldingALinkIsRefusedInWords) {
    const fs::path mappa = fs::temp_directory_path() / ("pelonar-naplolink-" + std::to_string(::getpid()));
    fs::remove_all(mappa);
    fs::create_directories(mappa);
    const fs::path db = mappa / "pelonar.db", kint = mappa / "kint";
    {
        engine::Database d(db.string());
        d.Exec("CREATE TABLE t (a)");
    }
    for (const bool van : {true, false}) {
        SCOPED_TRACE(van ? "a link to a file of the clerk's" : "a link to a file not there");
        fs::remove(kint);
        if (van)
            std::ofstream(kint) << "titok";
        fs::remove(db.string() + "-journal");
        fs::create_symlink(kint, db.string() + "-journal");
        try {
            engine::Database d(db.string());
            d.Exec("INSERT INTO t VALUES (1)");
            ADD_FAILURE() << "written";
        } catch (const engine::EngineError& h) {
            const std::string s = h.what();
            EXPECT_NE(s.find("a helyén egy szimbolikus hivatkozás áll"), std::string::npos) << s;
            EXPECT_EQ(s.find("hibakódja"), std::string::npos) << s;
        }
        EXPECT_EQ(fs::exists(kint), van);
        if (van) {
            EXPECT_EQ(fs::file_size(kint), 5u);
        }
    }
    fs::remove_all(mappa);
}

// A write's journal takes the database's group, as the database's mode gives it the group's bits: in
// an office's folder without the setgid bit (0770), a clerk whose primary group is every account's
// (`users`) would otherwise open the pages the write changes to that group. Two accounts need a run
// as root.
TEST(DatabaseOpen, AJournalTakesTheDatabasesGroupNotTheWritersPrimaryOne) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root";
    const fs::path mappa = fs::temp_directory_path() / ("pelonar-naplocsoport-" + std::to_string(::getpid()));
    fs::remove_all(mappa);
    fs::create_directories(mappa);
    const gid_t iroda = 61701, users = 61702;
    const uid_t ugyintezo = 61703;
    const fs::path db = mappa / "pelonar.db";
    {
        engine::Database d(db.string());
        d.Exec("CREATE TABLE t (a)");
    }
    ASSERT_EQ(::chown(mappa.c_str(), 0, iroda), 0);
    ASSERT_EQ(::chmod(mappa.c_str(), 0770), 0);
    ASSERT_EQ(::chown(db.c_str(), ugyintezo, iroda), 0);
    ASSERT_EQ(::chmod(db.c_str(), 0660), 0);
    const std::string s = testsupport::MasikFiokkent(ugyintezo, users, {iroda}, [&]() -> std::string {
        try {
            engine::Database d(db.string());
            d.Exec("BEGIN IMMEDIATE");
            d.Exec("INSERT INTO t VALUES (1)");
            struct stat st {};
            const std::string naplo =
                ::stat((db.string() + "-journal").c_str(), &st) == 0
                    ? std::to_string(st.st_mode & 07777) + " " + std::to_string(st.st_gid)
                    : "nincs napló";
            d.Exec("COMMIT");
            return naplo;
        } catch (const std::exception& e) {
            return e.what();
        }
    });
    EXPECT_EQ(s, "432 " + std::to_string(iroda));
    fs::remove_all(mappa);
}
