// A database that cannot be opened is told with the system's cause in the program's words.
#include "../support/MasikFiok.h"
#include "engine/AdatbazisFajlok.h"
#include "engine/Database.h"
#include "engine/Errors.h"
#include "engine/IdegenFajl.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// An empty folder of this test process's own under the temporary folder ("pelonar-csere-1234").
fs::path UresMappa(const std::string& elotag) {
    const fs::path mappa = fs::temp_directory_path() / (elotag + std::to_string(::getpid()));
    fs::remove_all(mappa);
    fs::create_directories(mappa);
    return mappa;
}

} // namespace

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
        {mappa / "pelonar.db",
         "ezen a néven egy mappa áll, a program pedig itt a saját fájlját tartja; nevezze át vagy "
         "helyezze át a mappát, vagy kérje meg erre a rendszergazdát"},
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

// The previous year's database attached to the year's: what stands at its place (a link to a file
// of the clerk's, a pipe, a folder) is told by the attached file's own name and in the program's
// words, never as the year's database with a stale system error; the year's own connection works on.
TEST(DatabaseOpen, WhatStandsAtAnAttachedDatabasesPlaceIsToldByItsOwnName) {
    const fs::path mappa = fs::temp_directory_path() / ("pelonar-csatolas-" + std::to_string(::getpid()));
    fs::remove_all(mappa);
    fs::create_directories(mappa / "2014");
    fs::create_directories(mappa / "2015");
    const fs::path ev = mappa / "2015" / "pelonar.db", kint = mappa / "kint.db";
    engine::Database db(ev.string());
    db.Exec("CREATE TABLE ev (a)");
    {
        engine::Database d(kint.string());
        d.Exec("CREATE TABLE sajat (a)");
    }
    const fs::path elozo = mappa / "2014" / "pelonar.db";
    const struct {
        const char* mi;
        std::function<void()> lerak;
        std::string ok;
    } esetek[] = {
        {"a link to a database of the clerk's", [&] { fs::create_symlink(kint, elozo); },
         "a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból nem követ; törölje a "
         "hivatkozást, vagy kérje meg erre a rendszergazdát"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(elozo.c_str(), 0600), 0); },
         "a helyén nem közönséges fájl áll; távolítsa el, vagy kérje meg erre a rendszergazdát"},
        {"a folder", [&] { fs::create_directory(elozo); },
         "ezen a néven egy mappa áll, a program pedig itt a saját fájlját tartja; nevezze át vagy helyezze "
         "át a mappát, vagy kérje meg erre a rendszergazdát"},
        {"nothing", [] {}, "nincs ilyen fájl"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.mi);
        fs::remove_all(elozo);
        e.lerak();
        try {
            db.Attach(elozo.string(), "elozo");
            ADD_FAILURE() << "attached";
        } catch (const engine::EngineError& h) {
            EXPECT_EQ(h.Code(), engine::ecCannotOpen);
            EXPECT_EQ(std::string(h.what()),
                      "Az adatbázis nem nyitható meg: " + elozo.string() + " (" + e.ok + ")");
        }
        EXPECT_NO_THROW(db.Exec("INSERT INTO ev VALUES (1)"));
    }
    // The previous year's own file attaches.
    fs::remove_all(elozo);
    fs::copy_file(kint, elozo);
    db.Attach(elozo.string(), "elozo");
    EXPECT_TRUE(db.TableExists("elozo.sajat"));
    db.Detach("elozo");
    fs::remove_all(mappa);
}

// The year's database put away while the program has it open (renamed, another file or a link put at
// its name, removed): SQLite writes into neither, and the write is refused as a file replaced since
// the opening, naming it, never as a read-only database.
TEST(DatabaseOpen, ADatabaseReplacedWhileOpenIsToldAsReplaced) {
    const fs::path mappa = UresMappa("pelonar-csere-");
    const fs::path ev = mappa / "pelonar.db", masik = mappa / "masik.db";
    {
        engine::Database d(masik.string());
        d.Exec("CREATE TABLE t (a)");
    }
    const struct {
        const char* mi;
        std::function<void()> csere;
    } esetek[] = {
        {"another file renamed over it",
         [&] {
             fs::copy_file(masik, mappa / "x.db");
             fs::rename(mappa / "x.db", ev);
         }},
        {"a link to another",
         [&] {
             fs::rename(ev, mappa / "regi.db");
             fs::create_symlink(masik, ev);
         }},
        {"removed", [&] { fs::remove(ev); }},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.mi);
        fs::remove(ev);
        fs::remove(mappa / "regi.db");
        engine::Database db(ev.string());
        db.Exec("CREATE TABLE t (a)");
        e.csere();
        try {
            db.Exec("INSERT INTO t VALUES (1)");
            ADD_FAILURE() << "written";
        } catch (const engine::EngineError& h) {
            const std::string m = h.what();
            EXPECT_EQ(m.rfind("Az adatbázis nem írható: " + ev.string() +
                                  " (a fájlt a program megnyitása óta kicserélték, átnevezték vagy "
                                  "eltávolították",
                              0),
                      0u)
                << m;
        }
    }
    engine::Database m(masik.string());
    engine::Statement st(m, "SELECT count(*) FROM t");
    st.Step();
    EXPECT_EQ(st.ColumnInt(0), 0) << "written through the replaced name";
    st.Reset();
    fs::remove_all(mappa);
}

// A file judged with no folder named is used only where it is the clerk's own, wherever the program
// happens to run: the working folder is no folder of the year's. Against an office's folder (2770 of
// its group) a member's file of the group with nothing for the others is the office's.
TEST(DatabaseOpen, AFileJudgedWithoutAFolderIsUsedOnlyWhereItIsTheClerksOwn) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account's file needs a test run as root";
    const gid_t iroda = 61591;
    const uid_t tag = 61592;
    const fs::path mappa = UresMappa("pelonar-mappanelkul-");
    ASSERT_EQ(::chown(mappa.c_str(), 0, iroda), 0);
    ASSERT_EQ(::chmod(mappa.c_str(), 02770), 0);
    const fs::path fajl = mappa / "bejegyzes";
    std::ofstream(fajl) << "x";
    ASSERT_EQ(::chown(fajl.c_str(), tag, iroda), 0);
    ASSERT_EQ(::chmod(fajl.c_str(), 0660), 0);
    struct stat st {};
    ASSERT_EQ(::stat(fajl.c_str(), &st), 0);
    const fs::path munka = fs::current_path();
    fs::current_path(mappa);
    EXPECT_FALSE(engine::HasznalhatoFajl(std::string(), st)) << "judged against the working folder";
    fs::current_path(munka);
    EXPECT_TRUE(engine::HasznalhatoFajl(mappa.string(), st));
    fs::remove_all(mappa);
}

// A write the system refuses midway (here the largest file an account may write, as a quota or a full
// share refuses it) is told in the program's words with the system's cause, naming the database, never
// in SQLite's English ("disk I/O error").
TEST(DatabaseOpen, AWriteTheSystemRefusesIsToldInTheProgramsWords) {
    const fs::path mappa = UresMappa("pelonar-iohiba-");
    const fs::path fajl = mappa / "pelonar.db";
    const std::string uzenet = testsupport::GyermekbenFut([&]() -> std::string {
        ::signal(SIGXFSZ, SIG_IGN);
        try {
            engine::Database db(fajl.string());
            db.Exec("CREATE TABLE t (a)");
            const rlimit hatar{256 * 1024, 256 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &hatar);
            for (int i = 0; i < 100; ++i)
                db.Exec("INSERT INTO t VALUES (zeroblob(65536))");
        } catch (const std::exception& e) {
            return e.what();
        }
        return "írva";
    });
    // The cause as the system gave it: the size refused, or, where the system said nothing more of a
    // write cut short, a failed write.
    EXPECT_TRUE(uzenet == "Az adatbázis olvasása vagy írása nem sikerült: " + fajl.string() +
                              " (a fájl túllépte a megengedett méretet)" ||
                uzenet == "Az adatbázis olvasása vagy írása nem sikerült: " + fajl.string() +
                              " (lemezhiba (írási vagy olvasási hiba))")
        << uzenet;
    fs::remove_all(mappa);
}

// Every failure of the store is told in the program's Hungarian words naming the database, never in
// SQLite's English and never with the statement that failed: those two go to the log only.
TEST(DatabaseOpen, EveryFailureOfTheStoreIsToldInTheProgramsWordsWithoutTheStatement) {
    const fs::path mappa = UresMappa("pelonar-tarolohiba-");
    const fs::path fajl = mappa / "pelonar.db";
    engine::Database db(fajl.string());
    db.Exec("CREATE TABLE t (a); CREATE TABLE c (a CHECK (a > 0)); CREATE TABLE m (id INTEGER PRIMARY KEY)");
    const auto megszakit = [](void*) { return 1; };
    const auto tilt = [](void*, int, const char*, const char*, const char*, const char*) {
        return SQLITE_DENY;
    };
    const struct {
        const char* mi;
        std::function<void()> elotte;
        std::string utasitas;
        std::string uzenet;
        int kod;
    } esetek[] = {
        {"a full disk", [&] { db.Exec("PRAGMA max_page_count = 3"); },
         "BEGIN; INSERT INTO t VALUES (zeroblob(20000)); COMMIT",
         "Betelt a lemez, az adatbázis nem írható: " + fajl.string(), engine::ecSql},
        {"a rule of a field", [] {}, "INSERT INTO c VALUES (-1)",
         "Az adat nem felel meg az adatbázis szabályainak: " + fajl.string(), engine::ecSql},
        {"a text for a row's number", [] {}, "INSERT INTO m VALUES ('x')",
         "Az adat típusa nem egyezik a mezőével: " + fajl.string(), engine::ecSql},
        {"a value too long", [&] { sqlite3_limit(db.Handle(), SQLITE_LIMIT_LENGTH, 1000); },
         "INSERT INTO t VALUES (zeroblob(5000))",
         "Az adat túl nagy ahhoz, hogy az adatbázis tárolja: " + fajl.string(), engine::ecSql},
        {"a field that is not there", [] {}, "SELECT nincs FROM t",
         "Az adatbázis a műveletet nem tudta végrehajtani: " + fajl.string(), engine::ecSql},
        {"an interrupted statement", [&] { sqlite3_progress_handler(db.Handle(), 1, megszakit, nullptr); },
         "INSERT INTO t VALUES (1)", "Az adatbázis-művelet megszakadt, nem írt semmit: " + fajl.string(),
         engine::ecSql},
        {"a statement not allowed", [&] { sqlite3_set_authorizer(db.Handle(), tilt, nullptr); },
         "INSERT INTO t VALUES (2)", "Az adatbázis ezt a műveletet nem engedi: " + fajl.string(),
         engine::ecSql},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.mi);
        e.elotte();
        try {
            db.Exec(e.utasitas);
            ADD_FAILURE() << "végrehajtva";
        } catch (const engine::EngineError& h) {
            EXPECT_EQ(std::string(h.what()), e.uzenet);
            EXPECT_EQ(h.Code(), e.kod);
            // The statement and SQLite's words are kept for the log.
            EXPECT_NE(h.Reszlet().find(" ["), std::string::npos) << h.Reszlet();
        }
        if (!sqlite3_get_autocommit(db.Handle()))
            db.Exec("ROLLBACK");
        sqlite3_progress_handler(db.Handle(), 0, nullptr, nullptr);
        sqlite3_set_authorizer(db.Handle(), nullptr, nullptr);
        sqlite3_limit(db.Handle(), SQLITE_LIMIT_LENGTH, 1000000000);
        db.Exec("PRAGMA max_page_count = 1073741823");
    }
    fs::remove_all(mappa);
}

// A database of a work folder opened through the folder's descriptor stays in that folder: its journal
// too is made there, whatever is put at the folder's name after the opening.
TEST(DatabaseOpen, AWorkFoldersDatabaseIsReachedThroughTheFoldersDescriptorOnly) {
    const fs::path mappa = fs::temp_directory_path() / ("pelonar-leiro-" + std::to_string(::getpid()));
    fs::remove_all(mappa);
    fs::create_directories(mappa / "munka");
    const int fd = ::open((mappa / "munka").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string ut = "/proc/self/fd/" + std::to_string(fd) + "/munka.db";
    {
        engine::Database db(ut);
        EXPECT_EQ(std::string(sqlite3_db_filename(db.Handle(), "main")), ut);
        db.Exec("CREATE TABLE t (a)");
        // The folder moved away, another laid at its name.
        fs::rename(mappa / "munka", mappa / "felre");
        fs::create_directories(mappa / "munka");
        db.Exec("INSERT INTO t VALUES ('sor')");
    }
    ::close(fd);
    EXPECT_TRUE(fs::is_empty(mappa / "munka"));
    engine::Database db((mappa / "felre" / "munka.db").string());
    engine::Statement s(db, "SELECT a FROM t");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Column(0).AsString(), "sor");
    fs::remove_all(mappa);
}

// A journal is never written through a link laid down in its place: the write is refused in words
// and the file the link names keeps what it held.
TEST(DatabaseOpen, AJournalsPlaceHoldingALinkIsRefusedInWords) {
    const fs::path mappa = UresMappa("pelonar-naplolink-");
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
            // The journal is named, not the database: the clerk removes the link, not the year.
            EXPECT_EQ(std::string(h.what()),
                      "Az adatbázis naplója nem nyitható meg: " + db.string() +
                          "-journal (a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági "
                          "okból nem követ; törölje a hivatkozást, vagy kérje meg erre a rendszergazdát)");
        }
        EXPECT_EQ(fs::exists(kint), van);
        if (van) {
            EXPECT_EQ(fs::file_size(kint), 5u);
        }
    }
    fs::remove_all(mappa);
}

namespace {

// A database of one table in an office's folder (0770 of `iroda`, owned by `mappaGazda`), the clerk's
// and the office's (0660): what the journal's group tests write into as the clerk.
bool IrodaAdatbazisa(const fs::path& db, uid_t mappaGazda, uid_t ugyintezo, gid_t iroda) {
    {
        engine::Database d(db.string());
        d.Exec("CREATE TABLE t (a)");
    }
    const std::string mappa = db.parent_path().string();
    return ::chown(mappa.c_str(), mappaGazda, iroda) == 0 && ::chmod(mappa.c_str(), 0770) == 0 &&
           ::chown(db.c_str(), ugyintezo, iroda) == 0 && ::chmod(db.c_str(), 0660) == 0;
}

} // namespace

// A write's journal takes the database's group, as the database's mode gives it the group's bits: in
// an office's folder without the setgid bit (0770), a clerk whose primary group is every account's
// (`users`) would otherwise open the pages the write changes to that group. Two accounts need a run
// as root.
TEST(DatabaseOpen, AJournalTakesTheDatabasesGroupNotTheWritersPrimaryOne) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root";
    const fs::path mappa = UresMappa("pelonar-naplocsoport-");
    const gid_t iroda = 61701, users = 61702;
    const uid_t ugyintezo = 61703;
    const fs::path db = mappa / "pelonar.db";
    ASSERT_TRUE(IrodaAdatbazisa(db, 0, ugyintezo, iroda));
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

namespace {

using testsupport::GyermekbenFut;

std::string Nyitas(const fs::path& db, const char* sql = "SELECT count(*) FROM t") {
    try {
        engine::Database d(db.string());
        d.Exec(sql);
        return "megnyílt";
    } catch (const engine::EngineError& h) {
        return h.what();
    }
}

std::string Tartalom(const fs::path& f) {
    std::ifstream be(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(be), {});
}

std::string NaploSzoveg(const fs::path& db, const std::string& ok) {
    return "Az adatbázis naplója nem nyitható meg: " + db.string() + "-journal (" + ok + ")";
}

// A write killed in the middle of its transaction, after SQLite wrote changed pages into the database:
// the journal it leaves is hot, and the next opening plays it back.
void FelbeszakadtIras(const fs::path& db) {
    GyermekbenFut([&]() -> std::string {
        engine::Database d(db.string());
        d.Exec("PRAGMA cache_size=1");
        d.Exec("BEGIN");
        d.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO t "
               "SELECT i, zeroblob(900) FROM n");
        ::_exit(0);
    });
}

} // namespace

// What another account may lay at the journal's place, which SQLite's look for a hot journal opens for
// reading at every opening: a pipe would hold the start until someone writes into it, a folder was
// told in SQLite's English. Each is refused at once, the journal named.
TEST(DatabaseOpen, APipeOrAFolderAtTheJournalsPlaceIsRefusedAtOnceNamingTheJournal) {
    const fs::path mappa = UresMappa("pelonar-naplocso-");
    const fs::path db = mappa / "pelonar.db", naplo = mappa / "pelonar.db-journal";
    {
        engine::Database d(db.string());
        d.Exec("CREATE TABLE t (a, b)");
        d.Exec("INSERT INTO t VALUES (1, 2)");
    }
    const std::string elotte = Tartalom(db);
    for (const bool cso : {true, false}) {
        SCOPED_TRACE(cso ? "a pipe" : "a folder");
        fs::remove_all(naplo);
        if (cso)
            ASSERT_EQ(::mkfifo(naplo.c_str(), 0666), 0);
        else
            fs::create_directories(naplo / "benne");
        const std::string ok =
            cso ? "a helyén nem közönséges fájl áll; távolítsa el, vagy kérje meg erre a "
                  "rendszergazdát"
                : "ezen a néven egy mappa áll, a program pedig itt a saját fájlját tartja; nevezze át vagy "
                  "helyezze át a mappát, vagy kérje meg erre a rendszergazdát";
        EXPECT_EQ(GyermekbenFut([&] { return Nyitas(db); }), NaploSzoveg(db, ok));
        EXPECT_EQ(GyermekbenFut([&] { return Nyitas(db, "INSERT INTO t VALUES (3, 4)"); }),
                  NaploSzoveg(db, ok));
        EXPECT_TRUE(Tartalom(db) == elotte) << "the database changed";
    }
    fs::remove_all(mappa);
}

// In a folder every account may write in (0777, and 1777 where only a file's owner may remove it)
// another account's file at the journal's place is neither written into (the pages of the clerk's
// write) nor played back as a hot journal (pages of its own making): refused, the journal named, the
// database left as it is. The clerk's own hot journal is played back.
TEST(DatabaseOpen, AnotherAccountsFileAtTheJournalsPlaceIsNeitherWrittenIntoNorPlayedBack) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root";
    const uid_t masik = 61704;
    const gid_t masikCsoport = 61705;
    const std::string idegen = "a helyén egy másik felhasználó fájlja áll, amelyet a program biztonsági "
                               "okból nem használ; távolítsa el, vagy kérje meg erre a rendszergazdát";
    for (const mode_t mod : {0777, 01777}) {
        SCOPED_TRACE(mod);
        const fs::path mappa = UresMappa("pelonar-naploidegen-");
        ASSERT_EQ(::chmod(mappa.c_str(), mod), 0);
        const fs::path db = mappa / "pelonar.db", naplo = mappa / "pelonar.db-journal";
        {
            engine::Database d(db.string());
            d.Exec("CREATE TABLE t (a, b)");
            d.Exec("INSERT INTO t VALUES (1, 2)");
        }
        // Laid down empty, and with a first byte that tells no hot journal: SQLite writes into it.
        for (const std::string& tartalom : {std::string(), std::string(600, '\0')}) {
            std::ofstream(naplo, std::ios::binary) << tartalom;
            ASSERT_EQ(::chown(naplo.c_str(), masik, masikCsoport), 0);
            ASSERT_EQ(::chmod(naplo.c_str(), 0666), 0);
            const std::string elotte = Tartalom(db);
            EXPECT_EQ(Nyitas(db, "INSERT INTO t VALUES (3, 4)"), NaploSzoveg(db, idegen));
            EXPECT_TRUE(Tartalom(naplo) == tartalom) << "written into";
            EXPECT_TRUE(Tartalom(db) == elotte) << "the database changed";
            fs::remove(naplo);
        }
        FelbeszakadtIras(db);
        ASSERT_GT(fs::file_size(naplo), 0u) << "no hot journal";
        const std::string db0 = Tartalom(db), naplo0 = Tartalom(naplo);
        ASSERT_EQ(::chown(naplo.c_str(), masik, masikCsoport), 0);
        ASSERT_EQ(::chmod(naplo.c_str(), 0666), 0);
        EXPECT_EQ(Nyitas(db), NaploSzoveg(db, idegen));
        EXPECT_TRUE(Tartalom(db) == db0) << "played back";
        EXPECT_TRUE(Tartalom(naplo) == naplo0) << "the journal changed";
        // The clerk's own is played back: the rows of the killed write are gone.
        ASSERT_EQ(::chown(naplo.c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod(naplo.c_str(), 0600), 0);
        {
            engine::Database d(db.string());
            engine::Statement s(d, "SELECT count(*) FROM t");
            ASSERT_TRUE(s.Step());
            EXPECT_EQ(s.Column(0).AsInteger(), 1);
        }
        EXPECT_FALSE(fs::exists(naplo));
        fs::remove_all(mappa);
    }
}

// Where the journal cannot take the database's group (the writer is no member of it), the write is
// refused before a page is written, the journal named: it would otherwise be open to the writer's
// primary group during the write.
TEST(DatabaseOpen, AJournalThatCannotTakeTheDatabasesGroupIsRefusedNamingTheJournal) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root";
    const fs::path mappa = UresMappa("pelonar-naplotilt-");
    const gid_t iroda = 61701, users = 61702;
    const uid_t ugyintezo = 61703;
    const fs::path db = mappa / "pelonar.db";
    ASSERT_TRUE(IrodaAdatbazisa(db, ugyintezo, ugyintezo, iroda));
    const std::string s = testsupport::MasikFiokkent(ugyintezo, users, {}, [&]() -> std::string {
        try {
            engine::Database d(db.string());
            d.Exec("INSERT INTO t VALUES (1)");
            return "írt";
        } catch (const std::exception& e) {
            return e.what();
        }
    });
    EXPECT_EQ(s, NaploSzoveg(db, "nincs jogosultság a mappa vagy a fájl írásához"));
    EXPECT_FALSE(fs::exists(db.string() + "-journal"));
    engine::Database d(db.string());
    engine::Statement st(d, "SELECT count(*) FROM t");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).AsInteger(), 0);
    fs::remove_all(mappa);
}

// A database opened as the file a caller checked through a descriptor of its own (a backup's listing
// does): whatever was put at its name since (a link to another database of the clerk's, a pipe, a
// folder, another file renamed over it, nothing) is refused, the file named, and never read; nothing
// is made at the name, and what was put there is left as it was. The checked file itself opens.
TEST(DatabaseOpen, UnderACheckOnlyTheFileCheckedIsOpened) {
    const fs::path mappa = UresMappa("pelonar-vartdb-");
    const fs::path db = mappa / "pelonar.db", elvitt = mappa / "elvitt.db", masik = mappa / "masik.db";
    const auto Adatbazis = [](const fs::path& f, const char* ertek) {
        engine::Database d(f.string());
        d.Exec("CREATE TABLE t (a)");
        d.Exec(std::string("INSERT INTO t VALUES ('") + ertek + "')");
    };
    Adatbazis(db, "ellenorzott");
    const int fd = ::open(db.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct stat ellenorzott {};
    ASSERT_EQ(::fstat(fd, &ellenorzott), 0);
    const auto Nyitva = [&] {
        return GyermekbenFut([&] {
            engine::VartAdatbazisFajl vart(ellenorzott);
            return Nyitas(db, "SELECT a FROM t");
        });
    };
    EXPECT_EQ(Nyitva(), "megnyílt");
    const std::string nyithatatlan = "Az adatbázis nem nyitható meg: " + db.string() + " (";
    const std::string kCserelt = "a fájlt a program ellenőrzése óta kicserélték vagy eltávolították; "
                                 "próbálja újra, és ha ismétlődik, kérje meg a rendszergazdát, hogy nézze "
                                 "meg, ki cseréli le";
    const struct {
        const char* nev;
        std::function<void()> lerak;
        std::string ok;
    } esetek[] = {
        {"a link to another database", [&] { fs::create_symlink(masik, db); },
         "a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból nem követ; "
         "törölje a hivatkozást, vagy kérje meg erre a rendszergazdát"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(db.c_str(), 0666), 0); },
         "a helyén nem közönséges fájl áll; távolítsa el, vagy kérje meg erre a rendszergazdát"},
        {"a folder", [&] { fs::create_directories(db / "benne"); },
         "ezen a néven egy mappa áll, a program pedig itt a saját fájlját tartja; nevezze át vagy "
         "helyezze át a mappát, vagy kérje meg erre a rendszergazdát"},
        {"another database put at its name", [&] { fs::copy_file(masik, db); }, kCserelt},
        {"nothing", [] {}, kCserelt},
    };
    fs::rename(db, elvitt);
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        fs::remove_all(masik);
        Adatbazis(masik, "masik");
        const std::string masikElotte = Tartalom(masik);
        e.lerak();
        struct stat elotte {};
        const bool volt = ::lstat(db.c_str(), &elotte) == 0;
        EXPECT_EQ(Nyitva(), nyithatatlan + e.ok + ")");
        EXPECT_TRUE(Tartalom(masik) == masikElotte) << "the other database changed";
        struct stat utana {};
        EXPECT_EQ(::lstat(db.c_str(), &utana) == 0, volt) << "made at the name";
        if (volt) {
            EXPECT_EQ(utana.st_ino, elotte.st_ino);
            EXPECT_EQ(utana.st_mode, elotte.st_mode);
        }
        fs::remove_all(db);
    }
    ::close(fd);
    fs::remove_all(mappa);
}

namespace {

// An office's folder (2770 of `iroda`) holding the year's database, the clerk's and the office's
// (0660), whose one figure is the net pay 99 885; and beside it, in a folder of its own, the pages of a
// write that made it 999 885 as a WAL (`kesz`): what another clerk of the office could lay beside the
// year. False where the folder or the WAL could not be made.
bool IrodaEveEsWal(const fs::path& db, const fs::path& kesz, gid_t iroda) {
    {
        engine::Database d(db.string());
        d.Exec("CREATE TABLE t (nev, netto)");
        d.Exec("INSERT INTO t VALUES ('Kovács Anna', 99885)");
    }
    const fs::path forras = kesz.parent_path() / "forras.db";
    fs::copy_file(db, forras, fs::copy_options::overwrite_existing);
    sqlite3* k = nullptr;
    bool jo = sqlite3_open(forras.c_str(), &k) == SQLITE_OK &&
              sqlite3_exec(k,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                           "UPDATE t SET netto = 999885",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    // Taken while the writer still holds it: closed, it would be played into its own database.
    std::error_code ec;
    jo = jo && fs::copy_file(forras.string() + "-wal", kesz, fs::copy_options::overwrite_existing, ec);
    sqlite3_close(k);
    const std::string mappa = db.parent_path().string();
    return jo && ::chown(mappa.c_str(), 0, iroda) == 0 && ::chmod(mappa.c_str(), 02770) == 0 &&
           ::chown(db.c_str(), 0, iroda) == 0 && ::chmod(db.c_str(), 0660) == 0;
}

std::string Netto(const fs::path& db) {
    try {
        engine::Database d(db.string());
        engine::Statement s(d, "SELECT netto FROM t");
        return s.Step() ? s.Column(0).AsString() : "nincs sor";
    } catch (const engine::EngineError& h) {
        return h.what();
    }
}

} // namespace

// A WAL SQLite finds beside a database is played into it at the opening. What a member of the office
// lays at the year's `-wal` in its 2770 folder (a file of its own that the others may read or write, a
// link, a pipe, a folder) is never read: the opening is refused naming the WAL, and the database and
// what was laid stay as they were. The same pages as the clerk's own are played, so they were a WAL.
TEST(DatabaseOpen, WhatIsLaidAtTheYearsWalIsNeverReadButNamed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a member's file needs a test run as root";
    const fs::path mappa = fs::temp_directory_path() / ("pelonar-wal-" + std::to_string(::getpid()));
    fs::remove_all(mappa);
    fs::create_directories(mappa / "ev");
    fs::create_directories(mappa / "kint");
    const gid_t iroda = 61701;
    const uid_t tag = 61703;
    const fs::path db = mappa / "ev" / "pelonar.db", wal = mappa / "ev" / "pelonar.db-wal",
                   kesz = mappa / "kint" / "lapok-wal";
    ASSERT_TRUE(IrodaEveEsWal(db, kesz, iroda));
    const auto szoveg = [&](const std::string& ok) {
        return "Az adatbázis egyik fájlja nem nyitható meg: " + db.string() + "-wal (" + ok + ")";
    };
    const struct {
        const char* nev;
        std::function<void()> lerak;
        std::string ok;
    } esetek[] = {
        {"a member's file open to the others",
         [&] {
             fs::copy_file(kesz, wal);
             ASSERT_EQ(::chown(wal.c_str(), tag, iroda), 0);
             ASSERT_EQ(::chmod(wal.c_str(), 0666), 0);
         },
         "a helyén egy másik felhasználó fájlja áll, amelyet a program biztonsági okból nem használ; "
         "távolítsa el, vagy kérje meg erre a rendszergazdát"},
        {"a link", [&] { fs::create_symlink(kesz, wal); },
         "a helyén egy szimbolikus hivatkozás áll, amelyet a program biztonsági okból nem követ; "
         "törölje a hivatkozást, vagy kérje meg erre a rendszergazdát"},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(wal.c_str(), 0666), 0); },
         "a helyén nem közönséges fájl áll; távolítsa el, vagy kérje meg erre a rendszergazdát"},
        {"a folder", [&] { fs::create_directories(wal / "benne"); },
         "ezen a néven egy mappa áll, a program pedig itt a saját fájlját tartja; nevezze át vagy helyezze "
         "át a mappát, vagy kérje meg erre a rendszergazdát"},
    };
    const std::string db0 = Tartalom(db), kesz0 = Tartalom(kesz);
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        e.lerak();
        // In a child, which an alarm ends should it wait on the pipe.
        EXPECT_EQ(GyermekbenFut([&] { return Netto(db); }, 10), szoveg(e.ok));
        EXPECT_TRUE(Tartalom(db) == db0) << "the database changed";
        EXPECT_TRUE(Tartalom(kesz) == kesz0) << "the pages laid changed";
        fs::remove_all(wal);
        EXPECT_EQ(Netto(db), "99885");
    }
    fs::copy_file(kesz, wal);
    ASSERT_EQ(::chmod(wal.c_str(), 0600), 0);
    EXPECT_EQ(Netto(db), "999885") << "the clerk's own WAL";
    fs::remove_all(mappa);
}

// The shared-memory file SQLite keeps beside a WAL tells it which of the WAL's pages are the
// database's. One a member of the office lays beside the clerk's own WAL (a file of its own that the
// others may read or write) is never used: the opening is refused naming it, and the database, the WAL
// and what was laid stay as they were.
TEST(DatabaseOpen, AnotherAccountsSharedMemoryFileIsNeverUsed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a member's file needs a test run as root";
    const fs::path mappa = fs::temp_directory_path() / ("pelonar-shm-" + std::to_string(::getpid()));
    fs::remove_all(mappa);
    fs::create_directories(mappa / "ev");
    fs::create_directories(mappa / "kint");
    const gid_t iroda = 61701;
    const uid_t tag = 61703;
    const fs::path db = mappa / "ev" / "pelonar.db", wal = mappa / "ev" / "pelonar.db-wal",
                   shm = mappa / "ev" / "pelonar.db-shm", kesz = mappa / "kint" / "lapok-wal";
    ASSERT_TRUE(IrodaEveEsWal(db, kesz, iroda));
    fs::copy_file(kesz, wal);
    ASSERT_EQ(::chmod(wal.c_str(), 0600), 0);
    std::ofstream(shm, std::ios::binary) << std::string(32768, '\0');
    ASSERT_EQ(::chown(shm.c_str(), tag, iroda), 0);
    ASSERT_EQ(::chmod(shm.c_str(), 0666), 0);
    const std::string db0 = Tartalom(db), wal0 = Tartalom(wal), shm0 = Tartalom(shm);
    EXPECT_EQ(GyermekbenFut([&] { return Netto(db); }, 10),
              "Az adatbázis egyik fájlja nem nyitható meg: " + shm.string() +
                  " (a helyén egy másik felhasználó fájlja áll, amelyet a program biztonsági okból nem "
                  "használ; távolítsa el, vagy kérje meg erre a rendszergazdát)");
    EXPECT_TRUE(Tartalom(db) == db0) << "the database changed";
    EXPECT_TRUE(Tartalom(wal) == wal0) << "the WAL changed";
    EXPECT_TRUE(Tartalom(shm) == shm0) << "the shared memory laid changed";
    fs::remove(shm);
    EXPECT_EQ(Netto(db), "999885") << "the clerk's own WAL, with a shared memory of its own";
    fs::remove_all(mappa);
}

// Another account's own database at the year's place (a member's that the others may write in, in the
// office's 2770 folder; an outsider's, in a folder every account may write in) is never opened: it is
// told naming the file, and left as it was. The office's (the group's, nothing for the others) opens.
TEST(DatabaseOpen, AnotherAccountsDatabaseIsNeverOpened) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account's file needs a test run as root";
    const fs::path mappa = fs::temp_directory_path() / ("pelonar-idegendb-" + std::to_string(::getpid()));
    const gid_t iroda = 61701, masikCsoport = 61705;
    const uid_t tag = 61703, kulso = 61704;
    const std::string idegen = "a helyén egy másik felhasználó fájlja áll, amelyet a program biztonsági "
                               "okból nem használ; távolítsa el, vagy kérje meg erre a rendszergazdát";
    const struct {
        mode_t mappaMod;
        uid_t gazda;
        gid_t csoport;
        mode_t mod;
        bool megnyilik;
    } esetek[] = {
        {02770, tag, iroda, 0666, false},
        {02770, tag, iroda, 0660, true},
        {0777, kulso, masikCsoport, 0606, false},
        {01777, kulso, masikCsoport, 0666, false},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(std::to_string(e.mappaMod) + " " + std::to_string(e.mod));
        fs::remove_all(mappa);
        fs::create_directories(mappa);
        const fs::path db = mappa / "pelonar.db";
        {
            engine::Database d(db.string());
            d.Exec("CREATE TABLE t (nev, netto)");
            d.Exec("INSERT INTO t VALUES ('Kovács Anna', 99885)");
        }
        ASSERT_EQ(::chown(mappa.c_str(), 0, iroda), 0);
        ASSERT_EQ(::chmod(mappa.c_str(), e.mappaMod), 0);
        ASSERT_EQ(::chown(db.c_str(), e.gazda, e.csoport), 0);
        ASSERT_EQ(::chmod(db.c_str(), e.mod), 0);
        const std::string elotte = Tartalom(db);
        try {
            engine::Database d(db.string());
            d.Exec("INSERT INTO t VALUES ('Szabó Béla', 120000)");
            EXPECT_TRUE(e.megnyilik) << "opened";
        } catch (const engine::EngineError& h) {
            EXPECT_FALSE(e.megnyilik) << h.what();
            EXPECT_EQ(std::string(h.what()),
                      "Az adatbázis nem nyitható meg: " + db.string() + " (" + idegen + ")");
        }
        if (!e.megnyilik) {
            // Nor is it read as the previous year's, attached to the clerk's own.
            try {
                engine::Database sajat((mappa.string() + "-sajat.db"));
                sajat.Attach(db.string(), "elozo");
                ADD_FAILURE() << "attached";
            } catch (const engine::EngineError& h) {
                EXPECT_EQ(std::string(h.what()),
                          "Az adatbázis nem nyitható meg: " + db.string() + " (" + idegen + ")");
            }
            fs::remove(mappa.string() + "-sajat.db");
            EXPECT_TRUE(Tartalom(db) == elotte) << "written";
            EXPECT_FALSE(fs::exists(db.string() + "-journal"));
        }
    }
    fs::remove_all(mappa);
}
