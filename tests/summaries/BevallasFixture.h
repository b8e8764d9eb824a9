// The payroll of the return aid's and the contribution totals' tests: company "001" of the window
// fixture with two workplaces, employees with the register data the two lists read (employment
// quality, entry and exit, weekly hours, the legal staff flag, a foreign postal code), and payroll
// rows stored as the payroll window stores them.
#pragma once

#include "OsszesitoFixture.h"

#include <map>
#include <optional>
#include <string>

namespace summariestest {

struct Dg {
    std::string kod, nev;
    std::string alkmin = "1";
    std::string belep = "2010-01-01", kilep{};
    double hetiOra = 40;
    std::string jogiall = "N", kulfirsz{};
};

struct Tetel {
    std::string dg;
    int honap;
    std::string datum; // the payment date
    std::string jc;
    double osszeg;
    std::optional<double> jaralap{};
    std::string mh = "1"; // the item's own workplace
};

class BevallasTest : public testsupport::FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        AddKifhely("01", "Pénztár");
        AddMhely("1", "Központ", "01");
        AddMhely("2", "Telephely", "01");
        CapturePreviews();
    }

    void Dolgozo(const Dg& d) {
        auto szoveg = [](const std::string& s) { return s.empty() ? engine::Value() : engine::Value(s); };
        auto datum = [](const std::string& s) {
            return s.empty() ? engine::Value() : engine::Value(engine::Date::FromIso(s));
        };
        db_->Exec(
            "INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_ALKMIN, DG_BELEPDAT, DG_KILEPDAT, "
            "DG_HETIKOTORA, DG_JOGIALL, DG_KULFIRSZ) VALUES (?, ?, '1', ?, ?, ?, ?, ?, ?)",
            {engine::Value(d.kod), engine::Value(d.nev), szoveg(d.alkmin), datum(d.belep), datum(d.kilep),
             engine::Value(d.hetiOra), szoveg(d.jogiall), szoveg(d.kulfirsz)});
    }

    void Tarol(const std::vector<Tetel>& tetelek) {
        engine::Database::Transaction tx(*db_);
        for (const Tetel& t : tetelek)
            db_->Exec(
                "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
                "SF_OSSZEG, SF_JARALAP, SF_MHKOD, SF_DGMHKOD, SF_DGKHKOD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                "'1', "
                "'01')",
                {engine::Value(t.dg), engine::Value(t.honap), engine::Value(engine::Date::FromIso(t.datum)),
                 engine::Value(++sorszamok_[t.dg + t.datum]), engine::Value(t.jc), engine::Value(t.osszeg),
                 t.jaralap ? engine::Value(*t.jaralap) : engine::Value(), engine::Value(t.mh)});
        tx.Commit();
    }

    // The pages of a click on the run button (one preview expected).
    std::vector<report::Page> Futtat(QPushButton* gomb) {
        const size_t elotte = previews.size();
        QTest::mouseClick(gomb, Qt::LeftButton);
        EXPECT_EQ(previews.size(), elotte + 1) << (Messages().empty() ? "" : Messages().back());
        return previews.size() > elotte ? previews.back() : std::vector<report::Page>{};
    }

    template <class W> std::unique_ptr<W> Nyit() {
        auto w = std::make_unique<W>();
        testsupport::ShowActive(*w);
        return w;
    }

  private:
    std::map<std::string, int> sorszamok_;
};

} // namespace summariestest
