// The rules of the import on single records: the company's number, the base leave, the special
// statuses and the employee's year-start rules, on an in-memory table with the employee fields.
#include "masterdata/import/SigmaniSzabalyok.h"

#include "masterdata/import/ImportEllenorzes.h"

#include "data/TableDefs.h"
#include "engine/MemTable.h"
#include "masterdata/DolgozoSzabalyok.h"
#include "masterdata/import/Uzenetek.h"

#include <gtest/gtest.h>

using namespace masterdata::import;
using engine::Date;
using engine::Value;

namespace {

Value Nap(int y, int m, int d) {
    return Value(Date::FromYmd(y, m, d));
}

// An employee being added, with the employee table's fields.
class Dolgozo : public ::testing::Test {
  protected:
    void SetUp() override {
        t.SetFieldDefs(data::TablaDefinicio("Dolgozo").fields);
        t.Open();
        t.Append();
    }
    Value Get(const char* f) { return t.FieldByName(f).AsValue(); }
    void Set(const char* f, const Value& v) { t.FieldByName(f).SetValue(v); }
    engine::MemTable t;
    EvAdatok ev{2015, Date::FromYmd(2015, 1, 12), {{101500, 105000}, {118000, 122000}}};
};

} // namespace

TEST(SigmaniSzabalyok, CompanyNumbers) {
    EXPECT_EQ(SzokozNullara("    3"), "00003");
    EXPECT_EQ(SzokozNullara("1 2 "), "1020");
    EXPECT_EQ(KodSzamma("00003   Kovács Kft."), "3");
    EXPECT_EQ(KodSzamma("00120"), "120");
    EXPECT_EQ(KodSzamma("00000"), "0");
    EXPECT_THROW(KodSzamma("0A003"), ImportHiba);
    EXPECT_THROW(KodSzamma(""), ImportHiba);
}

TEST_F(Dolgozo, SpecialStatusFromTheSourceCode) {
    struct Case {
        const char* kod;
        const char* jelzo;
        const char* kezd;
        const char* veg;
        const char* valt;
    };
    const Case cases[] = {
        {"01", "DG_GYESUTAN", "DG_GYESUTANKEZD", "DG_GYESUTANVEG", "DG_GYESUTANVALT"},
        {"02", "DG_KOZFOGL", nullptr, nullptr, nullptr},
        {"03", "DG_REHAB", "DG_REHABKEZD", "DG_REHABVEG", nullptr},
        {"05", "DG_SZAKKEPZETLEN", nullptr, nullptr, nullptr},
        {"06", "DG_PKEZDO", "DG_PKEZDOKEZD", "DG_PKEZDOVEG", "DG_PKEZDOVALT"},
        {"07", "DG_IDOSKORU", nullptr, nullptr, nullptr},
        {"08", "DG_IDOSKORU", nullptr, nullptr, nullptr},
        {"09", "DG_ALLASKER", "DG_ALLASKERKEZD", "DG_ALLASKERVEG", "DG_ALLASKERVALT"},
        {"10", "DG_GYESUTAN", "DG_GYESUTANKEZD", "DG_GYESUTANVEG", "DG_GYESUTANVALT"},
        {"11", "DG_SZABADVALL", "DG_SZABADVALLKEZD", "DG_SZABADVALLVEG", "DG_SZABADVALLVALT"},
        {"6", "DG_PKEZDO", "DG_PKEZDOKEZD", "DG_PKEZDOVEG", "DG_PKEZDOVALT"}, // one digit: "06"
    };
    const Value kezd = Nap(2013, 9, 1), veg = Nap(2016, 8, 31), valt = Nap(2014, 9, 1);
    for (const Case& c : cases) {
        t.ClearFields();
        SzakTipusBeallit(t, c.kod, kezd, veg, valt);
        int setCount = 0;
        for (int i = 0; i < t.FieldCount(); ++i)
            setCount += !t.Fields(i).IsNull();
        EXPECT_EQ(Get(c.jelzo), Value("I")) << c.kod;
        if (c.kezd) {
            EXPECT_EQ(Get(c.kezd), kezd) << c.kod;
        }
        if (c.veg) {
            EXPECT_EQ(Get(c.veg), veg) << c.kod;
        }
        if (c.valt) {
            EXPECT_EQ(Get(c.valt), valt) << c.kod;
        }
        EXPECT_EQ(setCount, 1 + (c.kezd != nullptr) + (c.veg != nullptr) + (c.valt != nullptr)) << c.kod;
    }
    // "04", an unknown code and an empty one set nothing.
    for (const char* kod : {"04", "12", "", "  "}) {
        t.ClearFields();
        SzakTipusBeallit(t, kod, kezd, veg, valt);
        for (int i = 0; i < t.FieldCount(); ++i)
            EXPECT_TRUE(t.Fields(i).IsNull()) << kod << " set " << t.Fields(i).FieldName();
    }
}

TEST_F(Dolgozo, LeftBeforeTheYear) {
    EXPECT_FALSE(KilepettEvElott(t, 2015));
    Set("DG_KILEPDAT", Nap(2014, 12, 31));
    EXPECT_TRUE(KilepettEvElott(t, 2015));
    Set("DG_KILEPDAT", Nap(2015, 1, 1));
    EXPECT_FALSE(KilepettEvElott(t, 2015));
}

TEST_F(Dolgozo, YearStartRulesOfAnEmployeeOfCategory1) {
    Set("DG_ALKMIN", "1");
    Set("DG_BERFORM", "1");
    Set("DG_SZULDAT", Nap(1982, 5, 1));
    Set("DG_ELOSZAB", 3.0);
    Set("DG_POTSZAB", 2.0);
    Set("DG_NYUGALKMIN2", "11");
    Set("DG_VALLALKMINBER", 101500.0);
    Set("DG_VEGZDAT", Nap(2014, 6, 30));
    Set("DG_STARTKEZD", Nap(2014, 1, 1));
    Set("DG_STARTNORMAL", "I");
    Set("DG_CSJARKEDVERV", "I");
    masterdata::EvkezdoSzabalyok(t, ev, masterdata::EvkezdoForras::Import);

    EXPECT_EQ(Get("DG_NYITDAT"), Value(ev.ma));
    EXPECT_EQ(Get("DG_NYITMOD"), Value("S"));
    EXPECT_EQ(Get("DG_SZHA"), Value("I"));
    EXPECT_EQ(Get("DG_CSJARKEDVERV"), Value("N"));
    EXPECT_TRUE(Get("DG_BALJAR").IsNull());
    EXPECT_EQ(Get("DG_BERFORM"), Value("1"));
    EXPECT_EQ(Get("DG_MUNKAREND"), Value("1"));
    EXPECT_EQ(Get("DG_JSORSZADATSZ"), Value(int64_t{1}));
    EXPECT_TRUE(Get("DG_NYUGALKMIN2").IsNull());
    // Leave: 24 days at 33 in 2015, nothing brought from last year, plus the extra days.
    EXPECT_EQ(Get("DG_EVISZAB"), Value(24.0));
    EXPECT_TRUE(Get("DG_ELOSZAB").IsNull());
    EXPECT_EQ(Get("DG_SZABKER"), Value(26.0));
    EXPECT_EQ(Get("DG_BETEGSZABKER"), Value(15.0));
    for (const char* f : {"DG_VEGZDAT", "DG_STARTKEZD", "DG_STARTVEG", "DG_STARTVALT"})
        EXPECT_TRUE(Get(f).IsNull()) << f;
    for (const char* f :
         {"DG_STARTNORMAL", "DG_STARTPLUSZ", "DG_STARTEXTRA", "DG_STARTBONUS", "DG_KARRIERHID"})
        EXPECT_EQ(Get(f), Value("N")) << f;
    EXPECT_EQ(Get("DG_VALLALKMINBER"), Value(105000.0));
}

TEST_F(Dolgozo, CategoryRules) {
    // Category 8: health-service contribution; no leave fields.
    Set("DG_ALKMIN", "8");
    Set("DG_POTSZAB", 5.0);
    Set("DG_EVISZAB", 20.0);
    Set("DG_BETEGSZABKER", 15.0);
    Set("DG_MUNKAREND", "3");
    Set("DG_JSORSZADATSZ", 2);
    Set("DG_NYUGALKMIN2", "12");
    masterdata::EvkezdoSzabalyok(t, ev, masterdata::EvkezdoForras::Import);
    EXPECT_EQ(Get("DG_BALJAR"), Value("I"));
    for (const char* f : {"DG_EVISZAB", "DG_ELOSZAB", "DG_SZABKER", "DG_POTSZAB", "DG_BETEGSZABKER"})
        EXPECT_TRUE(Get(f).IsNull()) << f;
    EXPECT_EQ(Get("DG_MUNKAREND"), Value("3"));
    EXPECT_EQ(Get("DG_JSORSZADATSZ"), Value(int64_t{2}));
    EXPECT_EQ(Get("DG_NYUGALKMIN2"), Value("12"));

    // Category 6: the wage form becomes "0", an empty one too.
    for (const Value& berform : {Value("2"), Value()}) {
        t.ClearFields();
        Set("DG_ALKMIN", "6");
        Set("DG_BERFORM", berform);
        masterdata::EvkezdoSzabalyok(t, ev, masterdata::EvkezdoForras::Import);
        EXPECT_EQ(Get("DG_BERFORM"), Value("0"));
    }
}

// An imported employee's empty liabilities follow his kind, as a new employee's in the window do; a
// value the file gave stays, and the social contribution tax is "I" by the year-start rule whatever
// the kind. The previous year's copy has its own values and is left alone.
TEST_F(Dolgozo, EmptyLiabilitiesOfAnImportedEmployeeFollowHisKind) {
    struct Eset {
        const char* alkmin;
        const char* nyugdijas;
        const char* nyugjar; // what the file gave ("" nothing)
        const char* vart;    // DG_NYUGJAR, DG_EGBIZJARTERM, DG_EGBIZJARPENZ, DG_MPJDOLG, DG_SZHA
    };
    for (const Eset& e :
         {Eset{"1", "N", "", "IIIII"}, Eset{"2", "", "", "IIIII"}, Eset{"6", "N", "", "IIIII"},
          Eset{"1", "I", "", "INNNI"}, Eset{"3", "N", "", "NNNNI"}, Eset{"7", "N", "", "NNNNI"},
          Eset{"1", "N", "N", "NIIII"}, Eset{"3", "N", "I", "INNNI"}}) {
        t.ClearFields();
        Set("DG_ALKMIN", e.alkmin);
        Set("DG_NYUGDIJAS", *e.nyugdijas ? Value(e.nyugdijas) : Value());
        Set("DG_NYUGJAR", *e.nyugjar ? Value(e.nyugjar) : Value());
        masterdata::EvkezdoSzabalyok(t, ev, masterdata::EvkezdoForras::Import);
        std::string kapott;
        for (const std::string& m : masterdata::AlapKotelezettsegMezok())
            kapott += Get(m.c_str()).AsString();
        EXPECT_EQ(kapott, e.vart) << e.alkmin << " " << e.nyugdijas << " " << e.nyugjar;
    }
    t.ClearFields();
    Set("DG_ALKMIN", "1");
    masterdata::EvkezdoSzabalyok(t, ev, masterdata::EvkezdoForras::ElozoEv);
    EXPECT_TRUE(Get("DG_NYUGJAR").IsNull());
}

TEST_F(Dolgozo, MinimumWageBaseUplifts) {
    struct Case {
        Value before;
        Value after;
    };
    // 118 000 is raised once only; 105 000 (already this year's) and other amounts stay.
    const Case cases[] = {{Value(101500.0), Value(105000.0)},
                          {Value(118000.0), Value(122000.0)},
                          {Value(110000.0), Value(110000.0)},
                          {Value(105000.0), Value(105000.0)},
                          {Value(), Value()}};
    for (const Case& c : cases) {
        t.ClearFields();
        Set("DG_VALLALKMINBER", c.before);
        masterdata::EvkezdoSzabalyok(t, ev, masterdata::EvkezdoForras::Import);
        EXPECT_EQ(Get("DG_VALLALKMINBER"), c.after) << c.before.AsString();
    }
}

// What a source text may hold. A Windows-1250 "Kovács Ödön" read as code page 852 and the reverse
// both show signs no name holds.
TEST(ImportEllenorzes, TextsThatCannotBeStoredAsRead) {
    using masterdata::import::SzovegHiba;
    struct Eset {
        std::string szoveg;
        int meret;
        const char* hiba; // "" when the text is fine
    };
    const Eset esetek[] = {
        {"Kovács Ödön", 11, ""},
        {"Kovács Ödön", 10, "hosszabb a mező 10 karakterénél (11 karakter)"},
        {"„Fűrész” Kft. – Győr", 0, ""},
        {"Weiß Jiří", 0, ""},
        {"Kov\x01"
         "ács",
         0, "vezérlőkaraktert tartalmaz"},
        {"Kov\x7F"
         "ács",
         0, "vezérlőkaraktert tartalmaz"},
        // Windows-1250 "ő" (0xF5) and "ó" (0xF3) read as code page 852: "§" and "˛".
        {"Fel§s˛", 0, "(§)"},
        // Code page 852 "á" (0xA0) and "é" (0x82) read as Windows-1250: a no-break space and "‚".
        {"Kov\u00A0cs", 0, "(\u00A0)"},
        {"Sz‚p", 0, "(‚)"},
        {"╔va", 0, "(╔)"},
    };
    for (const Eset& e : esetek) {
        const std::string h = SzovegHiba(e.szoveg, e.meret);
        if (*e.hiba == '\0')
            EXPECT_EQ(h, "") << e.szoveg;
        else
            EXPECT_NE(h.find(e.hiba), std::string::npos) << e.szoveg << ": " << h;
    }
}
