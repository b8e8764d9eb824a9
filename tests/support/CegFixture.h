// The company of the tests without a window: the year directory of YearDataTest with one company
// ("001", "Minta Kft.", user "Kovács Anna") made current, a fixed clock and the program's header
// data. Plain fills (a certificate's lines, a payslip's rows) are tested over it, so that their
// tests build without Qt and run under the sanitizers; window tests derive from FormsTest
// (FormsFixture.h), which adds the window hooks to this same company.
#pragma once

#include "YearDataFixture.h"

#include "common/Clock.h"
#include "common/ProgramAdatok.h"

#include <string>

namespace testsupport {

class CegTest : public YearDataTest {
  protected:
    void SetUp() override {
        YearDataTest::SetUp();
        Ceg("001", "Minta Kft.");
        db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKCHAR = ? WHERE EK_TIPUS = '0' AND EK_ERTEK = '02'",
                  {engine::Value("Kovács Anna")});
        common::Clock::Set({2015, 3, 31, 10, 0, 0});
        common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", "", 2015});
    }
    void TearDown() override {
        common::SetProgramAdatok({});
        common::Clock::Reset();
        YearDataTest::TearDown();
    }

    void AddKifhely(const std::string& kod, const std::string& nev) {
        db_->Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES (?, ?)",
                  {engine::Value(kod), engine::Value(nev)});
    }
    void AddMhely(const std::string& kod, const std::string& nev, const std::string& khkod) {
        db_->Exec("INSERT INTO MHely_001 (MH_KOD, MH_NEV, MH_KHKOD) VALUES (?, ?, ?)",
                  {engine::Value(kod), engine::Value(nev), engine::Value(khkod)});
    }
    void AddEmployee(const std::string& id, const std::string& mhkod) {
        db_->Exec("INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD) VALUES (?, ?, ?)",
                  {engine::Value(id), engine::Value("Dolgozó " + id), engine::Value(mhkod)});
    }
};

} // namespace testsupport
