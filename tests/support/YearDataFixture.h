// A fresh year directory in a temporary folder, the data module over it, and scripted dialogs:
// the ground of every test that works on the program's tables.
#pragma once

#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace testsupport {

class YearDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pelonar_year_" + std::to_string(::getpid()) + "_" +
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

    std::filesystem::path dir_;
    std::unique_ptr<engine::Database> db_;
    std::unique_ptr<data::TDM1> dm_;
    std::shared_ptr<common::ScriptedDialogs> dialogs_;
    std::shared_ptr<common::Dialogs> previous_;
};

} // namespace testsupport
