// The payroll the summary tests print: company "001" of the window fixture, three payment places,
// two workplaces, four employees and their stored payroll rows.
//
//   employee      name           place  rows
//   10000000001   Zöld Zoltán    01     March 10: base wage (item workplace 2, job 000100), a code not
//                                       among the pay item codes, a bonus of 100,5, net pay 247 315;
//                                       March 25: net pay 1 000
//   10000000002   Ábel Anna      01     March 10: base wage (no job number), a bonus of 200, net pay 123;
//                                       February 10: base wage
//   10000000003   Csonka Csaba   02     March 10: base wage (job 000200), net pay 37 865
//   20000000001   Régi Rezső     03     March 10: base wage only, no net pay
#pragma once

#include "../support/FormsFixture.h"

#include <QPushButton>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace summariestest {

struct Sor {
    const char* dg;
    const char* nev;
    int honap;
    const char* datum;
    const char* jc;
    double osszeg;
    std::optional<int> nap = std::nullopt;
    std::optional<double> ora = std::nullopt;
    const char* kh = "01";
    const char* mh = "1"; // the item's own workplace
    std::optional<std::string> munkaszam = std::nullopt;
    const char* szamla = "";
};

// A page as printed lines: the texts that stand on one line, left to right, joined by " | ".
inline std::vector<std::string> Sorok(const report::Page& p) {
    std::map<report::Unit, std::vector<std::pair<report::Unit, std::string>>> sorok;
    for (const auto& t : p.texts)
        sorok[t.y].push_back({t.x, t.text});
    std::vector<std::string> out;
    for (auto& [y, elemek] : sorok) {
        std::stable_sort(elemek.begin(), elemek.end());
        std::string s;
        for (const auto& [x, t] : elemek)
            s += (s.empty() ? "" : " | ") + t;
        out.push_back(s);
    }
    return out;
}

// The lines of every page after the common header (program, user, company, title).
inline std::vector<std::string> Torzs(const report::Page& p) {
    const auto s = Sorok(p);
    return s.size() > 4 ? std::vector<std::string>(s.begin() + 4, s.end()) : std::vector<std::string>{};
}

class OsszesitoTest : public testsupport::FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        AddKifhely("01", "Központi pénztár");
        AddKifhely("02", "Telephelyi pénztár");
        AddKifhely("03", "Üres pénztár");
        AddMhely("1", "Központ", "01");
        AddMhely("2", "Telephely", "02");
        for (auto [kod, nev, mh] :
             {std::tuple{"10000000001", "Zöld Zoltán", "1"}, std::tuple{"10000000002", "Ábel Anna", "1"},
              std::tuple{"10000000003", "Csonka Csaba", "2"}})
            db_->Exec("INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD) VALUES (?, ?, ?)",
                      {engine::Value(kod), engine::Value(nev), engine::Value(mh)});
        db_->Exec(
            "INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_TIPUS) VALUES ('500', 'Utólagos jutalom', '1')");
        Tarol({
            {"10000000001", "Zöld Zoltán", 3, "2015-03-10", "100", 300000, 21, 168, "01", "2", "000100"},
            {"10000000001", "Zöld Zoltán", 3, "2015-03-10", "998", 5000},
            {"10000000001",
             "Zöld Zoltán",
             3,
             "2015-03-10",
             "500",
             100.5,
             {},
             {},
             "01",
             "1",
             {},
             "11111111-22222222"},
            {"10000000001", "Zöld Zoltán", 3, "2015-03-10", "750", 247315},
            {"10000000001", "Zöld Zoltán", 3, "2015-03-25", "750", 1000},
            {"10000000002", "Ábel Anna", 3, "2015-03-10", "100", 150000, 21, 168.5},
            {"10000000002", "Ábel Anna", 3, "2015-03-10", "500", 200},
            {"10000000002", "Ábel Anna", 3, "2015-03-10", "750", 123},
            {"10000000002", "Ábel Anna", 2, "2015-02-10", "100", 150000, 20, 160},
            {"10000000003", "Csonka Csaba", 3, "2015-03-10", "100", 200000, 21, 168, "02", "2", "000200"},
            {"10000000003", "Csonka Csaba", 3, "2015-03-10", "750", 37865, {}, {}, "02", "2"},
            {"20000000001", "Régi Rezső", 3, "2015-03-10", "100", 50000, 21, 168, "03", "1"},
        });
    }

    // Rows stored as the payroll window stores them, numbered per employee and payment.
    void Tarol(const std::vector<Sor>& sorok) {
        engine::Database::Transaction tx(*db_);
        for (const Sor& s : sorok) {
            const int sorszam = ++sorszamok_[std::string(s.dg) + s.datum];
            db_->Exec(
                "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_DGNEV, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, "
                "SF_JCKOD, SF_JCNEV, SF_OSSZEG, SF_NAP, SF_ORA, SF_DGKHKOD, SF_MHKOD, SF_DGMHKOD, "
                "SF_MUNKSZAM, SF_SZAMLA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {engine::Value(s.dg), engine::Value(s.nev), engine::Value(s.honap),
                 engine::Value(engine::Date::FromIso(s.datum)), engine::Value(sorszam), engine::Value(s.jc),
                 engine::Value(std::string("Tétel ") + s.jc), engine::Value(s.osszeg),
                 s.nap ? engine::Value(*s.nap) : engine::Value(),
                 s.ora ? engine::Value(*s.ora) : engine::Value(), engine::Value(s.kh), engine::Value(s.mh),
                 engine::Value(std::string(s.dg) == "10000000003" ? "2" : "1"),
                 s.munkaszam ? engine::Value(*s.munkaszam) : engine::Value(), engine::Value(s.szamla)});
        }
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
