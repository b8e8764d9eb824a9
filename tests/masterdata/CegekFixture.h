// The company window's fixture: a year without companies, a fixed clock, an engine configuration of
// the test's own, a pick-dialog stand-in, the window's settings with the base folder under the test's
// folder (where the previous year's directory is looked for), and the keys that add a company.
#pragma once

#include "../support/FormsFixture.h"
#include "ElozoEvFixture.h"

#include "forms/KivalasztSQL.h"
#include "masterdata/windows/TorzskezCegek.h"
#include "ui/DBGrid.h"

#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace mdtest {

using common::MsgButton;
using masterdata::CegekBeallitas;
using masterdata::TTorzskezCegekForm;

class CegekWindow : public testsupport::YearDataTest {
  protected:
    void SetUp() override {
        YearDataTest::SetUp();
        common::Clock::Set({2015, 1, 5, 9, 0, 0});
        setenv("PELONAR_CONFIG", (dir_ / "engine.cfg").c_str(), 1);
        forms::SetKivalaszt([this](const forms::KivalasztBeallitas& b) {
            picks.push_back(b);
            return false;
        });
        ui::SetHibaKezelo({});
        beallitas = {2015, "QX14", (dir_ / "alap").string(),
                     [this](const std::string& s) { naplo.push_back(s); }};
    }
    void TearDown() override {
        forms::SetKivalaszt({});
        ui::SetModalScript({});
        common::Clock::Reset();
        unsetenv("PELONAR_CONFIG");
        YearDataTest::TearDown();
    }
    std::unique_ptr<TTorzskezCegekForm> Open() {
        auto w = std::make_unique<TTorzskezCegekForm>(beallitas);
        testsupport::ShowActive(*w);
        return w;
    }
    engine::Table& T() { return dm_->TableCegek; }
    int Sorok(const std::string& tabla) {
        engine::Statement st(*db_, "SELECT count(*) FROM " + tabla);
        st.Step();
        return static_cast<int>(st.ColumnInt(0));
    }
    std::vector<std::string> Tablak() { return db_->TableNames(); }
    static void Type(QWidget* edit, const char* text) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Home);
        testsupport::Keys(edit, QString::fromUtf8(text));
    }
    // Adds a company with the keys a clerk uses: Insert, the three required fields, "Rögzítés".
    void Felvesz(TTorzskezCegekForm& w, const char* nev, const char* adoszam,
                 MsgButton valasz = MsgButton::Yes) {
        QTest::keyClick(w.BitBtn5, Qt::Key_Insert);
        Type(w.MezoEdit("CG_NEV"), nev);
        Type(w.MezoEdit("CG_RNEV"), nev);
        Type(w.MezoEdit("CG_ADOSZAM"), adoszam);
        Answer({valasz});
        QTest::mouseClick(w.BitBtn11, Qt::LeftButton);
    }
    // The previous year's data directory where the program looks for it by default.
    mdtest::ElozoEv& ElozoEv() {
        if (!elozo)
            elozo = std::make_unique<mdtest::ElozoEv>(dir_ / "alap" / "2014");
        return *elozo;
    }
    // The query pick dialog chooses the previous year's company kod.
    void ValasztElozoCeg(const std::string& kod) {
        ui::SetModalScript([kod](QDialog& d) {
            auto* f = dynamic_cast<forms::TKivalasztSQLForm*>(&d);
            if (!f)
                return 0;
            d.show();
            for (int i = 0; i < 10 && f->QueryKivalaszt.FieldByName("CG_KOD").AsString() != kod; ++i)
                QTest::keyClick(f->DBGrid1, Qt::Key_Down);
            QTest::keyClick(f->DBGrid1, Qt::Key_Return);
            return 1;
        });
    }

    CegekBeallitas beallitas;
    std::vector<forms::KivalasztBeallitas> picks;
    std::vector<std::string> naplo;
    std::unique_ptr<mdtest::ElozoEv> elozo;
};

} // namespace mdtest
