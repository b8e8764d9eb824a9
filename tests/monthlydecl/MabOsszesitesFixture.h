// The sample company prepared for the monthly return's totalling: every employee a tax identifier of
// his own and the legal relation "20" (employment) on the return, as the employee window would have
// them for a declaration. Helpers run the totalling and read back what it wrote.
#pragma once

#include "../support/MintaCeg.h"

#include "data/DataModule1.h"
#include "engine/Database.h"
#include "monthlydecl/ElhelyezetlenTetelek.h"
#include "monthlydecl/MabLapok.h"
#include "monthlydecl/MabOsszesites.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mabtest {

using namespace testsupport::minta;

// The lines the totalling adds for Ekhós Emese's month: her EKHO income, the tax withheld from it and
// the employer's EKHO have no cell of the year's placement, so each is named, and the return called
// incomplete (monthlydecl/ElhelyezetlenTetelek.h).
inline std::vector<std::string> EmeseEkhoSorai() {
    const auto sor = [](const char* kod, const char* nev, const char* osszeg) {
        return std::string("A \"10000000010\" törzsszámú dolgozó \"") + kod + "\" (" + nev + ") jogcímű " +
               osszeg + "\u00A0Ft összegű tétele a bevallás egyetlen cellájába sem került!";
    };
    return {sor("282A", "EKHO-s jövedelem", "100\u00A0000"),
            sor("320A", "EKHO dolgozói 9,5%", "9\u00A0500"),
            sor("320B", "EKHO dolgozói 3,9%", "3\u00A0900"),
            sor("320C", "EKHO dolgozói 1,6%", "1\u00A0600"),
            sor("340A", "EKHO kifizetői 1,2%", "1\u00A0200"),
            sor("340B", "EKHO kifizetői 18,8%", "18\u00A0800"),
            monthlydecl::kHianyosBevallas};
}

class MabOsszesitesTest : public testsupport::MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        // The return's tables, as the company switch makes them from their templates.
        for (const char* t : {"MAB00", "MAB04", "MAB05", "MAB06", "MAB07", "MAB08", "MAB09", "MAB09a",
                              "MAB10", "MAB11", "MAB12", "MAB13"}) {
            db_->CopyTable(t, std::string(t) + "_001");
            dm_->FindTable(std::string("Table") + t)->SetTableName(std::string(t) + "_001");
        }
    }

    // The run over every employee of the month; its notices. The placement's tests read the placed
    // items alone; a test of the whole run asks for the derived cells too.
    std::vector<std::string> Futtat(int honap, const std::string& jelleg = "E", const std::string& tol = "0",
                                    const std::string& ig = "99999999999", bool szarmaztatott = false) {
        std::vector<std::string> uzenetek;
        monthlydecl::MABosszesit(*dm_, {2015, honap, jelleg, tol, ig, szarmaztatott}, uzenetek);
        return uzenetek;
    }

    // The headers of the return, "register number kind month" in key order.
    std::vector<std::string> Fejek() {
        std::vector<std::string> v;
        engine::Statement st(*db_, "SELECT TORZSSZAM, JELLEG, HONAP FROM MAB00_001 ORDER BY 1, 2, 3");
        while (st.Step())
            v.push_back(st.Column(0).AsString() + " " + st.Column(1).AsString() + " " +
                        st.Column(2).AsString());
        return v;
    }

    // A header's field.
    std::string FejMezo(const std::string& torzsszam, int honap, const std::string& mezo,
                        const std::string& jelleg = "E") {
        engine::Statement st(*db_, "SELECT " + mezo +
                                       " FROM MAB00_001 WHERE TORZSSZAM = ? AND HONAP = ? AND JELLEG = ?");
        st.Bind(1, engine::Value(torzsszam));
        st.Bind(2, engine::Value(honap));
        st.Bind(3, engine::Value(jelleg));
        return st.Step() ? st.Column(0).AsString() : "<nincs>";
    }

    // The filled cells and working fields of a header's pages: "MAB04/1 S360D" → "200000"; a page
    // with nothing on it shows as "MAB05/1" → "".
    std::map<std::string, std::string> Cellak(const std::string& torzsszam, int honap,
                                              const std::string& jelleg = "E") {
        std::map<std::string, std::string> m;
        for (const char* t : monthlydecl::kMunkavallaloiLapok) {
            engine::Statement st(
                *db_, std::string("SELECT * FROM ") + t +
                          "_001 WHERE TORZSSZAM = ? AND HONAP = ? AND JELLEG = ? ORDER BY LAPSORSZ");
            st.Bind(1, engine::Value(torzsszam));
            st.Bind(2, engine::Value(honap));
            st.Bind(3, engine::Value(jelleg));
            while (st.Step()) {
                std::string lap = std::string(t) + "/";
                for (int i = 0; i < st.ColumnCount(); ++i)
                    if (st.ColumnName(i) == "LAPSORSZ")
                        lap += st.Column(i).AsString();
                bool ures = true;
                for (int i = 0; i < st.ColumnCount(); ++i) {
                    const std::string n = st.ColumnName(i);
                    if ((n[0] == 'S' || n.rfind("L0", 0) == 0) && !st.ColumnIsNull(i)) {
                        m[lap + " " + n] = st.Column(i).AsString();
                        ures = false;
                    }
                }
                if (ures)
                    m[lap] = "";
            }
        }
        return m;
    }

    // Every row of the return's employee tables, as text: the state a failed run must leave.
    std::vector<std::string> MindenSor() {
        std::vector<std::string> v;
        std::vector<std::string> tablak = {"MAB00"};
        for (const char* t : monthlydecl::kMunkavallaloiLapok)
            tablak.emplace_back(t);
        for (const std::string& t : tablak) {
            engine::Statement st(*db_, "SELECT * FROM " + t + "_001 ORDER BY 1, 2, 3, 4, 5");
            while (st.Step()) {
                std::string s = t;
                for (int i = 0; i < st.ColumnCount(); ++i)
                    s += "|" + st.Column(i).AsString();
                v.push_back(s);
            }
        }
        return v;
    }

    // A payroll item of the month, as the payroll window stores one (paid on the 10th of the next
    // month); amounts and dates as given, empty when not.
    void Tetel(const std::string& torzsszam, int honap, const std::string& kod, std::optional<double> osszeg,
               std::optional<double> adoalap = std::nullopt, std::optional<double> jaralap = std::nullopt,
               const std::string& tol = {}, const std::string& ig = {}) {
        const auto v = [](std::optional<double> d) { return d ? engine::Value(*d) : engine::Value(); };
        const auto dt = [](const std::string& s) {
            return s.empty() ? engine::Value() : engine::Value(Datum(s));
        };
        db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, "
                  "SF_OSSZEG, SF_ADOALAP, SF_JARALAP, SF_TOL, SF_IG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {engine::Value(torzsszam), engine::Value(honap), engine::Value(Datum(KifizDatum(honap))),
                   engine::Value(kod), engine::Value(++sorszam_), v(osszeg), v(adoalap), v(jaralap), dt(tol),
                   dt(ig)});
    }

    int sorszam_ = 1000;
};

} // namespace mabtest
