// The payroll the payslip tests print: company "001" of the plain company fixture (the window
// fixture for the window's tests, BerlapAlap<testsupport::FormsTest>) with three employees in
// the register, two that are no longer there (only their payroll rows name them), a few pay item
// codes added to the shipped ones, and payroll rows stored as the payroll window stores them.
//
//   employee      name            workplace  rows
//   10000000001   Zöld Zoltán     1 (pay 01) March 10: every block, a missing code, a zero deduction;
//                                            March 25: a second payment; February and April: leave
//   10000000002   Ábel Anna       1          March 10: base wage and tax
//   10000000003   Csonka Csaba    2 (pay 02) March 10: only the net pay item (a kind in no block)
//   20000000001   (Régi Rezső)    1          March 10: base wage
//   20000000002   (Volt Vilma)    1          March 10: base wage ending in 3 (rounds up by 2)
#pragma once

#include "../support/CegFixture.h"

#include "documents/Berlap.h"

#include <optional>
#include <string>
#include <vector>

namespace documentstest {

struct Tetel {
    const char* jckod;
    double osszeg;
    std::optional<int> nap = std::nullopt;
    std::optional<double> ora = std::nullopt;
    std::optional<double> jaralap = std::nullopt;
    std::optional<double> adoalap = std::nullopt;
};

template <class Alap> class BerlapAlap : public Alap {
  protected:
    using Alap::AddKifhely;
    using Alap::AddMhely;
    using Alap::db_;

    void SetUp() override {
        Alap::SetUp();
        AddKifhely("01", "Központi pénztár");
        AddKifhely("02", "Telephelyi pénztár");
        AddMhely("1", "Központ", "01");
        AddMhely("2", "Telephely", "02");
        Dolgozo("10000000001", "Zöld Zoltán", "1", 300000, 25, 15);
        Dolgozo("10000000002", "Ábel Anna", "1", 150000, 20, 15);
        Dolgozo("10000000003", "Csonka Csaba", "2", 200000, 20, 15);
        JogcimFelvesz("241", "Lakáscélú támogatás", "0", "N");
        JogcimFelvesz("500", "Utólagos jutalom", "1", "I");

        Fizetes("10000000001", "Zöld Zoltán", 3, "2015.03.10", "1", "01",
                {{"100", 300000, 21, 168, 300000, 300000},
                 {"111", 28571, 2, 16, 28571, 28571},
                 {"241", 5000},
                 {"272", 10000},
                 {"300", 32857, {}, {}, 328571},
                 {"320", 49286, {}, {}, {}, 1}, // its own base is not what the payslip shows
                 {"330", 88714, {}, {}, 328571},
                 {"340C", 111, {}, {}, 1000},
                 {"410", 0},
                 {"500", 1000, {}, {}, {}, 1000},
                 {"999", 777}});
        Fizetes("10000000001", "Zöld Zoltán", 3, "2015.03.25", "1", "01",
                {{"111", 14285, 1, 8, {}, 14285}, {"120", 20000, {}, {}, {}, 20000}});
        Fizetes("10000000001", "Zöld Zoltán", 2, "2015.02.10", "1", "01",
                {{"111", 40000, 3}, {"103", 30000, 4}});
        Fizetes("10000000001", "Zöld Zoltán", 4, "2015.04.10", "1", "01", {{"111", 50000, 5}});
        Fizetes("10000000002", "Ábel Anna", 3, "2015.03.10", "1", "01",
                {{"100", 150000, 21, 168, 150000, 150000}, {"320", 22500, {}, {}, {}, 150000}});
        Fizetes("10000000003", "Csonka Csaba", 3, "2015.03.10", "2", "02", {{"750", 99999}});
        Fizetes("20000000001", "Régi Rezső", 3, "2015.03.10", "1", "01", {{"100", 100000, 21}});
        Fizetes("20000000002", "Volt Vilma", 3, "2015.03.10", "1", "01", {{"100", 80003, 21}});
    }

    void Dolgozo(const std::string& kod, const std::string& nev, const std::string& mh, double alapber,
                 double szabker, double betegszabker) {
        db_->Exec("INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_ALAPBER, DG_SZABKER, "
                  "DG_BETEGSZABKER) VALUES (?, ?, ?, ?, ?, ?)",
                  {engine::Value(kod), engine::Value(nev), engine::Value(mh), engine::Value(alapber),
                   engine::Value(szabker), engine::Value(betegszabker)});
    }
    void JogcimFelvesz(const std::string& kod, const std::string& nev, const std::string& tipus,
                       const std::string& szjakot) {
        db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_TIPUS, JC_KIFIZ, JC_SZJAKOT, JC_ELKULADO) "
                  "VALUES (?, ?, ?, 'I', ?, 'N')",
                  {engine::Value(kod), engine::Value(nev), engine::Value(tipus), engine::Value(szjakot)});
    }
    static engine::Value Opt(std::optional<double> v) { return v ? engine::Value(*v) : engine::Value(); }
    // One payment of an employee, its rows numbered 1..n as the payroll window stores them.
    void Fizetes(const std::string& kod, const std::string& nev, int honap, const std::string& datum,
                 const std::string& mh, const std::string& kh, const std::vector<Tetel>& tetelek) {
        engine::Date d;
        ASSERT_TRUE(engine::Date::TryParse(datum, d));
        engine::Database::Transaction tx(*db_);
        int sorszam = 0;
        for (const Tetel& t : tetelek)
            db_->Exec(
                "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
                "SF_DGNEV, SF_OSSZEG, SF_NAP, SF_ORA, SF_JARALAP, SF_ADOALAP, SF_DGMHKOD, SF_DGKHKOD) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {engine::Value(kod), engine::Value(honap), engine::Value(d), engine::Value(++sorszam),
                 engine::Value(t.jckod), engine::Value(nev), engine::Value(t.osszeg),
                 t.nap ? engine::Value(*t.nap) : engine::Value(), Opt(t.ora), Opt(t.jaralap), Opt(t.adoalap),
                 engine::Value(mh), engine::Value(kh)});
        tx.Commit();
    }

    // The selection of a run over the whole March 10 payment.
    static documents::BerlapBeallitas Marcius(bool havi = false) {
        documents::BerlapBeallitas b;
        b.honap = 3;
        b.kifizDat = engine::Date::FromYmd(2015, 3, 10);
        b.munkahelyTol = "1";
        b.munkahelyIg = "9";
        b.kifizetohelyTol = "01";
        b.kifizetohelyIg = "99";
        b.dolgozoTol = "1";
        b.dolgozoIg = "99999999999";
        b.haviBerlap = havi;
        b.szabadsagAdatok = false;
        return b;
    }
};

using BerlapTest = BerlapAlap<testsupport::CegTest>;

} // namespace documentstest
