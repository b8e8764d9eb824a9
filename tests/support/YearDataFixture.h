// The one year-directory fixture: a fresh year directory in a private temporary folder, the data
// module over it and scripted dialogs. Tests of plain code over the program's tables derive from
// YearDataTest; window tests derive from testsupport::FormsTest (FormsFixture.h), which adds a
// company and the window hooks.
#pragma once

#include "common/Dialogs.h"
#include "data/CegTablak.h"
#include "data/DataModule1.h"
#include "data/HatarKivonat.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace testsupport {

// A company's tables as the company window makes them (the program's own routine).
inline void CegTablakLetrehoz(engine::Database& db, const std::string& kod) {
    data::CegTablakLetrehoz(db, kod);
}

class YearDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = EvSzulo() / ("pelonar_year_" + std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        data::EnsureYearDatabase(dir_.string());
        db_ = std::make_unique<engine::Database>(engine::DatabasePathInFolder(dir_.string()));
        dm_ = std::make_unique<data::TDM1>();
        dm_->SetDatabase(db_.get());
        dialogs_ = std::make_shared<common::ScriptedDialogs>();
        previous_ = common::SetDialogs(dialogs_);
    }
    // The folder the test's year folder is made in: the system's temporary folder. A test that stores
    // the year thousands of times may take one in memory instead (a file system SQLite's syncs do not
    // wait on), which changes nothing the program does.
    virtual std::filesystem::path EvSzulo() const { return std::filesystem::temp_directory_path(); }

    void TearDown() override {
        common::SetDialogs(previous_);
        for (engine::Table* t : dm_->Tablak())
            t->Close();
        dm_.reset();
        db_.reset();
        std::filesystem::remove_all(dir_);
    }

    // A company with its row in Cegek and its tables, made the current one: the data module's
    // company tables carry its names, as after the company switch.
    void Ceg(const std::string& kod, const std::string& nev) {
        db_->Exec("INSERT INTO Cegek (CG_KOD, CG_NEV) VALUES (?, ?)",
                  {engine::Value(kod), engine::Value(nev)});
        CegTablakLetrehoz(*db_, kod);
        for (const data::TDM1::CegesTabla& c : dm_->CegesTablak())
            if (db_->TableExists(data::CegTablaNev(c.alap, kod)))
                c.tabla->SetTableName(data::CegTablaNev(c.alap, kod));
        dm_->SetCegKod(kod);
    }

    // The first column of the first row of a query ("SELECT COUNT(*) FROM ...").
    int64_t SqlSzam(const std::string& sql) {
        engine::Statement st(*db_, sql);
        st.Step();
        return st.ColumnInt(0);
    }

    // The rows of a payroll table's record of its payments (data/HatarKivonat.h), one line each.
    std::string KivonatSorok(const std::string& tabla) {
        engine::Statement st(*db_, "SELECT * FROM " + engine::QuoteTableName(data::KivonatNev(tabla)) +
                                       " ORDER BY 1, 2, 3");
        std::string s;
        while (st.Step())
            s += SorSzoveg(st, 0) + "\n";
        return s;
    }
    // The writers kept the record true: it is what it would be made afresh of the table's rows. The
    // record is left so made.
    // Its months' rows of ranges too: every month of the record has one, an exact one (PONTOS 1) holds
    // what the record's rows of the month make, and a month without payments is left to the record.
    void KivonatIgaz(const std::string& tabla) {
        ASSERT_TRUE(data::VanKivonat(*db_, tabla)) << tabla;
        const std::string most = KivonatSorok(tabla);
        const std::map<std::string, std::string> honapok = HonapSorok(tabla);
        data::KivonatEpites(*db_, tabla);
        EXPECT_EQ(most, KivonatSorok(tabla)) << tabla;
        const std::map<std::string, std::string> pontos = HonapSorok(tabla);
        for (const auto& [honap, sor] : pontos) {
            const auto it = honapok.find(honap);
            ASSERT_NE(it, honapok.end()) << tabla << ", month " << honap;
            if (it->second.rfind("'1' ", 0) == 0) {
                EXPECT_EQ(it->second, sor) << tabla << ", month " << honap;
            }
        }
        for (const auto& [honap, sor] : honapok) {
            if (!pontos.count(honap)) {
                EXPECT_EQ(sor.rfind("'0' ", 0), 0u) << tabla << ", month " << honap;
            }
        }
    }
    // The record's months' rows: the month, and the rest of its row as one line.
    std::map<std::string, std::string> HonapSorok(const std::string& tabla) {
        engine::Statement st(*db_, "SELECT * FROM " + engine::QuoteTableName(data::HonapokNev(tabla)) +
                                       " ORDER BY 1");
        std::map<std::string, std::string> h;
        while (st.Step())
            h[st.Column(0).AsString()] = SorSzoveg(st, 1);
        return h;
    }
    // A row's columns from `tol` on as one line: each quoted, or NULL.
    static std::string SorSzoveg(const engine::Statement& st, int tol) {
        std::string s;
        for (int i = tol; i < st.ColumnCount(); ++i)
            s += (st.ColumnIsNull(i) ? std::string("NULL") : "'" + st.Column(i).AsString() + "'") + " ";
        return s;
    }

    std::vector<std::string> Messages() const { return dialogs_->Messages(); }
    std::string LastMessage() const {
        return dialogs_->shown.empty() ? "" : dialogs_->shown.back().request.text;
    }
    void Answer(std::initializer_list<common::MsgButton> b) { dialogs_->buttonAnswers.assign(b); }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Database> db_;
    std::unique_ptr<data::TDM1> dm_;
    std::shared_ptr<common::ScriptedDialogs> dialogs_;
    std::shared_ptr<common::Dialogs> previous_;
};

} // namespace testsupport
