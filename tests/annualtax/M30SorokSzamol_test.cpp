// The derived cells of the annual tax certificate (M30): a table of cases over one record of the
// sample company's M30 (the kinds of employment, the caps, the rounding, row 655), an employee no
// longer in the register, a figure that leaves its cell, and a record computed twice.
#include "../support/MintaCeg.h"
#include "M30Fixture.h"

#include "annualtax/M30SorokSzamol.h"
#include "common/Errors.h"

#include <map>
#include <set>

using namespace testsupport::minta;

namespace {

using Cellak = std::map<std::string, std::string>; // a cell by its name without "M30_S": its value

class M30SorokSzamolTest : public testsupport::MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        annualtaxtest::M30Tabla(*db_, *dm_);
        db_->Exec("UPDATE Dolgozo_001 SET DG_ALKMIN = '3' WHERE DG_TORZSSZAM = ?", {engine::Value(kOdon)});
        dm_->TableM30.Open();
    }
    void TearDown() override {
        if (dm_->TableM30.State() != engine::DataSetState::Browse)
            dm_->TableM30.Cancel();
        MintaCegAdatTest::TearDown();
    }
    // A new record of the employee with the cells given, computed; left in insert state.
    void Szamol(const std::string& tsz, const Cellak& be) {
        engine::Table& t = dm_->TableM30;
        t.Append();
        t.FieldByName("M30_DGTORZSSZAM").SetAsString(tsz);
        for (const auto& [c, v] : be)
            t.FieldByName("M30_S" + c).SetAsString(v);
        annualtax::M30SorokSzamol(*dm_, t);
    }
    std::string C(const std::string& c) { return dm_->TableM30.FieldByName("M30_S" + c).AsString(); }
};

struct Eset {
    const char* nev;
    const char* torzsszam;
    Cellak be, vart;
};

// Gábor's kind of employment is "1", Ödön's "3"; "99999999999" is in no register.
const std::vector<Eset> kEsetek = {
    {"an employee's difference goes to 653, beyond 1000: not entitled",
     kGabor,
     {{"1D", "100000"}, {"55D", "17500"}},
     {{"17D", "100000"},
      {"650B", "100000"},
      {"651B", "16000"},
      {"652B", "17500"},
      {"653B", "1500"},
      {"654B", ""},
      {"655A", "X"},
      {"655B", ""}}},
    {"a payer's difference goes to 654: 653 reads 0, entitled",
     kOdon,
     {{"1D", "100000"}, {"55D", "50000"}, {"653B", "777"}},
     {{"653B", ""}, {"654B", "34000"}, {"655A", ""}, {"655B", "X"}}},
    {"exactly 1000 under: entitled",
     kGabor,
     {{"1D", "100000"}, {"55D", "15000"}},
     {{"653B", "-1000"}, {"655A", ""}, {"655B", "X"}}},
    {"no longer in the register: both differences cleared, entitled",
     "99999999999",
     {{"1D", "100000"}, {"653B", "5000"}, {"654B", "6000"}},
     {{"651B", "16000"}, {"653B", ""}, {"654B", ""}, {"655A", ""}, {"655B", "X"}}},
    {"income less cost in rows 2 to 16, their total in 17",
     kGabor,
     {{"1D", "1"},
      {"2B", "10"},
      {"2C", "3"},
      {"3B", "20"},
      {"4D", "4"},
      {"5D", "5"},
      {"6B", "30"},
      {"6C", "40"},
      {"7B", "50"},
      {"13B", "60"},
      {"15B", "70"},
      {"16B", "80"},
      {"16C", "1"},
      {"2D", "999"}},
     {{"2D", "7"},
      {"3D", "20"},
      {"6D", "-10"},
      {"7D", "50"},
      {"13D", "60"},
      {"15D", "70"},
      {"16D", "79"},
      {"17D", "286"}}},
    {"separately taxed incomes: 16 % rounded, halves never arise; their totals",
     kGabor,
     {{"165B", "12345"}, {"167B", "50"}, {"168B", "3"}, {"173B", "-12345"}, {"175B", "1000"}, {"165D", "1"}},
     {{"165C", "12345"},
      {"165D", "1975"},
      {"165E", "1975"},
      {"167D", "8"},
      {"168D", "0"},
      {"173D", "-1975"},
      {"175E", "160"},
      {"176C", "1053"},
      {"57E", "168"},
      {"650B", "1053"},
      {"652B", "168"}}},
    {"dividend advance tax, the disabled allowance capped",
     kGabor,
     {{"42B", "1234"}, {"34B", "70000"}},
     {{"42A", "197"}, {"34B", "58800"}, {"651B", "-58800"}}},
    {"a negative disabled allowance stays; the allowances above the base give a negative tax",
     kGabor,
     {{"1D", "100000"}, {"21B", "200000"}, {"34B", "-5"}},
     {{"34B", "-5"}, {"651B", "-15995"}}},
    {"nothing filled: every computed cell a value",
     kGabor,
     {},
     {{"1D", ""},
      {"17D", "0"},
      {"2D", "0"},
      {"176C", "0"},
      {"57E", "0"},
      {"42A", "0"},
      {"34B", "0"},
      {"650B", "0"},
      {"651B", "0"},
      {"652B", "0"},
      {"653B", "0"},
      {"655B", "X"}}},
};

TEST_F(M30SorokSzamolTest, TheDerivedCellsCaseByCase) {
    for (const Eset& e : kEsetek) {
        SCOPED_TRACE(e.nev);
        Szamol(e.torzsszam, e.be);
        for (const auto& [c, v] : e.vart)
            EXPECT_EQ(C(c), v) << c;
        dm_->TableM30.Cancel();
    }
}

// The routine takes S1D as it stands: computing a record twice gives the same figures (the union
// fee is taken off the wages by the totalling, once).
TEST_F(M30SorokSzamolTest, ComputingTwiceGivesTheSameFigures) {
    Szamol(kGabor, {{"1D", "193500"}, {"41B", "6500"}, {"55D", "31000"}});
    const std::vector<std::string> cellak = {"1D", "17D", "650B", "651B", "652B", "653B", "655A", "655B"};
    std::vector<std::string> elso;
    for (const auto& c : cellak)
        elso.push_back(C(c));
    annualtax::M30SorokSzamol(*dm_, dm_->TableM30);
    for (size_t i = 0; i < cellak.size(); ++i)
        EXPECT_EQ(C(cellak[i]), elso[i]) << cellak[i];
    EXPECT_EQ(C("1D"), "193500");
    EXPECT_EQ(C("651B"), "30960");
}

// A total that leaves the 32-bit cells raises the checked-arithmetic error.
TEST_F(M30SorokSzamolTest, AFigureThatLeavesItsCellIsAnError) {
    EXPECT_THROW(Szamol(kGabor, {{"1D", "2000000000"}, {"2B", "2000000000"}}),
                 common::CheckedArithmeticError);
    dm_->TableM30.Cancel();
    EXPECT_THROW(Szamol(kGabor, {{"2B", "2000000000"}, {"2C", "-2000000000"}}),
                 common::CheckedArithmeticError);
}

// The cells the routine writes are the ones the table declares derived, which no editor lets the
// clerk type (a typed figure would be replaced without a word), and no other: every whole-number cell
// holds a figure of its own, and the cells whose figure moved are the declared ones. The capped S34B
// is typed (its cap is told by the editor) and holds a figure under the cap here.
TEST_F(M30SorokSzamolTest, TheCellsItWritesAreTheOnesDeclaredDerived) {
    engine::Table& t = dm_->TableM30;
    t.Append();
    t.FieldByName("M30_DGTORZSSZAM").SetAsString(kGabor);
    std::map<std::string, std::string> elotte;
    int64_t n = 0;
    for (const engine::FieldDef& d : t.FieldDefs())
        if (d.type == engine::FieldType::Integer) {
            t.FieldByName(d.name).SetAsInteger(1000 + 37 * ++n);
            elotte[d.name] = t.FieldByName(d.name).AsString();
        }
    for (const char* jel : {"M30_S655A", "M30_S655B"}) {
        t.FieldByName(jel).SetAsString("?");
        elotte[jel] = "?";
    }
    annualtax::M30SorokSzamol(*dm_, t);
    std::set<std::string> irt, szarmaztatott;
    for (const auto& [mezo, ertek] : elotte)
        if (t.FieldByName(mezo).AsString() != ertek)
            irt.insert(mezo);
    for (const engine::FieldDef& d : t.FieldDefs())
        if (!d.szabaly.gepelheto && d.name != "M30_TSTR1")
            szarmaztatott.insert(d.name);
    EXPECT_EQ(irt, szarmaztatott);
    EXPECT_EQ(irt.size(), 33u);
    t.Cancel();
}

} // namespace
