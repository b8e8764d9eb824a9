// The calculation of a whole workplace: each employee calculated and stored on their own, the skipped
// ones with the window's message, the stored ones left alone, a failing employee stopping nobody else.
#include "SzamfejtesFixture.h"

#include "common/Szoveg.h"
#include "engine/Names.h"
#include "masterdata/DolgozoSzabalyok.h"
#include "payroll/MunkahelySzamfejtes.h"
#include "payroll/Szamf.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TetelTarolas.h"
#include "payroll/Tetelfelvitel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using payroll::DolgozoSzamfejtes;
using E = payroll::DolgozoSzamfejtes::Eredmeny;

namespace {

// Workplace "2": an hourly worker, one who entered on 2015.03.10, one who left on 2015.03.20, and one
// more monthly worker.
constexpr const char* kOrabere = "10000000003";
constexpr const char* kBelepo = "10000000006";
constexpr const char* kKilepo = "10000000007";
constexpr const char* kKafeterias = "10000000013";

class MunkahelySzamfejtesTest : public payrolltest::SzamfejtesTest {
  protected:
    payroll::MunkahelyEredmeny Marcius(const payroll::MunkahelyFolyamat& f = {}) {
        return payroll::MunkahelySzamfejtes(Ceg(), {2015, 3, Datum("2015.04.10")}, " 2 ", f);
    }
    payroll::TetelLista Tarolt(const std::string& id) {
        return payroll::TetelekBetoltese(*db_, Tabla("Szamfejt"), {id, 3, Datum("2015.04.10")});
    }
    static std::vector<std::tuple<std::string, E, std::string>>
    Osszefoglalo(const payroll::MunkahelyEredmeny& m) {
        std::vector<std::tuple<std::string, E, std::string>> v;
        for (const DolgozoSzamfejtes& d : m.dolgozok)
            v.emplace_back(d.torzsszam, d.eredmeny, d.uzenet);
        return v;
    }
};

TEST_F(MunkahelySzamfejtesTest, EveryEmployeeIsCalculatedAndStoredExceptThoseWhoLeft) {
    std::vector<std::tuple<size_t, size_t, std::string>> folyamat;
    const payroll::MunkahelyEredmeny m = Marcius(
        [&](size_t kesz, size_t osszes, const std::string& id) { folyamat.emplace_back(kesz, osszes, id); });

    EXPECT_FALSE(m.megszakadt);
    EXPECT_EQ(Osszefoglalo(m), (std::vector<std::tuple<std::string, E, std::string>>{
                                   {kOrabere, E::Rogzitve, ""},
                                   {kBelepo, E::Rogzitve, ""},
                                   {kKilepo, E::Kihagyva, payroll::kKilepettDolgozo},
                                   {kKafeterias, E::Rogzitve, ""}}));
    EXPECT_EQ(folyamat,
              (std::vector<std::tuple<size_t, size_t, std::string>>{
                  {0, 4, kOrabere}, {1, 4, kBelepo}, {2, 4, kKilepo}, {3, 4, kKafeterias}, {4, 4, ""}}));

    for (const DolgozoSzamfejtes& d : m.dolgozok) {
        const payroll::TetelLista l = Tarolt(d.torzsszam);
        if (d.eredmeny == E::Kihagyva) {
            EXPECT_TRUE(l.Ures()) << d.torzsszam;
            continue;
        }
        ASSERT_TRUE(l.Elso("750")) << d.torzsszam;
        EXPECT_EQ(d.vegosszegek.kifizetendo, l.Elso("750")->SF_OSSZEG) << d.torzsszam;
        EXPECT_EQ(d.vegosszegek, payroll::VegosszegKiir(Ceg(), l));
        int n = 0;
        for (const payroll::Tetel& t : l)
            EXPECT_EQ(t.SF_SORSZAM, ++n);
    }
    EXPECT_EQ(m.dolgozok[3].vegosszegek.kifizetendo, 98250) << "150 000 less 34.5 %";
}

TEST_F(MunkahelySzamfejtesTest, APaymentAlreadyStoredIsLeftAsItIs) {
    Marcius();
    db_->Exec("UPDATE " + Tabla("Szamfejt") +
                  " SET SF_OSSZEG = 1 WHERE SF_DGTORZSSZAM = ? AND SF_JCKOD = '750'",
              {engine::Value(kBelepo)});
    const payroll::MunkahelyEredmeny m = Marcius();
    for (const DolgozoSzamfejtes& d : m.dolgozok)
        EXPECT_EQ(d.eredmeny, d.torzsszam == kKilepo ? E::Kihagyva : E::MarSzamfejtett) << d.torzsszam;
    EXPECT_EQ(Tarolt(kBelepo).Elso("750")->SF_OSSZEG, 1) << "the clerk's stored payment is not recalculated";
    EXPECT_EQ(m.dolgozok[1].vegosszegek.kifizetendo, 1);
}

TEST_F(MunkahelySzamfejtesTest, AnEmployeeWhoseCalculationFailsStopsNobodyAndGetsNothingStored) {
    // A recurring item of a code the company does not have.
    data::FillTable(*db_, Tabla("RJogcim"),
                    {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_DGNEV", "RJ_OSSZEG"},
                    {{kBelepo, "199", "1", "Belépő Benedek", "5000"}});
    const payroll::MunkahelyEredmeny m = Marcius();
    ASSERT_EQ(m.dolgozok.size(), 4u);
    const DolgozoSzamfejtes& d = m.dolgozok[1];
    EXPECT_EQ(d.eredmeny, E::Hiba);
    EXPECT_NE(d.uzenet.find("Lépés: RJogcimFelvitel 0"), std::string::npos) << d.uzenet;
    EXPECT_NE(d.uzenet.find("Nem létezik a jogcím! (199)"), std::string::npos) << d.uzenet;
    EXPECT_TRUE(Tarolt(kBelepo).Ures());
    EXPECT_EQ(m.dolgozok[3].eredmeny, E::Rogzitve) << "the employees after it are calculated";
}

TEST_F(MunkahelySzamfejtesTest, AStoreThatFailsStopsTheRunAndKeepsWhatWasStored) {
    db_->Exec("CREATE TRIGGER tele BEFORE INSERT ON " + engine::QuoteTableName(Tabla("Szamfejt")) +
              " WHEN NEW.SF_DGTORZSSZAM = '" + kBelepo +
              "' BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    const payroll::MunkahelyEredmeny m = Marcius();
    EXPECT_TRUE(m.megszakadt);
    ASSERT_EQ(m.dolgozok.size(), 2u) << "the employees after the failure are not taken";
    EXPECT_EQ(m.dolgozok[1].eredmeny, E::Hiba);
    EXPECT_NE(m.dolgozok[1].uzenet.find("Az adat nem felel meg az adatbázis szabályainak"), std::string::npos)
        << m.dolgozok[1].uzenet;
    EXPECT_FALSE(Tarolt(kOrabere).Ures());
    EXPECT_TRUE(Tarolt(kBelepo).Ures()) << "no half-stored payment";
}

TEST_F(MunkahelySzamfejtesTest, AWorkplaceThatCannotBeCalculatedIsRefusedBeforeAnything) {
    const payroll::Fejadatok marcius{2015, 3, Datum("2015.04.10")};
    EXPECT_THROW(
        {
            try {
                payroll::MunkahelySzamfejtes(Ceg(), marcius, "7");
            } catch (const payroll::SzamfejtesHiba& h) {
                EXPECT_STREQ(h.what(), "Ilyen munkahely nem létezik!");
                throw;
            }
        },
        payroll::SzamfejtesHiba);
    data::FillTable(*db_, Tabla("MHely"), {"MH_KOD", "MH_NEV", "MH_KHKOD"}, {{"3", "Üres telephely", "01"}});
    Ujratolt();
    try {
        payroll::MunkahelySzamfejtes(Ceg(), marcius, "3");
        FAIL();
    } catch (const payroll::SzamfejtesHiba& h) {
        EXPECT_STREQ(h.what(), "A munkahelyhez nem tartozik dolgozó!");
    }
}

TEST(KihagyasOka, AnEmployeeOutsideEmploymentOnThePaymentDateIsSkippedSayingWhy) {
    struct Eset {
        const char *belep, *kilep, *kifiz;
        const char* ok; // nullptr: calculated
    };
    for (const Eset& e : {Eset{"2015.03.10", "", "2015.03.10", nullptr},
                          Eset{"2015.03.10", "", "2015.03.09", payroll::kMegNemLepettBe},
                          Eset{"", "2015.03.20", "2015.03.20", nullptr},
                          Eset{"", "2015.03.20", "2015.03.21", payroll::kKilepettDolgozo},
                          Eset{"", "", "2015.03.21", nullptr}}) {
        auto sema = std::make_shared<payroll::Rekord::Sema>();
        sema->tabla = "Dolgozo_001";
        sema->mezok = {"DG_BELEPDAT", "DG_KILEPDAT"};
        sema->index = {{"DG_BELEPDAT", 0}, {"DG_KILEPDAT", 1}};
        const auto datum = [](const char* s) {
            engine::Date d;
            return engine::Date::TryParse(s, d) ? engine::Value(d) : engine::Value();
        };
        const payroll::Rekord dolgozo(sema, {datum(e.belep), datum(e.kilep)});
        engine::Date kifiz;
        ASSERT_TRUE(engine::Date::TryParse(e.kifiz, kifiz));
        EXPECT_EQ(payroll::KihagyasOka(dolgozo, kifiz),
                  e.ok ? std::optional<std::string>(e.ok) : std::nullopt)
            << e.belep << " " << e.kilep << " " << e.kifiz;
    }
}

// The fields the notices read: the kind, pay form, own minimum, number, name and the standard
// liabilities.
std::shared_ptr<payroll::Rekord::Sema> FigyelmeztetesSema() {
    auto sema = std::make_shared<payroll::Rekord::Sema>();
    sema->tabla = "Dolgozo_001";
    sema->mezok = {"DG_ALKMIN", "DG_BERFORM", "DG_VALLALKMINBER", "DG_TORZSSZAM", "DG_NEV"};
    for (const std::string& m : masterdata::AlapKotelezettsegMezok())
        sema->mezok.push_back(m);
    sema->mezok.push_back("DG_NYUGDIJAS");
    for (size_t i = 0; i < sema->mezok.size(); ++i)
        sema->index[sema->mezok[i]] = static_cast<int>(i);
    return sema;
}

TEST(DolgozoAdatFigyelmeztetesek, AnEntrepreneurMembersPayFormAndOwnMinimumAreNoticed) {
    const auto sema = FigyelmeztetesSema();
    using V = engine::Value;
    // Every standard liability ticked.
    const auto dolgozo = [&](const char* alkmin, const char* berform, V minber) {
        std::vector<V> v = {V(alkmin), V(berform), minber, V("00000000011"), V("Kiss Péter ")};
        v.resize(sema->mezok.size(), V("I"));
        return payroll::Rekord(sema, v);
    };
    EXPECT_TRUE(payroll::DolgozoAdatFigyelmeztetesek(dolgozo("6", "0", V(105000.0))).empty());
    EXPECT_TRUE(payroll::DolgozoAdatFigyelmeztetesek(dolgozo("1", "1", V())).empty());
    EXPECT_EQ(payroll::DolgozoAdatFigyelmeztetesek(dolgozo("6", "1", V())),
              (std::vector<std::string>{"A dolgozó bérformája nem 0!",
                                        "Figyelem!\rA \"Törzskezelés/Dolgozó/Kötelezettségek/Vállalkozói "
                                        "minimálbér\" mezőt ki kell tölteni!"}));
}

TEST(DolgozoAdatFigyelmeztetesek, AnInsuredKindWithoutAnyLiabilityIsNamed) {
    const auto sema = FigyelmeztetesSema();
    using V = engine::Value;
    const auto dolgozo = [&](const char* alkmin, const std::string& igen) {
        std::vector<V> v = {V(alkmin), V("0"), V(105000.0), V("00000000011"), V("Kiss Péter ")};
        for (const std::string& m : masterdata::AlapKotelezettsegMezok())
            v.push_back(V(m == igen ? "I" : "N"));
        return payroll::Rekord(sema, v);
    };
    const std::string uzenet = payroll::KotelezettsegNelkul(dolgozo("1", ""));
    EXPECT_EQ(uzenet.rfind("Figyelem!\rKiss Péter (00000000011) ", 0), 0u) << uzenet;
    struct Eset {
        const char* alkmin;
        std::string igen; // the one liability ticked ("" none)
        bool figyelmeztet;
    };
    for (const Eset& e :
         {Eset{"1", "", true}, Eset{"2", "", true}, Eset{"5", "", true}, Eset{"1", "DG_SZHA", false},
          Eset{"2", "DG_NYUGJAR", false}, Eset{"3", "", false}, Eset{"7", "", false}}) {
        const std::vector<std::string> f = payroll::DolgozoAdatFigyelmeztetesek(dolgozo(e.alkmin, e.igen));
        EXPECT_EQ(std::count(f.begin(), f.end(), uzenet), e.figyelmeztet ? 1 : 0)
            << e.alkmin << " " << e.igen;
    }
    // A working member of a partnership (pay form "0", own minimum given): the notice alone.
    EXPECT_EQ(payroll::DolgozoAdatFigyelmeztetesek(dolgozo("6", "")), std::vector<std::string>{uzenet});
}

// An employee who owes a liability that is not ticked is named with it, also when others are ticked
// (an imported employee has the social contribution tax "I" by the year-start rule and nothing else).
// A working pensioner owes the pension contribution and the social contribution tax only.
TEST(DolgozoAdatFigyelmeztetesek, AnInsuredKindMissingAnyLiabilityItOwesIsNamedWithIt) {
    const auto sema = FigyelmeztetesSema();
    using V = engine::Value;
    const auto dolgozo = [&](const char* alkmin, const std::set<std::string>& igen, const char* nyugdijas) {
        std::vector<V> v = {V(alkmin), V("0"), V(105000.0), V("00000000011"), V("Kiss Péter ")};
        for (const std::string& m : masterdata::AlapKotelezettsegMezok())
            v.push_back(V(igen.count(m) ? "I" : "N"));
        v.push_back(V(nyugdijas));
        return payroll::Rekord(sema, v);
    };
    const std::string eleje = "Figyelem!\rKiss Péter (00000000011) biztosított jogviszonyban áll, de a "
                              "\"Törzskezelés/Dolgozó/Kötelezettségek\" lapon nincs bejelölve: ";
    const std::string vege = ". A számfejtés ezeket nem számolja!";
    struct Eset {
        const char* alkmin;
        std::set<std::string> igen;
        const char* nyugdijas;
        std::string hianyzik; // "" no notice
    };
    const std::set<std::string> mind = {"DG_NYUGJAR", "DG_EGBIZJARTERM", "DG_EGBIZJARPENZ", "DG_MPJDOLG",
                                        "DG_SZHA"};
    for (const Eset& e : {
             Eset{"1",
                  {"DG_SZHA"},
                  "N",
                  "\"Nyugdíjjárulék\", \"Eg. bizt. járulék term.\", \"Eg. bizt. járulék pénz\", "
                  "\"Munkaerő piaci jár. d.\""},
             Eset{"2",
                  {"DG_NYUGJAR", "DG_EGBIZJARTERM", "DG_EGBIZJARPENZ", "DG_SZHA"},
                  "N",
                  "\"Munkaerő piaci jár. d.\""},
             Eset{"1", mind, "N", ""},
             Eset{"1", {"DG_NYUGJAR", "DG_SZHA"}, "I", ""},
             Eset{"5", {"DG_SZHA"}, "I", "\"Nyugdíjjárulék\""},
             Eset{"3", {"DG_SZHA"}, "N", ""},
         }) {
        const std::vector<std::string> f =
            payroll::DolgozoAdatFigyelmeztetesek(dolgozo(e.alkmin, e.igen, e.nyugdijas));
        if (e.hianyzik.empty())
            EXPECT_TRUE(f.empty()) << e.alkmin << " " << e.nyugdijas << " " << f.front();
        else
            EXPECT_EQ(f, std::vector<std::string>{eleje + e.hianyzik + vege})
                << e.alkmin << " " << e.nyugdijas;
    }
}

// The run asks nothing: a transfer of the net ("420", 100 %) whose recurring item has no account is
// stored, and told in the employee's list, as "Rögzítés" of the window asks it; one with an account is not.
TEST_F(MunkahelySzamfejtesTest, ARowThatSendsMoneyWithoutAnAccountIsToldInTheRunsList) {
    data::FillTable(*db_, Tabla("RJogcim"),
                    {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_SZAZ", "RJ_KEDVSZAMLASZ"},
                    {{std::string(kKafeterias), std::string("420"), std::string("1"), std::string("0"),
                      std::string("100"), std::nullopt},
                     {std::string(kOrabere), std::string("420"), std::string("1"), std::string("0"),
                      std::string("100"), std::string("11773016-11111111")}});
    Ujratolt();
    const payroll::MunkahelyEredmeny m = Marcius();
    for (const DolgozoSzamfejtes& d : m.dolgozok) {
        if (d.torzsszam != kKafeterias && d.torzsszam != kOrabere)
            continue;
        SCOPED_TRACE(d.torzsszam);
        EXPECT_EQ(d.eredmeny, E::Rogzitve) << d.uzenet;
        const bool nevezi =
            std::any_of(d.figyelmeztetesek.begin(), d.figyelmeztetesek.end(), [](const auto& u) {
                return u.starts_with("Figyelem!\rA(z) 420 jogcím (Bankszámlára utalás) ") &&
                       u.find("-os tételének nincs bankszámlaszáma") != std::string::npos;
            });
        EXPECT_EQ(nevezi, d.torzsszam == kKafeterias) << testing::PrintToString(d.figyelmeztetesek);
    }
    ASSERT_NE(Tarolt(kKafeterias).Elso("420"), nullptr) << "stored all the same";
}

} // namespace

// The workplace run stores a payment dated before one already stored for the month: the month is
// shared again in date order, and the employee's line tells which payment changed. An entrepreneur
// member paid 50 000 on 20 May carried every floor; the run's 10 May payment, without income, now
// carries them, and the 20 May one gives its contributions back (net 18 110 before, 42 000 after):
// the month stored in date order.
TEST_F(MunkahelySzamfejtesTest, ARunDatedBeforeAStoredPaymentSharesTheMonthAgainAndTellsIt) {
    constexpr const char* kVallalkozo = "10000000008"; // workplace "1", own minimum 105 000
    {
        payroll::NyitottSzamfejtes n =
            payroll::SzamfejtesNyitasa(Ceg(), {2015, 4, Datum("2015.05.20")}, kVallalkozo);
        ASSERT_TRUE(n.k);
        payroll::Tetel t = payroll::UjTetel(*n.k, "120");
        t.SF_OSSZEG = t.SF_JARALAP = t.SF_ADOALAP = 50000; // as the entry dialog fills a bonus
        n.lista.Hozzaad(t);
        payroll::UjraSzamol(*n.k, n.lista, "120");
        EXPECT_TRUE(
            payroll::SzamfejtesRogzitese(Ceg(), {kVallalkozo, 4, Datum("2015.05.20")}, n.lista, n.alap)
                .empty());
    }
    const payroll::MunkahelyEredmeny m =
        payroll::MunkahelySzamfejtes(Ceg(), {2015, 4, Datum("2015.05.10")}, " 1 ");
    const auto d = std::find_if(m.dolgozok.begin(), m.dolgozok.end(),
                                [&](const DolgozoSzamfejtes& x) { return x.torzsszam == kVallalkozo; });
    ASSERT_NE(d, m.dolgozok.end());
    EXPECT_EQ(d->eredmeny, E::Rogzitve) << d->uzenet;
    // The run's own payment is named too: calculated on the month as it stood (nothing to charge), it is
    // stored with the floors' contributions withheld (23 888, a negative net pay rounded towards 0).
    // What he owes of it is told as his debt, nothing to pay; new, it paid nothing before, which is no
    // debt of 0. The 20 May payment, which does not take that debt, names it among its notices.
    ASSERT_FALSE(d->figyelmeztetesek.empty());
    EXPECT_EQ(d->figyelmeztetesek.back(),
              "Figyelem!\rA hónap kifizetéseinek havi összegei (minimális járulékalapok, kedvezmények, "
              "járulékok) a "
              "hónap mostani kifizetései szerint újraszámolódtak.\rA(z) 2015.05.10. napi kifizetés tételei "
              "megváltoztak: Kifizetendő 0\u00A0Ft helyett a dolgozó tartozása 23\u00A0885\u00A0Ft. "
              "Kifizetni nem kell "
              "semmit.\rA(z) "
              "2015.05.20. napi kifizetés tételei megváltoztak: Kifizetendő 18\u00A0110\u00A0Ft helyett "
              "42\u00A0000\u00A0Ft. A "
              "különbözetet (23\u00A0890\u00A0Ft) még ki kell fizetni.\rFigyelem!\rA hónap 2015.05.10. "
              "napi kifizetésében a dolgozó tartozása 23\u00A0885\u00A0Ft. Ez a kifizetés nem vonja le: a "
              "tartozást készpénzben kell visszakérni a dolgozótól.");

    const auto kod = [&](const char* kifiz, const char* k) {
        const payroll::TetelLista l =
            payroll::TetelekBetoltese(*db_, Tabla("Szamfejt"), {kVallalkozo, 4, Datum(kifiz)});
        const payroll::Tetel* t = l.Elso(k);
        return t ? payroll::Szam(t->SF_OSSZEG) : 0.0;
    };
    EXPECT_EQ(kod("2015.05.10", "700A"), 10500);
    EXPECT_EQ(kod("2015.05.10", "330"), 31894);
    EXPECT_EQ(kod("2015.05.20", "700A"), 0);
    EXPECT_EQ(kod("2015.05.20", "330"), 0);
    EXPECT_EQ(kod("2015.05.20", "750"), 42000);
    EXPECT_EQ(d->vegosszegek.kifizetendo, -23885) << "the run's line shows its payment as stored";
}
