// The ground of the payroll window tests: the calculation fixture's company "001" (shipped templates,
// two workplaces, the employees of payrolltest::Dolgozok()) made the current company of the data
// module, a fixed clock, the pick dialog stand-in of the window tests, and errors shown as messages.
#pragma once

#include "../../support/FormsFixture.h"
#include "../SzamfejtesFixture.h"

#include "common/Clock.h"
#include "forms/Kivalaszt.h"
#include "ui/Modal.h"
#include "ui/Vedett.h"

#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace payrolltest {

class SzamfejtAblakTest : public SzamfejtesTest {
  protected:
    void SetUp() override {
        SzamfejtesTest::SetUp();
        for (const data::TDM1::CegesTabla& c : dm_->CegesTablak())
            if (db_->TableExists(data::CegTablaNev(c.alap, kCeg)))
                c.tabla->SetTableName(data::CegTablaNev(c.alap, kCeg));
        dm_->SetCegKod(kCeg);
        common::Clock::Set({2015, 3, 31, 10, 0, 0});
        forms::SetKivalaszt([this](const forms::KivalasztBeallitas& b) {
            picks.push_back(b);
            if (pickAnswer.empty())
                return false;
            return b.mezo->Tabla().Locate(b.mezo->kod, {engine::Value(pickAnswer)});
        });
        ui::SetHibaKezelo({}); // an error a handler lets through is shown as a message box
    }
    void TearDown() override {
        forms::SetKivalaszt({});
        ui::SetModalScript({});
        common::Clock::Reset();
        SzamfejtesTest::TearDown();
    }

    // The pay day of the value sets (type "0", "30").
    void FizNap(const std::string& nap) {
        db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKCHAR = ? WHERE EK_TIPUS = '0' AND EK_ERTEK = '30'",
                  {nap.empty() ? engine::Value() : engine::Value(nap)});
    }

    // The stored rows of a payment, in key order.
    payroll::TetelLista Tarolt(const std::string& id, int honap, const std::string& kifiz) {
        return payroll::TetelekBetoltese(*db_, Tabla("Szamfejt"), {id, honap, Datum(kifiz)});
    }

    std::vector<std::string> Uzenetek() const { return Messages(); }
    void UzenetekTorlese() { dialogs_->shown.clear(); }

    static QWidget* Fokusz() { return QApplication::focusWidget(); }

    std::vector<forms::KivalasztBeallitas> picks;
    std::string pickAnswer;
};

// Saves a grab of the window next to the test binary.
inline void Kepernyokep(QWidget& w, const std::string& nev) {
#ifdef PELONAR_PAYROLL_SHOTS
    w.grab().save(QString::fromStdString(std::string(PELONAR_PAYROLL_SHOTS) + "/" + nev + ".png"));
#endif
}

} // namespace payrolltest
