// The pick dialogs' tests: the year directory of YearDataTest with helpers that write rows straight
// into the store.
#pragma once

#include "../support/YearDataFixture.h"

#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"

#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace picktest {

// The program's font made larger than the old platform's for one test (windows created meanwhile
// take it, as they take the desktop's font).
struct NagyBetu {
    QFont elozo = QApplication::font();
    NagyBetu() {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(14);
        QApplication::setFont(f);
    }
    ~NagyBetu() { QApplication::setFont(elozo); }
};

class PickTest : public testsupport::YearDataTest {
  protected:
    // A font as small as the old platform's dialog font (digits no wider than its 6 pixels): the
    // widths the windows give stand as they are, unless a heading or a code needs more.
    static QFont RegiBetu() {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(8);
        return f;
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
