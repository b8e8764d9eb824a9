// The rules of the pay item entry dialog: the item filled from its code, the recomputations on leaving
// a field, the bases of the item, the entrepreneur member's minimum, and the closing rule of the dates.
#include "SzamfejtesFixture.h"

#include "data/TableDefs.h"
#include "payroll/Hibak.h"
#include "payroll/MunkahelySzamfejtes.h"
#include "payroll/Osszesen.h"
#include "payroll/Szamf.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/TetelBevitel.h"
#include "payroll/Tetelfelvitel.h"

#include "common/SzamSzoveg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using payroll::Tetel;
using payroll::TetelBevitel;
using payroll::TetelLista;

namespace {

constexpr const char* kHavibe = "10000000002";     // monthly wage 300 000, employment kind "1"
constexpr const char* kOrabere = "10000000003";    // hourly wage 1 000
constexpr const char* kVallalkozo = "10000000008"; // entrepreneur member

class TetelBevitelTest : public payrolltest::SzamfejtesTest {
  protected:
    // An item of the code as the dialog fills it when the clerk enters the code, then with `osszeg`
    // typed into the amount and the field left.
    Tetel Osszeggel(const std::string& id, const std::string& kod, double osszeg, int honap = 3) {
        payroll::Kornyezet k = K(id, honap, "2015.04.10");
        TetelLista l;
        TetelBevitel b(k, l);
        b.KodKilepes(kod);
        b.tetel.SF_OSSZEG = osszeg;
        b.OsszegKilepes();
        return b.tetel;
    }

    // An absence of `nap` days added to the list through the dialog: its code, then its days typed.
    static void TavolletHozzaad(const payroll::Kornyezet& k, TetelLista& l, const char* kod, int nap) {
        TetelBevitel m(k, l);
        m.KodKilepes(kod);
        m.tetel.SF_NAP = nap;
        m.NapKilepes();
        l.Hozzaad(m.tetel);
    }

    // One item typed into the entry dialog: the code, the amount, then the days and the period when
    // given (the days left as the dialog filled them otherwise).
    struct Bevitel {
        const char* kod;
        double osszeg;
        int nap = 0;               // days typed (sick pay); 0: left as the dialog filled them
        const char* tol = nullptr; // the period typed after the amount ("Tól", "Ig")
        const char* ig = nullptr;
    };
    using Kifizetes = std::vector<Bevitel>;
    // The entrepreneur's month as stored: his contributions and their bases.
    struct Honap {
        double nyugdij, termeszetbeni, penzbeli, munkaerop, szocho;  // 700A, 706A, 707A, 304, 330
        double nyugdijAlap, egeszsegAlap, munkaeropAlap, szochoAlap; // their bases
        bool operator==(const Honap&) const = default;
        friend void PrintTo(const Honap& h, std::ostream* os) {
            *os << "700A " << h.nyugdij << ", 706A " << h.termeszetbeni << ", 707A " << h.penzbeli << ", 304 "
                << h.munkaerop << ", 330 " << h.szocho << "; alapok " << h.nyugdijAlap << ", "
                << h.egeszsegAlap << ", " << h.munkaeropAlap << ", " << h.szochoAlap;
        }
    };

    // The payroll window over the entrepreneur's month `honap`: each payment (paid on the 10th and the
    // 20th of the next month, in that order) calculated whole, each item typed into the entry dialog
    // and the list recalculated for its code, then stored.
    void Fizet(int honap, const std::vector<Kifizetes>& kifizetesek) {
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        for (size_t i = 0; i < kifizetesek.size(); ++i) {
            payroll::Kornyezet k = K(kVallalkozo, honap, Kifizetve(honap, i));
            payroll::OsszesenSzamol(k);
            TetelLista l;
            payroll::Szamf(k, l);
            for (const Bevitel& b : kifizetesek[i]) {
                TetelBevitel d(k, l);
                d.KodKilepes(b.kod);
                if (b.nap) {
                    d.tetel.SF_NAP = b.nap;
                    d.NapKilepes();
                }
                d.tetel.SF_OSSZEG = b.osszeg;
                d.OsszegKilepes();
                if (b.tol) {
                    d.tetel.SF_TOL = Datum(b.tol);
                    d.tetel.SF_IG = Datum(b.ig);
                    d.IdoszakKilepes();
                    // "OK" is refused while the days do not fit the period.
                    EXPECT_EQ(payroll::IdoszakNapElteres(k, d.tetel), std::nullopt);
                }
                const TetelLista elozo = l;
                l.Hozzaad(d.tetel);
                payroll::UjraSzamol(k, l, b.kod);
            }
            std::vector<Tetel> tetelek;
            for (const Tetel& t : l)
                tetelek.push_back(t);
            Rogzit(tetelek);
        }
    }

    // The workplace run of the month over `ismetlodo`, the entrepreneur's recurring items (none: his
    // month on the floors alone).
    void MunkahelyiFutas(int honap, const Kifizetes& ismetlodo) {
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        std::vector<std::vector<std::optional<std::string>>> sorok;
        for (const Bevitel& b : ismetlodo)
            sorok.push_back({std::string(kVallalkozo), std::string(b.kod), std::to_string(sorok.size() + 1),
                             std::to_string(static_cast<long>(b.osszeg))});
        if (!sorok.empty())
            data::FillTable(*db_, Tabla("RJogcim"), {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG"},
                            sorok);
        Ujratolt();
        payroll::MunkahelySzamfejtes(Ceg(), {2015, honap, Datum(Kifizetve(honap, 0))}, "1", {});
    }

    static std::string Kifizetve(int honap, size_t i) {
        return "2015." + std::string(honap + 1 < 10 ? "0" : "") + std::to_string(honap + 1) +
               (i == 0 ? ".10" : ".20");
    }

    // The entrepreneur's stored month.
    Honap Havi(int honap) {
        const auto havi = [&](const char* kod, const char* mezo) {
            engine::Statement st(*db_, "SELECT COALESCE(SUM(" + std::string(mezo) + "), 0) FROM " +
                                           Tabla("Szamfejt") +
                                           " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = ? AND SF_JCKOD = ?");
            st.Bind(1, engine::Value(kVallalkozo));
            st.Bind(2, engine::Value(honap));
            st.Bind(3, engine::Value(kod));
            st.Step();
            return st.Column(0).AsFloat();
        };
        return Honap{havi("700A", "SF_OSSZEG"),  havi("706A", "SF_OSSZEG"), havi("707A", "SF_OSSZEG"),
                     havi("304", "SF_OSSZEG"),   havi("330", "SF_OSSZEG"),  havi("700A", "SF_JARALAP"),
                     havi("706A", "SF_JARALAP"), havi("304", "SF_JARALAP"), havi("330", "SF_JARALAP")};
    }
};

TEST_F(TetelBevitelTest, TheBasesFollowTheEmploymentKindAndTheCodesPercentage) {
    struct Eset {
        const char* alkmin;
        const char* kod;
        const char* szaz;
        const char* elkulado;
        std::optional<double> alap; // both bases; nullopt: left empty
        const char* miert;
    };
    JogcimMezo("130", "JC_SZAZ", "50"); // formula "08"
    for (const Eset& e : {
             Eset{"1", "130", "50", "N", 5001, "formula 08 below 100 %: R(5 000.5), halves away from zero"},
             Eset{"1", "120", "100", "N", 10001, "formula 08 at 100 %: the amount"},
             Eset{"1", "108", "50", "N", 10001, "formula 00: the amount, whatever the percentage"},
             Eset{"9", "108", "80", "N", 8001, "kind 9: R(8 000.8)"},
             Eset{"6", "120", "80", "N", std::nullopt, "kind 6, not taxed apart: untouched"},
             Eset{"6", "120", "80", "I", 8001, "kind 6, taxed apart: R(8 000.8)"},
         }) {
        DolgozoMezo(kHavibe, "DG_ALKMIN", e.alkmin);
        JogcimMezo(e.kod, "JC_SZAZ", e.szaz);
        JogcimMezo(e.kod, "JC_ELKULADO", e.elkulado);
        const Tetel t = Osszeggel(kHavibe, e.kod, 10001);
        EXPECT_EQ(t.SF_ADOALAP, e.alap) << e.miert;
        EXPECT_EQ(t.SF_JARALAP, e.alap) << e.miert;
    }
}

TEST_F(TetelBevitelTest, FromCode280OnlyAMembershipFeeGetsANegativeTaxBase) {
    const Tetel tagdij = Osszeggel(kHavibe, "280", 1500); // type "F"
    EXPECT_EQ(tagdij.SF_ADOALAP, -1500);
    EXPECT_EQ(tagdij.SF_JARALAP, std::nullopt);
    const Tetel levonas = Osszeggel(kHavibe, "410", 1500); // type "3"
    EXPECT_EQ(levonas.SF_ADOALAP, std::nullopt);
    EXPECT_EQ(levonas.SF_JARALAP, std::nullopt);
}

TEST_F(TetelBevitelTest, AnEmploymentKindThatIsNoNumberIsNamedInsteadOfConverted) {
    for (const char* alkmin : {"", "X"}) {
        DolgozoMezo(kHavibe, "DG_ALKMIN", alkmin);
        try {
            Osszeggel(kHavibe, "120", 1000);
            FAIL() << "\"" << alkmin << "\"";
        } catch (const payroll::SzamfejtesHiba& h) {
            EXPECT_NE(std::string(h.what()).find("(Alkalm. min.)"), std::string::npos) << h.what();
            EXPECT_NE(std::string(h.what()).find(kHavibe), std::string::npos) << h.what();
        }
    }
    EXPECT_EQ(Osszeggel(kHavibe, "280", 1500).SF_ADOALAP, -1500) << "a code from 280 does not need it";
}

// An entrepreneur member's item entered by hand carries its own base; the month's minimum is charged
// once by the contribution steps over all the month's payments. So the same items give the same month
// in whatever order they are typed and paid, and the same as the workplace run gives for them.
// April 2015 (30 days), own minimum 105 000, no base wage; the floors on 30 contribution days:
// pension 105 000 (10 %: 10 500), health and labour market 157 500 (4 %: 6 300, 3 %: 4 725, 1.5 %:
// 2 362.5 -> 2 363), social contribution tax 118 125 (27 %: 31 893.75 -> 31 894).
TEST_F(TetelBevitelTest, AnEntrepreneursHandEnteredItemsGiveTheSameMonthInAnyOrder) {
    const Honap padlo{10500, 6300, 4725, 2363, 31894, 105000, 157500, 157500, 118125};
    struct Eset {
        const char* miert;
        std::vector<Kifizetes> kifizetesek; // in the order they are made; the second paid later
        Honap vart;
        bool csoportos; // also given by the workplace run (one payment, its items recurring)
    };
    const Bevitel tappenz{"200", 30000, 16};
    for (const Eset& e : std::vector<Eset>{
             {"below the floor", {{{"120", 30000}}}, padlo, true},
             {"two payments below it", {{{"120", 30000}}, {{"120", 50000}}}, padlo, false},
             {"two payments below it, the other first", {{{"120", 50000}}, {{"120", 30000}}}, padlo, false},
             // 105 000: the pension's floor; the others stay on theirs.
             {"at the pension's floor", {{{"120", 105000}}}, padlo, true},
             // 157 500: at the health floor, above the others: 15 750, 27 % of 157 500 = 42 525.
             {"at the health floor",
              {{{"120", 157500}}},
              {15750, 6300, 4725, 2363, 42525, 157500, 157500, 157500, 157500},
              true},
             // 200 000: every base is the income.
             {"above every floor",
              {{{"120", 200000}}},
              {20000, 8000, 6000, 3000, 54000, 200000, 200000, 200000, 200000},
              true},
             {"above it over two payments",
              {{{"120", 120000}}, {{"120", 80000}}},
              {20000, 8000, 6000, 3000, 54000, 200000, 200000, 200000, 200000},
              false},
             {"above it over two payments, the other first",
              {{{"120", 80000}}, {{"120", 120000}}},
              {20000, 8000, 6000, 3000, 54000, 200000, 200000, 200000, 200000},
              false},
             // Sick pay of 16 days leaves 14 contribution days: floors 49 000, 73 500 and 55 125,
             // all under the income. Sick pay is liable to the pension only: 130 000 and 13 000;
             // the income's 100 000 is every other base: 4 000, 3 000, 1 500, 27 000.
             {"sick pay typed before the income",
              {{tappenz, {"120", 100000}}},
              {13000, 4000, 3000, 1500, 27000, 130000, 100000, 100000, 100000},
              false},
             {"sick pay typed after the income",
              {{{"120", 100000}, tappenz}},
              {13000, 4000, 3000, 1500, 27000, 130000, 100000, 100000, 100000},
              false},
             {"sick pay on a payment of its own, paid first",
              {{tappenz}, {{"120", 100000}}},
              {13000, 4000, 3000, 1500, 27000, 130000, 100000, 100000, 100000},
              false},
             {"sick pay on a payment of its own, paid second",
              {{{"120", 100000}}, {tappenz}},
              {13000, 4000, 3000, 1500, 27000, 130000, 100000, 100000, 100000},
              false},
         }) {
        SCOPED_TRACE(e.miert);
        Fizet(4, e.kifizetesek);
        EXPECT_EQ(Havi(4), e.vart);
        if (!e.csoportos)
            continue;
        // The workplace run over the same income as a recurring item.
        MunkahelyiFutas(4, e.kifizetesek[0]);
        EXPECT_EQ(Havi(4), e.vart) << "the workplace run";
    }
}

// Sick pay typed with its period, its days left as the dialog filled them (February's 20 workdays):
// the period's 14 calendar days are its days, so 14 of February's 28 are contribution days. The floors
// on them: pension 105 000 / 30 x 14 = 49 000, health and labour market 157 500 / 30 x 14 = 73 500,
// social contribution tax 118 125 / 30 x 14 = 55 125. Only the income of the days worked meets a floor;
// the sick pay (liable to the pension alone) bears the pension on its own 30 000 besides.
TEST_F(TetelBevitelTest, AnEntrepreneursSickPayCountsTheDaysOfItsPeriodAndBearsThePensionBesideTheFloor) {
    const Bevitel tappenz{"200", 30000, 0, "2015.02.01", "2015.02.14"};
    // 20 000 of income: pension 10 % of 49 000 + 30 000; 4 %, 3 %, 1.5 % of 73 500 (1 102.5 -> 1 103);
    // 27 % of 55 125 (14 883.75 -> 14 884).
    const Honap alatta{7900, 2940, 2205, 1103, 14884, 79000, 73500, 73500, 55125};
    // 80 000 of income, above every floor: pension on 80 000 + 30 000, the others on 80 000.
    const Honap felette{11000, 3200, 2400, 1200, 21600, 110000, 80000, 80000, 80000};
    struct Eset {
        const char* miert;
        std::vector<Kifizetes> kifizetesek;
        Honap vart;
    };
    for (const Eset& e : std::vector<Eset>{
             {"income under the floors", {{tappenz, {"120", 20000}}}, alatta},
             {"income under the floors, typed first", {{{"120", 20000}, tappenz}}, alatta},
             {"sick pay on a payment of its own, paid first", {{tappenz}, {{"120", 20000}}}, alatta},
             {"sick pay on a payment of its own, paid second", {{{"120", 20000}}, {tappenz}}, alatta},
             {"income above the floors", {{tappenz, {"120", 80000}}}, felette},
         }) {
        SCOPED_TRACE(e.miert);
        Fizet(2, e.kifizetesek);
        EXPECT_EQ(Havi(2), e.vart);
        engine::Statement st(*db_, "SELECT SF_NAP FROM " + Tabla("Szamfejt") + " WHERE SF_JCKOD = '200'");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.Column(0).AsInteger(), 14) << "the period's days stored as the item's";
    }

    // Days typed over the period's are not taken silently: the dialog's "OK" and the run name them.
    payroll::Kornyezet k = K(kVallalkozo, 2, "2015.03.10");
    TetelLista l;
    TetelBevitel d(k, l);
    d.KodKilepes("200");
    d.tetel.SF_TOL = Datum("2015.02.01");
    d.tetel.SF_IG = Datum("2015.02.14");
    EXPECT_TRUE(d.IdoszakKilepes());
    d.tetel.SF_NAP = 20;
    const std::string uzenet =
        "A(z) 200 jogcím napjainak száma (20) nem egyezik a tól-ig időszak (2015.02.01 - 2015.02.14) "
        "naptári napjainak számával (14)!\rA járulékok napjait és a bevallás kiesett napjait a program a "
        "tétel napjaiból számítja. Javítsa a napok számát vagy a tól-ig dátumot!";
    EXPECT_EQ(payroll::IdoszakNapElteres(k, d.tetel), uzenet);
    const TetelLista elozo = l;
    l.Hozzaad(d.tetel);
    payroll::UjraSzamol(k, l, "200");
    EXPECT_NE(std::find(k.figyelmeztetesek.begin(), k.figyelmeztetesek.end(), "Figyelem!\r" + uzenet),
              k.figyelmeztetesek.end());
}

// A base undertaken (DG_PIACIERT 140 000 over the own minimum of 105 000) raises the pension's floor
// alone: pension at least 140 000; health and labour market at least 157 500 (150 % of 105 000: 4 %
// 6 300, 3 % 4 725, 1.5 % 2 362.5 -> 2 363); social contribution tax at least 118 125 (112.5 %: 27 %
// 31 893.75 -> 31 894). April, 30 contribution days.
TEST_F(TetelBevitelTest, ABaseUndertakenRaisesThePensionsFloorOnly) {
    DolgozoMezo(kVallalkozo, "DG_PIACIERT", "140000");
    struct Eset {
        const char* miert;
        Kifizetes tetelek;
        Honap vart;
    };
    for (const Eset& e : std::vector<Eset>{
             {"no income", {}, {14000, 6300, 4725, 2363, 31894, 140000, 157500, 157500, 118125}},
             // 120 000: under the pension's and the health floor, over the tax's: 27 % = 32 400.
             {"income between the floors",
              {{"120", 120000}},
              {14000, 6300, 4725, 2363, 32400, 140000, 157500, 157500, 120000}},
             {"income over every floor",
              {{"120", 200000}},
              {20000, 8000, 6000, 3000, 54000, 200000, 200000, 200000, 200000}},
         }) {
        SCOPED_TRACE(e.miert);
        Fizet(4, {e.tetelek});
        EXPECT_EQ(Havi(4), e.vart);
        MunkahelyiFutas(4, e.tetelek);
        EXPECT_EQ(Havi(4), e.vart) << "the workplace run";
    }
}

TEST_F(TetelBevitelTest, AnEditedTaxBaseIsCopiedIntoTheContributionBaseOfATaxableCode) {
    payroll::Kornyezet k = K(kHavibe, 3, "2015.04.10");
    TetelLista l;
    TetelBevitel b(k, l);
    b.KodKilepes("120"); // liable to income tax
    b.tetel.SF_ADOALAP = 12345;
    b.AdoalapKilepes();
    EXPECT_EQ(b.tetel.SF_JARALAP, 12345);

    TetelBevitel gyes(k, l);
    gyes.KodKilepes("210"); // not liable
    gyes.tetel.SF_ADOALAP = 12345;
    gyes.AdoalapKilepes();
    EXPECT_EQ(gyes.tetel.SF_JARALAP, std::nullopt);
}

TEST_F(TetelBevitelTest, BaseWageAndHolidayEnteredByHandAreTheCalculationsItems) {
    // April 2015: Easter Monday is a paid holiday on a workday.
    payroll::Kornyezet szamf = K(kHavibe, 4, "2015.05.10");
    TetelLista szamitott;
    payroll::Szamf(szamf, szamitott);

    payroll::Kornyezet k = K(kHavibe, 4, "2015.05.10");
    for (const char* kod : {"100", "102"}) {
        TetelLista ures;
        TetelBevitel b(k, ures);
        b.KodKilepes(kod);
        ASSERT_NE(szamitott.Elso(kod), nullptr) << kod;
        Tetel vart = *szamitott.Elso(kod);
        vart.SF_SORSZAM.reset(); // the serial is given when the list is numbered
        EXPECT_EQ(b.tetel, vart) << kod;
    }
}

TEST_F(TetelBevitelTest, TheCodeFillsTheItemAndAnUnknownCodeChangesNothing) {
    JogcimMezo("120", "JC_EHOLEV", "I");
    DolgozoMezo(kHavibe, "DG_MUNKSZAM", "777");
    payroll::Kornyezet k = K(kHavibe, 3, "2015.04.10");
    TetelLista l;
    TetelBevitel b(k, l);
    EXPECT_FALSE(b.KodMegadva());
    EXPECT_THROW(b.KodKilepes("999"), payroll::IsmeretlenJogcim);
    EXPECT_FALSE(b.KodMegadva());
    EXPECT_EQ(b.tetel, Tetel{});

    b.KodKilepes("120");
    EXPECT_TRUE(b.KodMegadva());
    EXPECT_EQ(b.tetel.SF_JCKOD, "120");
    EXPECT_EQ(b.tetel.SF_JCNEV, "Prémium");
    EXPECT_EQ(b.tetel.SF_JCTIPUS, "1");
    EXPECT_EQ(b.tetel.SF_DGTORZSSZAM, kHavibe);
    EXPECT_EQ(b.tetel.SF_HONAP, 3);
    EXPECT_EQ(b.tetel.SF_KIFIZDAT, Datum("2015.04.10"));
    EXPECT_EQ(b.tetel.SF_MHKOD, "1");
    EXPECT_EQ(b.tetel.SF_MUNKSZAM, "777");
    EXPECT_EQ(b.tetel.SF_DGKHKOD, "01");
    EXPECT_EQ(b.tetel.SF_EHOSZAZLEV, k.Parameter("52"));
    EXPECT_EQ(b.tetel.SF_OSSZEG, 0) << "formula 08 of an empty amount";
    EXPECT_EQ(b.tetel.SF_ADOALAP, std::nullopt) << "the bases come with the amount";
}

TEST_F(TetelBevitelTest, LeavingDaysHoursOrPercentageRecomputesTheAmountAndItsBases) {
    payroll::Kornyezet k = K(kHavibe, 3, "2015.04.10");
    TetelLista l;
    TetelBevitel b(k, l);
    b.KodKilepes("100");
    const int napok = k.MunkanapSzam() + k.FizUnnepSzam();
    b.tetel.SF_NAP = 10;
    b.NapKilepes();
    EXPECT_EQ(b.tetel.SF_ORA, 80) << "10 days of 8 hours";
    const double osszeg = payroll::Kerek(300000.0L / napok * 10);
    EXPECT_EQ(b.tetel.SF_OSSZEG, osszeg);
    EXPECT_EQ(b.tetel.SF_ADOALAP, osszeg);
    EXPECT_EQ(b.tetel.SF_JARALAP, osszeg);

    // An item paid by the hour: empty days leave the hours as they were typed.
    payroll::Kornyezet ko = K(kOrabere, 3, "2015.04.10");
    TetelBevitel o(ko, l);
    o.KodKilepes("101");
    o.tetel.SF_NAP.reset();
    o.tetel.SF_ORA = 10;
    o.OraKilepes();
    EXPECT_EQ(o.tetel.SF_OSSZEG, 10000);
    o.NapKilepes();
    EXPECT_EQ(o.tetel.SF_ORA, 10);
    EXPECT_EQ(o.tetel.SF_OSSZEG, 10000);

    // A percentage of the base wage (formula 04).
    JogcimMezo("120", "JC_SZAMKEP", "04");
    payroll::Kornyezet k2 = K(kHavibe, 3, "2015.04.10");
    TetelBevitel p(k2, l);
    p.KodKilepes("120");
    p.tetel.SF_SZAZALEK = 10;
    p.SzazalekKilepes();
    EXPECT_EQ(p.tetel.SF_OSSZEG, 30000);
    EXPECT_EQ(p.tetel.SF_JARALAP, 30000);
}

// A stored item's amount that differs from what its formula gives for its days was typed when it was
// entered: changing the item keeps it while the days pass unchanged, and new days replace it only with
// the notice that names both figures. An amount that is its formula's own follows the days without a
// word. One stored without the mark that differs from its formula over today's master data was computed
// on the data as they stood then: it stays while the days pass unchanged (a stored payment keeps the
// wage it was paid on), and new days compute it on the data as they stand, named with both figures of
// each computed figure that moved. March: 22 workdays of 300 000, 13 636.36 a day, 8 hours a day; sick
// leave is 70 % of it.
TEST_F(TetelBevitelTest, AStoredItemsTypedAmountStaysThroughItsDaysAndIsReplacedOnlyWithAWord) {
    struct Eset {
        const char* kod;
        int nap;            // the stored days
        double osszeg;      // the stored amount
        int ujNap;          // the days typed over them (the same: left as they stand)
        double vart;        // the amount after leaving the days
        const char* beirt;  // the typed figure the notice names ("": no notice)
        bool jelolt = true; // stored with the mark of a typed amount
        bool adat = false;  // the notice names the figures the master data moved
    };
    const Eset esetek[] = {
        {"100", 22, 250000, 22, 250000, ""},
        {"100", 22, 250000, 17, 231818, "250\u00A0000"},
        {"100", 22, 5000, 22, 5000, ""},
        {"100", 22, 5000, 5, 68182, "5\u00A0000"},
        {"100", 22, 300000, 17, 231818, "", false}, // the formula's own amount
        {"103", 3, 5000, 3, 5000, ""},
        {"103", 3, 5000, 5, 47727, "5\u00A0000"},
        {"103", 3, 28636, 5, 47727, "", false},
        // Stored without the mark, an amount that differs from its formula over today's master data is
        // no typed one: it stays as paid while the days stand, and follows new days, named.
        {"100", 22, 250000, 22, 250000, "", false},
        {"100", 22, 250000, 17, 231818, "", false, true},
    };
    payroll::Kornyezet k = K(kHavibe, 3, "2015.04.10");
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.kod) + " " + std::to_string(e.osszeg) + " " + std::to_string(e.ujNap));
        TetelLista l;
        TetelBevitel uj(k, l);
        uj.KodKilepes(e.kod);
        uj.tetel.SF_NAP = e.nap;
        uj.NapKilepes();
        Tetel tarolt = uj.tetel;
        tarolt.SF_OSSZEG = e.osszeg;
        tarolt.SF_ADOALAP = e.osszeg;
        tarolt.SF_JARALAP = e.osszeg;
        tarolt.SF_SORSZAM = 1;
        tarolt.SF_BEIRT = e.jelolt ? "O" : "";
        const Tetel& t = l.Hozzaad(tarolt);

        TetelBevitel b(k, l, t);
        b.tetel.SF_NAP = e.ujNap;
        b.NapKilepes();
        EXPECT_EQ(b.tetel.SF_OSSZEG, e.vart);
        EXPECT_EQ(b.tetel.SF_ADOALAP, e.vart) << "the bases follow the amount";
        std::string uzenet;
        if (*e.beirt)
            uzenet = "A \"Nap\" megváltozott, ezért a program újraszámolta az \"Összeg\" értékét: a beírt " +
                     std::string(e.beirt) + " helyett " + common::TagoltSzam(static_cast<int>(e.vart)) + ".";
        if (e.adat)
            uzenet = "Figyelem!\rA \"Nap\" megváltozott. A tétel számításának adatai (a dolgozó alapbére, "
                     "órabére, napi munkaideje, távolléti díja) a kifizetés számfejtése óta megváltoztak: a "
                     "program a(z) 100 jogcím számított értékeit a mostani adatokból számolta:\n\"Óra\": " +
                     std::to_string(e.nap * 8) + " helyett " + std::to_string(e.ujNap * 8) +
                     "\n\"Összeg\": " + common::TagoltSzam(static_cast<int>(e.osszeg)) + " helyett " +
                     common::TagoltSzam(static_cast<int>(e.vart)) + "\rHa más értéket kér, írja át a tételt!";
        EXPECT_EQ(b.FelulirasUzenet(), uzenet);
    }
}

// A typed figure the dialog's own computation gives back, when the clerk changes what it follows
// from, is the program's again: a base wage stored typed 272 727 over 22 days, the days typed 20 (300 000
// x 20 / 22 = 272 727): the amount stands, nothing is named, and its mark is cleared, so that the
// recalculations give it by its rule from then on. Typed anything else, the days replace it, named.
// A changed item keeps the figures it was stored with while what they follow from passes unchanged: the
// master data moved since re-price nothing. Órabéres Ödön's "101" of 10 hours (10 000 at 1 000 an hour),
// his wage raised to 1 200; Havibéres Henrik's "120" at 10 % of his base wage (formula 04: 30 000), the
// wage raised to 320 000. Each field left as it stands keeps the amount and its bases; a figure typed
// computes it anew on the data as they stand (12 hours: 14 400; 15 %: 48 000), and the notice names the
// amount with both, as the data moved since the item was calculated.
TEST_F(TetelBevitelTest, AChangedItemsComputedFiguresStayUntilWhatTheyFollowFromChanges) {
    JogcimMezo("120", "JC_SZAMKEP", "04");
    struct Eset {
        const char* dolgozo;
        const char* kod;
        const char* mezo; // the field left
        const char* ujBer;
        double tarolt;
        double beirva; // the field's figure typed
        double vart;
    };
    for (const Eset& e : {Eset{kOrabere, "101", "Óra", "1200", 10000, 12, 14400},
                          Eset{kHavibe, "120", "Százalék", "320000", 30000, 15, 48000}}) {
        SCOPED_TRACE(e.kod);
        const bool ora = std::string(e.mezo) == "Óra";
        Tetel tarolt;
        {
            payroll::Kornyezet k = K(e.dolgozo, 3, "2015.04.10");
            TetelLista ures;
            TetelBevitel uj(k, ures);
            uj.KodKilepes(e.kod);
            if (ora) {
                uj.tetel.SF_NAP.reset();
                uj.tetel.SF_ORA = 10;
                uj.OraKilepes();
            } else {
                uj.tetel.SF_SZAZALEK = 10;
                uj.SzazalekKilepes();
            }
            uj.Lezaras();
            tarolt = uj.tetel;
        }
        ASSERT_EQ(tarolt.SF_OSSZEG, e.tarolt);
        tarolt.SF_SORSZAM = 1;
        DolgozoMezo(e.dolgozo, "DG_ALAPBER", e.ujBer);
        Ujratolt();
        payroll::Kornyezet k = K(e.dolgozo, 3, "2015.04.10");
        TetelLista l;
        const Tetel& t = l.Hozzaad(tarolt);
        TetelBevitel b(k, l, t);
        const auto kilep = [&] { ora ? b.OraKilepes() : b.SzazalekKilepes(); };
        kilep();
        EXPECT_EQ(b.tetel.SF_OSSZEG, e.tarolt) << "left as it stands";
        EXPECT_EQ(b.tetel.SF_ADOALAP, e.tarolt);
        EXPECT_EQ(b.FelulirasUzenet(), "");
        (ora ? b.tetel.SF_ORA : b.tetel.SF_SZAZALEK) = e.beirva;
        kilep();
        EXPECT_EQ(b.tetel.SF_OSSZEG, e.vart);
        EXPECT_EQ(b.tetel.SF_ADOALAP, e.vart);
        EXPECT_EQ(b.FelulirasUzenet(),
                  std::string(ora ? "Figyelem!\rAz \"Óra\"" : "Figyelem!\rA \"Százalék\"") +
                      " megváltozott. A tétel számításának adatai (a dolgozó alapbére, "
                      "órabére, napi munkaideje, távolléti díja) a kifizetés számfejtése óta "
                      "megváltoztak: a program a(z) " +
                      e.kod + " jogcím számított értékeit a mostani adatokból számolta:\n\"Összeg\": " +
                      common::TagoltSzam(static_cast<int64_t>(e.tarolt)) + " helyett " +
                      common::TagoltSzam(static_cast<int64_t>(e.vart)) +
                      "\rHa más értéket kér, írja át a tételt!");
    }
}

TEST_F(TetelBevitelTest, ATypedFigureTheDialogsComputationGivesBackIsTheProgramsAgain) {
    payroll::Kornyezet k = K(kHavibe, 3, "2015.04.10");
    for (const double beirt : {272727.0, 250000.0}) {
        SCOPED_TRACE(beirt);
        TetelLista l;
        TetelBevitel uj(k, l);
        uj.KodKilepes("100");
        ASSERT_EQ(uj.tetel.SF_NAP, 22);
        Tetel tarolt = uj.tetel;
        tarolt.SF_OSSZEG = tarolt.SF_ADOALAP = tarolt.SF_JARALAP = beirt;
        tarolt.SF_SORSZAM = 1;
        tarolt.SF_BEIRT = "O";
        const Tetel& t = l.Hozzaad(tarolt);

        TetelBevitel b(k, l, t);
        b.tetel.SF_NAP = 20;
        b.NapKilepes();
        b.Lezaras();
        EXPECT_EQ(b.tetel.SF_OSSZEG, 272727);
        EXPECT_FALSE(payroll::Beirt(b.tetel, payroll::BeirtMezo::Osszeg));
        EXPECT_EQ(b.FelulirasUzenet().empty(), beirt == 272727.0) << b.FelulirasUzenet();
    }
}

// A garnishment entered by hand at 10 % ("400") stored at 19 650 (10 % of the 196 500 net of a
// 300 000 month) beside a 10 000 bonus that raised its base to 203 050, as a row of an earlier build
// holds it: F2 and Enter through "Százalék", with nothing typed, the same 10 typed again, or 11, give
// the percentage of the base as it stands (20 305; 22 336), with no word of the master data, which it
// does not follow; an amount typed over it stays while the percentage does.
TEST_F(TetelBevitelTest, AHandEnteredPercentageItemFollowsItsBaseThroughItsPercentage) {
    payroll::Kornyezet k = K(kHavibe, 3, "2015.04.10");
    TetelLista l;
    payroll::Szamf(k, l);
    TetelBevitel bonusz(k, l);
    bonusz.KodKilepes("120");
    bonusz.tetel.SF_OSSZEG = 10000;
    bonusz.OsszegKilepes();
    l.Hozzaad(bonusz.tetel);
    payroll::UjraSzamol(k, l, "120");
    TetelBevitel uj(k, l);
    uj.KodKilepes("400");
    uj.tetel.SF_SZAZALEK = 10;
    uj.tetel.SF_OSSZEG = 19650;
    uj.tetel.SF_BEIRT = "";
    const Tetel& tarolt = l.Hozzaad(uj.tetel);
    struct Eset {
        std::optional<double> szazalek; // typed; nullopt: passed with nothing typed
        const char* beirt;              // the stored mark
        double osszeg;
    };
    for (const Eset& e :
         {Eset{std::nullopt, "", 20305}, Eset{10, "", 20305}, Eset{11, "", 22336}, Eset{10, "O", 19650}}) {
        SCOPED_TRACE(std::to_string(e.szazalek.value_or(-1)) + " " + e.beirt);
        Tetel t = tarolt;
        t.SF_BEIRT = e.beirt;
        TetelBevitel b(k, l, t);
        if (e.szazalek)
            b.tetel.SF_SZAZALEK = e.szazalek;
        b.SzazalekKilepes();
        b.Lezaras();
        EXPECT_EQ(b.tetel.SF_OSSZEG, e.osszeg);
        EXPECT_EQ(b.FelulirasUzenet(), "");
    }
}

TEST_F(TetelBevitelTest, TheDaysOfAnItemAreAtMostTheDaysOfTheMonth) {
    struct Eset {
        int honap;
        std::optional<int> nap;
        bool jo;
    };
    for (const Eset& e : {Eset{2, 28, true}, Eset{2, 29, false}, Eset{3, 31, true}, Eset{3, 32, false},
                          Eset{4, 30, true}, Eset{4, 31, false}, Eset{3, std::nullopt, true}}) {
        const payroll::Kornyezet k = K("10000000002", e.honap, "2015.05.10");
        const std::optional<std::string> hiba = payroll::NapSzamHiba(k, e.nap);
        EXPECT_EQ(!hiba, e.jo) << e.honap << " " << e.nap.value_or(-1);
        if (hiba) {
            EXPECT_EQ(*hiba, "A napok száma nem lehet több, mint a hónap napjainak száma (" +
                                 std::to_string(k.HonapHossza()) + ")!");
        }
    }
}

// The dialog's refusal of days beyond the calendar month names the item and the figure typed, as its
// other bounds do: at "OK" the clerk is away from the field.
TEST_F(TetelBevitelTest, DaysBeyondTheMonthAreRefusedNamingTheItem) {
    payroll::Kornyezet k = K("10000000002", 3, "2015.04.10");
    TetelLista l;
    payroll::Szamf(k, l);
    TetelBevitel b(k, l);
    b.KodKilepes("130");
    EXPECT_EQ(
        b.NapHiba(40).value_or(""),
        "A(z) 130 jogcím napjai (40): a napok száma nem lehet több, mint a hónap napjainak száma (31)!");
    EXPECT_EQ(b.NapHiba(31), std::nullopt);
}

// A month pays each of its days once over all its payments: the base wage item's days, typed or not,
// and the absences' together are at most March's 22 workdays, the days the month's other stored payment
// pays counted (the first payment's base wage, its leave), whichever of the two is dated first; unpaid
// leave ("230", calendar days) at most March's 31 calendar days over both. The dialog refuses more,
// naming what the other payment pays; an item that pays no day is not refused; the run names a month
// that holds more all the same (stored before the dialog refused it).
TEST_F(TetelBevitelTest, TheMonthsDaysArePaidOnceOverAllItsPayments) {
    struct Eset {
        std::vector<std::pair<const char*, int>> tarolt; // the other payment's items (code, days)
        const char* taroltDatum;
        const char* datum; // the payment whose item the clerk types
        int szabadsag;     // days of leave ("111") already in its list
        const char* kod;   // the item typed: the list's base wage item ("100") or a new one
        int nap;
        const char* hiba;
    };
    const Eset esetek[] = {
        {{}, "", "2015.04.10", 0, "100", 22, nullptr},
        {{},
         "",
         "2015.04.10",
         0,
         "100",
         23,
         "A(z) 100 jogcím napjai (23) több munkanapot tesznek ki, mint ahány munkanapon a dolgozó a hónapban "
         "munkaviszonyban áll (22)!"},
        {{}, "", "2015.04.10", 2, "100", 20, nullptr},
        {{},
         "",
         "2015.04.10",
         2,
         "100",
         21,
         "A(z) 100 jogcím napjai (21) és a hónap többi tételének munkanapjai (2) együtt több munkanapot "
         "tesznek "
         "ki, mint ahány munkanapon a dolgozó a hónapban munkaviszonyban áll (22)!"},
        {{{"100", 22}},
         "2015.04.05",
         "2015.04.10",
         0,
         "103",
         2,
         "A(z) 103 jogcím napjai (2) és a hónap többi tételének munkanapjai (22) együtt több munkanapot "
         "tesznek "
         "ki, mint ahány munkanapon a dolgozó a hónapban munkaviszonyban áll (22)!\rEbből a hónap többi "
         "kifizetésében tárolt tételek 22 munkanapot fizetnek."},
        {{{"100", 22}},
         "2015.04.10",
         "2015.04.05",
         0,
         "111",
         1,
         "A(z) 111 jogcím napjai (1) és a hónap többi tételének munkanapjai (22) együtt több munkanapot "
         "tesznek "
         "ki, mint ahány munkanapon a dolgozó a hónapban munkaviszonyban áll (22)!\rEbből a hónap többi "
         "kifizetésében tárolt tételek 22 munkanapot fizetnek."},
        {{{"100", 20}, {"111", 2}},
         "2015.04.05",
         "2015.04.10",
         0,
         "100",
         1,
         "A(z) 100 jogcím napjai (1) és a hónap többi tételének munkanapjai (22) együtt több munkanapot "
         "tesznek "
         "ki, mint ahány munkanapon a dolgozó a hónapban munkaviszonyban áll (22)!\rEbből a hónap többi "
         "kifizetésében tárolt tételek 22 munkanapot fizetnek."},
        {{{"100", 22}}, "2015.04.05", "2015.04.10", 0, "120", 5, nullptr},
        {{{"230", 20}}, "2015.04.05", "2015.04.10", 0, "230", 11, nullptr},
        {{{"230", 20}},
         "2015.04.05",
         "2015.04.10",
         0,
         "230",
         12,
         "A(z) 230 jogcím napjai (12) és a hónap többi naptári napokban számolt távollétének napjai (20) "
         "együtt "
         "több napot tesznek ki, mint ahány naptári napon a dolgozó a hónapban munkaviszonyban áll "
         "(31)!\rEbből "
         "a hónap többi kifizetésében tárolt tételek 20 napot fizetnek."},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.datum) + " " + e.kod + " " + std::to_string(e.nap));
        db_->Exec("DELETE FROM " + engine::QuoteTableName(Tabla("Szamfejt")));
        if (!e.tarolt.empty()) {
            std::vector<Tetel> tarolt;
            for (const auto& [kod, nap] : e.tarolt) {
                tarolt.push_back(TaroltTetel(kHavibe, 3, e.taroltDatum, kod, 1000));
                tarolt.back().SF_NAP = nap;
            }
            Rogzit(tarolt);
        }
        payroll::Kornyezet k = K(kHavibe, 3, e.datum);
        TetelLista l;
        payroll::Szamf(k, l);
        if (e.szabadsag > 0) {
            TavolletHozzaad(k, l, "111", e.szabadsag);
            payroll::UjraSzamol(k, l, "111");
        }
        const Tetel* alap = l.Elso(e.kod);
        std::optional<TetelBevitel> b;
        if (alap)
            b.emplace(k, l, *alap);
        else {
            b.emplace(k, l);
            b->KodKilepes(e.kod);
        }
        EXPECT_EQ(b->NapHiba(e.nap).value_or(""), e.hiba ? e.hiba : "");
        if (!e.hiba || e.tarolt.empty())
            continue;
        // Stored past the dialog, the month is named at every recalculation.
        b->tetel.SF_NAP = e.nap;
        if (alap)
            *l.Elso(e.kod) = b->tetel;
        else
            l.Hozzaad(b->tetel);
        const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(k, l, e.kod);
        EXPECT_TRUE(
            std::any_of(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(), [](const std::string& u) {
                return u.find("A hónap kifizetéseinek tételei együtt") != u.npos;
            }));
    }
}

// An absence's days are at most the days of the month the employee is employed in: leave ("111",
// counted in workdays) at most March's 22 workdays, with the month's other absences taken off the base
// (sick leave, "103"); at most 16 for Belépő Benedek, who enters on 10 March, and 15 for Kilépő Klára,
// who leaves on 20 March; sick pay ("200", calendar days) at most the 22 calendar days from 10 March.
// The dialog refuses more in words; a payment that holds more (stored before, or the employment
// shortened since) is named by the calculation.
TEST_F(TetelBevitelTest, AnAbsencesDaysAreAtMostTheDaysOfTheMonthInEmployment) {
    struct Eset {
        const char* id;
        const char* kod;
        int nap;
        int masik; // days of sick leave already in the list
        const char* hiba;
    };
    const Eset esetek[] = {
        {kHavibe, "111", 22, 0, nullptr},
        {kHavibe, "111", 23, 0,
         "A(z) 111 jogcím napjai (23) több munkanapot tesznek ki, mint ahány munkanapon a dolgozó a hónapban "
         "munkaviszonyban áll (22)!"},
        {kHavibe, "111", 10, 12, nullptr},
        {kHavibe, "111", 11, 12,
         "A(z) 111 jogcím napjai (11) és a hónap többi tételének munkanapjai (12) együtt több munkanapot "
         "tesznek ki, mint ahány munkanapon a dolgozó a hónapban munkaviszonyban áll (22)!"},
        {"10000000006", "111", 16, 0, nullptr},
        {"10000000006", "111", 17, 0,
         "A(z) 111 jogcím napjai (17) több munkanapot tesznek ki, mint ahány munkanapon a dolgozó a hónapban "
         "munkaviszonyban áll (16)!"},
        {"10000000007", "111", 20, 0,
         "A(z) 111 jogcím napjai (20) több munkanapot tesznek ki, mint ahány munkanapon a dolgozó a hónapban "
         "munkaviszonyban áll (15)!"},
        {"10000000006", "200", 22, 0, nullptr},
        {"10000000006", "200", 23, 0,
         "A(z) 200 jogcím napjai (23) több napot tesznek ki, mint ahány naptári napon a dolgozó a hónapban "
         "munkaviszonyban áll (22)!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(std::string(e.id) + " " + e.kod + " " + std::to_string(e.nap));
        payroll::Kornyezet k = K(e.id, 3, "2015.04.10");
        TetelLista l;
        payroll::Szamf(k, l);
        if (e.masik > 0)
            TavolletHozzaad(k, l, "103", e.masik);
        TetelBevitel b(k, l);
        b.KodKilepes(e.kod);
        const std::optional<std::string> hiba = b.NapHiba(e.nap);
        EXPECT_EQ(hiba.value_or(""), e.hiba ? e.hiba : "");
        // Changing the item counts it once: its own stored days are not among the others.
        b.tetel.SF_NAP = e.nap;
        const Tetel& tarolt = l.Hozzaad(b.tetel);
        EXPECT_EQ(TetelBevitel(k, l, tarolt).NapHiba(e.nap).value_or(""), e.hiba ? e.hiba : "");
        // The run names a list that holds more.
        const payroll::SzamfejtesEredmeny r = payroll::UjraSzamol(k, l, e.kod);
        const bool nevezte =
            std::any_of(r.figyelmeztetesek.begin(), r.figyelmeztetesek.end(),
                        [](const std::string& u) { return u.find("A távollétek munkanapjai (") != u.npos; });
        EXPECT_EQ(nevezte, e.hiba && std::string(e.kod) == "111");
    }
}

TEST(DatumSorrendHiba, ThePeriodClosesEmptyOrInOrder) {
    const auto d = [](const char* s) -> std::optional<engine::Date> {
        engine::Date x;
        if (!engine::Date::TryParse(s, x))
            return std::nullopt;
        return x;
    };
    EXPECT_EQ(payroll::DatumSorrendHiba(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(payroll::DatumSorrendHiba(d("2015.03.01"), d("2015.03.10")), std::nullopt);
    EXPECT_EQ(payroll::DatumSorrendHiba(d("2015.03.10"), d("2015.03.10")), std::nullopt);
    for (auto [tol, ig] : {std::pair{d("2015.03.10"), d("2015.03.01")}, std::pair{d("2015.03.10"), d("")},
                           std::pair{d(""), d("2015.03.10")}})
        EXPECT_EQ(payroll::DatumSorrendHiba(tol, ig),
                  "A 'Tól' mezőnek kisebbnek kel lennie mint az 'Ig' mezőnek!");
}

} // namespace
