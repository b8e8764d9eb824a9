// The payslip lines: what the work table holds for a selection of the fixture payroll.
#include "BerlapFixture.h"

#include "common/Szoveg.h"
#include "engine/Table.h"

#include <algorithm>
#include <set>

using documents::BerlapBeallitas;
using documentstest::BerlapTest;

namespace {

struct Sor {
    std::string kod, nev, blokk, sor, honap, kifizdat;
    std::string jc, megn, th[6];
};

// A row as the tests compare it: block, row code, the code and the name when present, and the
// filled value columns by number ("B01 IR_0000001 100 'Havi alapbér' 1=21 2=168 4=300000 6=300000").
std::string Szoveg(const Sor& s) {
    std::string out = s.blokk + " " + s.sor;
    if (!s.jc.empty())
        out += " " + s.jc;
    if (!s.megn.empty())
        out += " '" + s.megn + "'";
    for (int i = 0; i < 6; ++i)
        if (!s.th[i].empty())
            out += " " + std::to_string(i + 1) + "=" + s.th[i];
    return out;
}

using Vetites = std::optional<std::string> (*)(const Sor&);

// The item rows and the totals.
std::optional<std::string> Tetelek(const Sor& s) {
    return s.sor.rfind("IR_", 0) == 0 ? std::optional(Szoveg(s)) : std::nullopt;
}
std::optional<std::string> Minden(const Sor& s) {
    return Szoveg(s);
}
std::optional<std::string> Szabadsag(const Sor& s) {
    return s.blokk == "B06" ? std::optional(Szoveg(s)) : std::nullopt;
}
// Whose payslip, in the order they print.
std::optional<std::string> Dolgozok(const Sor& s) {
    return s.sor == "VEGE" ? std::optional(s.kod + " " + s.nev) : std::nullopt;
}
// The employee's title, the amount to pay and the end, with the employee's code and name.
std::optional<std::string> Fejlecek(const Sor& s) {
    if ((s.blokk == "B01" && s.sor == "CIM") || s.sor == "IR_OSSZ_03" || s.sor == "VEGE")
        return s.kod + " " + s.nev + " " + Szoveg(s);
    return std::nullopt;
}
// The month and payment date the rows carry.
std::optional<std::string> Datumok(const Sor& s) {
    return s.honap + "/" + s.kifizdat;
}

class BerlapSorok : public BerlapTest {
  protected:
    std::vector<std::string> Futtat(const BerlapBeallitas& b, Vetites v, bool* siker = nullptr) {
        auto tabla = documents::BerlapTablaLetrehoz(*db_, b.nevsorban);
        EXPECT_TRUE(tabla);
        if (!tabla)
            return {};
        documents::BerlapGyujto gy(*db_, "001", b, *tabla);
        const bool ok = gy.BerlapFelgyujt();
        if (siker)
            *siker = ok;
        else
            EXPECT_TRUE(ok) << LastMessage();
        std::vector<std::string> out;
        std::set<std::string> voltak;
        engine::Table t(db_.get(), tabla->Nev());
        t.Open();
        for (t.First(); !t.Eof(); t.Next()) {
            auto f = [&](const char* m) { return t.FieldByName(m).AsString(); };
            Sor s{f("DOLGOZO_KOD"),
                  f("DOLGOZO_NEV"),
                  f("BLOKK"),
                  f("SOR"),
                  f("HONAP"),
                  f("KIFIZDAT"),
                  f("TH_JC"),
                  f("TH_MEGN"),
                  {f("TH_1"), f("TH_2"), f("TH_3"), f("TH_4"), f("TH_5"), f("TH_6")}};
            if (auto x = v(s); x && (v != Datumok || voltak.insert(*x).second))
                out.push_back(*x);
        }
        return out;
    }
};

BerlapBeallitas Kijelol(BerlapBeallitas b, const std::string& tol, const std::string& ig) {
    b.dolgozoTol = tol;
    b.dolgozoIg = ig;
    return b;
}
BerlapBeallitas Szabadsaggal(BerlapBeallitas b) {
    b.szabadsagAdatok = true;
    return b;
}
BerlapBeallitas Nevsorban(BerlapBeallitas b) {
    b.nevsorban = true;
    return b;
}

const std::string kZold = "10000000001";

TEST_F(BerlapSorok, Selections) {
    const BerlapBeallitas normal = Marcius(), havi = Marcius(true);
    BerlapBeallitas telephely = normal, kozpontiPenztar = normal, masodikFizetes = normal;
    telephely.munkahelyTol = telephely.munkahelyIg = "2";
    kozpontiPenztar.kifizetohelyTol = kozpontiPenztar.kifizetohelyIg = "01";
    masodikFizetes.kifizDat = engine::Date::FromYmd(2015, 3, 25);
    struct Eset {
        const char* nev;
        BerlapBeallitas b;
        Vetites v;
        std::vector<std::string> vart;
    };
    const Eset esetek[] = {
        {"every block of one payment: earnings (a non-payable one prints 0 to pay), deductions with their "
         "bases (320 shows the tax base summed before it, a zero deduction prints 0), a deduction in the "
         "contribution range also among the employer's charges, information items; a missing code prints "
         "nothing; the net 247317 rounds down by 2",
         Kijelol(normal, kZold, kZold),
         Tetelek,
         {"B01 IR_0000001 100 'Havi alapbér' 1=21 2=168 4=300000 6=300000",
          "B01 IR_0000002 111 'Szabadság (távolléti díj)' 1=2 2=16 4=28571 6=28571",
          "B01 IR_0000004 272 'Erzsébet-utalvány' 1=0 2=0 4=10000 6=0",
          "B01 IR_0000011 500 'Utólagos jutalom' 1=0 2=0 4=1000 6=1000",
          "B02 IR_0000005 300 'Nyugdíjjárulék' 3=328571 5=32857 6=-32857",
          "B02 IR_0000006 320 'Személyi jövedelemadó-előleg' 3=328571 5=49286 6=-49286",
          "B02 IR_0000008 340C 'EKHO nyugdíjas dolgozói 11,1%' 3=1000 5=111 6=-111",
          "B02 IR_0000010 410 'Egyéb levonás' 5=0 6=0", "B03 IR_OSSZ_01 'Összesen' 4=339571 5=82254",
          "B03 IR_OSSZ_02 'Kerekítési különbözet' 6=-2", "B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=247315",
          "B04 IR_0000007 330 'Szociális hozzájárulási adó' 3=328571 6=88714",
          "B04 IR_0000009 340C 'EKHO nyugdíjas dolgozói 11,1%' 3=1000 6=111",
          "B05 IR_0000003 241 'Lakáscélú támogatás' 6=5000"}},
        {"a monthly payslip sums both March payments per pay item",
         Kijelol(havi, kZold, kZold),
         Tetelek,
         {"B01 IR_0000001 100 'Havi alapbér' 1=21 2=168 4=300000 6=300000",
          "B01 IR_0000002 111 'Szabadság (távolléti díj)' 1=3 2=24 4=42856 6=42856",
          "B01 IR_0000003 120 'Prémium' 1=0 2=0 4=20000 6=20000",
          "B01 IR_0000005 272 'Erzsébet-utalvány' 1=0 2=0 4=10000 6=0",
          "B01 IR_0000012 500 'Utólagos jutalom' 1=0 2=0 4=1000 6=1000",
          "B02 IR_0000006 300 'Nyugdíjjárulék' 3=328571 5=32857 6=-32857",
          "B02 IR_0000007 320 'Személyi jövedelemadó-előleg' 3=362856 5=49286 6=-49286",
          "B02 IR_0000009 340C 'EKHO nyugdíjas dolgozói 11,1%' 3=1000 5=111 6=-111",
          "B02 IR_0000011 410 'Egyéb levonás' 5=0 6=0", "B03 IR_OSSZ_01 'Összesen' 4=373856 5=82254",
          "B03 IR_OSSZ_02 'Kerekítési különbözet' 6=-2", "B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=281600",
          "B04 IR_0000008 330 'Szociális hozzájárulási adó' 3=328571 6=88714",
          "B04 IR_0000010 340C 'EKHO nyugdíjas dolgozói 11,1%' 3=1000 6=111",
          "B05 IR_0000004 241 'Lakáscélú támogatás' 6=5000"}},
        {"rows carry the month and the payment date",
         Kijelol(normal, kZold, kZold),
         Datumok,
         {"3/2015.03.10"}},
        {"a monthly payslip carries no payment date", Kijelol(havi, kZold, kZold), Datumok, {"3/"}},
        {"a monthly payslip has no base wage title",
         Kijelol(havi, kZold, kZold),
         Fejlecek,
         {kZold + " Zöld Zoltán B01 CIM", kZold + " Zöld Zoltán B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=281600",
          kZold + " Zöld Zoltán LAP VEGE"}},
        {"leave rows count the days of every month stored, also after the selected one",
         Szabadsaggal(Kijelol(normal, kZold, kZold)),
         Szabadsag,
         {"B06 FEJ 1=Felhasznált 2=Szab. ker.", "B06 IR_OSSZ_01 'Szabadság' 1=11 2=25",
          "B06 IR_OSSZ_02 'Beteg szabadság' 1=4 2=15"}},
        {"without the option no leave rows", Kijelol(normal, kZold, kZold), Szabadsag, {}},
        {"a whole payslip, block by block",
         Szabadsaggal(Kijelol(normal, "10000000002", "10000000002")),
         Minden,
         {"B01 CIM 'Alapbére: 150000'",
          "B01 FEJ Kód 'Jogcím' 1=Nap 2=Óra 4=Juttatás 6=Kifizetés",
          "B01 IR_0000001 100 'Havi alapbér' 1=21 2=168 4=150000 6=150000",
          "B01 LAB",
          "B02 FEJ Kód 'Jogcím' 3=Alap 5=Levonás 6=Kifizetés",
          "B02 IR_0000002 320 'Személyi jövedelemadó-előleg' 3=150000 5=22500 6=-22500",
          "B02 LAB",
          "B03 FEJ 4=Juttatás 5=Levonás 6=Kifizetés",
          "B03 IR_OSSZ_01 'Összesen' 4=150000 5=22500",
          "B03 IR_OSSZ_02 'Kerekítési különbözet' 6=0",
          "B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=127500",
          "B03 LAB",
          "B04 CIM 'Munkáltatói terhek és figyelembe vehető kedvezmények'",
          "B04 FEJ Kód 'Jogcím' 3=Alap 6=Összeg",
          "B04 LAB",
          "B05 CIM 'Tájékoztató jellegű adatok'",
          "B05 FEJ Kód 'Jogcím' 6=Összeg",
          "B05 LAB",
          "B06 FEJ 1=Felhasznált 2=Szab. ker.",
          "B06 IR_OSSZ_01 'Szabadság' 1=0 2=20",
          "B06 IR_OSSZ_02 'Beteg szabadság' 1=0 2=15",
          "LAP VEGE"}},
        {"rows only of kinds outside every block: all text rows, zero totals, nothing to pay",
         Kijelol(normal, "10000000003", "10000000003"),
         Tetelek,
         {"B03 IR_OSSZ_01 'Összesen' 4=0 5=0", "B03 IR_OSSZ_02 'Kerekítési különbözet' 6=0",
          "B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=0"}},
        {"two employees no longer in the register: each under its own code and the name it was paid under",
         Kijelol(normal, "20000000001", "20000000002"),
         Fejlecek,
         {"20000000001 Régi Rezső B01 CIM 'Alapbére: 0'",
          "20000000001 Régi Rezső B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=100000",
          "20000000001 Régi Rezső LAP VEGE", "20000000002 Volt Vilma B01 CIM 'Alapbére: 0'",
          "20000000002 Volt Vilma B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=80005",
          "20000000002 Volt Vilma LAP VEGE"}},
        {"code order",
         normal,
         Dolgozok,
         {"10000000001 Zöld Zoltán", "10000000002 Ábel Anna", "10000000003 Csonka Csaba",
          "20000000001 Régi Rezső", "20000000002 Volt Vilma"}},
        {"name order, in the Hungarian alphabet",
         Nevsorban(normal),
         Dolgozok,
         {"10000000002 Ábel Anna", "10000000003 Csonka Csaba", "20000000001 Régi Rezső",
          "20000000002 Volt Vilma", "10000000001 Zöld Zoltán"}},
        {"the workplace range", telephely, Dolgozok, {"10000000003 Csonka Csaba"}},
        {"the payment place range",
         kozpontiPenztar,
         Dolgozok,
         {"10000000001 Zöld Zoltán", "10000000002 Ábel Anna", "20000000001 Régi Rezső",
          "20000000002 Volt Vilma"}},
        {"another payment date of the month", masodikFizetes, Dolgozok, {"10000000001 Zöld Zoltán"}},
        {"a from code above the to code selects nobody", Kijelol(normal, "2", "1"), Dolgozok, {}},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(Futtat(e.b, e.v), e.vart) << e.nev;
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BerlapSorok, TheSeparatelyTaxedIncomesTaxShowsItsContributionBase) {
    // A tax item whose tax base is not the base it was computed on: "322" keeps that in SF_JARALAP.
    Fizetes(kZold, "Zöld Zoltán", 5, "2015.05.10", "1", "01",
            {{"121", 50000, {}, {}, {}, 50000}, {"322", 7500, {}, {}, 50000, 1}});
    BerlapBeallitas b = Kijelol(Marcius(), kZold, kZold);
    b.honap = 5;
    b.kifizDat = engine::Date::FromYmd(2015, 5, 10);
    const auto sorok = Futtat(b, Tetelek);
    EXPECT_NE(std::find(sorok.begin(), sorok.end(),
                        "B02 IR_0000002 322 'Elkülönülten adózó jöv. szja' 3=50000 5=7500 6=-7500"),
              sorok.end())
        << common::Join(sorok, "\n");
}

TEST_F(BerlapSorok, AThousandthItemOfOneEmployeeKeepsItsOwnKeyAndPlace) {
    std::vector<documentstest::Tetel> sok(1001, {"100", 1});
    Fizetes("30000000001", "Sok Tétel", 3, "2015.03.10", "1", "01", sok);
    const auto sorok = Futtat(Kijelol(Marcius(), "30000000001", "30000000001"), Tetelek);
    ASSERT_EQ(sorok.size(), 1001u + 3u);
    EXPECT_EQ(sorok[0], "B01 IR_0000001 100 'Havi alapbér' 1=0 2=0 4=1 6=1");
    EXPECT_EQ(sorok[999], "B01 IR_0001000 100 'Havi alapbér' 1=0 2=0 4=1 6=1");
    EXPECT_EQ(sorok[1000], "B01 IR_0001001 100 'Havi alapbér' 1=0 2=0 4=1 6=1");
    EXPECT_EQ(sorok[1003], "B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=1000"); // 1001 rounds down by 1
}

TEST_F(BerlapSorok, AFailureIsShownAndNothingIsPrinted) {
    db_->DropTable("Jogcim_001");
    bool siker = true;
    EXPECT_TRUE(Futtat(Marcius(), Dolgozok, &siker).empty());
    EXPECT_FALSE(siker);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("HIBA történt a tárgyhavi adatok felgyűjtésekor! \n", 0), 0u)
        << Messages()[0];
    EXPECT_NE(Messages()[0].find("Jogcim_001"), std::string::npos) << Messages()[0];
}

// A mistyped amount of one employee (three thousand million to pay) fits no payslip field: that
// employee is named, the other payslips of the run are written as ever.
TEST_F(BerlapSorok, AnAmountThatFitsNoPayslipLeavesOutThatEmployeeOnly) {
    Fizetes("40000000001", "Első Egon", 3, "2015.03.10", "1", "01", {{"100", 100000}});
    Fizetes("40000000002", "Túlcsorduló Tódor", 3, "2015.03.10", "1", "01", {{"100", 3e9}});
    Fizetes("40000000003", "Harmadik Hanna", 3, "2015.03.10", "1", "01", {{"100", 200000}});
    const auto sorok = Futtat(Kijelol(Marcius(), "40000000001", "40000000003"), Fejlecek);
    EXPECT_EQ(sorok, (std::vector<std::string>{
                         "40000000001 Első Egon B01 CIM 'Alapbére: 0'",
                         "40000000001 Első Egon B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=100000",
                         "40000000001 Első Egon LAP VEGE",
                         "40000000003 Harmadik Hanna B01 CIM 'Alapbére: 0'",
                         "40000000003 Harmadik Hanna B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=200000",
                         "40000000003 Harmadik Hanna LAP VEGE",
                     }));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(documents::kBerlapKimaradt, 0), 0u) << Messages()[0];
    EXPECT_NE(Messages()[0].find("\r40000000002 Túlcsorduló Tódor: Az érték kívül esik"), std::string::npos)
        << Messages()[0];
    EXPECT_EQ(Messages()[0].find("Első Egon"), std::string::npos);
}

TEST_F(BerlapSorok, LeaveDaysThatCannotBeCountedAreShownAndLeftEmpty) {
    db_->Exec("ALTER TABLE Jogcim_001 DROP COLUMN JC_SZABTIP");
    EXPECT_EQ(
        Futtat(Szabadsaggal(Kijelol(Marcius(), "10000000002", "10000000002")), Szabadsag),
        (std::vector<std::string>{"B06 FEJ 1=Felhasznált 2=Szab. ker.", "B06 IR_OSSZ_01 'Szabadság' 2=20",
                                  "B06 IR_OSSZ_02 'Beteg szabadság' 2=15"}));
    EXPECT_EQ(Messages().size(), 2u); // one for each of the two counts
}

} // namespace

// The month's payslip is signed for the cash paid out: a payment that leaves a debt (a bonus taken
// back with nothing to take it from) never nets it. March 10 pays 47 780 less 7 170 tax: 40 610; March
// 25 takes back 10 175: the employee owes that. The lines give 40 610 under "Kifizetendő" and the
// 10 175 apart, and the rounding difference what the items' 30 435 leave to them: 0. A debt larger
// than the cash likewise: 98 250 paid, 101 750 owed (never "A dolgozó tartozása 3 500").
TEST_F(BerlapSorok, AMonthlyPayslipGivesTheCashAndTheDebtApart) {
    struct Eset {
        const char* kod;
        double ber, ado, visszavett;
        std::vector<std::string> vart;
    };
    const Eset esetek[] = {
        {"30000000001",
         47780,
         7170,
         -10175,
         {"B03 IR_OSSZ_02 'Kerekítési különbözet' 6=0", "B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=40610",
          "B03 IR_OSSZ_04 TART 'A dolgozó tartozása' 6=10175"}},
        {"30000000002",
         115590,
         17340,
         -101750,
         {"B03 IR_OSSZ_02 'Kerekítési különbözet' 6=0", "B03 IR_OSSZ_03 KIF 'Kifizetendő' 6=98250",
          "B03 IR_OSSZ_04 TART 'A dolgozó tartozása' 6=101750"}},
    };
    for (const Eset& e : esetek) {
        Fizetes(e.kod, "Tartozó Tamás", 3, "2015.03.10", "1", "01",
                {{"100", e.ber, 21, 168, e.ber, e.ber}, {"320", e.ado}, {"750", e.ber - e.ado}});
        Fizetes(e.kod, "Tartozó Tamás", 3, "2015.03.25", "1", "01",
                {{"120", e.visszavett, {}, {}, {}, e.visszavett}, {"750", e.visszavett}});
        std::vector<std::string> osszesen;
        for (const std::string& s : Futtat(Kijelol(Marcius(true), e.kod, e.kod), Tetelek))
            if (s.rfind("B03 IR_OSSZ_0", 0) == 0 && s.rfind("B03 IR_OSSZ_01", 0) != 0)
                osszesen.push_back(s);
        EXPECT_EQ(osszesen, e.vart) << e.kod;
    }
    // One payment's payslip keeps its own line: the payment of the debt says what is owed.
    const auto marc25 = [&] {
        BerlapBeallitas b = Kijelol(Marcius(), "30000000001", "30000000001");
        b.kifizDat = engine::Date::FromYmd(2015, 3, 25);
        return Futtat(b, Tetelek);
    }();
    EXPECT_EQ(marc25.back(), "B03 IR_OSSZ_03 TART 'A dolgozó tartozása' 6=10175");
}
