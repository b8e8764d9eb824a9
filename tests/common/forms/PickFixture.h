// A year directory in a temporary folder with the data module over it, scripted dialogs, and the
// application object shared with the other window tests of this executable.
#pragma once

#include "../../support/YearDataFixture.h"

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

class PickTest : public testsupport::YearDataTest {
  protected:
    void SetUp() override {
        App();
        YearDataTest::SetUp();
    }

    void Sql(const std::string& sql) { db_->Exec(sql); }
    // Employees (id, name, workplace) written straight into the store.
    void Employees(const std::vector<std::vector<std::string>>& rows) {
        for (const auto& r : rows)
            db_->Exec("INSERT INTO Dolgozo (DG_TORZSSZAM, DG_NEV, DG_MHKOD) VALUES (?, ?, ?)",
                      {r.at(0), r.at(1), r.at(2)});
    }
};

} // namespace picktest
