// The pick dialogs' tests: the year directory of YearDataTest with helpers that write rows straight
// into the store.
#pragma once

#include "../support/YearDataFixture.h"

#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace picktest {

class PickTest : public testsupport::YearDataTest {
  protected:
    void Sql(const std::string& sql) { db_->Exec(sql); }
    // Employees (id, name, workplace) written straight into the store.
    void Employees(const std::vector<std::vector<std::string>>& rows) {
        for (const auto& r : rows)
            db_->Exec("INSERT INTO Dolgozo (DG_TORZSSZAM, DG_NEV, DG_MHKOD) VALUES (?, ?, ?)",
                      {r.at(0), r.at(1), r.at(2)});
    }
};

} // namespace picktest
