// The wage card's work table and the absences statement over the fixture payroll.
#include "BerkartonFixture.h"

#include "documents/Berkarton.h"
#include "engine/Names.h"
#include "engine/Table.h"

using documents::BerkartonBeallitas;
using documentstest::BerkartonTest;

namespace {

class BerkartonSorok : public BerkartonTest {
  protected:
    // The rows in key order, each as "employee 'name' code 'item' m:amount/days/hours ... =total/days/hours",
    // months with nothing in them left out; an empty field prints as "-".
    std::vector<std::string> Futtat(const BerkartonBeallitas& b, bool* siker = nullptr) {
        auto tabla = documents::BerkartonTablaLetrehoz(*db_);
        EXPECT_TRUE(tabla);
        if (!tabla)
            return {};
        std::vector<std::string> folyamat;
        const bool ok =
            documents::BerkartonFeltolt(*db_, "001", b, *tabla, [&](int menet, int kesz, int osszes) {
                folyamat.push_back(std::to_string(menet) + ":" + std::to_string(kesz) + "/" +
                                   std::to_string(osszes));
            });
        if (siker)
            *siker = ok;
        else
            EXPECT_TRUE(ok) << LastMessage();
        haladas = folyamat;
        std::vector<std::string> out;
        engine::Table t(db_.get(), tabla->Nev());
        t.Open();
        for (t.First(); !t.Eof(); t.Next()) {
            auto f = [&](const std::string& m) {
                const engine::Field& x = t.FieldByName(m);
                return x.IsNull() ? std::string("-") : x.AsString();
            };
            std::string s = f("DOLGOZO_KOD") + " '" + f("DOLGOZO_NEV") + "' " + f("JOGCIM_KOD") + " '" +
                            f("JOGCIM_NEV") + "'";
            for (int m = 1; m <= 12; ++m) {
                const std::string h = "H" + std::to_string(m);
                const std::string cella = f(h + "_OSSZEG") + "/" + f(h + "_NAP") + "/" + f(h + "_ORA");
                if (cella != "0/0/0" && cella != "0/-/-")
                    s += " " + std::to_string(m) + ":" + cella;
            }
            out.push_back(s + " =" + f("SUM_OSSZEG") + "/" + f("SUM_NAP") + "/" + f("SUM_ORA"));
        }
        return out;
    }
    std::vector<std::string> haladas;
};

// The net pay's cells are the cash: a month's debt (a further payment's negative net) is added apart,
// item by item, into the row's debts, never netted against the cash. March: 216 500 paid, 23 885
// owed; April: 5 000 owed and no cash; the year 216 500 and 28 885. Every other row has no debt, the
// allowance row none at all.
TEST_F(BerkartonSorok, TheNetPaysDebtsStandApartFromItsCash) {
    Jc("750", "Kifizetendő", "5", "I");
    const std::string kiss = "10000000001";
    Sf({.dg = kiss, .honap = 3, .jc = "750", .osszeg = 216500});
    Sf({.dg = kiss, .honap = 3, .jc = "750", .osszeg = -23885});
    Sf({.dg = kiss, .honap = 4, .jc = "750", .osszeg = -5000});
    auto tabla = documents::BerkartonTablaLetrehoz(*db_);
    ASSERT_TRUE(tabla);
    ASSERT_TRUE(documents::BerkartonFeltolt(*db_, "001", Minden(), *tabla)) << LastMessage();
    engine::Statement st(*db_,
                         "SELECT JOGCIM_KOD, H3_OSSZEG, H3_TARTOZAS, H4_OSSZEG, H4_TARTOZAS, SUM_OSSZEG, "
                         "SUM_TARTOZAS FROM " +
                             engine::QuoteTableName(tabla->Nev()) +
                             " WHERE DOLGOZO_KOD = ? ORDER BY SORREND, JOGCIM_KOD");
    st.Bind(1, engine::Value(kiss));
    std::vector<std::string> sorok;
    while (st.Step()) {
        std::string s = st.Column(0).AsString();
        for (int i = 1; i <= 6; ++i)
            s += " " + (st.Column(i).IsNull() ? std::string("-") : st.Column(i).AsString());
        sorok.push_back(s);
    }
    EXPECT_EQ(sorok,
              (std::vector<std::string>{"100 320000 0 150000 0 470000 0", "110 30000 0 0 0 30000 0",
                                        "328A 10000 0 0 0 10000 0", "750 216500 23885 0 5000 216500 28885",
                                        "Érv 10000 - 0 - 10000 -"}));
}

TEST_F(BerkartonSorok, EachEmployeesMarkedItemsByMonthWithTheAllowanceRowLast) {
    EXPECT_EQ(Futtat(Minden()),
              (std::vector<std::string>{
                  // Two rows of one month under two workplaces add up; each group's hours are rounded
                  // on their own, halves to the even neighbour (168 + 7.5 -> 176, 6.5 -> 6).
                  "10000000001 'Kiss Ilona' 100 'Havi alapbér' 3:320000/23/176 4:150000/10/6 =470000/33/182",
                  "10000000001 'Kiss Ilona' 110 'Szabadság' 3:30000/3/24 =30000/3/24",
                  "10000000001 'Kiss Ilona' 328A 'Kedvezmény 328A' 3:10000/0/0 =10000/0/0",
                  // Group A alone.
                  "10000000001 'Kiss Ilona' Érv 'kedv' 3:10000/-/- =10000/-/-",
                  "10000000002 'Nagy Péter' 120 'Betegszabadság' 2:12000/3/0 =12000/3/0",
                  "10000000002 'Nagy Péter' 190 'Gyermekgondozási díj' 2:60000/28/0 =60000/28/0",
                  "10000000002 'Nagy Péter' 195 'Egyéb juttatás' 2:1000/0/0 =1000/0/0",
                  "10000000002 'Nagy Péter' 196 'Üres kódú juttatás' 2:2000/0/0 =2000/0/0",
                  "10000000002 'Nagy Péter' 328A 'Kedvezmény 328A' 3:10000/0/0 =10000/0/0",
                  "10000000002 'Nagy Péter' 328E 'Kedvezmény 328E' 3:3000/0/0 =3000/0/0",
                  "10000000002 'Nagy Péter' 328L 'Kedvezmény 328L' 3:12000/0/0 =12000/0/0",
                  "10000000002 'Nagy Péter' 328Q 'Kedvezmény 328Q' 3:50000/0/0 =50000/0/0",
                  // The larger of A (10 000) and B (12 000), plus C (3 000); 328Q is in no group and
                  // the unmarked 328D is not on the card.
                  "10000000002 'Nagy Péter' Érv 'kedv' 3:15000/-/- =15000/-/-",
                  // Tóth Gábor has no marked item: no rows. An employee no longer in the register
                  // keeps the name the payroll rows carry, and gets the allowance row with zeros.
                  "20000000001 'Régi Rezső' 100 'Havi alapbér' 3:100000/21/168 =100000/21/168",
                  "20000000001 'Régi Rezső' Érv 'kedv' =0/-/-",
              }));
    // The first pass over the 14 grouped rows, the second over the 15 rows written; both end reset.
    ASSERT_GE(haladas.size(), 4u);
    EXPECT_EQ(haladas.front(), "1:0/14");
    EXPECT_NE(std::find(haladas.begin(), haladas.end(), "1:14/14"), haladas.end());
    EXPECT_NE(std::find(haladas.begin(), haladas.end(), "2:15/15"), haladas.end());
    EXPECT_EQ(haladas[haladas.size() - 2], "1:0/0");
    EXPECT_EQ(haladas.back(), "2:0/0");
}

TEST_F(BerkartonSorok, TheRangesSelectByTheWorkplaceStoredWithTheRows) {
    BerkartonBeallitas b = Minden();
    b.munkahelyTol = b.munkahelyIg = "2";
    b.dolgozoIg = "10000000001";
    EXPECT_EQ(Futtat(b), (std::vector<std::string>{
                             "10000000001 'Kiss Ilona' 100 'Havi alapbér' 3:20000/2/8 =20000/2/8",
                             "10000000001 'Kiss Ilona' Érv 'kedv' =0/-/-",
                         }));
    b = Minden();
    b.dolgozoTol = "2";
    EXPECT_EQ(Futtat(b).size(), 2u); // the employee no longer in the register
    b.dolgozoTol = "3";              // a from code above the to code
    EXPECT_TRUE(Futtat(b).empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BerkartonSorok, AMonthlyTotalBeyond32BitsIsAFillingError) {
    Sf({.dg = "10000000001", .honap = 5, .jc = "100", .osszeg = 2147483000});
    Sf({.dg = "10000000001", .honap = 5, .jc = "100", .osszeg = 1000, .mh = "2"});
    bool siker = true;
    Futtat(Minden(), &siker);
    EXPECT_FALSE(siker);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("HIBA történt a lista táblájának feltöltésekor! \n", 0), 0u)
        << Messages()[0];
}

TEST_F(BerkartonSorok, AStoredMonthOutsideTheYearIsAFillingError) {
    db_->Exec("UPDATE Szamfejt_001 SET SF_HONAP = 13 WHERE SF_JCKOD = '110'");
    bool siker = true;
    Futtat(Minden(), &siker);
    EXPECT_FALSE(siker);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("számfejtési sorának hónapja: 13"), std::string::npos) << Messages()[0];
}

TEST_F(BerkartonTest, AbsencesAreTheMarkedLeaveAndInsuredPeriodRowsInDateOrder) {
    auto lista = [&](const BerkartonBeallitas& b) {
        engine::Query q(db_.get());
        documents::TavolletLekerdezes(q, "001", b);
        q.Open();
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next())
            out.push_back(q.FieldByName("SF_DGTORZSSZAM").AsString() + " " +
                          q.FieldByName("SF_JCKOD").AsString() + " '" + q.FieldByName("JC_NEV").AsString() +
                          "' " + q.FieldByName("SF_NAP").AsString() + " " +
                          q.FieldByName("SF_TOL").AsString() + " " + q.FieldByName("SF_IG").AsString());
        return out;
    };
    // Not "195" (leave type "0", code "00"), "196" (both empty), "197" (not on the wage card), nor the
    // items without either.
    EXPECT_EQ(lista(Minden()), (std::vector<std::string>{
                                   "10000000001 110 'Szabadság' 3 2015.03.16 2015.03.18",
                                   "10000000002 120 'Betegszabadság' 3 2015.01.10 2015.01.12",
                                   "10000000002 190 'Gyermekgondozási díj' 28 2015.02.01 2015.02.28",
                               }));
    BerkartonBeallitas b = Minden();
    b.munkahelyTol = b.munkahelyIg = "1";
    EXPECT_EQ(lista(b).size(), 1u);
}

} // namespace
