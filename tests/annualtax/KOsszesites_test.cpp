// The K30 and K32 runs over the sample company (January to March 2015 calculated by the program),
// with items added where a case needs them: the key map, the wage months and the tax credit, the
// insured periods of row 51, the K32 rules and post-pass, the absence periods clipped to the year,
// and a failed run that leaves the old rows.
#include "../support/MintaCeg.h"

#include "annualtax/K30Osszesites.h"
#include "annualtax/K32Osszesites.h"
#include "data/DataModule1.h"

namespace {

using namespace testsupport::minta;
using annualtax::KSor;
using annualtax::KTartomany;

engine::Date D(int y, int m, int d) {
    return engine::Date::FromYmd(y, m, d);
}

class KOsszesitesTest : public testsupport::MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        for (const char* t : {"Nyilat", "K30", "K32"}) {
            db_->CopyTable(t, std::string(t) + "_001");
            dm_->FindTable("Table" + std::string(t))->SetTableName(std::string(t) + "_001");
        }
    }
    KTartomany Mind() const { return {"0", "999999", "00000000000", "99999999999"}; }
    KTartomany Egy(const std::string& t) const { return {"0", "999999", t, t}; }
    void Tetel(const std::string& t, int honap, const std::string& kod, double osszeg, engine::Value tol = {},
               engine::Value ig = {}, engine::Value adoalap = {}) {
        db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, "
                  "SF_OSSZEG, SF_ADOALAP, SF_JARALAP, SF_TOL, SF_IG, SF_DGMHKOD) "
                  "SELECT ?, ?, ?, ?, COALESCE(MAX(SF_SORSZAM), 0) + 1, ?, ?, ?, ?, ?, '1' FROM Szamfejt_001",
                  {engine::Value(t), engine::Value(honap), engine::Value(D(2015, honap, 10)),
                   engine::Value(kod), engine::Value(osszeg), adoalap, engine::Value(osszeg), tol, ig});
    }
    void Kulcs(const std::string& kod, int sor, const std::string& oszlop) {
        db_->Exec("UPDATE Jogcim_001 SET JC_ADOELSOR = ?, JC_ADOELOSZ = ? WHERE JC_KOD = ?",
                  {engine::Value(sor), engine::Value(oszlop), engine::Value(kod)});
    }
    engine::Value Ertek(const std::string& tabla, const std::string& t, const std::string& mezo) {
        engine::Statement st(*db_, "SELECT " + mezo + " FROM " + tabla + "_001 WHERE " + tabla +
                                       "_DGTORZSSZAM = ?");
        st.Bind(1, engine::Value(t));
        return st.Step() ? st.Column(0, mezo.find("S51") != std::string::npos ||
                                                mezo.find("TOL") != std::string::npos ||
                                                mezo.find("IG") != std::string::npos || mezo == "K30_S36A"
                                            ? engine::FieldType::Date
                                            : engine::FieldType::Integer)
                         : engine::Value("<nincs>");
    }
    std::string Szoveg(const std::string& tabla, const std::string& t, const std::string& mezo) {
        engine::Statement st(*db_, "SELECT " + mezo + " FROM " + tabla + "_001 WHERE " + tabla +
                                       "_DGTORZSSZAM = ?");
        st.Bind(1, engine::Value(t));
        return st.Step() ? st.Column(0).AsString() : "<nincs>";
    }
    std::vector<std::pair<std::string, std::string>> Idoszakok(const std::string& t) {
        std::vector<std::pair<std::string, std::string>> v;
        for (char p = 'A'; p <= 'L'; ++p) {
            const engine::Value a = Ertek("K30", t, std::string("K30_S51") + p + "A");
            if (!a.IsNull())
                v.emplace_back(a.AsString(), Ertek("K30", t, std::string("K30_S51") + p + "B").AsString());
        }
        return v;
    }
};

// The key map: the form's own keys add, an M30 placement in capitals does not.
TEST(K30Kulcsok, EachKeyAddsToItsCells) {
    struct Eset {
        std::string sor, oszlop;
        double o, a;
        std::map<std::string, int64_t> vart;
    };
    const std::vector<Eset> esetek = {
        {"1", "b", 200000, 0, {{"K30_S1D", 200000}}},
        {"1", "D", 200000, 0, {}},
        {"2", "b", 10000, 6000, {{"K30_S2B", 10000}, {"K30_S2C", 4000}, {"K30_S2D", 6000}}},
        {"2", "a", 10000, 6000, {{"K30_S2C", 4000}, {"K30_S2D", 6000}}},
        {"16", "x", 5000, 1000, {{"K30_S12C", 4000}, {"K30_S12D", 1000}}},
        {"102", "b", 3000, 0, {{"K30_S1D", -3000}, {"K30_S41A", 3000}}},
        {"7",
         "b",
         100001,
         0,
         {{"K30_S7D", 100001}, {"K30_S40A", 20000}, {"K30_S39A", 100001}, {"K30_S37A", 100001}}},
        {"11", "b", 1005, 0, {{"K30_S8B", 1005}, {"K30_S8D", 905}}},
        {"61",
         "b",
         10,
         0,
         {{"K30_S23B", 10}, {"K30_S23C", 10}, {"K30_S23D", 4}}}, // 35 % of 10 is 3.5: the half goes up
        {"58", "b", 15, 0, {{"K30_S20B", 15}, {"K30_S20C", 15}, {"K30_S20D", 3}}}, // 20 % of 15 is 3
        {"35", "b", 12000, 0, {{"K30_S49A", 12000}, {"K30_S50A", 12000}}},
    };
    for (const Eset& e : esetek) {
        KSor s;
        annualtax::K30Hozzarendel(s, e.sor, e.oszlop, engine::Value(e.o), engine::Value(e.a));
        std::map<std::string, int64_t> kapott;
        for (const auto& [m, v] : s.mezok)
            kapott[m] = v.AsInteger();
        EXPECT_EQ(kapott, e.vart) << e.sor << e.oszlop;
    }
    // The number of severance months stops growing once it has reached 12 before an addition.
    KSor s;
    for (double ho : {6.0, 5.0, 4.0, 2.0})
        annualtax::K30Hozzarendel(s, "7", "a", engine::Value(ho), engine::Value());
    EXPECT_EQ(s.Egesz("K30_S7A"), 15);
    EXPECT_EQ(s.Egesz("K30_S38A"), 17);
    // Row 28's text cell gets the sum as digits; an empty amount adds nothing.
    annualtax::K30Hozzarendel(s, "66", "a", engine::Value(1200), engine::Value());
    annualtax::K30Hozzarendel(s, "66", "a", engine::Value(34), engine::Value());
    annualtax::K30Hozzarendel(s, "1", "b", engine::Value(), engine::Value());
    EXPECT_EQ(s.Ertek("K30_S28A").AsString(), "1234");
    EXPECT_TRUE(s.Ertek("K30_S1D").IsNull());
}

TEST_F(KOsszesitesTest, K30OverTheSampleCompany) {
    Kulcs("100", 1, "b");
    Kulcs("320", 82, "b");
    // Gábor asks the employer to assess his tax: no K30 for him.
    db_->Exec("INSERT INTO Nyilat_001 (NY_DGTORZSSZAM, NY_DGNEV, NY_ONADOZO) VALUES (?, 'x', 'N')",
              {engine::Value(kGabor)});
    EXPECT_TRUE(annualtax::K30osszesit(*dm_, Mind(), false, 2015).empty());
    EXPECT_EQ(Szoveg("K30", kGabor, "K30_DGTORZSSZAM"), "<nincs>");
    // Zsófia: three months of 200 000 base wage (her leave 111 is apart), tax advances on row 30.
    EXPECT_EQ(Ertek("K30", kZsofia, "K30_S1D").AsInteger(), Osszeg(kZsofia, "100"));
    EXPECT_EQ(Ertek("K30", kZsofia, "K30_S30B").AsInteger(), Osszeg(kZsofia, "320"));
    EXPECT_EQ(Szoveg("K30", kZsofia, "K30_JELLEG"), "E");
    EXPECT_EQ(Ertek("K30", kZsofia, "K30_S48A").AsInteger(), 3) << "wage in January to March";
    EXPECT_EQ(Ertek("K30", kZsofia, "K30_S50A").AsInteger(), 0) << "no credit: row 50 is 0";
    // Employed all year: one period to the year's last day, not to 1 January of the next.
    EXPECT_EQ(Idoszakok(kZsofia),
              (std::vector<std::pair<std::string, std::string>>{{"2015.01.01", "2015.12.31"}}));
    // Entry and leaving inside the year.
    EXPECT_EQ(Idoszakok(kBenedek),
              (std::vector<std::pair<std::string, std::string>>{{"2015.02.01", "2015.12.31"}}));
    EXPECT_EQ(Idoszakok(kKlara),
              (std::vector<std::pair<std::string, std::string>>{{"2015.01.01", "2015.03.31"}}));
    EXPECT_EQ(Ertek("K30", kKlara, "K30_S36A").AsString(), "2015.03.31");
}

TEST_F(KOsszesitesTest, K30PeriodsBrokenOnlyByAbsencesOverThreeMonths) {
    Kulcs("100", 1, "b");
    struct Eset {
        std::vector<std::pair<engine::Date, engine::Date>> tavollet;
        std::vector<std::pair<std::string, std::string>> idoszakok;
    };
    const std::vector<Eset> esetek = {
        {{{D(2015, 1, 15), D(2015, 2, 28)}}, {{"2015.01.01", "2015.12.31"}}},
        {{{D(2015, 1, 15), D(2015, 3, 1)}}, {{"2015.01.01", "2015.01.14"}, {"2015.03.02", "2015.12.31"}}},
        // Absences across New Year are judged on their own dates, then clipped to the year: December
        // and January are two months; November to March, and December to February, are not short
        // although only two months of them fall in the year.
        {{{D(2014, 12, 20), D(2015, 1, 10)}}, {{"2015.01.01", "2015.12.31"}}},
        {{{D(2015, 10, 1), D(2016, 2, 1)}}, {{"2015.01.01", "2015.09.30"}}},
        {{{D(2015, 11, 1), D(2016, 3, 31)}}, {{"2015.01.01", "2015.10.31"}}},
        {{{D(2014, 12, 20), D(2015, 2, 28)}}, {{"2015.03.01", "2015.12.31"}}},
        // Two items that follow each other day by day are one absence of three months.
        {{{D(2015, 1, 15), D(2015, 1, 31)}, {D(2015, 2, 1), D(2015, 3, 1)}},
         {{"2015.01.01", "2015.01.14"}, {"2015.03.02", "2015.12.31"}}},
        // ... but a day between them leaves two short ones.
        {{{D(2015, 1, 15), D(2015, 1, 30)}, {D(2015, 2, 1), D(2015, 3, 1)}}, {{"2015.01.01", "2015.12.31"}}},
    };
    for (const Eset& e : esetek) {
        db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_JCKOD = '230'");
        for (const auto& [tol, ig] : e.tavollet)
            Tetel(kZsofia, 3, "230", 0, engine::Value(tol), engine::Value(ig));
        annualtax::K30osszesit(*dm_, Egy(kZsofia), false, 2015);
        EXPECT_EQ(Idoszakok(kZsofia), e.idoszakok) << e.tavollet[0].first.Iso();
    }
    // Thirty days over three calendar months break the period too.
    db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_JCKOD = '230'");
    Tetel(kZsofia, 3, "230", 0, engine::Value(D(2015, 1, 31)), engine::Value(D(2015, 3, 1)));
    annualtax::K30osszesit(*dm_, Egy(kZsofia), false, 2015);
    EXPECT_EQ(Idoszakok(kZsofia), (std::vector<std::pair<std::string, std::string>>{
                                      {"2015.01.01", "2015.01.30"}, {"2015.03.02", "2015.12.31"}}));
    db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_JCKOD = '230'");
    // An item without dates is named and ignored.
    Tetel(kZsofia, 3, "230", 0);
    EXPECT_EQ(annualtax::K30osszesit(*dm_, Egy(kZsofia), false, 2015),
              std::vector<std::string>{"Ellenőrizze le a(z) " + std::string(kZsofia) +
                                       " törzsszámú dolgozó 230 kódú jogcímének -Tól és -Ig mezőit!"});
    // Kinds of employment "6" and above get no period.
    db_->Exec("UPDATE Dolgozo_001 SET DG_ALKMIN = '6' WHERE DG_TORZSSZAM = ?", {engine::Value(kZsofia)});
    annualtax::K30osszesit(*dm_, Egy(kZsofia), false, 2015);
    EXPECT_TRUE(Idoszakok(kZsofia).empty());
}

TEST_F(KOsszesitesTest, K30TaxCreditBroughtSickPayAndWageMonths) {
    Kulcs("100", 1, "b");
    Kulcs("160", 35, "b");
    Kulcs("820", 4, "b");
    Tetel(kZsofia, 1, "160", 108000);
    Tetel(kPeter, 1, "160", 108001);
    Tetel(kZsofia, 2, "820", 5000);
    annualtax::K30osszesit(*dm_, Mind(), false, 2015);
    EXPECT_EQ(Ertek("K30", kZsofia, "K30_S49A").AsInteger(), 108000);
    EXPECT_EQ(Ertek("K30", kZsofia, "K30_S50A").AsInteger(), 0);
    EXPECT_EQ(Ertek("K30", kPeter, "K30_S49A").AsInteger(), 0);
    EXPECT_EQ(Ertek("K30", kPeter, "K30_S50A").AsInteger(), 108001);
    EXPECT_TRUE(Ertek("K30", kZsofia, "K30_S4D").IsNull()) << "820 only when asked";
    annualtax::K30osszesit(*dm_, Mind(), true, 2015);
    EXPECT_EQ(Ertek("K30", kZsofia, "K30_S4D").AsInteger(), 5000);
    // Wage items in more months than twelve still give 12.
    for (int ho = 4; ho <= 14; ++ho)
        Tetel(kZsofia, ho > 12 ? 12 : ho, "100", 1);
    db_->Exec(
        "UPDATE Szamfejt_001 SET SF_HONAP = 13 WHERE SF_DGTORZSSZAM = ? AND SF_OSSZEG = 1 AND SF_HONAP = 12",
        {engine::Value(kZsofia)});
    annualtax::K30osszesit(*dm_, Mind(), false, 2015);
    EXPECT_EQ(Ertek("K30", kZsofia, "K30_S48A").AsInteger(), 12);
}

TEST_F(KOsszesitesTest, K32OverTheSampleCompany) {
    EXPECT_TRUE(annualtax::K32osszesit(*dm_, Mind(), 2015).empty());
    // Zsófia: the contribution base of her three months, the pension contribution 10 %.
    const int64_t alap = static_cast<int64_t>(Osszeg(kZsofia, "300", "SF_JARALAP"));
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_JARKOTJOV").AsInteger(), alap);
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_FELSOHATAR").AsInteger(), 366 * 14500);
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_NYJALAP1").AsInteger(), alap);
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_NYJ1").AsInteger(), Osszeg(kZsofia, "300"));
    EXPECT_EQ(Szoveg("K32", kZsofia, "K32_MNYPTAG1"), "N");
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_BIZTTOL1").AsString(), "2015.01.01");
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_BIZTIG1").AsString(), "2015.12.31");
    // 10 % withheld against the 8.5 % the form checks: the difference gives code "4".
    EXPECT_EQ(Szoveg("K32", kZsofia, "K32_ELMARAD1"), "4");
    // Benedek joined on 1 February: 31 days off the limit.
    EXPECT_EQ(Ertek("K32", kBenedek, "K32_FELSOHATAR").AsInteger(), (366 - 31) * 14500);
    // Pál is a fund member.
    EXPECT_EQ(Szoveg("K32", kPal, "K32_MNYPTAG1"), "I");
    // Klára's sick leave 103 is paid by the employer (contribution code 00): no absence.
    EXPECT_EQ(Ertek("K32", kKlara, "K32_KIESOIDO").AsInteger(), 0);
    EXPECT_EQ(Ertek("K32", kKlara, "K32_BIZTIG1").AsString(), "2015.03.31");
}

TEST_F(KOsszesitesTest, K32RulesAndAbsences) {
    // Cases of the post-pass as a table: pensioner, not paying, fund member, child-care fee.
    struct Eset {
        std::string nyugdijas, nyugjar, mnyp;
        int64_t jarkot, nyj, gyedAlap; // nyj: the pension contribution the items added
        std::string kod;
        int64_t gyedJar, nyjAlap;
    };
    const std::vector<Eset> esetek = {
        {"I", "I", "", 100000, 8500, 0, "2", 0, 100000},
        {"N", "N", "", 100000, 8500, 0, "3", 0, 100000},
        {"N", "I", "", 100000, 8520, 0, "0", 0, 100000}, // a difference of 20 is no code
        {"N", "I", "", 100000, 8521, 0, "4", 0, 100000},
        // 149 000 x 8.5 % is 12 665 exactly (12 665.000000000002 in binary): 20 below it is no code.
        {"N", "I", "", 149000, 12645, 0, "0", 0, 149000},
        {"N", "I", "", 149000, 12644, 0, "4", 0, 149000},
        {"N", "I", "0001", 100000, 500, 0, "0", 0, 100000}, // a member's 0.5 %
        // The child-care fee's base and contribution come off the first period's: 80 000 is left.
        {"N", "I", "0001", 100000, 700, 20000, "0", 300, 80000},
        {"N", "I", "", 100000, 8500, 20000, "0", 1700, 80000},
    };
    for (const Eset& e : esetek) {
        KSor s;
        s.Beallit("K32_JARKOTJOV", engine::Value(e.jarkot));
        s.Beallit("K32_NYJ1",
                  engine::Value(e.nyj + (e.mnyp.empty() ? (e.gyedAlap ? 1700 : 0) : (e.gyedAlap ? 300 : 0)) -
                                (e.gyedAlap ? (e.mnyp.empty() ? 1700 : 300) : 0)));
        s.Beallit("K32_GYNYALAP1", e.gyedAlap ? engine::Value(e.gyedAlap) : engine::Value());
        s.Beallit("K32_KIESOIDO", engine::Value(0));
        annualtax::K32Utolagos(
            s, {engine::Value(D(2010, 1, 1)), engine::Value(), e.mnyp, e.nyugdijas, e.nyugjar}, 2015);
        EXPECT_EQ(s.Ertek("K32_ELMARAD1").AsString(), e.kod) << e.nyj;
        EXPECT_EQ(s.Egesz("K32_GYNYJ1"), e.gyedJar);
        EXPECT_EQ(s.Egesz("K32_NYJALAP1"), e.nyjAlap);
    }
    // Joined on 1 March of a common year: the 59 days of January and February are off the limit.
    KSor m;
    annualtax::K32Utolagos(m, {engine::Value(D(2015, 3, 1)), engine::Value(), "", "N", "I"}, 2015);
    EXPECT_EQ(m.Egesz("K32_FELSOHATAR"), (366 - 59) * 14500);

    // Absences: from the year before (clipped, 10 days), eleven runs give ten pairs.
    Tetel(kZsofia, 1, "230", 0, engine::Value(D(2014, 12, 20)), engine::Value(D(2015, 1, 10)));
    for (int i = 0; i < 10; ++i)
        Tetel(kZsofia, 2, "232", 0, engine::Value(D(2015, 2, 1 + 2 * i)),
              engine::Value(D(2015, 2, 1 + 2 * i)));
    // An absence wholly before Benedek's entry leaves no pair and no day.
    Tetel(kBenedek, 2, "230", 0, engine::Value(D(2015, 1, 5)), engine::Value(D(2015, 1, 9)));
    annualtax::K32osszesit(*dm_, Mind(), 2015);
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_KIESOIDO").AsInteger(), 20);
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_KIESTOL1").AsString(), "2015.01.01");
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_KIESIG1").AsString(), "2015.01.10");
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_KIESTOL10").AsString(), "2015.02.17");
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_FELSOHATAR").AsInteger(), (366 - 20) * 14500);
    EXPECT_TRUE(Ertek("K32", kBenedek, "K32_KIESTOL1").IsNull());
    EXPECT_EQ(Ertek("K32", kBenedek, "K32_KIESOIDO").AsInteger(), 0);

    // Kind "8": no row, and the old one goes.
    db_->Exec("UPDATE Dolgozo_001 SET DG_ALKMIN = '8' WHERE DG_TORZSSZAM = ?", {engine::Value(kZsofia)});
    annualtax::K32osszesit(*dm_, Mind(), 2015);
    EXPECT_EQ(Szoveg("K32", kZsofia, "K32_DGTORZSSZAM"), "<nincs>");
}

// Zsófia left on 15 December 2014 and is paid a bonus in January 2015 (a mistyped leaving date gives
// the same): no day of employment in 2015, so no period on the K30 and nothing on the K32; a leaving
// date inside the year still counts from its day, and an entry in the next year gives nothing either.
TEST_F(KOsszesitesTest, AnEmploymentOutsideTheYearGivesNoDays) {
    Kulcs("100", 1, "b");
    db_->Exec("UPDATE Dolgozo_001 SET DG_KILEPDAT = ? WHERE DG_TORZSSZAM = ?",
              {engine::Value(D(2014, 12, 15)), engine::Value(kZsofia)});
    Tetel(kZsofia, 1, "232", 0, engine::Value(D(2015, 1, 5)), engine::Value(D(2015, 1, 9)));
    annualtax::K30osszesit(*dm_, Egy(kZsofia), false, 2015);
    const auto ertesitesek = annualtax::K32osszesit(*dm_, Egy(kZsofia), 2015);
    EXPECT_TRUE(Idoszakok(kZsofia).empty());
    EXPECT_EQ(Ertek("K30", kZsofia, "K30_S1D").AsInteger(), Osszeg(kZsofia, "100")) << "the income stays";
    // The K32 has no insured period of 2015 for her: none of her payments is on the year's cells,
    // neither the limit and the pension base nor the contributions, the health base and the code of
    // a contribution not paid; the run names her with what the payments came to.
    for (const char* c : {"K32_FELSOHATAR", "K32_JARKOTJOV", "K32_NYJALAP1", "K32_NYJ1", "K32_EBJALAP1",
                          "K32_EBJ1", "K32_GYNYALAP1", "K32_GYNYJ1"})
        EXPECT_EQ(Ertek("K32", kZsofia, c).AsInteger(), 0) << c;
    EXPECT_EQ(Szoveg("K32", kZsofia, "K32_ELMARAD1"), "0");
    ASSERT_EQ(ertesitesek.size(), 1u);
    EXPECT_NE(ertesitesek[0].find(std::string("A(z) ") + kZsofia + " törzsszámú dolgozó"), std::string::npos)
        << ertesitesek[0];
    // 10 % of 200 000 in January and February and of 250 000 in March, grouped and held to its "Ft"
    // so that no box breaks it across lines.
    EXPECT_EQ(Osszeg(kZsofia, "300"), 65000);
    EXPECT_NE(ertesitesek[0].find("nyugdíjjárulék 65\u00A0000\u00A0Ft,"), std::string::npos)
        << ertesitesek[0];
    EXPECT_TRUE(Ertek("K32", kZsofia, "K32_BIZTTOL1").IsNull());
    EXPECT_TRUE(Ertek("K32", kZsofia, "K32_KIESTOL1").IsNull());
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_KIESOIDO").AsInteger(), 0) << "no absence outside the employment";

    struct Eset {
        engine::Value belepes, kilepes;
        int64_t hatarNapok;
    };
    const std::vector<Eset> esetek = {
        {engine::Value(D(2010, 1, 1)), engine::Value(D(2014, 12, 31)), 0},
        {engine::Value(D(2010, 1, 1)), engine::Value(D(2015, 1, 1)), 366 - 364},
        {engine::Value(D(2016, 1, 1)), engine::Value(), 0},
        {engine::Value(D(2015, 12, 31)), engine::Value(), 366 - 364},
        {engine::Value(), engine::Value(), 366},
    };
    for (const Eset& e : esetek) {
        KSor s;
        annualtax::K32Utolagos(s, {e.belepes, e.kilepes, "", "N", "I"}, 2015);
        EXPECT_EQ(s.Egesz("K32_FELSOHATAR"), e.hatarNapok * 14500)
            << e.belepes.AsString() << " - " << e.kilepes.AsString();
    }
}

TEST_F(KOsszesitesTest, AFailedRunLeavesTheRowsBeforeIt) {
    annualtax::K32osszesit(*dm_, Mind(), 2015);
    const int64_t elotte = Ertek("K32", kZsofia, "K32_JARKOTJOV").AsInteger();
    // An amount that does not fit its cell stops the run before anything is written.
    Tetel(kPal, 3, "100", 3e9);
    EXPECT_ANY_THROW(annualtax::K32osszesit(*dm_, Mind(), 2015));
    EXPECT_EQ(Ertek("K32", kZsofia, "K32_JARKOTJOV").AsInteger(), elotte);
    // A correction by hand is found before a run replaces it.
    db_->Exec("UPDATE K32_001 SET K32_TSTR1 = 'K' WHERE K32_DGTORZSSZAM = ?", {engine::Value(kZsofia)});
    EXPECT_EQ(annualtax::KeziJavitottSorok(*dm_, "K32_001", "K32", Mind()), 1);
    EXPECT_EQ(annualtax::KeziJavitottSorok(*dm_, "K32_001", "K32", Egy(kGabor)), 0);
}

} // namespace
