// The payroll of the occasional lists' tests (the wage card, the absences list, the employer's
// certificate): company "001" with workplaces "1", "2" and "3", pay item codes set up by each test
// (the shipped ones are taken off the wage card), and payroll rows stored as the payroll window
// stores them. Over the plain company fixture for the fills' tests (EsetiTest, which the sanitizer
// run takes too), over the window fixture for the windows' (EsetiAblakFixture.h).
#pragma once

#include "../support/CegFixture.h"

#include <optional>
#include <string>

namespace documentstest {

// One stored payroll row; the payment date is the 10th of its month unless given.
struct SfSor {
    std::string dg;
    int honap = 1;
    std::string jc;
    double osszeg = 0;
    std::optional<double> nap{}, ora{};
    std::string mh = "1";
    std::string tol{}, ig{};
    std::optional<double> jaralap{}, adoalap{}, ehoSzazLev{};
    std::string tipus{};
};

// An employee's register data beyond code, name and workplace.
struct DgAdat {
    std::string titulus{}, belep{}, kilep{};
    double alapber = 0;
    std::string fogykedv = "N";
    std::string leanykNev{}, anyjaNev{}, szulhely{}, szuldat{}, taj{};
};

template <class Alap> class EsetiAlap : public Alap {
  protected:
    using Alap::AddKifhely;
    using Alap::AddMhely;
    using Alap::db_;

    void SetUp() override {
        Alap::SetUp();
        AddKifhely("01", "Pénztár");
        AddMhely("1", "Központ", "01");
        AddMhely("2", "Telephely", "01");
        AddMhely("3", "Üzem", "01");
        db_->Exec("UPDATE Jogcim_001 SET JC_BERKARTONRA = 'N'");
    }

    // A pay item code, replacing a shipped one of that code.
    void Jc(const std::string& kod, const std::string& nev, const std::string& tipus,
            const std::string& berkarton, std::optional<std::string> szabtip = std::nullopt,
            std::optional<std::string> jarulkod = std::nullopt, const std::string& eholev = "N") {
        db_->Exec("DELETE FROM Jogcim_001 WHERE JC_KOD = ?", {engine::Value(kod)});
        db_->Exec(
            "INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_TIPUS, JC_BERKARTONRA, JC_SZABTIP, JC_JARULKOD, "
            "JC_EHOLEV) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {engine::Value(kod), engine::Value(nev), engine::Value(tipus), engine::Value(berkarton),
             szabtip ? engine::Value(*szabtip) : engine::Value(),
             jarulkod ? engine::Value(*jarulkod) : engine::Value(), engine::Value(eholev)});
    }

    void Dg(const std::string& kod, const std::string& nev, const std::string& mh, const DgAdat& a = {}) {
        auto datum = [](const std::string& s) {
            engine::Date d;
            return s.empty() || !engine::Date::TryParse(s, d) ? engine::Value() : engine::Value(d);
        };
        auto szoveg = [](const std::string& s) { return s.empty() ? engine::Value() : engine::Value(s); };
        db_->Exec(
            "INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_TITULUS, DG_BELEPDAT, DG_KILEPDAT, "
            "DG_ALAPBER, DG_FOGYKEDV, DG_LEANYKNEV, DG_ANYJANEV, DG_SZULHELY, DG_SZULDAT, DG_TAJSZ) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {engine::Value(kod), engine::Value(nev), engine::Value(mh), szoveg(a.titulus), datum(a.belep),
             datum(a.kilep), engine::Value(a.alapber), engine::Value(a.fogykedv), szoveg(a.leanykNev),
             szoveg(a.anyjaNev), szoveg(a.szulhely), datum(a.szuldat), szoveg(a.taj)});
    }

    void Sf(const SfSor& s, const std::string& dgNev = {}) {
        auto opt = [](std::optional<double> v) { return v ? engine::Value(*v) : engine::Value(); };
        auto datum = [](const std::string& t) {
            engine::Date d;
            return t.empty() || !engine::Date::TryParse(t, d) ? engine::Value() : engine::Value(d);
        };
        db_->Exec(
            "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
            "SF_DGNEV, SF_OSSZEG, SF_NAP, SF_ORA, SF_TOL, SF_IG, SF_JARALAP, SF_ADOALAP, SF_EHOSZAZLEV, "
            "SF_JCTIPUS, SF_DGMHKOD, SF_DGKHKOD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "'01')",
            {engine::Value(s.dg), engine::Value(s.honap),
             engine::Value(engine::Date::FromYmd(2015, s.honap, 10)), engine::Value(++sorszam_),
             engine::Value(s.jc), dgNev.empty() ? engine::Value() : engine::Value(dgNev),
             engine::Value(s.osszeg), opt(s.nap), opt(s.ora), datum(s.tol), datum(s.ig), opt(s.jaralap),
             opt(s.adoalap), opt(s.ehoSzazLev), s.tipus.empty() ? engine::Value() : engine::Value(s.tipus),
             engine::Value(s.mh)});
    }

  private:
    int sorszam_ = 0;
};

using EsetiTest = EsetiAlap<testsupport::CegTest>;

} // namespace documentstest
