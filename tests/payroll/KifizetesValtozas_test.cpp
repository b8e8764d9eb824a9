// The notice of the month's payments whose figures a store or delete changed: what the employee received
// or owes of each, in his payslip's words ("Kifizetendő", the transfer code's name), figures grouped as
// the payroll window shows amounts; a negative figure is what he owes, never money to pay. And the
// store that tells it: an entrepreneur member paid by transfer whose payment has no income owes his
// contributions in the cash line, never as a negative transfer.
#include "SzamfejtesFixture.h"

#include "payroll/KifizetesValtozas.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TetelTarolas.h"
#include "payroll/Tetelfelvitel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using payroll::KifizetesiMod;
using payroll::KifizetesValtozas;

namespace {

constexpr const char* kFej =
    "Figyelem!\rA hónap kifizetéseinek havi összegei (minimális járulékalapok, "
    "kedvezmények, járulékok) a hónap mostani kifizetései szerint újraszámolódtak.\r";

KifizetesiMod Utalas(int64_t v) {
    return {"420", "Bankszámlára utalás", v};
}
KifizetesiMod Posta(int64_t v) {
    return {"430", "Postai utalvány", v};
}
KifizetesiMod Kp(int64_t v) {
    return {"750", "Kifizetendő", v};
}

TEST(KifizetesValtozasUzenet, TellsWhatTheEmployeeReceivesOrOwesInThePayslipsWords) {
    const engine::Date d = engine::Date::FromYmd(2015, 3, 20);
    struct Eset {
        const char* mi;
        std::vector<KifizetesiMod> elotte, utana;
        bool torolt;
        const char* uzenet;
    };
    const Eset esetek[] = {
        {"sent to the account, less",
         {Utalas(50400), Kp(0)},
         {Utalas(26512), Kp(0)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: Bankszámlára utalás 50\u00A0400\u00A0Ft "
         "helyett 26\u00A0512\u00A0"
         "Ft. "
         "A különbözetet (23\u00A0888\u00A0Ft) vissza kell kérni a dolgozótól."},
        {"in cash, more",
         {Kp(32750)},
         {Kp(49250)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: Kifizetendő 32\u00A0750\u00A0Ft helyett "
         "49\u00A0250\u00A0Ft. A "
         "különbözetet (16\u00A0500\u00A0Ft) még ki kell fizetni."},
        {"a new payment",
         {},
         {Utalas(1312), Kp(0)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: Bankszámlára utalás 0\u00A0Ft helyett "
         "1\u00A0312\u00A0Ft. A "
         "különbözetet (1\u00A0312\u00A0Ft) még ki kell fizetni."},
        {"two ways changed, each named; the one that stayed is not",
         {Utalas(25200), Posta(5000), Kp(20200)},
         {Utalas(13256), Posta(5000), Kp(8255)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: Bankszámlára utalás 25\u00A0200\u00A0Ft "
         "helyett 13\u00A0256\u00A0"
         "Ft, Kifizetendő 20\u00A0200\u00A0Ft helyett 8\u00A0255\u00A0Ft. A különbözetet "
         "(23\u00A0889\u00A0Ft) vissza kell kérni a "
         "dolgozótól."},
        {"the transfer stayed, the cash changed",
         {Utalas(20000), Kp(5000)},
         {Utalas(20000), Kp(1000)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: Kifizetendő 5\u00A0000\u00A0Ft helyett "
         "1\u00A0000\u00A0Ft. A "
         "különbözetet (4\u00A0000\u00A0Ft) vissza kell kérni a dolgozótól."},
        {"a debt that went",
         {Utalas(0), Kp(-23885)},
         {Utalas(0), Kp(0)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: a dolgozó tartozása 23\u00A0885\u00A0Ft "
         "helyett 0\u00A0Ft. "
         "Kifizetni nem kell semmit."},
        {"a debt stored as a negative transfer before",
         {Utalas(-23888), Kp(0)},
         {Utalas(0), Kp(0)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: a dolgozó tartozása 23\u00A0888\u00A0Ft "
         "helyett 0\u00A0Ft. "
         "Kifizetni nem kell semmit."},
        // A payment that paid nothing is no debt of 0 Ft.
        {"a new debt",
         {},
         {Kp(-23885)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: Kifizetendő 0\u00A0Ft helyett a dolgozó "
         "tartozása "
         "23\u00A0885\u00A0Ft. Kifizetni nem kell semmit."},
        {"paid nothing, now owes",
         {Utalas(0), Kp(0)},
         {Utalas(0), Kp(-23885)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: Kifizetendő 0\u00A0Ft helyett a dolgozó "
         "tartozása "
         "23\u00A0885\u00A0Ft. Kifizetni nem kell semmit."},
        {"paid, now owes",
         {Kp(1310)},
         {Kp(-23885)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: Kifizetendő 1\u00A0310\u00A0Ft helyett a "
         "dolgozó "
         "tartozása "
         "23\u00A0885\u00A0Ft. A kifizetett 1\u00A0310\u00A0Ft-ot vissza kell kérni a dolgozótól."},
        {"owed, now paid",
         {Utalas(0), Kp(-23885)},
         {Utalas(1312), Kp(0)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: a dolgozó tartozása 23\u00A0885\u00A0Ft "
         "helyett "
         "Bankszámlára utalás 1\u00A0312\u00A0Ft. A dolgozónak még ki kell fizetni 1\u00A0312\u00A0Ft-ot."},
        {"a debt unchanged",
         {Kp(-40750)},
         {Kp(-40750)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak, de a dolgozó tartozása (40\u00A0750\u00A0Ft) "
         "nem "
         "változott."},
        {"pay unchanged",
         {Utalas(50400), Kp(0)},
         {Utalas(50400), Kp(0)},
         false,
         "A(z) 2015.03.20. napi kifizetés tételei megváltoztak, de a dolgozónak járó összeg (Bankszámlára "
         "utalás "
         "50\u00A0400\u00A0Ft) nem változott."},
        {"the deleted payment",
         {Utalas(9712), Kp(0)},
         {},
         true,
         "A(z) 2015.03.20. napi kifizetés törölve: Bankszámlára utalás 9\u00A0712\u00A0Ft helyett 0\u00A0Ft. "
         "A különbözetet "
         "(9\u00A0712\u00A0Ft) vissza kell kérni a dolgozótól."},
        {"a deleted debt",
         {Kp(-23885)},
         {},
         true,
         "A(z) 2015.03.20. napi kifizetés törölve: a dolgozó tartozása 23\u00A0885\u00A0Ft helyett "
         "0\u00A0Ft. Kifizetni nem "
         "kell semmit."},
    };
    // A deleted payment told alone re-shared nothing: the notice says no more than the payment.
    for (const Eset& e : esetek)
        EXPECT_EQ(payroll::KifizetesValtozasUzenet({{d, e.elotte, e.utana, e.torolt, {}}}),
                  (e.torolt ? std::string("Figyelem!\r") : std::string(kFej)) + e.uzenet)
            << e.mi;
    EXPECT_EQ(payroll::KifizetesValtozasUzenet({}), "");
}

// Each payment in the order given, its recalculation's warnings under it.
TEST(KifizetesValtozasUzenet, NamesEachPaymentWithItsWarnings) {
    EXPECT_EQ(
        payroll::KifizetesValtozasUzenet({{engine::Date::FromYmd(2015, 3, 10), {Kp(1000)}, {}, true, {}},
                                          {engine::Date::FromYmd(2015, 3, 20),
                                           {Kp(2000)},
                                           {Kp(2500)},
                                           false,
                                           {"Első figyelmeztetés.", "Második figyelmeztetés."}}}),
        kFej + std::string(
                   "A(z) 2015.03.10. napi kifizetés törölve: Kifizetendő 1\u00A0000\u00A0Ft helyett "
                   "0\u00A0Ft. A "
                   "különbözetet (1\u00A0000\u00A0Ft) vissza kell kérni a dolgozótól.\rA(z) 2015.03.20. napi "
                   "kifizetés tételei megváltoztak: Kifizetendő 2\u00A0000\u00A0Ft helyett "
                   "2\u00A0500\u00A0Ft. A "
                   "különbözetet (500\u00A0Ft) még ki kell fizetni.\rElső figyelmeztetés.\rMásodik "
                   "figyelmeztetés."));
}

// A garnishment's 20 000 to the court moved from the 10 March payment (its row deleted there) to the
// 20 March one: the box names, beside what the 10 March file sent, that the 20 March file sends it
// again and what both send together, and what the clerk does then. A bank item only lowered, with no
// other date sending more, names no other file; a deleted payment's is told without the advice to type
// the row back into it.
TEST(KifizetesValtozasUzenet, AMovedBankItemNamesTheFileThatSendsItAgain) {
    const payroll::BankiTetel birosag{"400", "Letiltás", "Bírósági végrehajtó", "11773016-11111018", 20000};
    const engine::Date d10 = engine::Date::FromYmd(2015, 3, 10), d20 = engine::Date::FromYmd(2015, 3, 20);
    const auto valtozas = [&](engine::Date d, int64_t elotte, int64_t utana, bool torolt = false) {
        KifizetesValtozas v{d, {Kp(100000)}, {Kp(100000 + elotte - utana)}, torolt, {}, {}, {}};
        if (elotte > 0)
            v.bankElotte.push_back({birosag.kod, birosag.nev, birosag.kinek, birosag.szamla, elotte});
        if (utana > 0)
            v.bankUtana.push_back({birosag.kod, birosag.nev, birosag.kinek, birosag.szamla, utana});
        return v;
    };
    const std::string elment =
        "Banki utalás: 400 Letiltás, Bírósági végrehajtó részére (11773016-11111018): "
        "20\u00A0000\u00A0Ft helyett 0\u00A0Ft. Ha a(z) 2015.03.10. napi utalás fájlja "
        "már elkészült, abban 20\u00A0000\u00A0Ft ment el Bírósági végrehajtó részére.";
    const std::string ujra = " A(z) 2015.03.20. napi utalás fájlja most 20\u00A0000\u00A0Ft-ot küld Bírósági "
                             "végrehajtó részére (eddig 0\u00A0Ft-ot): ha a(z) 2015.03.10. napi fájl már "
                             "elment, a két fájl együtt 40\u00A0000\u00A0Ft-ot küld.";
    // The row typed back with the account it goes to: without one it would be withheld and sent to nobody.
    const std::string teendo = " Ilyenkor vegye fel a tételt kézzel a(z) 2015.03.10. napi kifizetésbe "
                               "(20\u00A0000\u00A0Ft, a \"Számla\" mezőben a(z) 11773016-11111018 "
                               "számlaszámmal), és törölje a(z) 2015.03.20. napiból.";
    // Whichever order the dates are told in.
    for (const bool forditva : {false, true}) {
        std::vector<KifizetesValtozas> v = {valtozas(d10, 20000, 0), valtozas(d20, 0, 20000)};
        if (forditva)
            std::swap(v[0], v[1]);
        const std::string u = payroll::KifizetesValtozasUzenet(v);
        EXPECT_NE(u.find(elment + ujra + teendo), std::string::npos) << u;
    }
    const std::string csak = payroll::KifizetesValtozasUzenet({valtozas(d10, 20000, 0)});
    EXPECT_NE(csak.find(elment), std::string::npos) << csak;
    EXPECT_EQ(csak.find("napi utalás fájlja most"), std::string::npos) << csak;
    const std::string torolve =
        payroll::KifizetesValtozasUzenet({valtozas(d10, 20000, 0, true), valtozas(d20, 0, 20000)});
    EXPECT_NE(torolve.find(elment + ujra), std::string::npos) << torolve;
    EXPECT_EQ(torolve.find("Ilyenkor"), std::string::npos) << torolve;
}

// A garnishment's 20 000 re-pointed to the court's new account (the recurring item's account changed
// since the 10 March payment was stored): both bank lines, and, as for a moved amount, that the date's
// file made again sends it to the new account and what the two files send together when the first has
// gone. Nothing is asked to be typed back: the row is where it was.
TEST(KifizetesValtozasUzenet, ABankItemRePointedToANewAccountNamesTheTwoFilesTotal) {
    const engine::Date d10 = engine::Date::FromYmd(2015, 3, 10);
    KifizetesValtozas v{d10, {Kp(100000)}, {Kp(100000)}, false, {}, {}, {}};
    v.bankElotte.push_back({"400", "Letiltás", "Bírósági végrehajtó", "11773016-11111018", 20000});
    v.bankUtana.push_back({"400", "Letiltás", "Bírósági végrehajtó", "11600006-00000000-12345676", 20000});
    const std::string u = payroll::KifizetesValtozasUzenet({v});
    EXPECT_NE(u.find("Banki utalás: 400 Letiltás, Bírósági végrehajtó részére (11773016-11111018): "
                     "20\u00A0000\u00A0Ft helyett 0\u00A0Ft. Ha a(z) 2015.03.10. napi utalás fájlja már "
                     "elkészült, abban 20\u00A0000\u00A0Ft ment el Bírósági végrehajtó részére. A(z) "
                     "2015.03.10. napi utalás fájlja újra elkészítve 20\u00A0000\u00A0Ft-ot küld Bírósági "
                     "végrehajtó részére a(z) 11600006-00000000-12345676 számlára (eddig 0\u00A0Ft-ot): ha a "
                     "korábban elkészült fájl már elment, a két fájl együtt 40\u00A0000\u00A0Ft-ot küld."),
              std::string::npos)
        << u;
    EXPECT_NE(u.find("Banki utalás: 400 Letiltás, Bírósági végrehajtó részére (11600006-00000000-12345676): "
                     "0\u00A0Ft helyett 20\u00A0000\u00A0Ft."),
              std::string::npos)
        << u;
    EXPECT_EQ(u.find("Ilyenkor"), std::string::npos) << u;
}

// How the member's net reaches him: by the shipped transfer 420 to his account (100 % of the net before
// it), or in cash; and the first store's notice line of the 10 May payment.
struct Kifizetes {
    const char* mi;
    const char* utalas; // the recurring 420's "RJ_OSSZEG, RJ_SZAZ", none for cash
    double utalva, kp;  // what the 10 May payment stores as 420 and 750
    const char* sor;
};

class NegativNettoTest : public payrolltest::SzamfejtesTest, public ::testing::WithParamInterface<Kifizetes> {
  protected:
    static constexpr const char* kVallalkozo = "10000000008"; // an entrepreneur member, own minimum 105 000
    void SetUp() override {
        SzamfejtesTest::SetUp();
        if (GetParam().utalas)
            db_->Exec(
                "INSERT INTO " + Tabla("RJogcim") +
                " (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_OSSZEG, RJ_SZAZ, RJ_KEDVSZAMLASZ) VALUES ('" +
                kVallalkozo + "', '420', 1, " + GetParam().utalas + ", '11773016-11111111-00000000')");
    }
    // The April payment of the date opened as the payroll window opens it, a bonus typed into it, and
    // stored as "Rögzítés" stores it: the changes the window tells.
    std::vector<KifizetesValtozas> Fizet(const char* kifiz, double premium,
                                         payroll::TetelLista* lista = nullptr) {
        payroll::NyitottSzamfejtes n =
            payroll::SzamfejtesNyitasa(Ceg(), {2015, 4, Datum(kifiz)}, kVallalkozo);
        EXPECT_TRUE(n.k);
        if (!n.k)
            return {};
        if (premium != 0) {
            payroll::Tetel t = payroll::UjTetel(*n.k, "120");
            t.SF_OSSZEG = t.SF_JARALAP = t.SF_ADOALAP = premium; // as the entry dialog fills a bonus
            n.lista.Hozzaad(t);
            payroll::UjraSzamol(*n.k, n.lista, "120");
        }
        if (lista)
            *lista = n.lista;
        return payroll::SzamfejtesRogzitese(Ceg(), {kVallalkozo, 4, Datum(kifiz)}, n.lista, n.alap);
    }
    double Tarolt(const char* kifiz, const char* kod) {
        const payroll::TetelLista l =
            payroll::TetelekBetoltese(*db_, Tabla("Szamfejt"), {kVallalkozo, 4, Datum(kifiz)});
        return payroll::KodOsszeg(l, kod);
    }
};

// Alone in the month, the 20 May payment without income carries his floors: 10 % of 105 000; 1.5 %,
// 4 % and 3 % of 157 500 (10 500 + 2 363 + 11 025 = 23 888), withheld with nothing to withhold them
// from. He owes them: no transfer, the cash line -23 885 (rounded towards 0 as the cash is). A bonus
// of 30 000 stored on 10 May then carries the floors in date order (30 000 less the tax of 4 800 and the
// 23 888: 1 312, sent whole, or paid in cash rounded to 1 310), and the 20 May payment owes nothing:
// the notice tells the debt gone, nothing to pay.
TEST_P(NegativNettoTest, ANegativeNetIsOwedInTheCashLineAndToldAsADebt) {
    const Kifizetes& e = GetParam();
    payroll::TetelLista ablak;
    EXPECT_EQ(Fizet("2015.05.20", 0, &ablak), std::vector<KifizetesValtozas>{});
    EXPECT_EQ(payroll::KodOsszeg(ablak, "420"), 0) << "what the window showed";
    EXPECT_EQ(payroll::KodOsszeg(ablak, "748"), -23888);
    EXPECT_EQ(payroll::KodOsszeg(ablak, "750"), -23885);
    EXPECT_EQ(Tarolt("2015.05.20", "420"), 0);
    EXPECT_EQ(Tarolt("2015.05.20", "750"), -23885);
    EXPECT_EQ(payroll::DolgozonakKifizetett(Ceg(), ablak), -23885);
    EXPECT_EQ(
        payroll::JuttatasNelkuliKerdes(Ceg(), ablak),
        "A kifizetésnek nincs jövedelem- vagy juttatástétele, a dolgozó a járulékai és levonásai miatt "
        "23\u00A0885\u00A0Ft-tal tartozik.\rValóban így rögzíti? A kifizetést a \"Számf. törlés\", majd a "
        "\"Rögzítés\" törli.");

    const std::vector<KifizetesValtozas> v = Fizet("2015.05.10", 30000);
    EXPECT_EQ(Tarolt("2015.05.10", "420"), e.utalva);
    EXPECT_EQ(Tarolt("2015.05.10", "750"), e.kp);
    EXPECT_EQ(Tarolt("2015.05.20", "420"), 0);
    EXPECT_EQ(Tarolt("2015.05.20", "750"), 0);
    EXPECT_EQ(
        payroll::KifizetesValtozasUzenet(v),
        kFej + std::string("A(z) 2015.05.10. napi kifizetés tételei megváltoztak: ") + e.sor +
            "\rA(z) 2015.05.20. napi kifizetés tételei megváltoztak: a dolgozó tartozása 23\u00A0885\u00A0Ft "
            "helyett 0\u00A0Ft. Kifizetni nem kell semmit.\rFigyelem!\rVállalkozó Viktor (10000000008) "
            "számfejtése egyetlen kifizethető tételt sem adott: egyik tételének sincs kifizethető "
            "összege.");
}

// The month's only payment deleted is told with what it paid or owed, though no other payment of the
// month changed: the 20 May payment alone owes the floors' contributions, 23 885, which go with it;
// the 10 May payment alone with a bonus of 30 000 handed him 1 312 (in cash 1 310), to be asked back.
TEST_P(NegativNettoTest, TheMonthsOnlyPaymentDeletedIsToldWithWhatItPaidOrOwed) {
    const Kifizetes& e = GetParam();
    const auto torles = [&](const char* kifiz) {
        const payroll::NyitottSzamfejtes n =
            payroll::SzamfejtesNyitasa(Ceg(), {2015, 4, Datum(kifiz)}, kVallalkozo);
        EXPECT_TRUE(n.tarolt);
        return payroll::KifizetesValtozasUzenet(payroll::SzamfejtesRogzitese(
            Ceg(), {kVallalkozo, 4, Datum(kifiz)}, payroll::TetelLista{}, n.alap));
    };
    Fizet("2015.05.20", 0);
    EXPECT_EQ(torles("2015.05.20"), "Figyelem!\rA(z) 2015.05.20. napi kifizetés törölve: a dolgozó tartozása "
                                    "23\u00A0885\u00A0Ft helyett 0\u00A0Ft. Kifizetni nem kell semmit.");
    EXPECT_EQ(Tarolt("2015.05.20", "750"), 0);

    EXPECT_EQ(Fizet("2015.05.10", 30000), std::vector<KifizetesValtozas>{});
    const std::string kapott =
        e.utalas ? "Bankszámlára utalás 1\u00A0312\u00A0Ft" : "Kifizetendő 1\u00A0310\u00A0Ft";
    const std::string kulonbozet = e.utalas ? "1\u00A0312\u00A0Ft" : "1\u00A0310\u00A0Ft";
    EXPECT_EQ(torles("2015.05.10"), "Figyelem!\rA(z) 2015.05.10. napi kifizetés törölve: " + kapott +
                                        " helyett 0\u00A0Ft. A különbözetet (" + kulonbozet +
                                        ") vissza kell kérni a dolgozótól.");
}

INSTANTIATE_TEST_SUITE_P(
    Kifizetesek, NegativNettoTest,
    ::testing::Values(Kifizetes{"transfer", "0, 100", 1312, 0,
                                "Bankszámlára utalás 0\u00A0Ft helyett 1\u00A0312\u00A0Ft. A különbözetet "
                                "(1\u00A0312\u00A0Ft) még ki kell fizetni."},
                      Kifizetes{"cash", nullptr, 0, 1310,
                                "Kifizetendő 0\u00A0Ft helyett 1\u00A0310\u00A0Ft. A különbözetet "
                                "(1\u00A0310\u00A0Ft) még ki kell fizetni."}),
    [](const ::testing::TestParamInfo<Kifizetes>& i) { return std::string(i.param.mi); });

} // namespace
