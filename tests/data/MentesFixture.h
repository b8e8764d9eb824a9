// The ground of the backup and restore tests: a year directory as the program lays it down, with
// two companies whose tables hold a few rows, a log file beside the database, and helpers that read
// and change the database through connections of their own (as another workstation would).
#pragma once

#include "common/Dialogs.h"
#include "data/CegTablak.h"
#include "data/Mentes.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace mentestest {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFile(const fs::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << s;
}

// Every object's stored definition and every table's rows, in a fixed order: two databases hold
// the same data exactly when their dumps are equal.
inline std::string Dump(const fs::path& file) {
    engine::Database db(file.string());
    std::string out;
    {
        engine::Statement s(db, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
        while (s.Step())
            out +=
                s.Column(0).AsString() + " " + s.Column(1).AsString() + ": " + s.Column(2).AsString() + "\n";
    }
    for (const auto& t : db.TableNames()) {
        engine::Statement s(db, "SELECT * FROM " + engine::QuoteTableName(t));
        std::vector<std::string> rows;
        while (s.Step()) {
            std::string r;
            for (int i = 0; i < s.ColumnCount(); ++i)
                r += (s.ColumnIsNull(i) ? std::string("NULL") : "'" + s.Column(i).AsString() + "'") + ",";
            rows.push_back(r);
        }
        std::sort(rows.begin(), rows.end());
        out += "[" + t + "]\n";
        for (const auto& r : rows)
            out += r + "\n";
    }
    return out;
}

class MentesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("pelonar-mentes-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // The folder above the year's, as the administrator makes it: the year's folder the program
        // makes in it is as closed as the folder above (the tests of other accounts open it).
        fs::create_directories(root);
        ::chmod(root.c_str(), 0755);
        dir = root / "2015";
        data::EnsureYearDatabase(dir.string());
        fs::create_directories(data::MentesKonyvtar(dir));
        k.adatkonyvtar = dir;
        k.aliasNev = "QX15";
        k.adatbazisNev = engine::kDatabaseFileName;
        k.tablaBezar = [this] { ++closed; };
        k.zarolasVarakozasMs = 300;
        Ceg("001", "Alfa Kft");
        Ceg("002", "Béta Bt");
        Exec("INSERT INTO KifHely (KH_KOD, KH_NEV) VALUES ('99', 'Sablon')");
        WriteFile(dir / "pelonar.log", "naplo eredeti\n");
        dialogs = std::make_shared<common::ScriptedDialogs>();
        previous = common::SetDialogs(dialogs);
    }
    void TearDown() override {
        common::SetDialogs(previous);
        fs::remove_all(root);
    }

    // A company as the company window makes it: its row, its tables, two payment places.
    void Ceg(const std::string& kod, const std::string& nev) {
        engine::Database d(db().string());
        d.Exec("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_RNEV) VALUES (?, ?, ?)",
               {engine::Value(kod), engine::Value(nev), engine::Value(nev.substr(0, 4))});
        data::CegTablakLetrehoz(d, kod);
        d.Exec("INSERT INTO " + data::CegTablaNev("KifHely", kod) +
                   " (KH_KOD, KH_NEV) VALUES ('01', ?), ('02', ?)",
               {engine::Value("Központ " + kod), engine::Value("Telep " + kod)});
    }

    fs::path db() const { return dir / engine::kDatabaseFileName; }
    fs::path Archive(int n = 1) const {
        return data::MentesKonyvtar(dir) / ("QX15_15-03-07_09-05-0" + std::to_string(n) + ".zip");
    }

    void Exec(const std::string& sql) {
        engine::Database d(db().string());
        d.Exec(sql);
    }
    std::string Scalar(const std::string& sql) {
        engine::Database d(db().string());
        engine::Statement s(d, sql);
        return s.Step() ? s.Column(0).AsString() : "<nincs sor>";
    }

    fs::path Backup(int n = 1) {
        fs::path a = Archive(n);
        data::MuveletEredmeny e = data::AdatkonyvtarMentes(k, a);
        EXPECT_EQ(e.allapot, data::MuveletAllapot::Kesz) << e.hiba;
        return a;
    }
    // Changes in every kind of table and file after the backup.
    void ChangeEverything() {
        Exec("INSERT INTO Cegek (CG_KOD, CG_NEV) VALUES ('003', 'Gamma Zrt');"
             "UPDATE KifHely SET KH_NEV = 'Sablon uj';"
             "DELETE FROM KifHely_001; INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES ('07', 'uj');"
             "DROP TABLE Dolgozo_001;"
             "INSERT INTO KifHely_002 (KH_KOD, KH_NEV) VALUES ('07', 'uj');");
        WriteFile(dir / "pelonar.log", "naplo uj\n");
    }
    // The data directory's files and folders but the program's own folder (the presences and the
    // opening lock, which every restore takes), which no backup packs and no restore replaces.
    std::vector<std::string> DataDirNames() const {
        std::vector<std::string> v;
        for (const auto& de : fs::directory_iterator(dir))
            if (de.path().filename() != ".pelonar")
                v.push_back(de.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    // The tables a restore puts back: the payroll tables' records of payments are made again of the
    // rows, not put back.
    int TableCount() {
        return std::stoi(
            Scalar("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE '%#HATAR' AND "
                   "name NOT LIKE '%#HATAR#ELAVULT' AND name NOT LIKE '%#HATAR#HONAPOK'"));
    }

    fs::path root, dir;
    data::MentesKornyezet k;
    int closed = 0;
    std::shared_ptr<common::ScriptedDialogs> dialogs;
    std::shared_ptr<common::Dialogs> previous;
};

} // namespace mentestest
