// The ground of the contribution step tests: the fixture company, plus putting items into a list,
// setting a value-set rate, and reading back the item a step wrote.
#pragma once

#include "SzamfejtesFixture.h"

#include "payroll/Tetelfelvitel.h"

#include <optional>
#include <ostream>
#include <string>

namespace payrolltest {

// What a step wrote into an item: amount, contribution base and tax base (empty stays nullopt).
struct Irt {
    std::optional<double> osszeg, jaralap, adoalap;
    bool operator==(const Irt&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Irt& i) {
    const auto sz = [](const std::optional<double>& v) {
        return v ? std::to_string(*v) : std::string("üres");
    };
    return os << "{" << sz(i.osszeg) << ", járulékalap " << sz(i.jaralap) << ", adóalap " << sz(i.adoalap)
              << "}";
}

// An item as a step should write it.
inline Irt I(std::optional<double> osszeg, std::optional<double> jaralap = std::nullopt,
             std::optional<double> adoalap = std::nullopt) {
    return Irt{osszeg, jaralap, adoalap};
}

class JarulekTest : public SzamfejtesTest {
  protected:
    // A new item of the code in the list (never merged with another of the code).
    static payroll::Tetel& Tesz(const payroll::Kornyezet& k, payroll::TetelLista& l, const std::string& kod,
                                double osszeg, std::optional<double> jaralap = std::nullopt,
                                std::optional<double> adoalap = std::nullopt) {
        payroll::Tetel t = payroll::UjTetel(k, kod);
        t.SF_OSSZEG = osszeg;
        t.SF_JARALAP = jaralap;
        t.SF_ADOALAP = adoalap;
        return l.Hozzaad(std::move(t));
    }

    // Sets the number of a value-set parameter of type "0" (nullopt empties it) and reloads.
    void ParameterErtek(const std::string& kulcs, std::optional<double> ertek) {
        db_->Exec("UPDATE " + Tabla("Ertekkeszlet") +
                      " SET EK_ERTEKNUM = ? WHERE EK_TIPUS = '0' AND EK_ERTEK = ?",
                  {ertek ? engine::Value(*ertek) : engine::Value(), engine::Value(kulcs)});
        Ujratolt();
    }
    void CegMezo(const std::string& mezo, const std::string& ertek) {
        Frissit("Cegek", "CG_KOD", kCeg, mezo, ertek);
    }

    // The first item of the code as written, nullopt when the list has none.
    static std::optional<Irt> Olvas(const payroll::TetelLista& l, const std::string& kod) {
        const payroll::Tetel* t = l.Elso(kod);
        if (!t)
            return std::nullopt;
        return Irt{t->SF_OSSZEG, t->SF_JARALAP, t->SF_ADOALAP};
    }
};

} // namespace payrolltest
