// The employee record's rules as plain functions: the leave by age and the leave quota, the family
// allowance from the value sets, the working hours, the allowance periods, the field ranges, a new
// record's values and the history test.
#include "../support/YearDataFixture.h"

#include "common/MezoSzabaly.h"
#include "data/EvParameterek.h"
#include "data/TableDefs.h"
#include "engine/MemTable.h"
#include "masterdata/DolgozoSzabalyok.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace masterdata;
using engine::Date;
using engine::Value;

namespace {

Date Nap(int y, int m, int d) {
    return Date::FromYmd(y, m, d);
}

data::EvParameterek Parameterek(std::initializer_list<std::pair<const char*, double>> p) {
    data::EvParameterek r;
    for (const auto& [kulcs, ertek] : p)
        r.Beallit({"0", kulcs, "Paraméterek", "", "", Value(ertek)});
    return r;
}

// An employee being added, with the employee table's fields.
class UjRekord : public ::testing::Test {
  protected:
    void SetUp() override {
        t.SetFieldDefs(data::TablaDefinicio("Dolgozo").fields);
        t.Open();
        t.Append();
    }
    Value Get(const char* f) { return t.FieldByName(f).AsValue(); }
    engine::MemTable t;
};

} // namespace

TEST(DolgozoSzabalyok, BaseLeaveByAge) {
    struct Case {
        int szuletesiEv;
        int nap;
    };
    // In 2015: every step of the table at its first and last age.
    const Case cases[] = {{1991, 20}, {1990, 21}, {1988, 21}, {1987, 22}, {1985, 22}, {1984, 23}, {1983, 23},
                          {1982, 24}, {1981, 24}, {1980, 25}, {1979, 25}, {1978, 26}, {1977, 26}, {1976, 27},
                          {1975, 27}, {1974, 28}, {1973, 28}, {1972, 29}, {1971, 29}, {1970, 30}, {1950, 30}};
    for (const Case& c : cases) {
        // Day and month play no part: the first and the last day of the birth year give the same.
        EXPECT_EQ(AlapszabadsagKor(Value(Nap(c.szuletesiEv, 1, 1)), 2015), c.nap) << c.szuletesiEv;
        EXPECT_EQ(AlapszabadsagKor(Value(Nap(c.szuletesiEv, 12, 31)), 2015), c.nap) << c.szuletesiEv;
    }
    // No birth date, the zero date, and a birth year after the program year.
    EXPECT_EQ(AlapszabadsagKor(Value(), 2015), 20);
    EXPECT_EQ(AlapszabadsagKor(Value(Date(0)), 2015), 20);
    EXPECT_EQ(AlapszabadsagKor(Value(Nap(2016, 1, 1)), 2015), 20);
    EXPECT_EQ(AlapszabadsagKor(Value(Nap(2040, 6, 1)), 2015), 20);
}

TEST(DolgozoSzabalyok, LeaveQuotaCountsAnEmptyFieldAsZero) {
    EXPECT_EQ(SzabadsagKeret(Value(3.0), Value(21.0), Value(2.0)), 26);
    EXPECT_EQ(SzabadsagKeret(Value(), Value(20.0), Value()), 20);
    EXPECT_EQ(SzabadsagKeret(Value(), Value(), Value()), 0);
}

TEST(DolgozoSzabalyok, FamilyAllowanceFromTheParameterOfTheCount) {
    const auto p = Parameterek({{"33", 5000}, {"34", 10000}, {"35", 33000}});
    EXPECT_EQ(CsaladiKedvezmeny(1, 0, p), 5000);
    EXPECT_EQ(CsaladiKedvezmeny(2, 0, p), 20000);
    // One entitled and two counted children: three, so "35", times the one entitled child.
    EXPECT_EQ(CsaladiKedvezmeny(1, 2, p), 33000);
    EXPECT_EQ(CsaladiKedvezmeny(0, 1, p), 0); // counted only: "33" times no entitled child
    EXPECT_EQ(CsaladiKedvezmeny(4, 0, p), 132000);
    // No children: no amount, the one typed stays.
    EXPECT_EQ(CsaladiKedvezmeny(0, 0, p), std::nullopt);
    EXPECT_EQ(CsaladiKedvezmeny(-1, 0, p), std::nullopt);
    EXPECT_EQ(CsaladiKedvezmenyParameter(0), "");
    EXPECT_EQ(CsaladiKedvezmenyParameter(7), "35");
}

TEST(DolgozoSzabalyok, AMissingFamilyAllowanceParameterIsNamed) {
    const auto p = Parameterek({{"33", 5000}, {"35", 33000}});
    try {
        CsaladiKedvezmeny(2, 0, p);
        FAIL() << "no error";
    } catch (const data::ParameterHiba& e) {
        EXPECT_EQ(e.Kulcs(), "34");
        EXPECT_NE(std::string(e.what()).find("\"34\""), std::string::npos) << e.what();
    }
}

TEST(DolgozoSzabalyok, WorkingHours) {
    EXPECT_EQ(HetiOraszam(6), 30);
    EXPECT_EQ(HetiOraszam(8), 40);
    EXPECT_EQ(HetiOraszam(7.5), 37.5);
    for (const char* kod : {"1", "2", "3", "4", "5"})
        EXPECT_FALSE(OraszamNullazo(kod)) << kod;
    for (const char* kod : {"0", "6", "7", "9", "A"})
        EXPECT_TRUE(OraszamNullazo(kod)) << kod;
}

TEST(DolgozoSzabalyok, AllowancePeriods) {
    struct Case {
        Date kezdet, valtas, veg;
    };
    const Case cases[] = {
        {Nap(2015, 3, 1), Nap(2017, 3, 1), Nap(2018, 2, 28)},
        {Nap(2015, 1, 31), Nap(2017, 1, 31), Nap(2018, 1, 30)},
        {Nap(2015, 1, 1), Nap(2017, 1, 1), Nap(2017, 12, 31)},
        {Nap(2015, 12, 31), Nap(2017, 12, 31), Nap(2018, 12, 30)},
        {Nap(2016, 2, 28), Nap(2018, 2, 28), Nap(2019, 2, 27)},
        // 29 February has no anniversary: both dates on the last day of February.
        {Nap(2016, 2, 29), Nap(2018, 2, 28), Nap(2019, 2, 28)},
    };
    for (const Case& c : cases) {
        const KedvezmenyIdoszak i = KedvezmenyIdoszaka(c.kezdet);
        EXPECT_EQ(i.valtas, c.valtas) << c.kezdet.Iso();
        EXPECT_EQ(i.veg, c.veg) << c.kezdet.Iso();
    }
}

TEST_F(UjRekord, AllowancePeriodFillsOnlyEmptyDates) {
    t.FieldByName("DG_PKEZDOKEZD").SetAsDate(Nap(2015, 3, 1));
    KedvezmenyIdoszakKitolt(t, "DG_PKEZDOKEZD");
    EXPECT_EQ(Get("DG_PKEZDOVALT").AsDate(), Nap(2017, 3, 1));
    EXPECT_EQ(Get("DG_PKEZDOVEG").AsDate(), Nap(2018, 2, 28));

    // A change date typed by hand is kept; the empty end is derived.
    t.FieldByName("DG_ALLASKERKEZD").SetAsDate(Nap(2015, 1, 31));
    t.FieldByName("DG_ALLASKERVALT").SetAsDate(Nap(2016, 6, 30));
    KedvezmenyIdoszakKitolt(t, "DG_ALLASKERKEZD");
    EXPECT_EQ(Get("DG_ALLASKERVALT").AsDate(), Nap(2016, 6, 30));
    EXPECT_EQ(Get("DG_ALLASKERVEG").AsDate(), Nap(2018, 1, 30));

    // Without a start nothing is derived; the other allowances are untouched.
    KedvezmenyIdoszakKitolt(t, "DG_GYESUTANKEZD");
    EXPECT_TRUE(Get("DG_GYESUTANVALT").IsNull());
    EXPECT_TRUE(Get("DG_GYESUTANVEG").IsNull());
    EXPECT_TRUE(Get("DG_SZABADVALLVEG").IsNull());
    EXPECT_EQ(KedvezmenyKezdetMezok().size(), 4u);
}

TEST(DolgozoSzabalyok, LeavingDateWithinTheProgramYear) {
    EXPECT_FALSE(ProgramEvben(Nap(2014, 12, 31), 2015));
    EXPECT_TRUE(ProgramEvben(Nap(2015, 1, 1), 2015));
    EXPECT_TRUE(ProgramEvben(Nap(2015, 12, 31), 2015));
    EXPECT_FALSE(ProgramEvben(Nap(2016, 1, 1), 2015));
}

TEST(DolgozoSzabalyok, NumberRanges) {
    struct Case {
        const char* mezo;
        const char* szoveg;
        const char* uzenet; // nullptr: accepted
    };
    const char* ho = "Üres, 1..12 érték adható meg!";
    const char* egyHarom = "Üres, 1..3 érték adható meg!";
    const char* hazas = "0 és 31250 közötti érték adható meg!";
    const Case cases[] = {
        {"DG_MUNKAIDOKERHO", "", nullptr},      {"DG_MUNKAIDOKERHO", "  ", nullptr},
        {"DG_MUNKAIDOKERHO", "1", nullptr},     {"DG_MUNKAIDOKERHO", "12", nullptr},
        {"DG_MUNKAIDOKERHO", "13", ho},         {"DG_MUNKAIDOKERHO", "0", ho},
        {"DG_MUNKAIDOKERHO", "1.5", ho},        {"DG_MUNKAIDOKERHO", "x", ho},
        {"DG_EKHOERTHAT", "", nullptr},         {"DG_EKHOERTHAT", "3", nullptr},
        {"DG_EKHOERTHAT", "4", egyHarom},       {"DG_KTGKULF", "1", nullptr},
        {"DG_KTGKULF", "0", egyHarom},          {"DG_ELSOHAZASOSSZ", "", nullptr},
        {"DG_ELSOHAZASOSSZ", "0", nullptr},     {"DG_ELSOHAZASOSSZ", "31250", nullptr},
        {"DG_ELSOHAZASOSSZ", "31251", hazas},   {"DG_ELSOHAZASOSSZ", "-1", hazas},
        {"DG_ELSOHAZASOSSZ", "100,5", hazas},   {"DG_ELSOHAZASOSSZ", "99999999999999999999", hazas},
        {"DG_MUNKAIDOKERHO", "3000000000", ho}, {"DG_NEV", "anything", nullptr},
    };
    // Each range is declared with its field and told by its own message, whatever the text, naming
    // the field.
    const engine::TableDef& dolgozo = data::TablaDefinicio("Dolgozo");
    for (const Case& c : cases) {
        const auto d = std::find_if(dolgozo.fields.begin(), dolgozo.fields.end(),
                                    [&](const engine::FieldDef& f) { return f.name == c.mezo; });
        ASSERT_NE(d, dolgozo.fields.end()) << c.mezo;
        const std::string u = common::MezoOlvasas(*d, d->displayLabel, c.szoveg).hiba;
        EXPECT_EQ(u, c.uzenet ? "A(z) \"" + d->displayLabel + "\" mező: " + c.uzenet : "")
            << c.mezo << " '" << c.szoveg << "'";
    }
}

TEST_F(UjRekord, AnInsuredKindBringsItsStandardLiabilitiesAnyOtherNone) {
    UjDolgozo(t, 2015, Nap(2015, 3, 31));
    // Employment, public work and a working member are insured by the relationship itself.
    for (const char* kod : {"1", "2", "5", "6", "3", "4", "7", "8", "9", "", " 1"}) {
        const bool biztositott = std::string(kod) == "1" || std::string(kod) == "2" ||
                                 std::string(kod) == "5" || std::string(kod) == "6" ||
                                 std::string(kod) == " 1";
        EXPECT_EQ(BiztositottAlkalmazasiMinoseg(kod), biztositott) << "'" << kod << "'";
        AlapKotelezettsegek(t, kod);
        for (const std::string& m : AlapKotelezettsegMezok())
            EXPECT_EQ(t.FieldByName(m).AsString(), biztositott ? "I" : "N") << kod << " " << m;
        // The health service contribution belongs to the uninsured, the union fee to a member.
        EXPECT_EQ(t.FieldByName("DG_BALJAR").AsString(), "N");
        EXPECT_EQ(t.FieldByName("DG_ERDEKTAGD").AsString(), "N");
    }
    // A working pensioner of an insured kind: the pension contribution and the social contribution
    // tax, no health or labour-market contribution.
    t.FieldByName("DG_NYUGDIJAS").SetAsString("I");
    for (const char* kod : {"1", "2", "5", "6", "3", "7"}) {
        const bool biztositott = BiztositottAlkalmazasiMinoseg(kod);
        AlapKotelezettsegek(t, kod);
        for (const std::string& m : AlapKotelezettsegMezok())
            EXPECT_EQ(t.FieldByName(m).AsString(),
                      biztositott && (m == "DG_NYUGJAR" || m == "DG_SZHA") ? "I" : "N")
                << kod << " " << m;
    }
}

TEST_F(UjRekord, TheDataServiceCodesFollowTheKindButKeepTheClerksChoice) {
    UjDolgozo(t, 2015, Nap(2015, 3, 31));
    const auto kodok = [&] {
        return t.FieldByName("DG_ALKMINADATSZ").AsString() + "/" +
               t.FieldByName("DG_NYENYIJOGVKOD").AsString();
    };
    // Kind by kind from none: the code lists name employment (20), a sole proprietor (21) and a
    // member of a partnership (30); public work, an assignment and an official have no code there.
    const struct {
        const char* kind;
        const char* kodok;
    } cases[] = {{"1", "20/20"}, {"2", "20/20"}, {" 2", "20/20"}, {"6", "30/30"}, {"8", "30/30"},
                 {"7", "21/21"}, {"3", "/"},     {"4", "/"},      {"5", "/"},     {"9", "/"}};
    for (const auto& c : cases) {
        t.FieldByName("DG_ALKMINADATSZ").Clear();
        t.FieldByName("DG_NYENYIJOGVKOD").Clear();
        AdatszolgaltatasiKodok(t, "", c.kind);
        EXPECT_EQ(kodok(), c.kodok) << "'" << c.kind << "'";
    }
    // A default moves with the kind; a code the clerk typed stays through every later kind.
    AdatszolgaltatasiKodok(t, "", "1");
    AdatszolgaltatasiKodok(t, "1", "6");
    EXPECT_EQ(kodok(), "30/30");
    AdatszolgaltatasiKodok(t, "6", "3");
    EXPECT_EQ(kodok(), "/");
    t.FieldByName("DG_NYENYIJOGVKOD").SetAsString("21");
    AdatszolgaltatasiKodok(t, "3", "1");
    EXPECT_EQ(kodok(), "20/21");
    AdatszolgaltatasiKodok(t, "1", "6");
    EXPECT_EQ(kodok(), "30/21");
}

TEST_F(UjRekord, ANewEmployeeStartsWithTheWindowsValues) {
    UjDolgozo(t, 2015, Nap(2015, 3, 31));
    for (const std::string& m : IgenNemMezok()) {
        const char* vart = m == "DG_EHOLEV" || m == "DG_CSJARKEDVERV" ? "I" : "N";
        EXPECT_EQ(t.FieldByName(m).AsString(), vart) << m;
    }
    // No birth date yet: 20 days, and the quota is the base leave.
    EXPECT_EQ(Get("DG_EVISZAB").AsFloat(), 20);
    EXPECT_EQ(Get("DG_SZABKER").AsFloat(), 20);
    EXPECT_TRUE(Get("DG_ELOSZAB").IsNull());
    EXPECT_EQ(Get("DG_BETEGSZABKER").AsFloat(), 15);
    EXPECT_EQ(Get("DG_ALAPBER").AsFloat(), 0);
    EXPECT_FALSE(Get("DG_ALAPBER").IsNull());
    EXPECT_EQ(Get("DG_NAPIKOTORA").AsFloat(), 8);
    EXPECT_EQ(Get("DG_HETIKOTORA").AsFloat(), 40);
    EXPECT_EQ(Get("DG_NAPIATL").AsFloat(), 0);
    EXPECT_EQ(Get("DG_MNYPDOLKIEG").AsFloat(), 0);
    EXPECT_EQ(Get("DG_MNYPVALKIEG").AsFloat(), 0);
    EXPECT_EQ(Get("DG_MUNKAREND").AsString(), "1");
    EXPECT_EQ(Get("DG_JSORSZADATSZ").AsInteger(), 1);
    EXPECT_EQ(Get("DG_NYITDAT").AsDate(), Nap(2015, 3, 31));
    EXPECT_EQ(Get("DG_NYITMOD").AsString(), "M");
    // Nobody fills the stamps and the spare fields.
    for (const char* m : {"DG_USERCODE", "DG_USERCREATEDATE", "DG_TNUM1", "DG_TSTR5", "DG_TDAT3"})
        EXPECT_TRUE(Get(m).IsNull()) << m;
}

TEST_F(UjRekord, DefaultsFillOnlyEmptyFields) {
    t.FieldByName("DG_NAPIKOTORA").SetAsFloat(6);
    t.FieldByName("DG_MUNKAREND").SetAsString("3");
    t.FieldByName("DG_ALAPBER").SetAsFloat(250000);
    DolgozoAlapertek(t);
    EXPECT_EQ(Get("DG_NAPIKOTORA").AsFloat(), 6);
    EXPECT_EQ(Get("DG_HETIKOTORA").AsFloat(), 40);
    EXPECT_EQ(Get("DG_MUNKAREND").AsString(), "3");
    EXPECT_EQ(Get("DG_ALAPBER").AsFloat(), 250000);
    EXPECT_EQ(Get("DG_BETEGSZABKER").AsFloat(), 15);
}

TEST(DolgozoSzabalyok, HistoryOnlyForALaterValidityStart) {
    const Value ures, marc(Nap(2015, 3, 1)), jun(Nap(2015, 6, 1));
    EXPECT_TRUE(ElozmenyKell(ures, marc));
    EXPECT_TRUE(ElozmenyKell(marc, jun));
    EXPECT_FALSE(ElozmenyKell(marc, marc));
    EXPECT_FALSE(ElozmenyKell(jun, marc));
    EXPECT_FALSE(ElozmenyKell(marc, ures));
    EXPECT_FALSE(ElozmenyKell(ures, ures));
    EXPECT_EQ(ElozmenyVege(Nap(2015, 3, 1)), Nap(2015, 2, 28));
    EXPECT_EQ(ElozmenyVege(Nap(2016, 3, 1)), Nap(2016, 2, 29));
}

class Feor : public testsupport::YearDataTest {};

TEST_F(Feor, JobTitleIsTheOccupationsName) {
    dm_->TableFEOR.Open();
    ASSERT_FALSE(dm_->TableFEOR.IsEmpty());
    const std::string kod = dm_->TableFEOR.FieldByName("FE_KOD").AsString();
    const std::string nev = dm_->TableFEOR.FieldByName("FE_NEV").AsString();
    ASSERT_FALSE(nev.empty());
    EXPECT_EQ(MunkakorFeorbol(dm_->TableFEOR, kod), nev);
    EXPECT_EQ(MunkakorFeorbol(dm_->TableFEOR, " " + kod + " "), nev);
    EXPECT_EQ(MunkakorFeorbol(dm_->TableFEOR, "0000"), "");
    EXPECT_EQ(MunkakorFeorbol(dm_->TableFEOR, "    "), "");
}
