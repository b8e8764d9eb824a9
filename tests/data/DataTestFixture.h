// A fresh year directory in a temporary folder, the data module over it, and scripted dialogs.
#pragma once

#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace datatest {

class DataModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pelonar_data_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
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
        dm_.reset();
        db_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Appends an employee with every field the data module requires.
    void AddEmployee(const std::string& id, const std::string& mhkod = "1") {
        auto& t = dm_->TableDolgozo;
        t.Append();
        t.FieldByName("DG_TORZSSZAM").SetAsString(id);
        t.FieldByName("DG_NEV").SetAsString("Dolgozó " + id);
        t.FieldByName("DG_BELEPDAT").SetAsString("2015.01.01");
        t.FieldByName("DG_ADOAZ").SetAsString("8123456789");
        t.FieldByName("DG_MHKOD").SetAsString(mhkod);
        t.FieldByName("DG_BERFORM").SetAsString("1");
        t.FieldByName("DG_ALKMIN").SetAsString("1");
        t.FieldByName("DG_ALAPBER").SetAsFloat(0);
        t.FieldByName("DG_NAPIKOTORA").SetAsFloat(8);
        t.FieldByName("DG_HETIKOTORA").SetAsFloat(40);
        t.FieldByName("DG_MUNKAREND").SetAsString("1");
        t.FieldByName("DG_NAPIATL").SetAsFloat(0);
        t.Post();
    }

    // Appends a payroll item; serial numbers count up so that keys stay distinct.
    void AddItem(const std::string& id, int month, const std::string& date, const std::string& code,
                 const std::string& khkod = "01") {
        auto& t = dm_->TableSzamfejt;
        t.Append();
        t.FieldByName("SF_DGTORZSSZAM").SetAsString(id);
        t.FieldByName("SF_HONAP").SetAsInteger(month);
        t.FieldByName("SF_KIFIZDAT").SetAsString(date);
        t.FieldByName("SF_JCKOD").SetAsString(code);
        t.FieldByName("SF_SORSZAM").SetAsInteger(++serial_);
        t.FieldByName("SF_DGKHKOD").SetAsString(khkod);
        t.Post();
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Database> db_;
    std::unique_ptr<data::TDM1> dm_;
    std::shared_ptr<common::ScriptedDialogs> dialogs_;
    std::shared_ptr<common::Dialogs> previous_;
    int serial_ = 0;
};

} // namespace datatest
