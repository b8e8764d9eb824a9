// A year directory in a temporary folder with the data module over it, scripted dialogs, and the
// application object shared with the other window tests of this executable.
#pragma once

#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace picktest {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "common_forms_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed; another window test of this executable may have made it already.
    static QApplication* app = QCoreApplication::instance()
                                   ? static_cast<QApplication*>(QCoreApplication::instance())
                                   : new QApplication(argc, argv);
    return *app;
}

class PickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        dir_ = std::filesystem::temp_directory_path() /
               ("pelonar_pick_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        data::EnsureYearDatabase(dir_.string());
        db_ = std::make_unique<engine::Database>(engine::DatabasePathInFolder(dir_.string()));
        dm_ = std::make_unique<data::TDM1>();
        dm_->SetDatabase(db_.get());
        dialogs_ = std::make_shared<common::ScriptedDialogs>();
        previous_ = common::SetDialogs(dialogs_);
    }
    void TearDown() override {
        common::SetDialogs(previous_);
        for (engine::Table* t : dm_->Tablak()) t->Close();
        dm_.reset();
        db_.reset();
        std::filesystem::remove_all(dir_);
    }

    void Sql(const std::string& sql) { db_->Exec(sql); }
    // Employees (id, name, workplace) written straight into the store.
    void Employees(const std::vector<std::vector<std::string>>& rows) {
        for (const auto& r : rows)
            db_->Exec("INSERT INTO Dolgozo (DG_TORZSSZAM, DG_NEV, DG_MHKOD) VALUES (?, ?, ?)",
                      {r.at(0), r.at(1), r.at(2)});
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Database> db_;
    std::unique_ptr<data::TDM1> dm_;
    std::shared_ptr<common::ScriptedDialogs> dialogs_;
    std::shared_ptr<common::Dialogs> previous_;
};

} // namespace picktest
