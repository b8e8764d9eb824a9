// The income certificate's rows: the blocks of this year and last year, which item counts where, the
// warning without last year's data, and the match of last year's items by the tax identifier.
#include "MunkigFixture.h"

#include "documents/JovedelemIg.h"

using namespace documents;
using documentstest::D;
using documentstest::MunkigTest;

namespace {

// Three employees in company "001": Rita with kind "1", Henrik with kind "6" and Ödön with no
// DG_ALKMIN at all, so the tests can compare the rule for kind six and above against the rule for
// the rest.
class JovIgTest : public MunkigTest {
  protected:
    void SetUp() override {
        MunkigTest::SetUp();
        Dolgozo("10000000001", "Rendes Rita", "1", {{"DG_ADOAZ", "8111111111"}, {"DG_ALKMIN", "1"}});
        Dolgozo("10000000002", "Hatos Henrik", "1", {{"DG_ADOAZ", "8222222222"}, {"DG_ALKMIN", "6"}});
        Dolgozo("10000000003", "Üres Ödön", "1", {{"DG_ADOAZ", "8333333333"}});
    }

    // Runs both passes; the rows of one employee as "BLOKK|SOR|M01|...|M07".
    std::vector<std::string> Futtat(const std::string& elozo, const std::string& kod,
                                    bool elozoSikeres = true) {
        auto t = JovIgTablaLetrehoz(*db_);
        EXPECT_TRUE(t);
        // An empty path for last year's database means there is no last year's data; the collector
        // then warns instead of failing, so the second pass still returns true by default.
        JovIgGyujto g(*db_, "001", Mind(), *t, elozo, 2015);
        // The passes run in this order: this year first, then last year, each checked before the
        // rows are read.
        EXPECT_TRUE(g.JovIgTargyevFelgyujt()) << LastMessage();
        EXPECT_EQ(g.JovIgElozoEvFelgyujt(), elozoSikeres) << LastMessage();
        // Rows are ordered by BLOKK and SOR so that Blokk below sees each block's rows in their
        // printed order.
        return TablaSorok("SELECT * FROM " + t->Nev() + " WHERE DOLGOZO_KOD = '" + kod +
                              "' ORDER BY DOLGOZO_KOD, BLOKK, SOR",
                          {"BLOKK", "SOR", "M01", "M02", "M03", "M04", "M05", "M06", "M07"});
    }

    // The rows of one block.
    static std::vector<std::string> Blokk(const std::vector<std::string>& sorok, const std::string& blokk) {
        std::vector<std::string> out;
        for (const std::string& s : sorok)
            if (s.rfind(blokk + "|", 0) == 0)
                out.push_back(s.substr(blokk.size() + 1));
        return out;
    }
    // The rows of a block with no data are title, header and footer, with no month rows and no
    // VEGE row. The header is picked by the title's prefix: "Táv" for absences, "Nem" for
    // non-regular income, anything else for regular income.
    static std::vector<std::string> CsakFej(const std::string& cim) {
        return {"CIM|" + cim + "||||||",
                "FEJ|" + std::string(cim.rfind("Táv", 0) == 0 ? "Kód|Jogcím||Tól|Ig||"
                                     : cim.rfind("Nem", 0) == 0 ? "Kód|Jogcím|Hónap|Tól|Ig|Összeg|Kif. dát."
                                                                : "||||Hónap|Összeg|"),
                "LAB|||||||"};
    }
    // Twelve month rows carry the month in M05 and the amount in M06, and a month that is not
    // given prints "0". For example, {2, "210000,5"} gives "IR_OSSZ_02|||||02|210000,5|". A total
    // row follows. The map is taken by value, so operator[] may insert into it.
    static std::vector<std::string> Honapok(std::map<int, std::string> ertekek, const std::string& osszesen) {
        std::vector<std::string> out;
        for (int h = 1; h <= 12; ++h) {
            char buf[40];
            std::snprintf(buf, sizeof buf, "IR_OSSZ_%02d|||||%02d|", h, h);
            out.push_back(buf + (ertekek.count(h) ? ertekek[h] : "0") + "|");
        }
        out.push_back("IR_OSSZ_N|||||Összesen|" + osszesen + "|");
        return out;
    }
};

} // namespace

TEST_F(JovIgTest, ThisYearsItemsGoWhereTheirCodesSay) {
    // The month is the second argument, not the date: this February payment counts in month 01 of
    // B02.
    Tetel("10000000001", 1, D(2015, 2, 5), "100", {{"SF_OSSZEG", 200000}, {"SF_JCNEV", "Havi alapbér"}});
    Tetel("10000000001", 2, D(2015, 3, 5), "100", {{"SF_OSSZEG", 210000.5}});
    Tetel("10000000001", 2, D(2015, 3, 5), "120", {{"SF_OSSZEG", 5000}}); // not liable: counts nowhere
    Tetel("10000000001", 2, D(2015, 3, 5), "777", {{"SF_OSSZEG", 5000}}); // no such code: ignored
    Tetel("10000000001", 3, D(2015, 4, 5), "500",
          {{"SF_OSSZEG", 50000}, {"SF_JARALAP", 48000}, {"SF_JCNEV", "Jutalom"}, {"SF_TOL", D(2015, 3, 1)}});
    Tetel("10000000001", 3, D(2015, 4, 5), "200",
          {{"SF_JCNEV", "Táppénz"}, {"SF_TOL", D(2015, 3, 2)}, {"SF_IG", D(2015, 3, 6)}});
    // non-regular and an absence at once: in both lists, with two serials
    Tetel("10000000001", 3, D(2015, 4, 5), "210", {{"SF_JCNEV", "Fiz. n. szab."}, {"SF_JARALAP", 1000}});

    // The amounts print with a decimal comma: 200000 + 210000,5 = 410000,5.
    const auto sorok = Futtat("", "10000000001");
    std::vector<std::string> b02{"CIM|Rendszeres jövedelmek 2015 évben||||||", "FEJ|||||Hónap|Összeg|"};
    for (const auto& s : Honapok({{1, "200000"}, {2, "210000,5"}}, "410000,5"))
        b02.push_back(s);
    b02.push_back("LAB|||||||");
    b02.push_back("VEGE|||||||");
    EXPECT_EQ(Blokk(sorok, "B02"), b02);
    // Non-regular items count their SF_JARALAP rather than SF_OSSZEG, so 1000 + 48000 = 49000.
    // Serials run in one sequence across B04 and B06 in code order: 200 takes 1, 210 takes 2 and
    // 3, and 500 takes 4. Only B06 and B02 end with a VEGE row.
    EXPECT_EQ(Blokk(sorok, "B04"), (std::vector<std::string>{
                                       "CIM|Nem rendszeres jövedelmek 2015 évben||||||",
                                       "FEJ|Kód|Jogcím|Hónap|Tól|Ig|Összeg|Kif. dát.",
                                       "IR_0000002|210|Fiz. n. szab.|3|||1000|2015.04.05",
                                       "IR_0000004|500|Jutalom|3|2015.03.01||48000|2015.04.05",
                                       "IR_OSSZ_N|||||Összesen|49000|",
                                       "LAB|||||||",
                                   }));
    EXPECT_EQ(Blokk(sorok, "B06"), (std::vector<std::string>{
                                       "CIM|Távollétek 2015 évben||||||",
                                       "FEJ|Kód|Jogcím||Tól|Ig||",
                                       "IR_0000001|200|Táppénz||2015.03.02|2015.03.06||",
                                       "IR_0000003|210|Fiz. n. szab.|||||",
                                       "LAB|||||||",
                                       "VEGE|||||||",
                                   }));
    // With no last year's database, each of last year's blocks is left with its frame only.
    EXPECT_EQ(Blokk(sorok, "B01"), CsakFej("Rendszeres jövedelmek 2014 évben"));
    EXPECT_EQ(Blokk(sorok, "B03"), CsakFej("Nem rendszeres jövedelmek 2014 évben"));
    EXPECT_EQ(Blokk(sorok, "B05"), CsakFej("Távollétek 2014 évben"));
    // without last year's data: the warning once
    EXPECT_EQ(Messages(), (std::vector<std::string>{kElozoEviAdatokNemElerhetok}));
}

TEST_F(JovIgTest, EmploymentKindSixAndAboveCountsTheBasesOf307Only) {
    for (const char* kod : {"10000000002", "10000000003"}) {
        Tetel(kod, 4, D(2015, 5, 5), "100", {{"SF_OSSZEG", 100000}, {"SF_JARALAP", 100000}});
        Tetel(kod, 4, D(2015, 5, 5), "307", {{"SF_OSSZEG", 7000}, {"SF_JARALAP", 90000}});
        Tetel(kod, 4, D(2015, 5, 5), "500", {{"SF_JARALAP", 30000}});
    }
    const auto hatos = Futtat("", "10000000002");
    // Index 5 is April, after CIM, FEJ and months 01–03. For kind "6", only the base of code 307
    // counts, 90000, while code 100 and code 500 add nothing.
    EXPECT_EQ(Blokk(hatos, "B02")[5], "IR_OSSZ_04|||||04|90000|");
    // The four rows are CIM, FEJ, the zero total and LAB.
    EXPECT_EQ(Blokk(hatos, "B04").size(), 4u); // no item rows, a total of 0
    EXPECT_EQ(Blokk(hatos, "B04")[2], "IR_OSSZ_N|||||Összesen|0|");
    // an empty kind is below "6"
    const auto ures = Futtat("", "10000000003");
    // With an empty kind, code 100 counts its 100000 and code 307 adds nothing, while the base of
    // code 500 does reach B04.
    EXPECT_EQ(Blokk(ures, "B02")[5], "IR_OSSZ_04|||||04|100000|");
    EXPECT_EQ(Blokk(ures, "B04")[2], "IR_0000001|500||4|||30000|2015.05.05");
}

TEST_F(JovIgTest, LastYearsItemsByTheTaxIdentifier) {
    // Two employees without a tax identifier.
    Dolgozo("10000000004", "Adatlan Anna", "1", {{"DG_ALKMIN", "1"}});
    Dolgozo("10000000005", "Adatlan Béla", "1", {{"DG_ALKMIN", "1"}});
    // Each employee gets an item this year, so all three are collected.
    for (const char* kod : {"10000000001", "10000000004", "10000000005"})
        Tetel(kod, 1, D(2015, 2, 5), "100", {{"SF_OSSZEG", 1000}});
    {
        // elozo is dropped at the end of this block, before Futtat reads last year's database by
        // its path.
        auto elozo = ElozoEv();
        // Rita had another code last year; Béla's last year's row has no tax identifier either.
        Dolgozo("20000000001", "Rendes Rita", "1", {{"DG_ADOAZ", "8111111111"}}, elozo.get(), "Dolgozo_004");
        Dolgozo("20000000005", "Adatlan Béla", "1", {}, elozo.get(), "Dolgozo_004");
        Tetel("20000000001", 11, D(2014, 12, 5), "100", {{"SF_OSSZEG", 180000}}, elozo.get(), "Szamfejt_004");
        Tetel("20000000001", 12, D(2015, 1, 5), "100", {{"SF_OSSZEG", 190000}}, elozo.get(), "Szamfejt_004");
        Tetel("20000000001", 12, D(2015, 1, 5), "500", {{"SF_JARALAP", 20000}}, elozo.get(), "Szamfejt_004");
        Tetel("20000000001", 12, D(2015, 1, 5), "200", {{"SF_TOL", D(2014, 12, 1)}}, elozo.get(),
              "Szamfejt_004");
        // Béla's 999999 must reach nobody, because a missing tax identifier matches no other
        // missing one.
        Tetel("20000000005", 11, D(2014, 12, 5), "100", {{"SF_OSSZEG", 999999}}, elozo.get(), "Szamfejt_004");
    }
    const auto rita = Futtat(ElozoAdatbazis(), "10000000001");
    // Once last year's database is given, the warning of the first test is not raised.
    EXPECT_TRUE(Messages().empty());
    const auto b01 = Blokk(rita, "B01");
    // The 16 rows are CIM, FEJ, 12 months, the total and LAB. Index 12 is month 11, and 180000 +
    // 190000 = 370000.
    ASSERT_EQ(b01.size(), 16u);
    EXPECT_EQ(b01[12], "IR_OSSZ_11|||||11|180000|");
    EXPECT_EQ(b01[13], "IR_OSSZ_12|||||12|190000|");
    EXPECT_EQ(b01[14], "IR_OSSZ_N|||||Összesen|370000|");
    // Serial 2, because absence code 200 took serial 1 in the shared sequence, the same order as
    // in B04 and B06.
    EXPECT_EQ(Blokk(rita, "B03")[2], "IR_0000002|500||12|||20000|2015.01.05");
    EXPECT_EQ(Blokk(rita, "B03")[3], "IR_OSSZ_N|||||Összesen|20000|");
    EXPECT_EQ(Blokk(rita, "B05")[2], "IR_0000001|200|||2014.12.01|||");

    // Neither employee without a tax identifier receives anybody's income of last year.
    for (const char* kod : {"10000000004", "10000000005"}) {
        const auto sorok = Futtat(ElozoAdatbazis(), kod);
        EXPECT_EQ(Blokk(sorok, "B01"), CsakFej("Rendszeres jövedelmek 2014 évben")) << kod;
    }
}

TEST_F(JovIgTest, RowsBeyondTheThousandthKeepTheirOwnKeys) {
    // The single transaction only groups the 1001 inserts.
    engine::Database::Transaction tx(*db_);
    for (int i = 0; i < 1001; ++i)
        Tetel("10000000001", 1 + i % 12, D(2015, 1 + i % 12, 1 + i / 12 % 28), "500", {{"SF_JARALAP", 1}});
    tx.Commit();
    const auto b04 = Blokk(Futtat("", "10000000001"), "B04");
    // The 1001 item rows sit at indexes 2..1002, between CIM/FEJ and the total/LAB rows.
    ASSERT_EQ(b04.size(), 1001u + 4);
    // The serial has seven digits, so item 1001 keeps its own key.
    EXPECT_EQ(b04[1002].substr(0, 11), "IR_0001001|");
    EXPECT_EQ(b04[1003], "IR_OSSZ_N|||||Összesen|1001|");
}

TEST_F(JovIgTest, AMonthOutsideTheYearIsAnErrorNamingTheRow) {
    // Month 0 is outside 1..12.
    Tetel("10000000001", 0, D(2015, 2, 5), "100", {{"SF_OSSZEG", 1}});
    auto t = JovIgTablaLetrehoz(*db_);
    ASSERT_TRUE(t);
    // The collector is built here rather than in Futtat, because Futtat expects the first pass to
    // succeed.
    JovIgGyujto g(*db_, "001", Mind(), *t, "", 2015);
    EXPECT_FALSE(g.JovIgTargyevFelgyujt());
    EXPECT_NE(LastMessage().find("HIBA történt a tárgyévi rendszeres jövedelem felgyűjtésekor! "),
              std::string::npos);
    // The error names both the bad month and the employee code.
    EXPECT_NE(LastMessage().find("Hibás hónap (0) a(z) 10000000001"), std::string::npos) << LastMessage();
}
