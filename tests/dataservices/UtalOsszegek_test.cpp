// The amounts of the items to be transferred, over the sample company's calculated months: a code's
// total, a total of the employees linked by a field of theirs, an identifier with an apostrophe, and
// links that name no field of the employee table (listed, their amount left empty).
#include "../support/MintaCeg.h"

#include "data/DataModule1.h"
#include "dataservices/UtalOsszegek.h"
#include "engine/Query.h"

#include <gtest/gtest.h>

using namespace testsupport;
using namespace testsupport::minta;
using dataservices::UtalCsoportOsszeg;
using dataservices::UtalIdoszak;

namespace {

class UtalOsszegek : public MintaCegAdatTest {
  protected:
    void Sor(const std::string& kod, const std::string& azon, const std::string& kapcs,
             const std::string& szamla, std::optional<double> elozo = std::nullopt) {
        db_->Exec(
            "INSERT INTO Utal_001 (UT_JCKOD, UT_AZON, UT_DOLGKAPCS, UT_SZAMLA, UT_OSSZEG) VALUES (?, ?, ?, "
            "?, ?)",
            {engine::Value(kod), engine::Value(azon), kapcs.empty() ? engine::Value() : engine::Value(kapcs),
             engine::Value(szamla), elozo ? engine::Value(*elozo) : engine::Value()});
    }
    // UT_OSSZEG of the rows in stored order (nullopt: empty).
    std::vector<std::optional<double>> Osszegek() {
        std::vector<std::optional<double>> v;
        engine::Statement st(*db_, "SELECT UT_OSSZEG FROM Utal_001 ORDER BY rowid");
        while (st.Step())
            v.push_back(st.Column(0).IsNull() ? std::nullopt : std::optional<double>(st.Column(0).AsFloat()));
        return v;
    }
    std::vector<dataservices::UtalHiba> Futtat(UtalIdoszak p) {
        dm_->TableUtal.Open();
        auto h = dataservices::UtalOsszegekFrissit(p);
        dm_->TableUtal.Close();
        return h;
    }
};

TEST_F(UtalOsszegek, ACodeTotalAndLinkedTotalsOverTheSampleCompany) {
    // Pénztártag Pál's pension contribution goes to his private fund "0001": 10 % of 200 000 a month.
    // Kilépő Klára's garnishment (workplace 2) and Szabados Zsófia's union fee (workplace 1).
    Sor("301", "0001", "DG_MNYP", "11111111-22222222");
    Sor("301", "0002", "DG_MNYP", "11111111-33333333", 555); // nobody in fund 0002: 0, not 555
    Sor("400", "Bírósági végrehajtó", "", "44444444-55555555");
    Sor("280", "Szakszervezet", "", "66666666-77777777");
    // Zsófia's tax identifier; the link names a field in any case.
    Sor("280", Adoazonosito(kZsofia), "dg_adoaz", "66666666-77777777");
    EXPECT_TRUE(Futtat({1, 3, "1", "2"}).empty());
    const auto o = Osszegek();
    EXPECT_EQ(o[0], 60000.0); // 3 x 20 000
    EXPECT_EQ(o[1], 0.0);
    EXPECT_EQ(o[2], Osszeg(kKlara, "400"));
    EXPECT_GT(*o[2], 0);
    EXPECT_EQ(o[3], Osszeg(kZsofia, "280"));
    EXPECT_GT(*o[3], 0);
    EXPECT_EQ(o[4], o[3]); // the union member is the only one with that tax identifier

    // One month, and the workplace range: Klára works at workplace 2.
    EXPECT_TRUE(Futtat({2, 2, "1", "1"}).empty());
    EXPECT_EQ(Osszegek()[0], 20000.0);
    EXPECT_EQ(Osszegek()[2], 0.0);
    EXPECT_TRUE(Futtat({2, 2, "2", "2"}).empty());
    EXPECT_EQ(Osszegek()[2], Osszeg(kKlara, "400", "SF_OSSZEG", 2));
}

TEST_F(UtalOsszegek, AnIdentifierWithAnApostropheIsAValueNotPartOfTheStatement) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_NEV = 'Pénztártag O''Pál' WHERE DG_TORZSSZAM = ?",
              {engine::Value(kPal)});
    Sor("301", "Pénztártag O'Pál", "DG_NEV", "1");
    Sor("301", "x' OR '1'='1", "DG_NEV", "2");
    EXPECT_TRUE(Futtat({1, 1, "1", "2"}).empty());
    EXPECT_EQ(Osszegek(), (std::vector<std::optional<double>>{20000.0, 0.0}));
}

TEST_F(UtalOsszegek, ALinkThatIsNoEmployeeFieldIsListedAndItsAmountLeftEmpty) {
    Sor("400", "", "", "1");
    Sor("301", "0001", "DG_NINCSILYEN", "2", 123);
    Sor("301", "0001", "DG_MNYP = DG_MNYP OR 1", "3", 456);
    Sor("301", "0001", "DG_MNYP", "4");
    const auto hibak = Futtat({1, 3, "1", "2"});
    ASSERT_EQ(hibak.size(), 2u);
    EXPECT_EQ(hibak[0].dolgKapcs, "DG_NINCSILYEN");
    EXPECT_EQ(hibak[0].Szoveg(), "Jogcím: 301, azonosító: 0001, dolgozó kapcsolat: DG_NINCSILYEN - a(z) "
                                 "DG_NINCSILYEN mező nem létezik a dolgozók adatai között.");
    EXPECT_EQ(hibak[1].dolgKapcs, "DG_MNYP = DG_MNYP OR 1");
    const auto o = Osszegek();
    EXPECT_GT(*o[0], 0);           // the rows around them are computed
    EXPECT_EQ(o[1], std::nullopt); // the old amount is gone: the list leaves the row out
    EXPECT_EQ(o[2], std::nullopt);
    EXPECT_EQ(o[3], 60000.0);
}

TEST(UtalCsoportOsszeg, EachRowIsRoundedThenTheTotalToThousands) {
    struct Eset {
        std::vector<double> sorok;
        double osszesen;
        int64_t utalando;
    };
    const Eset esetek[] = {
        {{12500}, 12500, 13000},
        {{12499}, 12499, 12000},
        {{-12500}, -12500, -13000},
        {{0.4, 0.4}, 0.8, 0},
        {{0.5, 0.5}, 1, 0},
        {{499.5}, 499.5, 1000},
        {{6000000000.0}, 6e9, 6000000000}, // beyond 32 bits: a company's yearly total to a fund
    };
    for (const Eset& e : esetek) {
        UtalCsoportOsszeg o;
        for (double s : e.sorok)
            o.Hozzaad(s);
        EXPECT_DOUBLE_EQ(o.Osszeg(), e.osszesen);
        EXPECT_EQ(o.Utalando(), e.utalando) << e.sorok.front();
    }
}

} // namespace
