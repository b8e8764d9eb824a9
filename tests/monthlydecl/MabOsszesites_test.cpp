// The totalling of the employee sheets over the sample company's stored payroll: the headers, pages
// and cells of a monthly wage, an hourly wage, a sick pay, a leaver and two register numbers under one
// tax identifier, worked out by hand from the items; what a second run, a failure and a hand-made
// header do; the employees left out.
#include "MabOsszesitesFixture.h"

#include "../support/Kifizetes.h"

#include <gtest/gtest.h>

#include "monthlydecl/ElhelyezetlenTetelek.h"
#include "monthlydecl/SzarmaztatottCellak.h"
#include "payroll/CegAdatok.h"
#include "payroll/Szamf.h"
#include "payroll/TetelBevitel.h"
#include "payroll/TetelTarolas.h"

#include <algorithm>
#include <stdexcept>

using namespace mabtest;

namespace {

using Cellak_t = std::map<std::string, std::string>;

// The contribution sheet of an ordinary employee whose every item is pension-liable: the base b is
// the month's wage. By hand from the stored items: pension contribution 10 % due (700A → 577C) and
// withheld (300 → 579C), health contribution in kind 4 % (706A → 565C, 306 → 567C, base → 564C), in
// cash 3 % (707A → 569C, 307 → 571C, base → 568C), labour-market 1.5 % (304 → 573C, base → 572C),
// the pension-liable base (574C) and the vocational training contribution of 1.5 % with its base
// (351, kept for the employer part). The employer's social contribution tax of 27 % (330) goes to
// sheet 05 with its base beside it.
struct Jarulekok {
    std::string alap, nyugdij, termeszetbeni, penzbeli, munkaerop;
};

void JarulekLap(Cellak_t& m, const std::string& lap, const Jarulekok& j) {
    for (const auto& [cella, ertek] : std::initializer_list<std::pair<const char*, std::string>>{
             {"S574C", j.alap},
             {"S577C", j.nyugdij},
             {"S579C", j.nyugdij},
             {"S564C", j.alap},
             {"S565C", j.termeszetbeni},
             {"S567C", j.termeszetbeni},
             {"S568C", j.alap},
             {"S569C", j.penzbeli},
             {"S571C", j.penzbeli},
             {"S572C", j.alap},
             {"S573C", j.munkaerop},
             {"L09_SZAKKEPZESIALAP", j.alap},
             {"L09_SZAKKEPZESI", j.munkaerop},
         })
        m[lap + " " + cella] = ertek;
}

TEST_F(MabOsszesitesTest, TheMonthsPayrollGivesAHeaderPerEmployeeWithTheItemsOnTheirCells) {
    // Benedek and Kornél are recorded under one tax identifier.
    db_->Exec("UPDATE Dolgozo_001 SET DG_ADOAZ = ? WHERE DG_TORZSSZAM = ?",
              {engine::Value(Adoazonosito(kBenedek)), engine::Value(kKornel)});

    // Emese's EKHO items of March have no cell of the year's placement: each is named with its
    // employee, code, name and amount, and the notices end with the word that the return is
    // incomplete. Nothing else of the month is left out (totals, deductions, the union fee, the SZÉP
    // card are on no form by their nature).
    EXPECT_EQ(Futtat(3), EmeseEkhoSorai());

    // Everybody of March has a header, Kornél under Benedek's number.
    std::vector<std::string> fejek;
    for (int i = 1; i <= 14; ++i)
        if (i != 11)
            fejek.push_back("100000000" + std::string(i < 10 ? "0" : "") + std::to_string(i) + " E 3");
    EXPECT_EQ(Fejek(), fejek);

    // Hozott Hugó, monthly 200 000: the wage on row 360, the 16 % advance 32 000 withheld on 401;
    // the social contribution tax 54 000 on its base of 200 000.
    Cellak_t hugo = {{"MAB04/1 S360D", "200000"},
                     {"MAB04/1 S401B", "32000"},
                     {"MAB05/1 S445C", "200000"},
                     {"MAB05/1 S446C", "54000"},
                     {"MAB06/1", ""}};
    JarulekLap(hugo, "MAB09/1", {"200000", "20000", "8000", "6000", "3000"});
    EXPECT_EQ(Cellak(kHugo, 3), hugo);
    EXPECT_EQ(FejMezo(kHugo, 3, "ADOSZAM"), "8414091202");
    EXPECT_EQ(FejMezo(kHugo, 3, "DOLGADOAZ"), "8414091202");
    EXPECT_EQ(FejMezo(kHugo, 3, "DOLGADOSZAM"), "");
    EXPECT_EQ(FejMezo(kHugo, 3, "DOLGNEV") + "/" + FejMezo(kHugo, 3, "DOLGUTONEV"), "Hozott/Hugó");
    EXPECT_EQ(FejMezo(kHugo, 3, "DOLGANYJASZULNEV") + "/" + FejMezo(kHugo, 3, "DOLGANYJASZULUTONEV"),
              "Kiss/Mária");
    EXPECT_EQ(FejMezo(kHugo, 3, "CEGNEV"), "Minta Kft.");
    EXPECT_EQ(FejMezo(kHugo, 3, "CEGADOSZAM"), "12345676213");
    EXPECT_EQ(FejMezo(kHugo, 3, "DOLGTBAZON"), "100004441");
    EXPECT_EQ(FejMezo(kHugo, 3, "DOLGALLAMP"), "HUN");
    EXPECT_EQ(FejMezo(kHugo, 3, "DOLGSZULDAT"), "1980-05-17");
    EXPECT_EQ(FejMezo(kHugo, 3, "TOL") + " " + FejMezo(kHugo, 3, "IG"), "2015-03-01 2015-03-31");
    EXPECT_EQ(FejMezo(kHugo, 3, "HELYESBITES"), "");

    // Órabéres Ödön: 176 hours of March at 1 000 Ft (101) and 10 hours' overtime of 15 000 (110),
    // both on row 360 and both pension-liable: 191 000; advance 30 560.
    Cellak_t odon = {{"MAB04/1 S360D", "191000"},
                     {"MAB04/1 S401B", "30560"},
                     {"MAB05/1 S445C", "191000"},
                     {"MAB05/1 S446C", "51570"},
                     {"MAB06/1", ""}};
    JarulekLap(odon, "MAB09/1", {"191000", "19100", "7640", "5730", "2865"});
    EXPECT_EQ(Cellak(kOdon, 3), odon);

    // Kilépő Klára leaves on 31 March: her last month is an ordinary 160 000.
    Cellak_t klara = {{"MAB04/1 S360D", "160000"},
                      {"MAB04/1 S401B", "25600"},
                      {"MAB05/1 S445C", "160000"},
                      {"MAB05/1 S446C", "43200"},
                      {"MAB06/1", ""}};
    JarulekLap(klara, "MAB09/1", {"160000", "16000", "6400", "4800", "2400"});
    EXPECT_EQ(Cellak(kKlara, 3), klara);

    // Nagycsaládos Nóra's March: 136 364 for 20 workdays and the working-time allowance (108) of
    // 13 636 for the other 2, one wage of 150 000, all of it under the social contribution tax of 27 %.
    const Cellak_t nora = Cellak(kNora, 3);
    EXPECT_EQ(nora.at("MAB04/1 S360D"), "150000");
    EXPECT_EQ(nora.at("MAB05/1 S445C"), "150000");
    EXPECT_EQ(nora.at("MAB05/1 S446C"), "40500");

    // Benedek (150 000) and Kornél (180 000, with his SZÉP card's charges 334 and 334B) under one
    // tax identifier: one header under the smaller number; sheets 04-06 folded into one page (the
    // wages and advances summed), the contribution sheet keeps a page for each.
    Cellak_t ketto = {{"MAB04/1 S360D", "330000"},
                      {"MAB04/1 S401B", "52800"},
                      {"MAB05/1 S445C", "330000"},
                      {"MAB05/1 S446C", "89100"},
                      {"MAB06/1", ""}};
    JarulekLap(ketto, "MAB09/1", {"150000", "15000", "6000", "4500", "2250"});
    JarulekLap(ketto, "MAB09/2", {"180000", "18000", "7200", "5400", "2700"});
    ketto["MAB09/2 L09_BERKIVJUT"] = "1904";
    ketto["MAB09/2 L09_BKJEHOKEDV"] = "1666";
    EXPECT_EQ(Cellak(kBenedek, 3), ketto);
    EXPECT_TRUE(Cellak(kKornel, 3).empty());

    // Alkalmi Aladár's one day of simplified employment (281A, 16 March, 2 500 Ft) is a line of
    // sheet 13: the kind of the employment, the day, one day, the wage.
    const Cellak_t aladar = Cellak(kAladar, 3);
    EXPECT_EQ(aladar.at("MAB13/1 S700A"), "1");
    EXPECT_EQ(aladar.at("MAB13/1 S700B"), "2015-03-16");
    EXPECT_EQ(aladar.at("MAB13/1 S700C"), "2015-03-16");
    EXPECT_EQ(aladar.at("MAB13/1 S700D"), "1");
    EXPECT_EQ(aladar.at("MAB13/1 S700E"), "2500");
}

TEST_F(MabOsszesitesTest, ASickPayAddsToTheWageOfItsMonth) {
    Futtat(2);
    // Klára's February: the wage of the 17 workdays she worked (136 000 of 160 000 for 20) and 3 days'
    // sick pay (103) of 16 800, both on row 360 and both pension-liable: 152 800; advance 24 448, social
    // contribution tax 41 256.
    Cellak_t klara = {{"MAB04/1 S360D", "152800"},
                      {"MAB04/1 S401B", "24448"},
                      {"MAB05/1 S445C", "152800"},
                      {"MAB05/1 S446C", "41256"},
                      {"MAB06/1", ""}};
    JarulekLap(klara, "MAB09/1", {"152800", "15280", "6112", "4584", "2292"});
    EXPECT_EQ(Cellak(kKlara, 2), klara);
}

// A relief capped monthly reaches the return once over the month's payments. Gyermekes Gábor under the
// rehabilitation relief from January: April's wage of 300 000 paid on 10 May, a bonus of 50 000 on 20
// May. The relief's base is the month's cap of 210 000 (twice the minimum wage), 27 % of it 56 700;
// the social contribution tax is 27 % of the month's 350 000.
TEST_F(MabOsszesitesTest, AMonthlyReliefReachesTheReturnOnceOverTheMonthsPayments) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_REHAB = 'I', DG_REHABKEZD = ? WHERE DG_TORZSSZAM = ?",
              {engine::Value(Datum("2015.01.01")), engine::Value(kGabor)});
    const payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(*db_, kCeg);
    const auto fizet = [&](const char* kifiz, double jutalom) {
        payroll::Kornyezet k = payroll::Kornyezet::Betolt(ceg, {2015, 4, Datum(kifiz)}, kGabor);
        payroll::TetelLista l;
        payroll::Szamf(k, l);
        if (jutalom != 0) {
            payroll::TetelBevitel e(k, l);
            e.KodKilepes("120");
            e.tetel.SF_OSSZEG = jutalom;
            e.OsszegKilepes();
            const payroll::TetelLista elozo = l;
            l.Hozzaad(e.tetel);
            payroll::UjraSzamol(k, l, "120");
        }
        const payroll::TetelKulcs kulcs{kGabor, 4, Datum(kifiz)};
        payroll::TetelekRogzitese(*db_, Tabla("Szamfejt"), kulcs, l,
                                  payroll::TaroltAllapotOlvasasa(*db_, Tabla("Szamfejt"), kulcs));
    };
    fizet("2015.05.10", 0);
    fizet("2015.05.20", 50000);
    EXPECT_EQ(Osszeg(kGabor, "327R", "SF_OSSZEG", 4), 210000);
    EXPECT_EQ(Osszeg(kGabor, "328R", "SF_OSSZEG", 4), 56700);
    Futtat(4);
    const Cellak_t c = Cellak(kGabor, 4);
    const auto cella = [&](const std::string& n) {
        const auto it = c.find(n);
        return it == c.end() ? std::string("<nincs>") : it->second;
    };
    EXPECT_EQ(cella("MAB05/1 S445C"), "350000");
    EXPECT_EQ(cella("MAB05/1 S446C"), "94500");
    EXPECT_EQ(cella("MAB12/1 S674A"), "210000");
    EXPECT_EQ(cella("MAB12/1 S674C"), "56700");
}

// A payment that takes pay back gives a monthly relief back, and the return follows over the month.
// Gyermekes Gábor, April's wage of 300 000 paid on 10 May, then a bonus of 50 000 and a bonus of
// 250 000 taken back, on 20 and 30 May in either order: the month's wage is 100 000. Under the
// rehabilitation relief (cap 210 000, 27 %) row 674 holds 100 000 and 27 000; as a public worker
// (cap 136 500, 13.5 %) row 676 holds 100 000 and 13 500. In date order the payment taking pay back
// gives back 110 000 (29 700 of 56 700) or 36 500 (4 928 of the 18 428 given on 136 500). The social
// contribution tax on the month's 100 000 is 27 000.
TEST_F(MabOsszesitesTest, APaymentTakingPayBackGivesTheMonthlyReliefBackOnTheReturn) {
    const payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(*db_, kCeg);
    const auto fizet = [&](const char* kifiz, double jutalom) {
        payroll::Kornyezet k = payroll::Kornyezet::Betolt(ceg, {2015, 4, Datum(kifiz)}, kGabor);
        payroll::TetelLista l;
        payroll::Szamf(k, l);
        if (jutalom != 0) {
            payroll::TetelBevitel e(k, l);
            e.KodKilepes("120");
            e.tetel.SF_OSSZEG = jutalom;
            e.OsszegKilepes();
            const payroll::TetelLista elozo = l;
            l.Hozzaad(e.tetel);
            payroll::UjraSzamol(k, l, "120");
        }
        const payroll::TetelKulcs kulcs{kGabor, 4, Datum(kifiz)};
        payroll::TetelekRogzitese(*db_, Tabla("Szamfejt"), kulcs, l,
                                  payroll::TaroltAllapotOlvasasa(*db_, Tabla("Szamfejt"), kulcs));
    };
    struct Eset {
        const char* jelzo;
        const char* alapKod;
        const char* kedvKod;
        const char* sor; // the return's row
        const char* kedvezmeny;
    };
    for (const Eset& e : {Eset{"DG_REHAB", "327R", "328R", "674", "27000"},
                          Eset{"DG_KOZFOGL", "327J", "328J", "676", "13500"}}) {
        for (const bool visszavetelElobb : {false, true}) {
            SCOPED_TRACE(std::string(e.jelzo) + (visszavetelElobb ? " the take-back first" : ""));
            db_->Exec("DELETE FROM " + Tabla("Szamfejt") + " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = 4",
                      {engine::Value(kGabor)});
            db_->Exec("UPDATE Dolgozo_001 SET " + std::string(e.jelzo) +
                          " = 'I', DG_REHABKEZD = ? WHERE DG_TORZSSZAM = ?",
                      {engine::Value(Datum("2015.01.01")), engine::Value(kGabor)});
            fizet("2015.05.10", 0);
            fizet(visszavetelElobb ? "2015.05.30" : "2015.05.20", 50000);
            fizet(visszavetelElobb ? "2015.05.20" : "2015.05.30", -250000);
            EXPECT_EQ(Osszeg(kGabor, e.alapKod, "SF_OSSZEG", 4), 100000);
            Futtat(4);
            const Cellak_t c = Cellak(kGabor, 4);
            const auto cella = [&](const std::string& n) {
                const auto it = c.find(n);
                return it == c.end() ? std::string("<nincs>") : it->second;
            };
            EXPECT_EQ(cella("MAB05/1 S445C"), "100000");
            EXPECT_EQ(cella("MAB05/1 S446C"), "27000");
            EXPECT_EQ(cella(std::string("MAB12/1 S") + e.sor + "A"), "100000");
            EXPECT_EQ(cella(std::string("MAB12/1 S") + e.sor + "C"), e.kedvezmeny);
            db_->Exec("UPDATE Dolgozo_001 SET " + std::string(e.jelzo) + " = 'N' WHERE DG_TORZSSZAM = ?",
                      {engine::Value(kGabor)});
        }
    }
}

// A month paid in several payments is declared as the month paid in one payment. Gyermekes Gábor on
// 200 000 a month, two children (a family allowance of 125 000 off the tax base), the family
// contribution allowance claimed; March pays a 30 000 bonus on the 5th, the wage on the 10th and a
// 50 000 bonus on the 20th, each payment made as the payroll window makes it. The month's 280 000 takes
// the whole allowance against its tax base: row 373 125 000, 374 155 000, the advance 16 % of it,
// 24 800 (rows 400 and 401); no allowance against the contributions (row 561 0, as 560), and the
// contributions whole (579 28 000, 567 11 200, 571 8 400). (Given per payment, the return declared
// 31 875 more against the contributions, 5 100 of them, and a tax of 29 900.)
TEST_F(MabOsszesitesTest, AMonthOfSeveralPaymentsDeclaresTheFamilyAllowanceOfTheMonthInOnePayment) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_ALAPBER = 200000 WHERE DG_TORZSSZAM = ?", {engine::Value(kGabor)});
    const payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(*db_, kCeg);
    using Kifizetesek = std::vector<std::pair<const char*, std::vector<testsupport::BeirtTetel>>>;
    const auto bevallas = [&](const Kifizetesek& kifizetesek) {
        db_->Exec("DELETE FROM " + Tabla("Szamfejt") + " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = 3",
                  {engine::Value(kGabor)});
        for (const auto& [kifiz, tetelek] : kifizetesek)
            testsupport::KifizetesRogzitese(ceg, kGabor, 3, Datum(kifiz), tetelek);
        Futtat(3, "E", kGabor, kGabor, true);
        return Cellak(kGabor, 3);
    };
    const Cellak_t egyben = bevallas({{"2015.03.10", {{"100", 200000}, {"120", 30000}, {"120", 50000}}}});
    const auto cella = [&](const std::string& n) {
        const auto it = egyben.find(n);
        return it == egyben.end() ? std::string("<nincs>") : it->second;
    };
    EXPECT_EQ(cella("MAB04/1 S371D"), "280000");
    EXPECT_EQ(cella("MAB04/1 S373D"), "125000");
    EXPECT_EQ(cella("MAB04/1 S374D"), "155000");
    EXPECT_EQ(cella("MAB04/1 S400B"), "24800");
    EXPECT_EQ(cella("MAB04/1 S401B"), "24800");
    EXPECT_EQ(cella("MAB09/1 S561C"), "0");
    EXPECT_EQ(cella("MAB09/1 S560C"), "0");
    EXPECT_EQ(cella("MAB09/1 S579C"), "28000");
    EXPECT_EQ(cella("MAB09/1 S567C"), "11200");
    EXPECT_EQ(cella("MAB09/1 S571C"), "8400");

    EXPECT_EQ(bevallas({{"2015.03.05", {{"120", 30000}}},
                        {"2015.03.10", {{"100", 200000}}},
                        {"2015.03.20", {{"120", 50000}}}}),
              egyben);
}

TEST_F(MabOsszesitesTest, ASecondRunGivesTheSameRowsAndKeepsOtherKindsAndMonths) {
    // A header made by hand, of the same employee and month but another kind.
    db_->Exec(
        "INSERT INTO MAB00_001 (TORZSSZAM, HONAP, JELLEG, TOL, IG, ADOSZAM) VALUES (?, 3, 'O', '2015-03-01', "
        "'2015-03-31', '8414091202')",
        {engine::Value(kHugo)});
    db_->Exec(
        "INSERT INTO MAB04_001 (TORZSSZAM, HONAP, JELLEG, TOL, IG, ADOSZAM, LAPSORSZ, S360D) VALUES (?, 3, "
        "'O', '2015-03-01', '2015-03-31', '8414091202', 1, 12345)",
        {engine::Value(kHugo)});
    Futtat(2);
    Futtat(3);
    const std::vector<std::string> egyszer = MindenSor();
    Futtat(3);
    EXPECT_EQ(MindenSor(), egyszer);
    EXPECT_EQ(Cellak(kHugo, 3, "O"), (Cellak_t{{"MAB04/1 S360D", "12345"}}));
    EXPECT_EQ(FejMezo(kHugo, 2, "JELLEG"), "E") << "February stays";
}

TEST_F(MabOsszesitesTest, EmployeesWithoutDeclarationDataAreListedAndLeftOut) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_JSORSZADATSZ = NULL WHERE DG_TORZSSZAM = ?", {engine::Value(kReka)});
    db_->Exec("UPDATE Dolgozo_001 SET DG_ADOAZ = '' WHERE DG_TORZSSZAM = ?", {engine::Value(kPeter)});
    db_->Exec("UPDATE Dolgozo_001 SET DG_NYUGDIJAS = 'I' WHERE DG_TORZSSZAM = ?", {engine::Value(kPal)});
    // Two missing fields leave one employee out once; a pensioner code without a pension is only told.
    db_->Exec("UPDATE Dolgozo_001 SET DG_ALKMINADATSZ = '' WHERE DG_TORZSSZAM IN (?, ?)",
              {engine::Value(kPeter), engine::Value(kHugo)});
    db_->Exec("UPDATE Dolgozo_001 SET DG_NYUGALKMIN2 = '01' WHERE DG_TORZSSZAM = ?",
              {engine::Value(kAladar)});
    std::vector<std::string> vart{
        "A \"10000000005\" törzsszámú dolgozó \"Adatsz. Alk. min. - Jogv. sorsz.\" mezője nincs "
        "kitöltve, ezért a dolgozó adóbevallása nem készíthető el!",
        "A \"10000000009\" törzsszámú dolgozó \"Adóazonosító jel\" mezője nincs kitöltve, ezért "
        "a dolgozó adóbevallása nem készíthető el!",
        "A \"10000000009\" törzsszámú dolgozó \"Adatsz. Alk. min.\" mezője nincs kitöltve, ezért "
        "a dolgozó adóbevallása nem készíthető el!",
        "A \"10000000012\" törzsszámú dolgozó \"Adatsz. Alk. min.\" mezője nincs kitöltve, ezért "
        "a dolgozó adóbevallása nem készíthető el!",
        "A \"10000000013\" törzsszámú dolgozó nem nyugdíjas, de az \"Adatsz. Alk. min. - Nyugdíjas\" "
        "mezője ki van töltve!",
        "A \"10000000014\" törzsszámú nyugdíjas dolgozó \"Adatsz. Alk. min. - Nyugdíjas\" mezője "
        "nincs kitöltve!",
    };
    // Emese's items no cell took and the word that the return is incomplete, then the closing line.
    const std::vector<std::string> emese = EmeseEkhoSorai();
    vart.insert(vart.end(), emese.begin(), emese.end());
    vart.push_back(
        "3 dolgozó kimaradt: az \"Adóazonosító jel\" mező üres (1 dolgozó); az \"Adatsz. Alk. "
        "min.\" mező üres (2 dolgozó); az \"Adatsz. Alk. min. - Jogv. sorsz.\" mező üres (1 dolgozó).");
    EXPECT_EQ(Futtat(3), vart);
    EXPECT_EQ(FejMezo(kReka, 3, "JELLEG"), "<nincs>");
    EXPECT_EQ(FejMezo(kPeter, 3, "JELLEG"), "<nincs>");
    EXPECT_EQ(FejMezo(kHugo, 3, "JELLEG"), "<nincs>");
    EXPECT_EQ(FejMezo(kPal, 3, "JELLEG"), "E") << "only told";
    EXPECT_EQ(FejMezo(kAladar, 3, "JELLEG"), "E") << "only told";
}

TEST_F(MabOsszesitesTest, AFailureHalfWayLeavesTheEarlierDeclarationAsItWas) {
    Futtat(3);
    const std::vector<std::string> elotte = MindenSor();
    // Pál's wage beyond what a cell holds: the run stops at him, after the others are written.
    db_->Exec("UPDATE Szamfejt_001 SET SF_OSSZEG = 3000000000 WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = 3 AND "
              "SF_JCKOD = '100'",
              {engine::Value(kPal)});
    EXPECT_THROW(Futtat(3), std::overflow_error);
    EXPECT_EQ(MindenSor(), elotte);
}

TEST_F(MabOsszesitesTest, AMonthOutsideTheYearIsRefused) {
    for (int honap : {0, 13}) {
        try {
            Futtat(honap);
            FAIL() << honap;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Ilyen hónap nem létezik!");
        }
    }
}

TEST_F(MabOsszesitesTest, OnlyEmployeesEmployedInTheMonthChooseTheNumberTheyAreMergedUnder) {
    // Gábor left at the end of March; in April Nóra and Csilla share his tax identifier.
    db_->Exec("UPDATE Dolgozo_001 SET DG_ADOAZ = ? WHERE DG_TORZSSZAM IN (?, ?)",
              {engine::Value(Adoazonosito(kGabor)), engine::Value(kNora), engine::Value(kCsilla)});
    db_->Exec("UPDATE Dolgozo_001 SET DG_KILEPDAT = '2015-03-31' WHERE DG_TORZSSZAM = ?",
              {engine::Value(kGabor)});
    Tetel(kNora, 4, "100", 150000, 150000, 150000);
    Tetel(kNora, 4, "700A", 15000, std::nullopt, 150000); // the pensions, charged on their bases
    Tetel(kCsilla, 4, "100", 120000, 120000, 120000);
    Tetel(kCsilla, 4, "700A", 12000, std::nullopt, 120000);
    Futtat(4);
    EXPECT_EQ(Fejek(), std::vector<std::string>{std::string(kNora) + " E 4"});
    EXPECT_EQ(Cellak(kNora, 4).at("MAB04/1 S360D"), "270000");
    EXPECT_EQ(Cellak(kNora, 4).at("MAB09/2 S574C"), "120000");
}

// The whole run: the placed items and, after them, the derived cells of the tax sheet. Hozott Hugó's
// March, worked by hand: the wage 200 000 on 360 is the income (371) and the base after the
// allowances (374); the advance due on 400 is 16 % of it, 32 000, as much as was withheld on 401,
// so the difference on 402 is 0.
TEST_F(MabOsszesitesTest, TheWholeRunAddsTheDerivedCellsToThePlacedItems) {
    EXPECT_EQ(Futtat(3, "E", "0", "99999999999", true), EmeseEkhoSorai());
    const Cellak_t hugo = Cellak(kHugo, 3);
    for (const auto& [cella, ertek] :
         std::vector<std::pair<std::string, std::string>>{{"MAB04/1 S360D", "200000"},
                                                          {"MAB04/1 S371D", "200000"},
                                                          {"MAB04/1 S374D", "200000"},
                                                          {"MAB04/1 S400B", "32000"},
                                                          {"MAB04/1 S401B", "32000"},
                                                          {"MAB04/1 S402B", "0"}})
        EXPECT_EQ(hugo.count(cella) ? hugo.at(cella) : "<üres>", ertek) << cella;
}

// The run computes the derived cells on the pages it has placed, before it stores them. The rows must be
// those of storing the placed pages and computing the derived cells on the stored ones (nobody of the
// sample company shares a tax identifier, so neither the merge nor the fold comes between): every
// month of the sample company's payroll, compared row by row, stored values and their kinds.
TEST_F(MabOsszesitesTest, DerivedCellsOnThePlacedPagesGiveTheRowsOfDerivedCellsOnTheStoredPages) {
    for (int honap = 1; honap <= 3; ++honap) {
        SCOPED_TRACE(honap);
        const std::vector<std::string> uzenetek = Futtat(honap, "E", "0", "99999999999", true);
        std::vector<std::string> egyben = MindenSor();

        std::vector<std::string> utana;
        std::vector<monthlydecl::MabFejKulcs> fejek;
        {
            engine::Database::Transaction tx(*db_);
            fejek = monthlydecl::MABosszesit(*dm_, {2015, honap, "E", "0", "99999999999", false}, utana);
            monthlydecl::SzarmaztatottCellakSzamol(*dm_, fejek, utana);
            tx.Commit();
        }
        std::vector<std::string> kulon = MindenSor();
        ASSERT_FALSE(fejek.empty());
        EXPECT_EQ(uzenetek, utana);
        std::sort(egyben.begin(), egyben.end());
        std::sort(kulon.begin(), kulon.end());
        EXPECT_EQ(egyben, kulon);
        EXPECT_GT(egyben.size(), fejek.size() * 4);
    }
}

// Hozott Hugó joined in February; his January holds only what his earlier employer paid him (codes
// 800, 802, 803, brought forward): the January return has no form for him.
TEST_F(MabOsszesitesTest, BroughtForwardItemsMakeNoHeader) {
    ASSERT_GT(Osszeg(kHugo, "800", "SF_OSSZEG", 1), 0.0);
    Futtat(1);
    EXPECT_EQ(FejMezo(kHugo, 1, "TORZSSZAM"), "<nincs>");
    EXPECT_NE(FejMezo(kGabor, 1, "TORZSSZAM"), "<nincs>");
}

} // namespace

// A company's own code without a cell and with an amount is named; the same code with 0, and a total
// of the payslip, are not.
TEST_F(MabOsszesitesTest, AnItemOfACodeWithoutACellIsNamedWithItsAmount) {
    db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_TIPUS) VALUES ('162', 'Saját juttatás', '1'), "
              "('759', 'Saját összesen', '5')");
    Tetel(kGabor, 4, "162", 4000);
    Tetel(kGabor, 4, "162", 0);
    Tetel(kGabor, 4, "759", 9000);
    Tetel(kGabor, 4, "100", 300000);
    EXPECT_EQ(Futtat(4),
              (std::vector<std::string>{"A \"10000000001\" törzsszámú dolgozó \"162\" (Saját juttatás) "
                                        "jogcímű 4\u00A0000\u00A0Ft összegű tétele a bevallás egyetlen "
                                        "cellájába sem került!",
                                        monthlydecl::kHianyosBevallas}));
    // The rest of the month is placed as ever.
    EXPECT_EQ(Cellak(kGabor, 4).at("MAB04/1 S360D"), "300000");
}

// A company's own wage code with a contribution flag and no placement: the side rules still write
// the pension base (S574C) and a line of the insured periods, but the 50 000 itself reaches no cell
// of its own, so it is named. By hand, Gábor's April: base wage 300 000 on S360D; the pension base
// 300 000 + 50 000 = 350 000 on S574C; the named 50 000 is what S360D lacks (and 16 % of it, 8 000,
// the advance of S400B). The same code placed on S360D is placed: 350 000 there, no notice.
TEST_F(MabOsszesitesTest, AnOwnCodeThatOnlyASideRuleWritesIsNamedWithItsAmount) {
    struct Eset {
        const char* nyjKot;
        const char* jarulKod;
        const char* sor; // JC_HAVIBEVSOR ("" none)
        bool nevezi;
        const char* s360d;
        const char* s574c; // the pension base: the 100's and, when liable, the own code's
    };
    // Gábor pays no pension contribution here: the base of his liable items is the row's (of one who
    // pays it, the pension item's base is).
    db_->Exec("UPDATE Dolgozo_001 SET DG_NYUGJAR = 'N' WHERE DG_TORZSSZAM = ?", {engine::Value(kGabor)});
    for (const Eset& e :
         {Eset{"I", "00", "", true, "300000", "350000"}, Eset{"N", "01", "", true, "300000", "300000"},
          Eset{"I", "01", "", true, "300000", "350000"}, Eset{"I", "01", "360", false, "350000", "350000"}}) {
        db_->Exec("DELETE FROM Jogcim_001 WHERE JC_KOD = '165'");
        db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_HONAP = 4");
        db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_TIPUS, JC_NYJKOT, JC_JARULKOD, JC_HAVIBEVSOR, "
                  "JC_HAVIBEVOSZL) VALUES ('165', 'Saját prémium', '1', ?, ?, ?, ?)",
                  {engine::Value(e.nyjKot), engine::Value(e.jarulKod),
                   *e.sor ? engine::Value(e.sor) : engine::Value(),
                   *e.sor ? engine::Value("D") : engine::Value()});
        Tetel(kGabor, 4, "100", 300000, 300000, 300000, "2015.04.01", "2015.04.30");
        Tetel(kGabor, 4, "165", 50000, 50000, 50000, "2015.04.01", "2015.04.30");
        const std::vector<std::string> uzenetek = Futtat(4);
        const std::vector<std::string> vart =
            e.nevezi
                ? std::vector<
                      std::string>{"A \"10000000001\" törzsszámú dolgozó \"165\" (Saját prémium) "
                                   "jogcímű 50\u00A0000\u00A0Ft összegű tétele a bevallás egyetlen cellájába "
                                   "sem került!",
                                   monthlydecl::kHianyosBevallas}
                : std::vector<std::string>{};
        EXPECT_EQ(uzenetek, vart) << e.nyjKot << " " << e.jarulKod << " " << e.sor;
        const auto c = Cellak(kGabor, 4);
        EXPECT_EQ(c.at("MAB04/1 S360D"), e.s360d) << e.nyjKot << " " << e.jarulKod << " " << e.sor;
        EXPECT_EQ(c.at("MAB09/1 S574C"), e.s574c) << e.nyjKot << " " << e.jarulKod << " " << e.sor;
    }
    // The file window asks the same question of the stored month: the code is named there too.
    const std::vector<monthlydecl::ElhelyezetlenTetel> t =
        monthlydecl::HonapElhelyezetlenTetelei(*dm_, 4, "E");
    EXPECT_TRUE(t.empty()) << t.front().kod; // the last case is placed
    db_->Exec("UPDATE Jogcim_001 SET JC_HAVIBEVSOR = NULL, JC_HAVIBEVOSZL = NULL WHERE JC_KOD = '165'");
    const std::vector<monthlydecl::ElhelyezetlenTetel> t2 =
        monthlydecl::HonapElhelyezetlenTetelei(*dm_, 4, "E");
    ASSERT_EQ(t2.size(), 1u);
    EXPECT_EQ(t2[0].kod, "165");
    EXPECT_EQ(t2[0].osszeg.AsFloat(), 50000.0);
}

// The health contributions 341 (27 % EHO) and 342 (health service contribution) are liabilities that
// the year's placement gives no cell: an item of either is named, never taken for one that is on no
// form by its nature.
TEST_F(MabOsszesitesTest, TheHealthContributionsWithoutACellAreNamed) {
    Tetel(kGabor, 4, "100", 300000, 300000, 300000);
    Tetel(kGabor, 4, "341", 2700, 10000);
    Tetel(kGabor, 4, "342", 6930);
    const std::vector<std::string> uzenetek = Futtat(4);
    const auto sor = [](const char* kod, const char* nev, const char* osszeg) {
        return std::string("A \"10000000001\" törzsszámú dolgozó \"") + kod + "\" (" + nev + ") jogcímű " +
               osszeg + "\u00A0Ft összegű tétele a bevallás egyetlen cellájába sem került!";
    };
    EXPECT_EQ(uzenetek, (std::vector<std::string>{sor("341", "Százalékos EHO 27%", "2\u00A0700"),
                                                  sor("342", "Egészségügyi szolg. járulék", "6\u00A0930"),
                                                  monthlydecl::kHianyosBevallas}));
    EXPECT_TRUE(monthlydecl::BevallasbaTartozik("341", "K"));
    EXPECT_TRUE(monthlydecl::BevallasbaTartozik("342", "I"));
}

// A run before the month's payroll: the month has no item (brought-forward figures are no payment of
// the month), so the run says so and changes nothing, not even a header typed in for the month.
TEST_F(MabOsszesitesTest, ARunBeforeTheMonthsPayrollSaysSoAndChangesNothing) {
    db_->Exec(
        "INSERT INTO MAB00_001 (TORZSSZAM, HONAP, JELLEG, TOL, IG, ADOSZAM) VALUES (?, 4, 'E', ?, ?, ?)",
        {engine::Value(kGabor), engine::Value(Datum("2015.04.01")), engine::Value(Datum("2015.04.30")),
         engine::Value(Adoazonosito(kGabor))});
    Tetel(kHugo, 4, "800", 450000);
    const std::vector<std::string> elotte = MindenSor();
    std::vector<std::string> uzenetek;
    try {
        monthlydecl::MABosszesit(*dm_, {2015, 4, "E", "0", "99999999999"}, uzenetek);
        ADD_FAILURE() << "April has no payroll";
    } catch (const monthlydecl::MabNincsSzamfejtes& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Nincs összesíthető adat!\rA(z) 4. hónapnak nincs számfejtése a megadott "
                  "törzsszám-tartományban (0 - 99999999999): előbb a hónap számfejtését kell elvégezni.");
    }
    EXPECT_TRUE(uzenetek.empty());
    EXPECT_EQ(MindenSor(), elotte);
    // The month once calculated is totalled as ever.
    Tetel(kGabor, 4, "100", 300000, 300000, 300000);
    EXPECT_TRUE(Futtat(4).empty());
    EXPECT_EQ(Cellak(kGabor, 4).at("MAB04/1 S360D"), "300000");
}

// An insured employee without a TAJ number is named and kept: his sheets are filed with an empty TAJ
// (the header's DOLGTBAZON). An assignment ("3", insured only above a threshold) is named when the
// payroll charges him contributions (Péter: his liabilities ticked), not when it charges none
// (Csilla: none ticked); nor is anybody outside the range.
TEST_F(MabOsszesitesTest, AnInsuredEmployeeWithoutATajNumberIsNamedAndKept) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_TAJSZ = NULL WHERE DG_TORZSSZAM = ?", {engine::Value(kGabor)});
    db_->Exec("UPDATE Dolgozo_001 SET DG_TAJSZ = '   ' WHERE DG_TORZSSZAM = ?", {engine::Value(kNora)});
    db_->Exec("UPDATE Dolgozo_001 SET DG_TAJSZ = NULL, DG_ALKMIN = '3', DG_NYUGJAR = 'N', DG_EGBIZJARTERM = "
              "'N', DG_EGBIZJARPENZ = 'N' WHERE DG_TORZSSZAM = ?",
              {engine::Value(kCsilla)});
    db_->Exec(
        "UPDATE Dolgozo_001 SET DG_TAJSZ = NULL, DG_ALKMIN = '3', DG_NYUGJAR = 'I' WHERE DG_TORZSSZAM = ?",
        {engine::Value(kPeter)});
    const auto sor = [](const char* torzsszam) {
        return std::string("A \"") + torzsszam +
               "\" törzsszámú biztosított dolgozó \"TAJ szám\" mezője nincs kitöltve, ezért a bevallásban "
               "TAJ szám nélkül szerepel!";
    };
    std::vector<std::string> vart = {sor(kGabor), sor(kNora), sor(kPeter)};
    const std::vector<std::string> emese = EmeseEkhoSorai();
    vart.insert(vart.end(), emese.begin(), emese.end());
    EXPECT_EQ(Futtat(3), vart);
    EXPECT_EQ(FejMezo(kGabor, 3, "TORZSSZAM"), kGabor);
    EXPECT_EQ(FejMezo(kGabor, 3, "DOLGTBAZON"), "");
    EXPECT_EQ(Cellak(kGabor, 3).at("MAB04/1 S360D"), "300000");
    EXPECT_EQ(FejMezo(kCsilla, 3, "TORZSSZAM"), kCsilla);

    EXPECT_EQ(Futtat(3, "E", kCsilla, kCsilla), std::vector<std::string>{});
}

// A TAJ number that fails its check (a clerk may keep one after the window's question) goes into the
// header as it stands, and the clerk is told of it as of an empty one: 1·3 + 2·7 + ... + 8·7 = 188,
// so "123456789" should end in 8; "1234567" has seven digits.
TEST_F(MabOsszesitesTest, AWrongTajNumberIsNamedAndKept) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_TAJSZ = '123456789' WHERE DG_TORZSSZAM = ?",
              {engine::Value(kGabor)});
    db_->Exec("UPDATE Dolgozo_001 SET DG_TAJSZ = '1234567' WHERE DG_TORZSSZAM = ?", {engine::Value(kNora)});
    const auto sor = [](const char* torzsszam, const char* taj) {
        return std::string("A \"") + torzsszam +
               "\" törzsszámú dolgozó \"TAJ szám\" mezőjében hibás érték áll ('" + taj +
               "'), a bevallásba így kerül: Hibás TAJ szám! Kilenc számjegy, az utolsó az ellenőrző szám.";
    };
    std::vector<std::string> vart = {sor(kGabor, "123456789"), sor(kNora, "1234567")};
    const std::vector<std::string> emese = EmeseEkhoSorai();
    vart.insert(vart.end(), emese.begin(), emese.end());
    EXPECT_EQ(Futtat(3), vart);
    EXPECT_EQ(FejMezo(kGabor, 3, "DOLGTBAZON"), "123456789");
}
