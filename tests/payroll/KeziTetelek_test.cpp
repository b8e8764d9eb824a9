// An item the clerk entered by hand at a percentage of a base the payment's items give follows that
// base at every recalculation and at the month's re-share, as the same item of a recurring item does.
//
// Havibéres Henrik earns 300 000 a month: his garnishment base (the net) is 196 500, so a garnishment
// ("400", formula kind 6) at 10 % is 19 650. A bonus of 10 000 raises the base to 203 050 (20 305); one
// of 100 000 to 262 000 (26 200).
#include "SzamfejtesFixture.h"

#include "../support/Kifizetes.h"

#include "common/SzamSzoveg.h"
#include "payroll/BeirtErtek.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Szamf.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TetelBevitel.h"
#include "payroll/TetelTarolas.h"
#include "payroll/Tetelfelvitel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

using payroll::NyitottSzamfejtes;
using payroll::Tetel;
using payroll::TetelLista;

namespace {

constexpr const char* kHavibe = "10000000002";       // monthly 300 000: 196 500 net a month
constexpr const char* kKetgyermekes = "10000000010"; // 300 000, a family allowance shared over the month

class KeziTetelTest : public payrolltest::SzamfejtesTest {
  protected:
    NyitottSzamfejtes Nyit(const std::string& kifiz, const char* id = kHavibe) {
        return payroll::SzamfejtesNyitasa(Ceg(), {2015, 3, Datum(kifiz)}, id);
    }
    TetelLista Tarolt(const std::string& kifiz, const char* id = kHavibe) {
        return payroll::TetelekBetoltese(*db_, Tabla("Szamfejt"), {id, 3, Datum(kifiz)});
    }
    // An item typed into the entry dialog (its code, then its percentage or its amount), added and the
    // list recalculated for its code, as the payroll window does.
    static payroll::SzamfejtesEredmeny Felvitel(NyitottSzamfejtes& n, const char* kod,
                                                std::optional<double> osszeg,
                                                std::optional<double> szazalek = std::nullopt,
                                                std::optional<int> nap = std::nullopt) {
        return testsupport::TetelFelvitele(n, kod, {osszeg, szazalek, nap});
    }
    void Rogzites(NyitottSzamfejtes& n, const std::string& kifiz, const char* id) {
        payroll::SzamfejtesRogzitese(Ceg(), {id, 3, Datum(kifiz)}, n.lista, n.alap);
    }
    // 10 % of the garnishment base of the stored list, as its formula sums it.
    double TizSzazalek(const TetelLista& l, const std::string& kifiz, const char* id) {
        const payroll::Kornyezet k = K(id, 3, kifiz);
        return payroll::Kerek(payroll::SzazalekAlapSzamitas(k, l, "400", 0) / 10);
    }
};

} // namespace

// The garnishment entered at 10 % on the wage's payment of 10 April, then: a 10 000 bonus added to that
// payment; a 100 000 bonus that stood in it deleted; a 100 000 bonus paid on 5 April stored after it,
// which, the family allowance being the month's, gives the 10 April payment its share of the month's
// tax again (Kétgyermekes Kálmán). Each time the stored 400 is
// 10 % of the base it is stored with, and an amount typed over it stays.
TEST_F(KeziTetelTest, AGarnishmentEnteredAtAPercentageIsThePercentageOfTheBaseItIsStoredWith) {
    enum Lepes { BonuszFelvitel, BonuszTorles, KorabbiKifizetes };
    struct Eset {
        Lepes lepes;
        const char* id;
        std::optional<double> elotte; // the 400 before the change, by hand
        std::optional<double> utana;  // after it, by hand where the month's tax does not move
    };
    const Eset esetek[] = {
        {BonuszFelvitel, kHavibe, 19650, 20305},
        {BonuszTorles, kHavibe, 26200, 19650},
        {KorabbiKifizetes, kKetgyermekes, std::nullopt, std::nullopt},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(static_cast<int>(e.lepes));
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        NyitottSzamfejtes n = Nyit("2015.04.10", e.id);
        ASSERT_TRUE(n.k);
        if (e.lepes == BonuszTorles)
            Felvitel(n, "120", 100000);
        Felvitel(n, "400", std::nullopt, 10);
        const std::optional<double> elotte = n.lista.Elso("400")->SF_OSSZEG;
        if (e.elotte) {
            ASSERT_EQ(elotte, e.elotte);
        }
        ASSERT_FALSE(payroll::Beirt(*n.lista.Elso("400"), payroll::BeirtMezo::Osszeg));
        if (e.lepes == BonuszFelvitel) {
            Felvitel(n, "120", 10000);
        } else if (e.lepes == BonuszTorles) {
            n.lista.Torol(*n.lista.Elso("120"));
            payroll::UjraSzamol(*n.k, n.lista, "120");
        }
        Rogzites(n, "2015.04.10", e.id);
        if (e.lepes == KorabbiKifizetes)
            testsupport::KifizetesRogzitese(Ceg(), e.id, 3, Datum("2015.04.05"), {{"120", 100000}});
        const TetelLista tarolt = Tarolt("2015.04.10", e.id);
        ASSERT_NE(tarolt.Elso("400"), nullptr);
        if (e.utana)
            EXPECT_EQ(tarolt.Elso("400")->SF_OSSZEG, *e.utana);
        else
            EXPECT_NE(tarolt.Elso("400")->SF_OSSZEG, elotte) << "the re-share moved the base";
        EXPECT_EQ(tarolt.Elso("400")->SF_OSSZEG, TizSzazalek(tarolt, "2015.04.10", e.id));
        EXPECT_EQ(tarolt.Elso("400")->SF_SZAZALEK, 10);
    }
}

// An amount the clerk typed over the percentage is his: a bonus added leaves it as typed, named beside
// the 10 % of the base it now stands on.
TEST_F(KeziTetelTest, AnAmountTypedOverThePercentageStaysNamedBesideThePercentage) {
    NyitottSzamfejtes n = Nyit("2015.04.10");
    ASSERT_TRUE(n.k);
    Felvitel(n, "400", 15000, 10);
    ASSERT_TRUE(payroll::Beirt(*n.lista.Elso("400"), payroll::BeirtMezo::Osszeg));
    const payroll::SzamfejtesEredmeny e = Felvitel(n, "120", 10000);
    EXPECT_EQ(n.lista.Elso("400")->SF_OSSZEG, 15000);
    EXPECT_NE(
        std::find(e.figyelmeztetesek.begin(), e.figyelmeztetesek.end(),
                  "Figyelem!\rA(z) 400 jogcím tételének alapja 203\u00a0050, 10 százaléka 20\u00a0305. A "
                  "program nem számolta újra az \"Összeg\" kézzel beírt értékét: a beírt 15\u00a0000 "
                  "maradt, a számított 20\u00a0305 helyett.\rHa a számított értéket kéri, írja át a "
                  "tételt!"),
        e.figyelmeztetesek.end())
        << payroll::FigyelmeztetesekEgyben(e.figyelmeztetesek);
}

// A supplement ("110") entered at 10 % of the items marked "Alap 1" (formula kind 11: the base wage, 30 000)
// follows a bonus ("120", so marked) of a code above its own added after it: 10 % of 350 000.
TEST_F(KeziTetelTest, AnItemBelowTheChangedCodeFollowsItsBase) {
    JogcimMezo("110", "JC_SZAMKEP", "11");
    JogcimMezo("120", "JC_ALAP1", "I");
    NyitottSzamfejtes n = Nyit("2015.04.10");
    ASSERT_TRUE(n.k);
    Felvitel(n, "110", std::nullopt, 10);
    ASSERT_EQ(n.lista.Elso("110")->SF_OSSZEG, 30000);
    Felvitel(n, "120", 50000);
    EXPECT_EQ(n.lista.Elso("110")->SF_OSSZEG, 35000);
}

// A transfer of the net (a recurring "420" of 250 000, beyond the net: it takes what the net before it
// leaves) after a garnishment entered by hand at 10 %: a 100 000 bonus added moves the garnishment to
// 26 200, and the transfer takes the net its new figure leaves, 235 800, not the net of the garnishment's
// old figure, so the employee is left neither cash nor a debt.
TEST_F(KeziTetelTest, ATransferOfTheNetFollowsAGarnishmentEnteredByHandBeforeIt) {
    data::FillTable(*db_, Tabla("RJogcim"),
                    {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_KEDVSZAMLASZ"},
                    {{std::string(kHavibe), std::string("420"), std::string("1"), std::string("250000"),
                      std::string("11773016-11111018")}});
    Ujratolt();
    NyitottSzamfejtes n = Nyit("2015.04.10");
    ASSERT_TRUE(n.k);
    Felvitel(n, "400", std::nullopt, 10);
    ASSERT_EQ(n.lista.Elso("400")->SF_OSSZEG, 19650);
    ASSERT_EQ(n.lista.Elso("420")->SF_OSSZEG, 176850);
    Felvitel(n, "120", 100000);
    EXPECT_EQ(n.lista.Elso("400")->SF_OSSZEG, 26200);
    EXPECT_EQ(n.lista.Elso("420")->SF_OSSZEG, 235800);
    EXPECT_EQ(n.lista.Elso("750")->SF_OSSZEG.value_or(0), 0);
}

// A recurring payment ("130", 10 000) beside a garnishment entered at 10 % on the wage of 10 April, raised
// to 30 000 in the master data since: the payment recalculated (F2 and Enter, nothing typed) takes 30 000
// and the garnishment follows its base, 10 % of 216 150, and both moves are named: the garnishment's with
// the 20 305 it was stored with.
TEST_F(KeziTetelTest, AGarnishmentMovedWithARecurringItemChangedSinceItsPaymentIsNamed) {
    data::FillTable(*db_, Tabla("RJogcim"), {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG"},
                    {{std::string(kHavibe), std::string("130"), std::string("1"), std::string("10000")}});
    Ujratolt();
    NyitottSzamfejtes n = Nyit("2015.04.10");
    ASSERT_TRUE(n.k);
    Felvitel(n, "400", std::nullopt, 10);
    ASSERT_EQ(n.lista.Elso("400")->SF_OSSZEG, 20305);
    Rogzites(n, "2015.04.10", kHavibe);
    db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_OSSZEG = 30000");
    Ujratolt();
    NyitottSzamfejtes m = Nyit("2015.04.10");
    const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(*m.k, m.lista, "100");
    EXPECT_EQ(m.lista.Elso("130")->SF_OSSZEG, 30000);
    EXPECT_EQ(m.lista.Elso("400")->SF_OSSZEG, 21615);
    const std::string u = payroll::FigyelmeztetesekEgyben(r.figyelmeztetesek);
    EXPECT_NE(u.find("A(z) 400 jogcím (Letiltás) kézzel felvett tételének alapja"), std::string::npos) << u;
    EXPECT_NE(u.find("\n\"Összeg\": 20\u00a0305\u00a0Ft helyett 21\u00a0615\u00a0Ft"), std::string::npos)
        << u;
}

// The wage raised to 330 000 after the payment with the garnishment entered at 10 % was stored; 5 days
// of leave then added give the base item its new days by the wage as it stands, named with both
// figures, and the garnishment that moves with that base is named too, no figure moving unnamed.
TEST_F(KeziTetelTest, AGarnishmentMovedWithABaseTheRaiseRepricedIsNamed) {
    NyitottSzamfejtes n = Nyit("2015.04.10");
    ASSERT_TRUE(n.k);
    Felvitel(n, "400", std::nullopt, 10);
    ASSERT_EQ(n.lista.Elso("400")->SF_OSSZEG, 19650);
    Rogzites(n, "2015.04.10", kHavibe);
    DolgozoMezo(kHavibe, "DG_ALAPBER", "330000");
    Ujratolt();
    NyitottSzamfejtes m = Nyit("2015.04.10");
    const payroll::SzamfejtesEredmeny r = Felvitel(m, "111", std::nullopt, std::nullopt, 5);
    const double most = *m.lista.Elso("400")->SF_OSSZEG;
    EXPECT_EQ(most, TizSzazalek(m.lista, "2015.04.10", kHavibe));
    ASSERT_NE(most, 19650);
    const std::string u = payroll::FigyelmeztetesekEgyben(r.figyelmeztetesek);
    EXPECT_NE(u.find("A(z) 400 jogcím (Letiltás) kézzel felvett tételének alapja"), std::string::npos) << u;
    EXPECT_NE(
        u.find("\"Összeg\": 19\u00a0650\u00a0Ft helyett " + common::ForintSzoveg(static_cast<int64_t>(most))),
        std::string::npos)
        << u;
}
