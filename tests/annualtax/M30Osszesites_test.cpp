// The totalling of the annual tax certificates (M30) over the sample company's January to March:
// three employees checked by hand, the ranges, the leaver, the cost flag and the cells that do not
// exist, and a run that fails half-way.
#include "../support/MintaCeg.h"
#include "M30Fixture.h"

#include "annualtax/Adatlap.h"
#include "annualtax/M30Osszesites.h"
#include "common/Errors.h"
#include "engine/Names.h"

using namespace testsupport::minta;
using annualtax::M30Osszesites;
using annualtax::M30OsszesitesEredmeny;
using annualtaxtest::M30Cella;

namespace {

class M30OsszesitesTest : public testsupport::MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        annualtaxtest::M30Tabla(*db_, *dm_);
        annualtaxtest::M30Elhelyezes(*db_);
    }
    M30OsszesitesEredmeny Futtat(const std::string& tol, const std::string& ig,
                                 const std::string& mhTol = "1", const std::string& mhIg = "2") {
        return M30Osszesites(*dm_, {mhTol, mhIg, tol, ig}, 2015);
    }
    std::string C(const std::string& tsz, const std::string& cella) { return M30Cella(*db_, tsz, cella); }
    void Tetel(const std::string& tsz, const std::string& kod, double osszeg, double adoalap = 0,
               const std::string& mh = "1") {
        db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, "
                  "SF_OSSZEG, SF_ADOALAP, SF_DGMHKOD) VALUES (?, 3, ?, ?, ?, ?, ?, ?)",
                  {engine::Value(tsz), engine::Value(engine::Date::FromYmd(2015, 4, 10)), engine::Value(kod),
                   engine::Value(90 + sorszam_++), engine::Value(osszeg), engine::Value(adoalap),
                   engine::Value(mh)});
    }
    int sorszam_ = 0;
    void Jogcim(const std::string& kod, std::optional<int> sor, const char* oszlop,
                const char* ktg = nullptr) {
        db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_ADOELSOR, JC_ADOELOSZ, JC_ADOELKTG) VALUES (?, "
                  "'Próba', "
                  "?, ?, ?)",
                  {engine::Value(kod), sor ? engine::Value(*sor) : engine::Value(),
                   oszlop ? engine::Value(oszlop) : engine::Value(),
                   ktg ? engine::Value(ktg) : engine::Value()});
    }
};

// Gábor: 300 000 a month, two children (a tax base allowance of 125 000 a month): wages 900 000,
// allowance 375 000, advance 3 x 16 % of 175 000 = 84 000; the tax due is
// 16 % of (900 000 - 375 000) = 84 000: no difference, entitled to a tax statement.
// Hugó: from February, 200 000 a month and 450 000 wages and 72 000 advance from his earlier employer
// in January: wages 850 000, advance 2 x 32 000 + 72 000 = 136 000; due 16 % of 850 000 = 136 000.
// Zsófia: 200 000 a month (in February 18 workdays' wage and 2 days of leave pay, 20 000) and a bonus
// of 50 000 in March: wages 650 000; her union fee (1 % of the wages, 6 500) on 41 B and taken off the
// wages once: 650 000 - 6 500 = 643 500; advance 16 % of 650 000 = 104 000, due 16 % of 643 500 =
// 102 960: 1 040 withheld over, beyond the 1 000 of row 655.
TEST_F(M30OsszesitesTest, ThreeEmployeesTotalledByHand) {
    const M30OsszesitesEredmeny e = Futtat(kGabor, kZsofia);
    // Gábor to Zsófia: Klára left on 2015.03.31 and gets none; Nóra to Zsófia get theirs.
    EXPECT_EQ(C(kKlara, "M30_S1D"), "<nincs>");
    EXPECT_EQ(e.hibak, std::vector<std::string>{});
    struct Vart {
        const char* tsz;
        std::vector<std::pair<const char*, std::string>> cellak;
    };
    const std::vector<Vart> vart = {
        {kGabor,
         {{"M30_S0A", "N"},
          {"M30_S1D", "900000"},
          {"M30_S17D", "900000"},
          {"M30_S21B", "375000"},
          {"M30_S41B", ""},
          {"M30_S55D", "84000"},
          {"M30_S650B", "900000"},
          {"M30_S651B", "84000"},
          {"M30_S652B", "84000"},
          {"M30_S653B", "0"},
          {"M30_S654B", ""},
          {"M30_S655A", ""},
          {"M30_S655B", "X"},
          {"M30_S2D", "0"},
          {"M30_S165E", "0"}}},
        {kZsofia,
         {{"M30_S0A", "N"},
          {"M30_S1D", "643500"},
          {"M30_S17D", "643500"},
          {"M30_S41B", "6500"},
          {"M30_S55D", "104000"},
          {"M30_S650B", "643500"},
          {"M30_S651B", "102960"},
          {"M30_S652B", "104000"},
          {"M30_S653B", "1040"},
          {"M30_S655A", "X"},
          {"M30_S655B", ""}}},
    };
    for (const Vart& v : vart)
        for (const auto& [cella, ertek] : v.cellak)
            EXPECT_EQ(C(v.tsz, cella), ertek) << v.tsz << " " << cella;

    // Hugó is outside this range; his run marks the income brought forward.
    EXPECT_EQ(C(kHugo, "M30_S1D"), "<nincs>");
    Futtat(kHugo, kHugo);
    for (const auto& [cella, ertek] :
         std::vector<std::pair<const char*, std::string>>{{"M30_S0A", "I"},
                                                          {"M30_S1D", "850000"},
                                                          {"M30_S55D", "136000"},
                                                          {"M30_S651B", "136000"},
                                                          {"M30_S653B", "0"},
                                                          {"M30_S655B", "X"}})
        EXPECT_EQ(C(kHugo, cella), ertek) << cella;
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM M30_001"), 8); // Gábor to Zsófia but Klára, and Hugó
}

// Nóra, three children: her family allowance (314A) is more than her tax could take, and the rest went
// against her contributions (the contributions calculated, 700A and 706A/707A, less those withheld).
// The certificate's 21 B shows the allowance as the data sheet's 610 B does: without the part used
// against the contributions, worked back at ÷ 16 %.
TEST_F(M30OsszesitesTest, TheFamilyAllowanceLeavesOutThePartUsedAgainstContributions) {
    Futtat(kNora, kNora);
    std::unique_ptr<data::MunkaTabla> adatlap;
    ASSERT_TRUE(annualtax::TablaLetrehoz(*db_, kCeg, kNora, kNora, adatlap).kitoltve);
    engine::Statement s(*db_, "SELECT S610B, S900C FROM " + engine::QuoteTableName(adatlap->Nev()));
    ASSERT_TRUE(s.Step());
    const int64_t ervenyesitett =
        static_cast<int64_t>(Osszeg(kNora, "700A") + Osszeg(kNora, "706A") + Osszeg(kNora, "707A") -
                             Osszeg(kNora, "300") - Osszeg(kNora, "306") - Osszeg(kNora, "307"));
    // Three months of 150 000 (March's 2 days of working-time allowance replace 2 days of base wage):
    // calculated 45 000 + 18 000 + 13 500, withheld nothing: 76 500 used, 478 125 of tax base. The
    // allowance is 3 x 309 375 = 928 125, of which the tax took 3 x 150 000 = 450 000 (each month
    // 49 500 ÷ 16 %: the tax 24 000 and the contributions 25 500); 928 125 - 478 125 = 450 000
    // against an income of 450 000: no base, no tax, no difference. Before, the whole allowance showed
    // a refund of the contributions.
    ASSERT_EQ(ervenyesitett, 76500);
    EXPECT_EQ(static_cast<int64_t>(Osszeg(kNora, "314A")), 928125);
    EXPECT_EQ(C(kNora, "M30_S21B"), "450000");
    EXPECT_EQ(C(kNora, "M30_S17D"), "450000");
    EXPECT_EQ(C(kNora, "M30_S651B"), "0");
    EXPECT_EQ(C(kNora, "M30_S653B"), "0");
    EXPECT_EQ(s.ColumnInt(1), ervenyesitett);
    EXPECT_EQ(C(kNora, "M30_S21B"), s.Column(0).AsString());
    s.Reset();
    adatlap.reset();
}

// The workplace range tests the workplace each item was calculated at: an employee whose items all
// lie outside it loses his certificate; a run over an employee range deletes only that range's
// certificates, whatever their workplace.
TEST_F(M30OsszesitesTest, TheRangesDecideWhoseCertificatesAreRebuilt) {
    Futtat(kGabor, kPal);
    ASSERT_EQ(C(kOdon, "M30_S0A"), "N"); // workplace 2
    Futtat(kNora, kOdon, "1", "1");
    EXPECT_EQ(C(kOdon, "M30_S0A"), "<nincs>");
    EXPECT_EQ(C(kNora, "M30_S0A"), "N");
    EXPECT_EQ(C(kGabor, "M30_S1D"), "900000"); // outside the employee range: untouched
    EXPECT_EQ(C(kKornel, "M30_S0A"), "N");
}

// How an item adds: two codes naming one cell add up; a cost flag "C" adds the amount into the main
// cell and amount - tax base into column C of the row, also when the main cell is column C itself; a
// flag of another value adds nothing; a cell the certificate lacks is reported once and what the
// item added before stays; a code without a column takes no part.
TEST_F(M30OsszesitesTest, EachItemAddsIntoTheCellItsCodeNames) {
    Jogcim("9A", 2, "B", "C");  // 2 B and cost 2 C
    Jogcim("9B", 2, "b", "c");  // the same cell in small letters
    Jogcim("9C", 7, "C", "C");  // main and cost in 7 C
    Jogcim("9D", 13, "B", "K"); // nothing
    Jogcim("9E", 1, "B");       // no cell 1 B
    Jogcim("9F", 4, "D", "C");  // 4 D, but no cell 4 C
    Jogcim("9G", 5, nullptr);   // no column: not on the certificate
    Tetel(kGabor, "9A", 10000, 4000);
    Tetel(kGabor, "9B", 5000, 5000);
    Tetel(kGabor, "9C", 3000, 1000);
    Tetel(kGabor, "9D", 7000);
    Tetel(kGabor, "9E", 1111);
    Tetel(kGabor, "9E", 2222);
    Tetel(kGabor, "9F", 8000, 8000);
    Tetel(kGabor, "9G", 9000);
    const M30OsszesitesEredmeny e = Futtat(kGabor, kGabor);
    EXPECT_EQ(e.hibak,
              (std::vector<std::string>{
                  "A(z) 10000000001 törzsszámú dolgozónak a(z) 9E kódú jogcím Adóelsz. sor és Adóelsz. "
                  "oszl. mezők értékeit ellenőrizze le!",
                  "A(z) 10000000001 törzsszámú dolgozónak a(z) 9F kódú jogcím Adóelsz. sor és Adóelsz. "
                  "oszl. mezők értékeit ellenőrizze le!"}));
    EXPECT_EQ(annualtax::M30OsszesitesUzenet(e),
              e.hibak[0] + "\n" + e.hibak[1] + "\nAz összesítés befejeződött!");
    EXPECT_EQ(C(kGabor, "M30_S2B"), "15000");
    EXPECT_EQ(C(kGabor, "M30_S2C"), "6000");
    EXPECT_EQ(C(kGabor, "M30_S2D"), "9000");
    EXPECT_EQ(C(kGabor, "M30_S7C"), "5000");
    EXPECT_EQ(C(kGabor, "M30_S7D"), "-5000");
    EXPECT_EQ(C(kGabor, "M30_S13B"), "");
    EXPECT_EQ(C(kGabor, "M30_S4D"), "8000");
    EXPECT_EQ(C(kGabor, "M30_S5D"), "");
    // 900 000 wages + 9 000 + (-5 000) + 8 000
    EXPECT_EQ(C(kGabor, "M30_S17D"), "912000");
}

// A run is one transaction: a sum that leaves the 32-bit cells on the second employee leaves every
// certificate of the range as it was, the first employee's included.
TEST_F(M30OsszesitesTest, ARunThatFailsHalfWayLeavesTheOldCertificates) {
    Futtat(kGabor, kNora);
    db_->Exec("UPDATE M30_001 SET M30_S44B = 77");
    Tetel(kNora, "100", 3e9);
    EXPECT_THROW(Futtat(kGabor, kNora), common::CheckedArithmeticError);
    EXPECT_EQ(C(kGabor, "M30_S44B"), "77");
    EXPECT_EQ(C(kNora, "M30_S44B"), "77");
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM M30_001"), 2);
    EXPECT_FALSE(db_->InTransaction());
}

} // namespace
