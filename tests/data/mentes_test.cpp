// Backup and restore of the data directory: the name rule, the archive, the restore modes and the
// safety of a restore from a damaged or hostile archive.
#include "common/Dialogs.h"
#include "data/Mentes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zip.h>

#include <atomic>
#include <fstream>
#include <map>
#include <thread>

namespace fs = std::filesystem;
using namespace data;

namespace {

void Exec(const fs::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    sqlite3_busy_timeout(h, 10000);
    char* err = nullptr;
    int rc = sqlite3_exec(h, sql.c_str(), nullptr, nullptr, &err);
    std::string msg = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(h);
    ASSERT_EQ(rc, SQLITE_OK) << msg << "\n" << sql;
}

std::string Scalar(const fs::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    sqlite3_open(db.c_str(), &h);
    sqlite3_stmt* s = nullptr;
    std::string out = "<error>";
    if (sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr) == SQLITE_OK) {
        out = sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0)
                  ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0))
                  : "";
    }
    sqlite3_finalize(s);
    sqlite3_close(h);
    return out;
}

// Every table's definition and rows, in a fixed order: two databases hold the same data exactly
// when their dumps are equal.
std::string Dump(const fs::path& db) {
    std::string out;
    for (const auto& t : TableNames(db, {})) {
        out += "[" + t + "] " + Scalar(db, "SELECT sql FROM sqlite_master WHERE name = '" + t + "'") + "\n";
        out +=
            Scalar(db, "SELECT group_concat(r, '|') FROM (SELECT quote(a) || ',' || quote(b) AS r FROM \"" +
                           t + "\" ORDER BY a, b)") +
            "\n";
    }
    return out;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary);
    out << s;
}

// Builds an archive by hand, entry name → content.
void MakeZip(const fs::path& archive, const std::vector<std::pair<std::string, std::string>>& entries) {
    int err = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, content] : entries) {
        char* copy = static_cast<char*>(malloc(content.size() + 1));
        memcpy(copy, content.data(), content.size());
        zip_source_t* src = zip_source_buffer(z, copy, content.size(), 1);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(z), 0);
}

class MentesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("pelonar-mentes-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        dir = root / "2015";
        fs::create_directories(MentesKonyvtar(dir));
        k.adatkonyvtar = dir;
        k.aliasNev = "QX15";
        k.adatbazisNev = "QX15.db";
        k.tablaBezar = [this] { ++closed; };
        Exec(db(), "CREATE TABLE Cegek (a TEXT PRIMARY KEY, b TEXT);"
                   "INSERT INTO Cegek VALUES ('001', 'Alfa Kft'), ('002', 'Béta Bt');"
                   "CREATE TABLE Szamfejt (a TEXT, b INTEGER, PRIMARY KEY (a, b));"
                   "INSERT INTO Szamfejt VALUES ('sablon', 1);");
        for (std::string c : {"001", "002"}) {
            Exec(db(), "CREATE TABLE Szamfejt_" + c +
                           " (a TEXT, b INTEGER, PRIMARY KEY (a, b));"
                           "CREATE INDEX Szamfejt_" +
                           c + "_b ON Szamfejt_" + c +
                           " (b);"
                           "INSERT INTO Szamfejt_" +
                           c + " VALUES ('" + c + "', 1), ('" + c +
                           "', 2);"
                           "CREATE TABLE Dolgozo_" +
                           c +
                           " (a TEXT PRIMARY KEY, b TEXT);"
                           "INSERT INTO Dolgozo_" +
                           c + " VALUES ('" + c + "-1', 'Kovács Ágnes');");
        }
        WriteFile(dir / "pelonar.log", "naplo eredeti\n");
        dialogs = std::make_shared<common::ScriptedDialogs>();
        previous = common::SetDialogs(dialogs);
    }
    void TearDown() override {
        common::SetDialogs(previous);
        fs::remove_all(root);
    }

    fs::path db() const { return dir / "QX15.db"; }
    fs::path Backup() {
        fs::path a = MentesKonyvtar(dir) / "QX15_15-03-07_09-05-01.zip";
        MuveletEredmeny e = AdatkonyvtarMentes(k, a);
        EXPECT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
        return a;
    }
    // Changes in every kind of table and file after the backup.
    void ChangeEverything() {
        Exec(db(), "INSERT INTO Cegek VALUES ('003', 'Gamma Zrt');"
                   "UPDATE Szamfejt SET b = 99;"
                   "DELETE FROM Szamfejt_001; INSERT INTO Szamfejt_001 VALUES ('uj', 7);"
                   "DROP TABLE Dolgozo_001;"
                   "INSERT INTO Szamfejt_002 VALUES ('uj', 7);");
        WriteFile(dir / "pelonar.log", "naplo uj\n");
    }
    std::vector<std::string> DataDirNames() const {
        std::vector<std::string> v;
        for (const auto& de : fs::directory_iterator(dir))
            v.push_back(de.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }

    fs::path root, dir;
    MentesKornyezet k;
    int closed = 0;
    std::shared_ptr<common::ScriptedDialogs> dialogs;
    std::shared_ptr<common::Dialogs> previous;
};

TEST(MentesNev, StampAndProposedNamePassTheRule) {
    std::tm t{};
    t.tm_year = 115;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 1;
    EXPECT_EQ(MentesIdobelyeg(t), "15-03-07_09-05-01");
    EXPECT_EQ(MentesJavasoltNev("QX15", t), "QX15_15-03-07_09-05-01.zip");
    EXPECT_EQ(MentesFajlnevEllenoriz(MentesJavasoltNev("QX15", t), "QX15"), FajlnevEredmeny::Jo);
}

TEST(MentesNev, RuleChecksShapeAndDigitsOnly) {
    struct Case {
        const char* name;
        FajlnevEredmeny want;
    } cases[] = {
        {"QX15_15-13-07_09-61-01.zip", FajlnevEredmeny::Jo}, // month 13, minute 61: digits only
        {"QX15_99-99-99_99-99-99.zip", FajlnevEredmeny::Jo},
        {"QX15_15-03-07_09-05-1.zip", FajlnevEredmeny::RosszHossz},
        {"QX15_15-03-07_09-05-011.zip", FajlnevEredmeny::RosszHossz},
        {"", FajlnevEredmeny::RosszHossz},
        {"QX14_15-03-07_09-05-01.zip", FajlnevEredmeny::Rossz}, // another alias
        {"qx15_15-03-07_09-05-01.zip", FajlnevEredmeny::Rossz},
        {"QX15-15-03-07_09-05-01.zip", FajlnevEredmeny::Rossz},
        {"QX15_15-0a-07_09-05-01.zip", FajlnevEredmeny::Rossz},
        {"QX15_15-03-07-09-05-01.zip", FajlnevEredmeny::Rossz},
        {"QX15_15_03-07_09-05-01.zip", FajlnevEredmeny::Rossz},
        {"QX15_15-03-07_09-05-01.ZIP", FajlnevEredmeny::Rossz}, // case-sensitive
        {"QX15_15-03-07_09-05-01.rar", FajlnevEredmeny::Rossz},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MentesFajlnevEllenoriz(c.name, "QX15"), c.want) << c.name;
}

TEST(MentesNev, MessagesOfTheRule) {
    auto d = std::make_shared<common::ScriptedDialogs>();
    auto prev = common::SetDialogs(d);
    EXPECT_TRUE(MentesFajlnevUzenettel("QX15_15-03-07_09-05-01.zip", "QX15", "(#01)"));
    EXPECT_TRUE(d->Messages().empty());
    EXPECT_FALSE(MentesFajlnevUzenettel("QX15_rossz.zip", "QX15", "(#01)"));
    EXPECT_EQ(d->Messages(),
              (std::vector<std::string>{"A kiválasztott fájlnév hossza nem megfelelő! (#03)",
                                        "A kiválasztott fájlnév nem felel meg az előírásoknak! (#01)"}));
    d->shown.clear();
    EXPECT_FALSE(MentesFajlnevUzenettel("QX15_15-03-07_09-05-01.ZIP", "QX15", "(#02)"));
    EXPECT_EQ(d->Messages(),
              (std::vector<std::string>{"A kiválasztott fájlnév nem felel meg az előírásoknak! (#02)"}));
    EXPECT_EQ(d->shown[0].request.caption, "Üzenetkezelő");
    EXPECT_EQ(d->shown[0].request.icon, common::MsgIcon::Exclamation);
    common::SetDialogs(prev);
}

TEST(MentesNev, CompanyTableNames) {
    EXPECT_TRUE(CegTablaNev("Szamfejt_001", "001"));
    EXPECT_TRUE(CegTablaNev("Szamfejt_001", " 001"));
    EXPECT_FALSE(CegTablaNev("Szamfejt_002", "001"));
    EXPECT_FALSE(CegTablaNev("Szamfejt_0011", "001"));
    EXPECT_FALSE(CegTablaNev("Cegek", "001"));
    EXPECT_FALSE(CegTablaNev("_001", "001"));
    EXPECT_TRUE(CegTablaNev("Szamfejt_001", ""));
    EXPECT_TRUE(CegTablaNev("MAB09a_123", "   "));
    EXPECT_FALSE(CegTablaNev("Cegek", ""));
    EXPECT_FALSE(CegTablaNev("Szamfejt", ""));
    EXPECT_FALSE(CegTablaNev("JC2015", ""));
    EXPECT_FALSE(CegTablaNev("x\"; DROP TABLE Cegek; --_001", "001")); // names come from a file
}

TEST_F(MentesTest, BackupHoldsTheDirectoryFilesOnly) {
    WriteFile(db().string() + "-journal", ""); // a side file of SQLite is never packed
    WriteFile(MentesKonyvtar(dir) / "regi.zip", "x");
    std::vector<int> total;
    MentesFolyamat f;
    f.events.totalPercentDone = [&](int p) { total.push_back(p); };
    fs::path a = MentesKonyvtar(dir) / "QX15_15-03-07_09-05-01.zip";
    MuveletEredmeny e = AdatkonyvtarMentes(k, a, &f);
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(e.fajlok, 2);
    EXPECT_EQ(MentesUzenet(e), "2 Fájl sikeresen becsomagolva!");
    ZipArchive z(a);
    EXPECT_EQ(z.EntryNames(), (std::vector<std::string>{"QX15.db", "pelonar.log"}));
    ASSERT_FALSE(total.empty());
    EXPECT_EQ(total.back(), 100);

    MentesEredmenyMutat(e);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].request.caption, "Üzenetkezelő");
    EXPECT_EQ(dialogs->shown[0].request.icon, common::MsgIcon::None);
}

TEST_F(MentesTest, BackupResultMessages) {
    MuveletEredmeny e;
    e.allapot = MuveletAllapot::NemFejezodottBe;
    EXPECT_EQ(MentesUzenet(e), "A becsomagolás nem fejeződött be!");
    EXPECT_EQ(VisszatoltesUzenet(e), "A kicsomagolás nem fejeződött be!");
    e.allapot = MuveletAllapot::Megszakitva;
    EXPECT_EQ(MentesUzenet(e), "A Felhasználó megszakította a becsomagolást!");
    EXPECT_EQ(VisszatoltesUzenet(e), "A Felhasználó megszakította a kicsomagolást!");
    e.allapot = MuveletAllapot::Hiba;
    e.hiba = "ok";
    EXPECT_EQ(MentesUzenet(e), "Hiba történt a becsomagoláskor!\rok");
    EXPECT_EQ(VisszatoltesUzenet(e), "Hiba történt a kicsomagoláskor!\rok");
    VisszatoltesEredmenyMutat(e);
    EXPECT_EQ(dialogs->shown.at(0).request.icon, common::MsgIcon::Error);
}

TEST_F(MentesTest, CancelledBackupLeavesNoArchive) {
    MentesFolyamat f;
    f.events.totalPercentDone = [&](int) { f.megszakit = true; };
    fs::path a = MentesKonyvtar(dir) / "QX15_15-03-07_09-05-01.zip";
    MuveletEredmeny e = AdatkonyvtarMentes(k, a, &f);
    EXPECT_EQ(e.allapot, MuveletAllapot::Megszakitva);
    EXPECT_FALSE(fs::exists(a));
    EXPECT_EQ(fs::directory_iterator(MentesKonyvtar(dir)), fs::directory_iterator());
}

TEST_F(MentesTest, CompanyRestoreTakesOnlyThatCompanysTables) {
    fs::path a = Backup();
    std::string before = Dump(db());
    ChangeEverything();
    MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Ceg, "001");
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(e.fajlok, 2);
    EXPECT_EQ(VisszatoltesUzenet(e), "2 Fájl sikeresen kicsomagolva!");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Scalar(db(), "SELECT group_concat(a || b) FROM Szamfejt_001"), "0011,0012");
    EXPECT_EQ(Scalar(db(), "SELECT b FROM Dolgozo_001"), "Kovács Ágnes");
    EXPECT_EQ(Scalar(db(),
                     "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Szamfejt_001' "
                     "AND sql IS NOT NULL"),
              "Szamfejt_001_b");
    // Untouched: the companies table, the template, the other company, the other files.
    EXPECT_EQ(Scalar(db(), "SELECT count(*) FROM Cegek"), "3");
    EXPECT_EQ(Scalar(db(), "SELECT b FROM Szamfejt"), "99");
    EXPECT_EQ(Scalar(db(), "SELECT count(*) FROM Szamfejt_002"), "3");
    EXPECT_EQ(ReadFile(dir / "pelonar.log"), "naplo uj\n");
    EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "QX15.db", "pelonar.log"}));
}

// A restore writes inside the data directory only: the archived year is unpacked there, never into
// the machine's shared temporary folder (which may not even be usable).
TEST_F(MentesTest, CompanyRestoreWritesNothingOutsideTheDataDirectory) {
    fs::path a = Backup();
    ChangeEverything();
    const char* old = std::getenv("TMPDIR");
    const std::string oldTmp = old ? old : "";
    setenv("TMPDIR", (root / "nincs-ilyen").c_str(), 1);
    MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Ceg, "001");
    if (old)
        setenv("TMPDIR", oldTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(Scalar(db(), "SELECT count(*) FROM Szamfejt_001"), "2");
    EXPECT_FALSE(fs::exists(root / "nincs-ilyen"));
    EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "QX15.db", "pelonar.log"}));
}

TEST_F(MentesTest, EmptyCodeRestoresEveryCompany) {
    fs::path a = Backup();
    ChangeEverything();
    MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Ceg, "   ");
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(e.fajlok, 4);
    EXPECT_EQ(Scalar(db(), "SELECT count(*) FROM Szamfejt_001"), "2");
    EXPECT_EQ(Scalar(db(), "SELECT count(*) FROM Szamfejt_002"), "2");
    EXPECT_EQ(Scalar(db(), "SELECT count(*) FROM Dolgozo_001"), "1");
    EXPECT_EQ(Scalar(db(), "SELECT count(*) FROM Cegek"), "3");
    EXPECT_EQ(Scalar(db(), "SELECT b FROM Szamfejt"), "99");
    EXPECT_EQ(ReadFile(dir / "pelonar.log"), "naplo uj\n");
}

TEST_F(MentesTest, UnknownCompanyRestoresNothing) {
    fs::path a = Backup();
    ChangeEverything();
    std::string changed = Dump(db());
    MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Ceg, "005");
    EXPECT_EQ(e.allapot, MuveletAllapot::NemFejezodottBe);
    EXPECT_EQ(Dump(db()), changed);
}

TEST_F(MentesTest, FullRestoreRoundTrip) {
    fs::path a = Backup();
    std::string before = Dump(db());
    ChangeEverything();
    // A transaction another workstation left half done: its journal must not reach the new file.
    WriteFile(db().string() + "-journal", std::string(4096, '\x5a'));
    MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Teljes, "");
    ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
    EXPECT_EQ(e.fajlok, 6); // tables
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Dump(db()), before);
    EXPECT_EQ(Scalar(db(), "PRAGMA integrity_check"), "ok");
    // Only the database is restored; no temporary folder or side file is left behind.
    EXPECT_EQ(ReadFile(dir / "pelonar.log"), "naplo uj\n");
    EXPECT_EQ(DataDirNames(), (std::vector<std::string>{"Ment", "QX15.db", "pelonar.log"}));
}

TEST_F(MentesTest, HostileOrDamagedArchiveChangesNothing) {
    fs::path good = Backup();
    std::string dbContent = ReadFile(db());
    std::string goodZip = ReadFile(good);
    ChangeEverything();
    std::string changed = Dump(db());
    std::vector<std::string> names = DataDirNames();

    fs::path bad = MentesKonyvtar(dir) / "QX15_15-03-07_09-05-02.zip";
    struct Case {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"parent",
         [&] {
             MakeZip(bad, {{"QX15.db", dbContent}, {"../x", "betolakodo"}});
         }},
        {"parent first",
         [&] {
             MakeZip(bad, {{"../QX15.db", dbContent}, {"QX15.db", dbContent}});
         }},
        {"absolute",
         [&] {
             MakeZip(bad, {{"QX15.db", dbContent}, {"/tmp/pelonar-x", "x"}});
         }},
        {"backslash",
         [&] {
             MakeZip(bad, {{"QX15.db", dbContent}, {"..\\x", "x"}});
         }},
        {"folder",
         [&] {
             MakeZip(bad, {{"QX15.db", dbContent}, {"sub/x", "x"}});
         }},
        {"truncated", [&] { WriteFile(bad, goodZip.substr(0, goodZip.size() / 2)); }},
        {"corrupted",
         [&] {
             std::string z = goodZip;
             for (size_t i = 100; i < 400 && i < z.size(); ++i)
                 z[i] = static_cast<char>(z[i] ^ 0x55);
             WriteFile(bad, z);
         }},
        {"not a zip", [&] { WriteFile(bad, "PK nem archivum"); }},
        {"no database",
         [&] {
             MakeZip(bad, {{"pelonar.log", "x"}});
         }},
        {"not a database",
         [&] {
             MakeZip(bad, {{"QX15.db", "SQLite format 3 nem"}});
         }},
        {"foreign database",
         [&] {
             fs::path other = root / "QX15.db";
             Exec(other, "CREATE TABLE Szamfejt_001 (a, b);");
             MakeZip(bad, {{"QX15.db", ReadFile(other)}});
         }},
        {"damaged database",
         [&] {
             std::string d = dbContent;
             for (size_t i = 100; i < d.size(); i += 7)
                 d[i] = static_cast<char>(d[i] ^ 0xa5);
             MakeZip(bad, {{"QX15.db", d}});
         }},
    };
    for (const auto& c : cases) {
        c.make();
        for (auto mod : {VisszatoltesMod::Teljes, VisszatoltesMod::Ceg}) {
            dialogs->shown.clear();
            MuveletEredmeny e = MentesVisszatoltes(k, bad, mod, "");
            EXPECT_EQ(e.allapot, MuveletAllapot::Hiba) << c.what;
            VisszatoltesEredmenyMutat(e);
            ASSERT_EQ(dialogs->Messages().size(), 1u);
            EXPECT_EQ(dialogs->Messages()[0].rfind("Hiba történt a kicsomagoláskor!\r", 0), 0u) << c.what;
            EXPECT_EQ(Dump(db()), changed) << c.what;
            EXPECT_EQ(DataDirNames(), names) << c.what;
            EXPECT_FALSE(fs::exists(MentesKonyvtar(dir) / "x")) << c.what;
            EXPECT_FALSE(fs::exists(root / "x")) << c.what;
            EXPECT_FALSE(fs::exists("/tmp/pelonar-x")) << c.what;
        }
    }
}

TEST_F(MentesTest, BackupWhileAnotherConnectionWritesIsConsistent) {
    // Enough rows that the copy takes a while, and an invariant every committed state keeps:
    // Osszeg.n always equals the number of rows of Tetel.
    std::string fill = "CREATE TABLE Tetel (a TEXT, b INTEGER); CREATE TABLE Osszeg (n INTEGER);"
                       "INSERT INTO Osszeg VALUES (0); BEGIN;";
    for (int i = 0; i < 2000; ++i)
        fill += "INSERT INTO Tetel VALUES ('" + std::string(200, 'x') + "', " + std::to_string(i) + ");";
    fill += "UPDATE Osszeg SET n = 2000; COMMIT;";
    Exec(db(), fill);

    std::atomic<bool> stop{false};
    std::atomic<int> commits{0};
    std::thread writer([&] {
        sqlite3* h = nullptr;
        sqlite3_open(db().c_str(), &h);
        sqlite3_busy_timeout(h, 10000);
        while (!stop) {
            std::string tx = "BEGIN IMMEDIATE;";
            for (int i = 0; i < 10; ++i)
                tx += "INSERT INTO Tetel VALUES ('" + std::string(200, 'y') + "', -1);";
            tx += "UPDATE Osszeg SET n = n + 10; COMMIT;";
            if (sqlite3_exec(h, tx.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
                ++commits;
            else
                sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        sqlite3_close(h);
    });
    std::vector<fs::path> archives;
    for (int i = 0; i < 4; ++i) {
        while (commits < (i + 1) * 3)
            std::this_thread::yield();
        fs::path a = MentesKonyvtar(dir) / ("QX15_15-03-07_09-05-0" + std::to_string(i) + ".zip");
        MuveletEredmeny e = AdatkonyvtarMentes(k, a);
        ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
        archives.push_back(a);
    }
    stop = true;
    writer.join();

    for (const auto& a : archives) {
        MuveletEredmeny e = MentesVisszatoltes(k, a, VisszatoltesMod::Teljes, "");
        ASSERT_EQ(e.allapot, MuveletAllapot::Kesz) << e.hiba;
        EXPECT_EQ(Scalar(db(), "PRAGMA integrity_check"), "ok");
        std::string n = Scalar(db(), "SELECT n FROM Osszeg");
        EXPECT_EQ(Scalar(db(), "SELECT count(*) FROM Tetel"), n);
        EXPECT_GE(std::stoi(n), 2000);
    }
}

} // namespace
