// The amount formulas by formula kind and the percentage bases, on the fixture company. April 2015 has
// 21 workdays and 1 paid holiday in every schedule of the calendar.
#include "SzamfejtesFixture.h"

#include "payroll/Hibak.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Tetelfelvitel.h"

#include <gtest/gtest.h>

using payroll::OsszegSzamitas;
using payroll::Tetel;
using payroll::TetelLista;

namespace {

constexpr const char* kHavi = "10000000002";  // monthly wage 300 000, 8 hours a day
constexpr const char* kOras = "10000000003";  // hourly wage 1 000, schedule "3"
constexpr const char* kNincs = "10000000008"; // pay form "0"

class OsszegSzamitasTest : public payrolltest::SzamfejtesTest {
  protected:
    // Gives the code a formula kind and a percentage.
    void Keplet(const std::string& kod, const std::string& keplet, const std::string& szaz = "100") {
        JogcimMezo(kod, "JC_SZAMKEP", keplet);
        JogcimMezo(kod, "JC_SZAZ", szaz);
    }
    // The amount of an item of the code for the employee in April, over an empty list.
    double Osszeg(const char* id, Tetel t, const TetelLista& l = {}) {
        payroll::Kornyezet k = K(id, 4, "2015.05.10");
        return OsszegSzamitas(k, l, t);
    }
    static Tetel Napok(const std::string& kod, int nap) { return Tetel{.SF_JCKOD = kod, .SF_NAP = nap}; }
    static Tetel Orak(const std::string& kod, double ora) { return Tetel{.SF_JCKOD = kod, .SF_ORA = ora}; }
    static Tetel Ertek(const std::string& kod, std::optional<double> osszeg,
                       std::optional<double> szazalek = {}) {
        return Tetel{.SF_JCKOD = kod, .SF_OSSZEG = osszeg, .SF_SZAZALEK = szazalek};
    }
};

TEST_F(OsszegSzamitasTest, TheKindsWithoutWageTakeTheGivenAmount) {
    struct Eset {
        const char* keplet;
        std::optional<double> osszeg;
        double vart;
    };
    const Eset esetek[] = {
        {"00", std::nullopt, 0}, {"00", 1234.6, 1234.6}, {"08", 1234.5, 1235}, {"08", -1234.5, -1235},
        {"08", std::nullopt, 0}, {"13", 5000, 0},        {"99", 5000, 0},      {"-1", 5000, 0},
    };
    for (const Eset& e : esetek) {
        Keplet("120", e.keplet);
        EXPECT_EQ(Osszeg(kHavi, Ertek("120", e.osszeg)), e.vart) << "kind " << e.keplet;
    }
}

TEST_F(OsszegSzamitasTest, KindOneIsTheWageForTheDaysOrElseForTheHours) {
    // 300 000 / 22 x 11 days.
    EXPECT_EQ(Osszeg(kHavi, Napok("100", 11)), 150000);
    EXPECT_EQ(Osszeg(kHavi, Napok("100", 21)), 286364);
    EXPECT_EQ(Osszeg(kHavi, Napok("102", 1)), 13636);

    Keplet("130", "01", "50");
    // No days: the hours over the month's hours, by the company's setting.
    EXPECT_EQ(Osszeg(kHavi, Orak("130", 10)), 8523) << "\"N\": (21 + 1) x 8 = 176 hours";
    Frissit("Cegek", "CG_KOD", kCeg, "CG_POTLSZAMFIX", "I");
    EXPECT_EQ(Osszeg(kHavi, Orak("130", 10)), 8621) << "\"I\": 174 hours, 300 000 / 174 x 10 x 50 %";
    DolgozoMezo(kHavi, "DG_NAPIKOTORA", "6");
    EXPECT_EQ(Osszeg(kHavi, Orak("130", 10)), 11494) << "174 x 6 / 8 = 130.5 hours";
    Frissit("Cegek", "CG_KOD", kCeg, "CG_POTLSZAMFIX", "");
    EXPECT_EQ(Osszeg(kHavi, Orak("130", 10)), 0);

    EXPECT_EQ(Osszeg(kOras, Orak("101", 10)), 10000) << "hourly wage: hours x wage";
    EXPECT_EQ(Osszeg(kOras, Orak("130", 10)), 5000);
    EXPECT_EQ(Osszeg(kNincs, Napok("100", 10)), 0) << "a pay form neither monthly nor hourly";
}

TEST_F(OsszegSzamitasTest, AbsencePayAddsTheHourlyCorrectionAndTakesWholeHoursHalvesToEven) {
    DolgozoMezo(kHavi, "DG_TAVDIJKORR", "250");
    DolgozoMezo(kOras, "DG_TAVDIJKORR", "250");
    // A day: 300 000 / 22 + 250 x 8 = 15 636.36.
    EXPECT_EQ(Osszeg(kHavi, Napok("111", 2)), 31273);
    EXPECT_EQ(Osszeg(kHavi, Napok("103", 2)), 21891) << "70 %";
    EXPECT_EQ(Osszeg(kHavi, Orak("111", 6.5)), 11727) << "6.5 hours count 6";
    EXPECT_EQ(Osszeg(kHavi, Orak("111", 7.5)), 15636) << "7.5 hours count 8";
    EXPECT_EQ(Osszeg(kOras, Orak("111", 10)), 12500) << "(1 000 + 250) x 10";
    Keplet("111", "10");
    EXPECT_EQ(Osszeg(kHavi, Napok("111", 2)), 31273) << "kind 10 is kind 2";
    EXPECT_EQ(Osszeg(kNincs, Napok("111", 2)), 0);
}

TEST_F(OsszegSzamitasTest, KindThreeAddsTheDailyAverageAndKindFourIsAShareOfTheBaseWage) {
    Keplet("130", "03");
    DolgozoMezo(kHavi, "DG_NAPIATL", "1000");
    DolgozoMezo(kOras, "DG_NAPIATL", "1000");
    EXPECT_EQ(Osszeg(kHavi, Napok("130", 2)), 29273) << "2 x 13 636.36 + 2 x 1 000";
    EXPECT_EQ(Osszeg(kOras, Orak("130", 10)), 11250) << "10 x 1 000 + 10 x 1 000 / 8";

    Keplet("130", "04");
    EXPECT_EQ(Osszeg(kHavi, Tetel{.SF_JCKOD = "130", .SF_SZAZALEK = 10}), 30000);
    EXPECT_EQ(Osszeg(kOras, Tetel{.SF_JCKOD = "130", .SF_ORA = 10, .SF_SZAZALEK = 15}), 1500);
    EXPECT_EQ(Osszeg(kNincs, Tetel{.SF_JCKOD = "130", .SF_SZAZALEK = 10}), 0);
}

// The list of a percentage case: base wage 200 000 and holiday 10 000 (garnishment base, "Alap 1"),
// a bonus of 5 000 (garnishment base), pension contribution 20 000 (type 8), tax advance 15 000 (E).
TetelLista Lista() {
    TetelLista l;
    l.Hozzaad(Tetel{.SF_JCKOD = "100", .SF_OSSZEG = 200000, .SF_ADOALAP = 200000});
    l.Hozzaad(Tetel{.SF_JCKOD = "102", .SF_OSSZEG = 10000, .SF_ADOALAP = 10000});
    l.Hozzaad(Tetel{.SF_JCKOD = "120", .SF_OSSZEG = 5000, .SF_ADOALAP = 5000});
    l.Hozzaad(Tetel{.SF_JCKOD = "300", .SF_OSSZEG = 20000});
    l.Hozzaad(Tetel{.SF_JCKOD = "320", .SF_OSSZEG = 15000});
    l.Hozzaad(Tetel{.SF_JCKOD = "9999", .SF_OSSZEG = 1000000, .SF_ADOALAP = 1000000}); // no such code
    return l;
}

TEST_F(OsszegSzamitasTest, ThePercentageKindsApplyToTheirBaseSummedFromTheList) {
    JogcimMezo("120", "JC_ALAP2", "I");
    const TetelLista l = Lista();
    struct Eset {
        const char* keplet;
        double szazalek;
        double alap;
    };
    const Eset esetek[] = {
        {"05", 10, 210000}, // the base wage and holiday items
        {"06", 10, 180000}, // garnishment base 215 000 less the types 8 and E
        {"09", 0, 215000},  // tax bases liable to income tax, at parameter "46" (16 %)
        {"11", 10, 210000}, // "Alap 1"
        {"12", 10, 5000},   // "Alap 2"
    };
    for (const Eset& e : esetek) {
        Keplet("410", e.keplet);
        payroll::Kornyezet k = K(kHavi, 4, "2015.05.10");
        const Tetel t = Ertek("410", 999, e.szazalek);
        EXPECT_EQ(payroll::SzazalekAlapSzamitas(k, l, t), e.alap) << "kind " << e.keplet;
        const double szazalek = std::string(e.keplet) == "09" ? 16 : e.szazalek;
        EXPECT_EQ(OsszegSzamitas(k, l, t), e.alap * szazalek / 100) << "kind " << e.keplet;
    }
    Keplet("410", "06");
    EXPECT_EQ(Osszeg(kHavi, Ertek("410", 1234.5, 0), l), 1235) << "kind 6 without a percentage";
    EXPECT_EQ(Osszeg(kHavi, Ertek("410", 1234.5), l), 1235);
    Keplet("410", "08");
    EXPECT_EQ(payroll::SzazalekAlapSzamitas(K(kHavi, 4, "2015.05.10"), l, Ertek("410", 1)), 0) << "no base";
}

TEST_F(OsszegSzamitasTest, AnItemMarkedForTheGarnishmentBaseOfADeductedTypeCountsBothWays) {
    JogcimMezo("320", "JC_LETILT", "I");
    Keplet("400", "06");
    payroll::Kornyezet k = K(kHavi, 4, "2015.05.10");
    EXPECT_EQ(payroll::SzazalekAlapSzamitas(k, Lista(), Ertek("400", 0)), 195000);
}

TEST_F(OsszegSzamitasTest, KindSevenTakesTheNetBeforeTheRecurringItem) {
    Keplet("410", "07");
    data::FillTable(*db_, Tabla("RJogcim"), {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_DGNEV"},
                    {{kHavi, "410", "1", "Havibéres Henrik"}, {kHavi, "410", "2", "Havibéres Henrik"}});
    TetelLista l;
    l.Hozzaad(Tetel{.SF_JCKOD = "100", .SF_OSSZEG = 200000});
    l.Hozzaad(Tetel{.SF_JCKOD = "300", .SF_OSSZEG = 20000});
    l.Hozzaad(Tetel{.SF_JCKOD = "410", .SF_RJSORSZAM = 1, .SF_OSSZEG = 18000});
    l.Hozzaad(Tetel{.SF_JCKOD = "410", .SF_RJSORSZAM = 2, .SF_OSSZEG = 1});
    l.Hozzaad(Tetel{.SF_JCKOD = "700A", .SF_OSSZEG = 50000}); // a later code
    payroll::Kornyezet k = K(kHavi, 4, "2015.05.10");
    auto rj = [](int sorszam, double szazalek, double osszeg = 0) {
        return Tetel{
            .SF_JCKOD = "410", .SF_RJSORSZAM = sorszam, .SF_OSSZEG = osszeg, .SF_SZAZALEK = szazalek};
    };
    EXPECT_EQ(OsszegSzamitas(k, l, rj(1, 10)), 18000) << "10 % of 200 000 - 20 000";
    EXPECT_EQ(OsszegSzamitas(k, l, rj(2, 10)), 16200) << "the first serial counts before the second";
    EXPECT_EQ(OsszegSzamitas(k, l, rj(5, 10)), 18000) << "no such recurring item: only the smaller codes";
    EXPECT_EQ(OsszegSzamitas(k, l, rj(2, 0, 777.4)), 777);
    EXPECT_EQ(OsszegSzamitas(k, l, Tetel{.SF_JCKOD = "410", .SF_OSSZEG = 5000, .SF_SZAZALEK = 10}), 0)
        << "an item of no recurring item";
}

// A negative net before the item is what the employee owes: no share of it, nor an amount given as such,
// is handed to him another way, and none is more than the net. The amount given is the recurring item's
// (20 000 for the second), whatever the payment's item holds from a month whose net fell short.
TEST_F(OsszegSzamitasTest, KindSevenHandsOverNothingOfANegativeNetAndNeverMoreThanTheNet) {
    Keplet("410", "07");
    data::FillTable(*db_, Tabla("RJogcim"),
                    {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_DGNEV", "RJ_OSSZEG"},
                    {{kHavi, "410", "1", "Havibéres Henrik", std::nullopt},
                     {kHavi, "410", "2", "Havibéres Henrik", "20000"}});
    const auto lista = [](double jovedelem, double jarulek) {
        TetelLista l;
        l.Hozzaad(Tetel{.SF_JCKOD = "120", .SF_OSSZEG = jovedelem});
        l.Hozzaad(Tetel{.SF_JCKOD = "300", .SF_OSSZEG = jarulek});
        return l;
    };
    struct Eset {
        double jovedelem, jarulek, szazalek, osszeg;
        double vart;
        int sorszam = 1;
    };
    for (const Eset& e : {
             Eset{0, 23888, 100, 0, 0},             // owes 23 888: no transfer
             Eset{0, 23888, 50, 0, 0},              // nor a share of it
             Eset{30000, 30000, 100, 0, 0},         // a net of 0
             Eset{60000, 9600, 100, 0, 50400},      // the whole net
             Eset{60000, 9600, 150, 0, 50400},      // never more than the net
             Eset{60000, 9600, -10, 0, 0},          // nor a negative share
             Eset{60000, 9600, 0, 20000, 20000},    // an amount given as such
             Eset{60000, 9600, 0, -500, 0},         // a negative amount sends nothing
             Eset{60000, 9600, 0, 80000, 50400},    // an amount given, never more than the net
             Eset{0, 23888, 0, 20000, 0},           // nor of a debt
             Eset{60000, 9600, 0, 5000, 20000, 2},  // the recurring item's 20 000, not what was sent last
             Eset{30000, 4800, 0, 20000, 20000, 2}, // 25 200 of net
             Eset{20000, 3200, 0, 20000, 16800, 2}, // 16 800 of net: the rest of 20 000 is not sent
             Eset{0, 23888, 0, 20000, 0, 2},        // a debt: nothing
         }) {
        payroll::Kornyezet k = K(kHavi, 4, "2015.05.10");
        const Tetel t{
            .SF_JCKOD = "410", .SF_RJSORSZAM = e.sorszam, .SF_OSSZEG = e.osszeg, .SF_SZAZALEK = e.szazalek};
        EXPECT_EQ(OsszegSzamitas(k, lista(e.jovedelem, e.jarulek), t), e.vart)
            << e.jovedelem << " - " << e.jarulek << ", " << e.szazalek << " %, " << e.osszeg << ", #"
            << e.sorszam;
    }
}

TEST_F(OsszegSzamitasTest, NoBaseCarriesOverToTheNextEmployee) {
    Keplet("410", "05");
    const TetelLista l = Lista();
    EXPECT_EQ(Osszeg(kHavi, Ertek("410", 0, 10), l), 21000);
    EXPECT_EQ(Osszeg(kOras, Ertek("410", 0, 10)), 0) << "the next employee's list is empty";
}

TEST_F(OsszegSzamitasTest, DataThatWouldDivideByZeroOrHasNoFormulaIsAnErrorNamingIt) {
    auto hiba = [&](const char* id, const Tetel& t) -> std::string {
        try {
            Osszeg(id, t);
        } catch (const payroll::SzamfejtesHiba& e) {
            return e.what();
        }
        return "no error";
    };
    // A schedule without workdays and paid holidays in April.
    db_->Exec("UPDATE Naptar SET NT_ERTEK9 = '0' WHERE NT_HONAP = 4");
    DolgozoMezo(kHavi, "DG_MUNKAREND", "9");
    EXPECT_EQ(hiba(kHavi, Napok("100", 0)),
              "A(z) 10000000002 törzsszámú dolgozó munkarendjében (Munkarend: \"9\") a(z) 4. hónapban nincs "
              "munkanap és fizetett ünnep: a bér napi része nem számítható!");
    EXPECT_NE(hiba(kHavi, Napok("111", 1)).find("(Munkarend: "), std::string::npos);
    DolgozoMezo(kHavi, "DG_MUNKAREND", "1");

    DolgozoMezo(kHavi, "DG_NAPIKOTORA", "0");
    DolgozoMezo(kOras, "DG_NAPIKOTORA", "0");
    const std::string napiOra =
        "A(z) 10000000002 törzsszámú dolgozó napi kötelező óraszáma (Napi kötelező óra) 0: "
        "az órabér nem számítható!";
    EXPECT_EQ(hiba(kHavi, Orak("100", 10)), napiOra) << "kind 1 from the hours";
    EXPECT_EQ(hiba(kHavi, Orak("111", 4)), napiOra) << "absence pay from the hours";
    Keplet("130", "03");
    EXPECT_NE(hiba(kOras, Orak("130", 1)).find("10000000003"), std::string::npos)
        << "kind 3 of an hourly wage";
    EXPECT_EQ(Osszeg(kHavi, Napok("100", 11)), 150000) << "days need no daily hours";

    db_->Exec("UPDATE Jogcim_001 SET JC_SZAMKEP = NULL WHERE JC_KOD = '120'");
    Ujratolt();
    EXPECT_EQ(hiba(kHavi, Ertek("120", 5)), "A(z) 120 jogcím számítási képlete (Számít. képl.) üres!");
    db_->Exec("UPDATE Jogcim_001 SET JC_SZAMKEP = '0x' WHERE JC_KOD = '120'");
    Ujratolt();
    EXPECT_EQ(hiba(kHavi, Ertek("120", 5)),
              "A(z) 120 jogcím számítási képlete (Számít. képl.) hibás: \"0x\"!");

    EXPECT_THROW(Osszeg(kHavi, Ertek("9999", 5)), payroll::IsmeretlenJogcim);

    Keplet("410", "09");
    db_->Exec("DELETE FROM Ertekkeszlet_001 WHERE EK_TIPUS = '0' AND EK_ERTEK = '46'");
    Ujratolt();
    try {
        Osszeg(kHavi, Ertek("410", 0), Lista());
        FAIL() << "kind 9 without parameter \"46\"";
    } catch (const data::ParameterHiba& e) {
        EXPECT_EQ(e.Kulcs(), "46");
    }
}

} // namespace
