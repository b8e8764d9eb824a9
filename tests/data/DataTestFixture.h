// The data module tests' ground (a fresh year directory, the data module, scripted dialogs) with
// helpers that add employees and payroll items.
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

namespace datatest {

class DataModuleTest : public testsupport::YearDataTest {
  protected:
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

    int serial_ = 0;
};

} // namespace datatest
