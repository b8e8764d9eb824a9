// The bases of a payment item below "270" are one figure on every path: for a generated employment
// kind, pay code and amount, the item typed in the entry dialog and the same item brought in by the
// recurring item at the calculation carry the tax and contribution bases the employment kind's rule
// gives the amount. The oracle is the rule as the law of each legal relationship states it, with A the
// amount and P the code's percentage, R() rounding half away from zero to forints:
//   an entrepreneur member (kind 6, no pay form): tax base A; contribution base A on a code liable to
//     pension contribution or to EVA, none on another;
//   another of kind 6: on a code taxed apart both R(A x P / 100), on another none;
//   a mandate with a cost share (kind 9): both R(A x P / 100);
//   any other kind: both R(A x P / 100) on a code of formula kind 08 below 100 %, else both A.
#include "../SzamfejtesFixture.h"

#include "../../support/Kifizetes.h"
#include "payroll/SzamfejtesNyitas.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr const char* kDolgozo = "10000000002"; // monthly 300 000
constexpr const char* kKod = "160";

struct Eset {
    int alkmin = 1;
    bool tag = false; // kind 6 with no pay form: an entrepreneur member
    std::string szamkep;
    int szaz = 100;
    bool elkulado = false;
    bool nyj = false;
    bool eva = false;
    int64_t osszeg = 0;
};

struct Alapok {
    std::optional<double> ado, jar;
};

double Resze(int64_t a, int p) {
    const int64_t q = a * p;
    return static_cast<double>(q / 100 + (q % 100 >= 50 ? 1 : 0));
}

Alapok Vart(const Eset& e) {
    const auto a = static_cast<double>(e.osszeg);
    if (e.tag)
        return {a, e.nyj || e.eva ? std::optional<double>(a) : std::nullopt};
    if (e.alkmin == 6)
        return e.elkulado ? Alapok{Resze(e.osszeg, e.szaz), Resze(e.osszeg, e.szaz)} : Alapok{};
    if (e.alkmin == 9 || (e.szamkep == "08" && e.szaz < 100))
        return {Resze(e.osszeg, e.szaz), Resze(e.osszeg, e.szaz)};
    return {a, a};
}

std::string Leiras(const Eset& e) {
    return "alkmin " + std::to_string(e.alkmin) + (e.tag ? " tag" : "") + ", képlet " + e.szamkep + " " +
           std::to_string(e.szaz) + " %" + (e.elkulado ? ", elkülönülten adózó" : "") +
           (e.nyj ? ", nyugdíjjárulékos" : "") + (e.eva ? ", EVA" : "") + ", összeg " +
           std::to_string(e.osszeg);
}

class TetelAlapokEllenorzes : public payrolltest::SzamfejtesTest {
  protected:
    void Beallit(const Eset& e) {
        db_->Exec("DELETE FROM " + Tabla("RJogcim") + " WHERE RJ_DGTORZSSZAM = ?", {engine::Value(kDolgozo)});
        DolgozoMezo(kDolgozo, "DG_ALKMIN", std::to_string(e.alkmin));
        DolgozoMezo(kDolgozo, "DG_BERFORM", e.tag ? "0" : "1");
        DolgozoMezo(kDolgozo, "DG_VALLALKMINBER", "105000");
        JogcimMezo(kKod, "JC_SZAMKEP", e.szamkep);
        JogcimMezo(kKod, "JC_SZAZ", std::to_string(e.szaz));
        JogcimMezo(kKod, "JC_ELKULADO", e.elkulado ? "I" : "N");
        JogcimMezo(kKod, "JC_NYJKOT", e.nyj ? "I" : "N");
        JogcimMezo(kKod, "JC_EVAKOT", e.eva ? "I" : "N");
    }
    payroll::NyitottSzamfejtes Nyit() {
        payroll::NyitottSzamfejtes n = payroll::SzamfejtesNyitasa(Ceg(), {2015, 3, Datum("2015.04.10")}, kDolgozo);
        RC_ASSERT(n.k.has_value());
        return n;
    }
    static Alapok Alapjai(const payroll::TetelLista& l) {
        const payroll::Tetel* t = l.Elso(kKod);
        RC_ASSERT(t != nullptr);
        return {t->SF_ADOALAP, t->SF_JARALAP};
    }
};

} // namespace

TEST_F(TetelAlapokEllenorzes, APaymentItemsBasesAreTheEmploymentKindsTypedOrRecurring) {
    rc::detail::checkGTest([this] {
        Eset e;
        e.alkmin = *rc::gen::element(1, 2, 3, 4, 5, 6, 6, 6, 7, 8, 9, 9);
        e.tag = e.alkmin == 6 && *rc::gen::arbitrary<bool>();
        e.szamkep = *rc::gen::element<std::string>("00", "08");
        e.szaz = *rc::gen::inRange(1, 101);
        e.elkulado = *rc::gen::arbitrary<bool>();
        e.nyj = *rc::gen::arbitrary<bool>();
        e.eva = *rc::gen::arbitrary<bool>();
        e.osszeg = *rc::gen::inRange<int64_t>(1, 1000000);
        RC_TAG(e.alkmin);
        Beallit(e);
        const Alapok vart = Vart(e);
        RC_LOG() << Leiras(e) << '\n';

        payroll::NyitottSzamfejtes beirt = Nyit();
        testsupport::TetelFelvitele(beirt, kKod, testsupport::Beiras{static_cast<double>(e.osszeg)});
        const Alapok b = Alapjai(beirt.lista);
        RC_ASSERT(b.ado == vart.ado);
        RC_ASSERT(b.jar == vart.jar);

        data::FillTable(*db_, Tabla("RJogcim"), {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG"},
                        {{std::string(kDolgozo), std::string(kKod), std::string("1"), std::to_string(e.osszeg)}});
        Ujratolt();
        const payroll::NyitottSzamfejtes ismetlodo = Nyit();
        const Alapok r = Alapjai(ismetlodo.lista);
        RC_ASSERT(r.ado == vart.ado);
        RC_ASSERT(r.jar == vart.jar);
    });
}
