// What the clerk reads of an error: the engine's errors met for real (a changed record, a locked
// database, a missing table), the checked arithmetic's, and the standard library's English ones, all
// in Hungarian.
#include "common/Errors.h"
#include "engine/Database.h"
#include "engine/Errors.h"
#include "engine/Table.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <new>
#include <stdexcept>
#include <system_error>

namespace {

class HibaSzovegTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pelonar-hiba-XXXXXX").string();
        dir_ = ::mkdtemp(tmpl.data());
        a_ = std::make_unique<engine::Database>(dir_ + "/ev.db");
        a_->Exec("CREATE TABLE Dolgozo_001 (DG_TORZSSZAM VARCHAR(11) PRIMARY KEY, DG_NEV VARCHAR(40))");
        a_->Exec("INSERT INTO Dolgozo_001 VALUES ('1', 'Kiss Anna')");
        b_ = std::make_unique<engine::Database>(dir_ + "/ev.db");
    }
    void TearDown() override {
        b_.reset();
        a_.reset();
        std::filesystem::remove_all(dir_);
    }
    // The text of the error fn raises, as the clerk reads it.
    template <class F> static std::string Szoveg(F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return common::HibaSzoveg(e);
        }
        return "(no error)";
    }
    std::string dir_;
    std::unique_ptr<engine::Database> a_, b_;
};

bool Kezdete(const std::string& s, const std::string& eleje) {
    return s.rfind(eleje, 0) == 0;
}

TEST_F(HibaSzovegTest, TheEnginesErrorsAreHungarian) {
    // A record another workstation changed while it was edited here.
    engine::Table t(b_.get(), "Dolgozo_001");
    t.Open();
    t.Edit();
    t.FieldByName("DG_NEV").SetAsString("Kiss Anna Mária");
    a_->Exec("UPDATE Dolgozo_001 SET DG_NEV = 'Nagy Anna'");
    std::string s = Szoveg([&] { t.Post(); });
    EXPECT_TRUE(Kezdete(s, "Egy másik munkaállomás időközben módosította a rekordot!")) << s;
    EXPECT_NE(s.find("(tábla: Dolgozo_001)"), std::string::npos) << s;
    t.Cancel();
    t.Close();

    // A database another workstation holds: told at once here, not after the usual wait.
    sqlite3_busy_timeout(b_->Handle(), 0);
    a_->Exec("BEGIN IMMEDIATE");
    s = Szoveg([&] { b_->Exec("INSERT INTO Dolgozo_001 VALUES ('2', 'Nagy Béla')"); });
    EXPECT_TRUE(Kezdete(s, "Az adatbázist egy másik munkaállomás foglalja!")) << s;
    a_->Exec("ROLLBACK");

    // A table that is not there, by a statement and by a dataset.
    s = Szoveg([&] { engine::Statement st(*b_, "SELECT * FROM Szamfejt_001"); });
    EXPECT_EQ(s, "A tábla nem létezik: Szamfejt_001") << s;
    engine::Table hianyzo(b_.get(), "Szamfejt_001");
    s = Szoveg([&] { hianyzo.Open(); });
    EXPECT_TRUE(Kezdete(s, "A tábla nem létezik: Szamfejt_001")) << s;

    // A key already stored.
    s = Szoveg([&] { b_->Exec("INSERT INTO Dolgozo_001 VALUES ('1', 'Másik')"); });
    EXPECT_TRUE(Kezdete(s, "Ez a rekord már szerepel a nyilvántartásban!")) << s;
}

TEST_F(HibaSzovegTest, OverflowRangeAndMemoryAreHungarian) {
    struct Eset {
        std::string szoveg;
        const char* eleje;
    };
    const Eset esetek[] = {
        {Szoveg([] { common::CheckedAdd(std::numeric_limits<int32_t>::max(), 1); }),
         "Egész szám túlcsordulás! (2147483647 + 1)"},
        {Szoveg([] { common::CheckedInt32(int64_t{3'000'000'000}); }),
         "Az érték kívül esik a megengedett tartományon!"},
        {Szoveg([] { throw std::bad_alloc(); }), engine::kNincsMemoria},
        {Szoveg([] { std::vector<int>(2).at(5); }), "Az érték kívül esik a megengedett tartományon! (vector"},
        {Szoveg([] { throw std::overflow_error("x"); }), "Egész szám túlcsordulás! (x)"},
        {Szoveg([] { (void)std::stoi("abc"); }), "Érvénytelen érték! (stoi)"},
        // A folder the system refuses: a file stands where it should be.
        {Szoveg([this] {
             std::ofstream(dir_ + "/fajl") << "x";
             std::filesystem::create_directories(dir_ + "/fajl/mappa");
         }),
         "A művelet nem sikerült a(z) "},
        // The system's refusal of a stream or a lock, never the library's English.
        {Szoveg(
             [] { throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "write"); }),
         "A művelet nem sikerült: nincs elég hely a lemezen."},
        {Szoveg([this] {
             std::ifstream in;
             in.exceptions(std::ios::failbit);
             in.open(dir_ + "/nincs/fajl");
         }),
         "A fájl olvasása vagy írása nem sikerült."},
        // The program's own texts stay as they are.
        {Szoveg([] { throw std::runtime_error("Ilyen dátum nem létezik!"); }), "Ilyen dátum nem létezik!"},
    };
    for (const Eset& e : esetek)
        EXPECT_TRUE(Kezdete(e.szoveg, e.eleje)) << e.szoveg;
    EXPECT_NE(esetek[6].szoveg.find("/fajl/mappa útvonalon: a mappa nem létezik."), std::string::npos)
        << esetek[6].szoveg;
}

} // namespace
