// A private folder as the base folder of the program, scripted dialogs, a fixed clock, and the
// external tools that read the written files back (xmllint, iconv).
#pragma once

#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/EvSajatFajlok.h"
#include "common/ProgramAdatok.h"

#include "../support/KulsoParancs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace filestest {

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pelonar_files_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        regiAdatok_ = common::GetProgramAdatok();
        common::SetProgramAdatok({"Pelonar 2015", "", dir_.string(), 2015});
        dialogs_ = std::make_shared<common::ScriptedDialogs>();
        previous_ = common::SetDialogs(dialogs_);
        common::Clock::Set({2015, 3, 17, 10, 30, 0});
    }
    void TearDown() override {
        common::ProgramEvSajatMappaNyit({});
        common::Clock::Reset();
        common::SetDialogs(previous_);
        common::SetProgramAdatok(regiAdatok_);
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir_);
    }

    // The program year's folder made and opened as a start opens it (common::ProgramEvSajatMappaNyit):
    // the record of unfinished writes is kept in its program's folder from then on.
    void EvMegnyitas() {
        std::filesystem::create_directories(dir_ / "2015");
        common::ProgramEvSajatMappaNyit((dir_ / "2015").string());
    }

    std::vector<std::string> Messages() const { return dialogs_->Messages(); }

    std::string Ut(const std::string& nev) const { return (dir_ / nev).string(); }

    static std::string Olvas(const std::string& fajl) { return testsupport::FajlTartalom(fajl); }

    // Runs a shell command; its standard output, and its exit status in status.
    static std::string Futtat(const std::string& parancs, int* status = nullptr) {
        return testsupport::ParancsKimenet(parancs, status);
    }

    // The names in the folder (a temporary file left behind shows here).
    std::vector<std::string> Fajlok(const std::filesystem::path& konyvtar) const {
        std::vector<std::string> nevek;
        for (const auto& e : std::filesystem::directory_iterator(konyvtar))
            nevek.push_back(e.path().filename().string());
        std::sort(nevek.begin(), nevek.end());
        return nevek;
    }

    std::filesystem::path dir_;
    common::ProgramAdatok regiAdatok_;
    std::shared_ptr<common::ScriptedDialogs> dialogs_;
    std::shared_ptr<common::Dialogs> previous_;
};

} // namespace filestest
