// The database set-up routines over a configuration file of the test's own.
#include "common/DbSetup.h"

#include "../support/MasikFiok.h"

#include "common/Dialogs.h"
#include "engine/Database.h"
#include "engine/EngineConfig.h"
#include "engine/Table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

using namespace common;

namespace {

// Each test gets its own temporary folder with a path for engine.cfg, which PELONAR_CONFIG points
// at, and a ScriptedDialogs put in place of the current dialogs, so tests can check dialogs->shown
// and Messages() for whatever the routines report.
class DbSetup : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp fills in the trailing XXXXXX in place, so it needs a writable buffer;
        // tmpl.data() gives it that, and the resulting folder name is copied into dir.
        std::string tmpl = (std::filesystem::temp_directory_path() / "pelonar-dbsetup-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        // Only the path is fixed here: no file exists at cfgPath until a test writes one, so a
        // test that never calls WriteConfig starts the way a fresh installation does.
        cfgPath = dir + "/engine.cfg";
        ::setenv("PELONAR_CONFIG", cfgPath.c_str(), 1);
        dialogs = std::make_shared<ScriptedDialogs>();
        // SetDialogs hands back the dialogs it replaces; they are kept in previous so that
        // TearDown can put them back.
        previous = SetDialogs(dialogs);
    }
    void TearDown() override {
        // The earlier dialogs go back before the environment variable is cleared and the folder is
        // removed, so later tests see the process as it was before this one.
        SetDialogs(previous);
        ::unsetenv("PELONAR_CONFIG");
        std::filesystem::remove_all(dir);
    }
    // The temporary stream truncates the file and closes it at the end of the statement, so the
    // text is fully on disk before the next routine reads it.
    void WriteConfig(const std::string& text) { std::ofstream(cfgPath) << text; }
    // Reads the file byte for byte with its \r\n line ends kept, so the saving test can compare
    // the whole file exactly.
    std::string ReadConfig() {
        std::ifstream in(cfgPath);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string dir, cfgPath;
    std::shared_ptr<ScriptedDialogs> dialogs;
    std::shared_ptr<Dialogs> previous;
};

// Only TRUE counts as on, in any case and with blanks around it; YES, 1, an empty value, a missing
// key and a missing file all count as off, and none of them shows a dialog.
TEST_F(DbSetup, LocalShareValues) {
    struct Case {
        const char* stored;
        bool on;
    } cases[] = {{"TRUE", true}, {"  true  ", true}, {"True", true},  {"YES", false},
                 {"1", false},   {"", false},        {"FALSE", false}};
    for (const auto& c : cases) {
        WriteConfig(std::string("[\\SYSTEM\\INIT]\nLOCAL SHARE=") + c.stored + "\n");
        EXPECT_EQ(LocalShareVizsgal(), c.on) << "'" << c.stored << "'";
    }
    WriteConfig("[\\SYSTEM\\INIT]\nLANGDRIVER=x\n");
    EXPECT_FALSE(LocalShareVizsgal());
    std::filesystem::remove(cfgPath);
    EXPECT_FALSE(LocalShareVizsgal()); // a fresh installation
    EXPECT_TRUE(dialogs->shown.empty());
}

// With no config file at all, setting a value creates the file; the setting's name is the section
// path and the key joined by ';'.
TEST_F(DbSetup, SettingLocalShareAsStartUpDoes) {
    std::filesystem::remove(cfgPath);
    BdeKonfigBeallit("\\SYSTEM\\INIT\\;LOCAL SHARE", "TRUE");
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_TRUE(LocalShareVizsgal());
    EXPECT_NE(ReadConfig().find("LOCAL SHARE=TRUE"), std::string::npos);
}

TEST_F(DbSetup, ConfigurationErrorsAreShownAndChangeNothing) {
    WriteConfig("[\\SYSTEM\\INIT]\nLOCAL SHARE=FALSE\n");
    const std::string before = ReadConfig();
    // The first name has no ';' between path and key, and the second names a key that is not there
    // (SHAR). Each call shows one error message, and the file stays exactly as it was.
    BdeKonfigBeallit("\\SYSTEM\\INIT\\LOCAL SHARE", "TRUE");
    BdeKonfigBeallit("\\SYSTEM\\INIT\\;LOCAL SHAR", "TRUE");
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    EXPECT_EQ(
        dialogs->Messages()[0],
        "A beállítás neve pontosvesszővel tagolt útvonal és név kell legyen: \\SYSTEM\\INIT\\LOCAL SHARE");
    EXPECT_EQ(dialogs->Messages()[1],
              "A(z) \\SYSTEM\\INIT\\;LOCAL SHAR bejegyzés nincs a beállítások között.");
    EXPECT_EQ(dialogs->shown[0].request.icon, MsgIcon::Error);
    EXPECT_EQ(ReadConfig(), before);
}

// A name that differs only in case (pelonar2015) counts as the same alias: the existing alias
// keeps its folder and no dialog is shown. An alias that does not exist throws DatabaseError.
TEST_F(DbSetup, AliasIsCreatedOnceAndItsFolderReadBack) {
    AliasLetrehoz("PELONAR2015", "D:\\DATA\\2015");
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(AliasUtvonal("PELONAR2015"), "D:\\DATA\\2015");
    EXPECT_EQ(engine::EngineConfig::Load().AliasDriver("PELONAR2015"), "PARADOX");
    AliasLetrehoz("pelonar2015", "/elsewhere");
    EXPECT_EQ(AliasUtvonal("PELONAR2015"), "D:\\DATA\\2015");
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_THROW(AliasUtvonal("NINCS"), engine::DatabaseError);
}

// What the program writes into a file it understood keeps the clerk's lines as they were: only the
// value it changes is written anew in its line, an alias it adds comes at the end, in the file's
// own line ends. The alias's folder is its PATH, wherever it stands, without its quotes. Every folder
// is the test's own, whatever the machine holds under /srv.
TEST_F(DbSetup, SavingKeepsTheClerksLinesAndAliasFolderIsItsPath) {
    // The office folder is kept under the test's own temporary folder, so the check never touches
    // the machine's real /srv.
    const std::string iroda = dir + "/srv/pelonar";
    // The file has a comment line, a section name in lower case, blanks around a key, and a PATH
    // value in quotes, all with \r\n line ends.
    const std::string eleje = "; a Pelonar beállításai\r\n[\\system\\init]\r\n  local share = false  \r\n"
                              "LANGDRIVER=ascii\r\n\r\n[alias QX14]\r\nenable bcd=FALSE\r\npath=\"" +
                              iroda + "/2014\"\r\ntype=PARADOX\r\n";
    WriteConfig(eleje);
    EXPECT_FALSE(LocalShareVizsgal());
    BdeKonfigBeallit("\\SYSTEM\\INIT\\;LOCAL SHARE", "TRUE");
    AliasLetrehoz("QX15", iroda + "/2015");
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_TRUE(LocalShareVizsgal());
    // Only the LOCAL SHARE line is rewritten: its key keeps the file's case but loses the blanks.
    // The new alias is added at the end as an upper-case section, TYPE first and then PATH, with
    // the file's \r\n line ends.
    EXPECT_EQ(ReadConfig(), "; a Pelonar beállításai\r\n[\\system\\init]\r\nlocal share=TRUE\r\n"
                            "LANGDRIVER=ascii\r\n\r\n[alias QX14]\r\nenable bcd=FALSE\r\npath=\"" +
                                iroda + "/2014\"\r\ntype=PARADOX\r\n[ALIAS QX15]\r\nTYPE=PARADOX\r\nPATH=" +
                                iroda + "/2015\r\n");
    EXPECT_EQ(AliasUtvonal("QX14"), iroda + "/2014");
    EXPECT_EQ(AliasUtvonal("qx15"), iroda + "/2015");
    // A HibasSor of 0 means every line of the file was understood.
    EXPECT_EQ(engine::EngineConfig::Load().HibasSor(), 0);
    // Understood all of; only the year's folder is not there, nor anything at its name.
    const std::string hiba = BeallitasVizsgal("QX15", {"QX15", "QX14"}, dir + "/2015").hiba;
    EXPECT_NE(hiba.find("\rPATH=" + iroda + "/2015\rEz a mappa nem létezik (" + iroda + "/2015)."),
              std::string::npos)
        << hiba;
    // A file at the folder's name is told as no folder; the folder made, the file is all right.
    std::filesystem::create_directories(iroda);
    // A plain file stands at the folder's name, so it must be reported as something other than a
    // missing folder.
    std::ofstream(iroda + "/2015") << "x";
    EXPECT_NE(BeallitasVizsgal("QX15", {"QX15", "QX14"}, dir + "/2015")
                  .hiba.find("\rEzen a néven nem mappa áll (" + iroda + "/2015)."),
              std::string::npos);
    std::filesystem::remove(iroda + "/2015");
    std::filesystem::create_directory(iroda + "/2015");
    // Once the folder exists, the check gives an empty hiba and evMegvan is set.
    const BeallitasAllapot jo = BeallitasVizsgal("QX15", {"QX15", "QX14"}, dir + "/2015");
    EXPECT_EQ(jo.hiba, "");
    EXPECT_TRUE(jo.evMegvan);
}

// A PATH to a folder the clerk's account may not enter is told as a matter of rights, naming the
// folder that keeps the clerk out and whose it is: the year's folder may well be there.
TEST_F(DbSetup, AFolderTheClerkMayNotEnterIsToldAsRightsNotAsMissing) {
    // Running the check as another account needs root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "another account needs a test run as root";
    const uid_t ugyintezo = 61581;
    const gid_t csoport = 61582;
    const std::string zart = dir + "/zart", ev = zart + "/2015";
    std::filesystem::create_directories(ev);
    // dir (0755) lets any account pass through, while zart (0750, owned by root and group root)
    // keeps out the test account, which owns nothing and gets no extra groups ({}).
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(zart.c_str(), 0750), 0);
    WriteConfig("[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n[ALIAS QX15]\nTYPE=PARADOX\nPATH=" + ev + "\n");
    // The other account must be able to read the config to find the PATH line at all.
    ASSERT_EQ(::chmod(cfgPath.c_str(), 0644), 0);
    const std::string hiba = testsupport::MasikFiokkent(ugyintezo, csoport, {}, [&] {
        const BeallitasAllapot a = BeallitasVizsgal("QX15", {"QX15", "QX14"}, dir + "/sajat");
        return std::string(a.evMegvan ? "megvan" : "nincs") + "|" + a.hiba;
    });
    EXPECT_EQ(
        hiba.rfind("nincs|A program beállítófájljának (" + cfgPath +
                       ") 5. sora az év mappáját adja "
                       "meg:\rPATH=" +
                       ev + "\rEhhez a mappához (" + ev +
                       ") ennek a felhasználónak (61581) "
                       "nincs hozzáférése: a(z) " +
                       zart +
                       " mappába nem léphet be (tulajdonosa root, "
                       "csoportja root, jogai 0750). Ha ez az iroda közös évének mappája, a rendszergazda "
                       "(root) vegye fel a felhasználót a mappa csoportjába",
                   0),
        0u)
        << hiba;
    // A folder the account cannot enter must not be reported as missing.
    EXPECT_EQ(hiba.find("nem létezik"), std::string::npos) << hiba;
}

// A file the program did not understand all of is never written over, whatever the program sets.
TEST_F(DbSetup, AFileNotUnderstoodIsNeverSavedOver) {
    // n numbers the files, so each case starts from a file of its own.
    int n = 0;
    // A misspelled PTH key, a PATH given twice, and a NET DIR line under [\DRIVERS\PARADOX]: each
    // one leaves HibasSor nonzero.
    for (const std::string szoveg :
         {"[\\SYSTEM\\INIT]\nLOCAL SHARE=FALSE\n[ALIAS QX14]\nPTH=/srv/pelonar/2014\n",
          "[\\SYSTEM\\INIT]\nLOCAL SHARE=FALSE\n[ALIAS QX14]\nPATH=/a\nPATH=/b\n",
          "[\\SYSTEM\\INIT]\nLOCAL SHARE=FALSE\n[\\DRIVERS\\PARADOX]\nNET DIR=/x\n"}) {
        SCOPED_TRACE(szoveg);
        const std::string fajl = cfgPath + std::to_string(++n);
        ::setenv("PELONAR_CONFIG", fajl.c_str(), 1);
        std::ofstream(fajl) << szoveg;
        BdeKonfigBeallit("\\SYSTEM\\INIT\\;LOCAL SHARE", "TRUE");
        AliasLetrehoz("QX15", "/srv/pelonar/2015");
        // The new value still takes effect for this run, even though the file on disk is left
        // unchanged.
        EXPECT_TRUE(LocalShareVizsgal()); // for this run
        std::ifstream in(fajl);
        std::stringstream most;
        most << in.rdbuf();
        EXPECT_EQ(most.str(), szoveg);
        EXPECT_NE(engine::EngineConfig::Load().HibasSor(), 0);
    }
    EXPECT_TRUE(dialogs->shown.empty());
}

// A comment after a value would be read as part of it (a folder's name may hold ";"): it is told,
// naming the line; a value in quotes, or a ";" with no blank before it, is the value as written.
TEST_F(DbSetup, ACommentAfterAValueIsToldNotTakenForPartOfIt) {
    const struct {
        std::string sor;
        bool hibas;
        std::string ut;
    } esetek[] = {
        {"PATH=/srv/pelonar/2015   ; az iroda közös éve", true, "/srv/pelonar/2015   ; az iroda közös éve"},
        {"PATH=/srv/pelonar/2015\t# az iroda", true, "/srv/pelonar/2015\t# az iroda"},
        {"PATH=\"/srv/pelonar/2015 ; régi\"", false, "/srv/pelonar/2015 ; régi"},
        {"PATH=/srv/pelonar;2015", false, "/srv/pelonar;2015"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.sor);
        WriteConfig("[\\SYSTEM\\INIT]\nLOCAL SHARE=TRUE\n[ALIAS QX15]\n" + e.sor + "\n");
        const engine::EngineConfig cfg = engine::EngineConfig::Load();
        EXPECT_EQ(cfg.HibasSor(), e.hibas ? 4 : 0);
        if (e.hibas) {
            EXPECT_EQ(cfg.HibasSorSzovege(), e.sor);
            EXPECT_EQ(cfg.HibasSorOka(), "A megjegyzés a sor végén az érték része volna (egy mappa neve is "
                                         "tartalmazhat ; jelet): a megjegyzést írja külön sorba, ; jellel "
                                         "kezdve, és a sorban csak a beállítás álljon.");
        }
        // Whether the line is faulty or not, the path is kept exactly as written, including any
        // comment text; only quotes are removed.
        EXPECT_EQ(cfg.AliasPath("QX15"), e.ut);
    }
}

TEST_F(DbSetup, AliasCreationErrorIsShown) {
    // A regular file named file stands where a folder is needed, so engine.cfg can never be
    // created below it.
    std::ofstream(dir + "/file") << "x";
    ::setenv("PELONAR_CONFIG", (dir + "/file/engine.cfg").c_str(), 1); // a folder that cannot exist
    AliasLetrehoz("PELONAR2015", dir);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].rfind("HIBA történt az \"Alias\" létrehozásakor! \r", 0), 0u);
}

TEST_F(DbSetup, TableCreationFromArrays) {
    AliasLetrehoz("PELONAR2015", dir);
    // Names, types and sizes are parallel arrays indexed by field. A size matters only for
    // strings; float, date and integer fields take 0.
    const std::vector<std::string> names = {"DOLGOZO_KOD", "BLOKK", "SOR", "TH_JC", "OSSZEG", "DATUM", "DB"};
    const std::vector<uint8_t> types = {ftString, ftString, ftString, ftString, ftFloat, ftDate, ftInteger};
    const std::vector<int32_t> sizes = {11, 2, 3, 4, 0, 0, 0};
    // The index text is split on ';' with the blanks trimmed, and the empty entry after the last
    // ';' adds no field, which gives the three key fields checked below.
    ASSERT_TRUE(
        ParadoxTablaLetrehoz("PELONAR2015", "List_Proba", names, "DOLGOZO_KOD; BLOKK; SOR;", types, sizes));
    {
        // The block closes this connection before the next call replaces the table.
        engine::Database db(engine::DatabasePathInFolder(dir));
        engine::TableDef def = db.StoredStructure("List_Proba");
        EXPECT_EQ(def.primaryKey, (std::vector<std::string>{"DOLGOZO_KOD", "BLOKK", "SOR"}));
        // fields[3] is TH_JC (size 4) and fields[5] is DATUM.
        EXPECT_EQ(def.fields[3].size, 4);
        EXPECT_EQ(def.fields[5].type, engine::FieldType::Date);
        db.Exec("INSERT INTO List_Proba (DOLGOZO_KOD, BLOKK, SOR) VALUES ('1','1','1')");
    }
    // Blank index text: no key, so equal rows are allowed; a second call replaces the table.
    ASSERT_TRUE(ParadoxTablaLetrehoz("PELONAR2015", "List_Proba", names, "  ", types, sizes));
    engine::Database db(engine::DatabasePathInFolder(dir));
    RegisterAliasDatabase("PELONAR2015", &db);
    EXPECT_TRUE(db.StoredStructure("List_Proba").primaryKey.empty());
    db.Exec("INSERT INTO List_Proba (DOLGOZO_KOD) VALUES ('1')");
    db.Exec("INSERT INTO List_Proba (DOLGOZO_KOD) VALUES ('1')");
    ASSERT_TRUE(ParadoxTablaLetrehoz("PELONAR2015", "List_Proba", names, "", types, sizes));
    engine::Statement st(db, "SELECT count(*) FROM List_Proba");
    st.Step();
    EXPECT_EQ(st.ColumnInt(0), 0);
    st.Reset();
    EXPECT_TRUE(dialogs->shown.empty());
    // The registration is cleared before db, a local, is destroyed.
    RegisterAliasDatabase("PELONAR2015", nullptr);
}

// The cases cover a size missing, a type missing, a field name given twice, an index naming no
// field, and a type code the routine rejects. Each case returns false and shows exactly one
// message, which starts with the table-creation prefix and contains the reason.
TEST_F(DbSetup, TableCreationFailures) {
    AliasLetrehoz("PELONAR2015", dir);
    struct Case {
        std::vector<std::string> names;
        std::vector<uint8_t> types;
        std::vector<int32_t> sizes;
        std::string index;
        std::string why;
    } cases[] = {
        {{"A", "B"}, {ftInteger, ftString}, {0}, "", "Az index kívül esik a tömb határain."}, // size missing
        {{"A", "B"}, {ftString}, {1, 1}, "", "Az index kívül esik a tömb határain."},         // type missing
        {{"A", "A"}, {ftString, ftString}, {1, 1}, "", "mezőnév kétszer szerepel"},
        {{"A"}, {ftString}, {1}, "B", "nem a tábla mezője"},
        {{"A"}, {42}, {1}, "", "mező típusa érvénytelen"},
    };
    for (const auto& c : cases) {
        // Clearing the recorded dialogs before each case means only that case's message is
        // counted.
        dialogs->shown.clear();
        EXPECT_FALSE(ParadoxTablaLetrehoz("PELONAR2015", "Hibas", c.names, c.index, c.types, c.sizes))
            << c.why;
        ASSERT_EQ(dialogs->Messages().size(), 1u) << c.why;
        const std::string m = dialogs->Messages()[0];
        EXPECT_EQ(m.rfind("HIBA történt a tábla létrehozásakor! \r", 0), 0u) << m;
        EXPECT_NE(m.find(c.why), std::string::npos) << m;
    }
    dialogs->shown.clear();
    // An alias that does not exist also makes table creation fail, with a single message.
    EXPECT_FALSE(ParadoxTablaLetrehoz("NINCS", "T", {"A"}, "", {ftString}, {1}));
    EXPECT_EQ(dialogs->Messages().size(), 1u);
}

} // namespace
