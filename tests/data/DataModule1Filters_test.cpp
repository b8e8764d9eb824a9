#include "DataTestFixture.h"

#include "data/BevallasCellak.h"
#include "data/TableDefs.h"
#include "data/tables/FieldBuilder.h"
#include "engine/Database.h"

using datatest::DataModuleTest;

namespace {

struct Controls : data::FilterControls {
    std::string month, date, workplace;
    std::string MonthText() const override { return month; }
    std::string PaymentDateText() const override { return date; }
    std::string WorkplaceText() const override { return workplace; }
};

} // namespace

class FilterTest : public DataModuleTest {
  protected:
    // The values of field in the rows the filter lets through, in the table's order.
    std::vector<std::string> Walk(engine::DataSet& ds, data::TDM1::RecordFilter f, const char* field) {
        dm_->SzuroBe(ds, f);
        std::vector<std::string> seen;
        for (ds.First(); !ds.Eof(); ds.Next())
            seen.push_back(ds.FieldByName(field).AsString());
        data::TDM1::SzuroKi(ds);
        return seen;
    }

    void AddRecurring(const std::string& id, const std::string& code) {
        auto& t = dm_->TableRJogcim;
        t.Append();
        t.FieldByName("RJ_DGTORZSSZAM").SetAsString(id);
        t.FieldByName("RJ_JCKOD").SetAsString(code);
        t.FieldByName("RJ_SORSZAM").SetAsInteger(0);
        t.FieldByName("RJ_DGNEV").SetAsString("Dolgozó " + id);
        t.Post();
    }

    void OpenPayroll() {
        dm_->TableDolgozo.Open();
        dm_->TableSzamfejt.Open();
    }
};

// The recurring items of one employee fall into three disjoint groups by the string order of codes.
TEST_F(FilterTest, RecurringItemsSplitByStringOrderOfTheCode) {
    dm_->TableDolgozo.Open();
    dm_->TableJogcim.Open();
    AddEmployee("1");
    AddEmployee("2");
    dm_->TableRJogcim.Open();
    for (const char* code : {"269", "270", "299", "300", "9", "1000"})
        AddRecurring("1", code);
    AddRecurring("2", "100");
    ASSERT_TRUE(dm_->TableDolgozo.Locate("DG_TORZSSZAM", {engine::Value("1")}));

    using V = std::vector<std::string>;
    EXPECT_EQ(Walk(dm_->TableRJogcim, &data::TDM1::KifizFilter, "RJ_JCKOD"), (V{"1000", "269"}));
    EXPECT_EQ(Walk(dm_->TableRJogcim, &data::TDM1::EgyebFilter, "RJ_JCKOD"), (V{"270", "299"}));
    EXPECT_EQ(Walk(dm_->TableRJogcim, &data::TDM1::LevonFilter, "RJ_JCKOD"), (V{"300", "9"}));
    // Switched off, the table shows every row again.
    EXPECT_EQ(dm_->TableRJogcim.RecordCount(), 7);

    // The reference is read at every test: moving to the other employee changes the rows.
    ASSERT_TRUE(dm_->TableDolgozo.Locate("DG_TORZSSZAM", {engine::Value("2")}));
    EXPECT_EQ(Walk(dm_->TableRJogcim, &data::TDM1::KifizFilter, "RJ_JCKOD"), (V{"100"}));
}

TEST_F(FilterTest, BroughtForwardItemsAreTheCodesFrom800) {
    OpenPayroll();
    AddEmployee("1");
    AddEmployee("2");
    for (const char* code : {"799", "80", "800", "9"})
        AddItem("1", 3, "2015.03.10", code);
    AddItem("1", 4, "2015.03.10", "801"); // another month
    AddItem("1", 3, "2015.03.11", "802"); // another payment date
    AddItem("2", 3, "2015.03.10", "803"); // another employee
    ASSERT_TRUE(dm_->TableDolgozo.Locate("DG_TORZSSZAM", {engine::Value("1")}));

    Controls w;
    w.month = "3";
    w.date = "2015.03.10";
    dm_->SetHozottAdatokForm(&w);
    EXPECT_EQ(Walk(dm_->TableSzamfejt, &data::TDM1::HozottAdatokFilter, "SF_JCKOD"),
              (std::vector<std::string>{"800", "9"}));
    dm_->SetHozottAdatokForm(nullptr);
}

TEST_F(FilterTest, PayrollFiltersOfTheCurrentEmployeeMonthAndPaymentDate) {
    OpenPayroll();
    AddEmployee("1");
    AddEmployee("2");
    AddItem("1", 3, "2015.03.10", "100");
    AddItem("1", 3, "2015.03.20", "101");
    AddItem("1", 4, "2015.04.10", "102");
    AddItem("2", 3, "2015.03.10", "103");
    ASSERT_TRUE(dm_->TableDolgozo.Locate("DG_TORZSSZAM", {engine::Value("1")}));

    Controls w;
    w.month = "03";
    w.date = "2015.03.10";
    dm_->SetSzamfejtForm(&w);
    using V = std::vector<std::string>;
    EXPECT_EQ(Walk(dm_->TableSzamfejt, &data::TDM1::TorzsszamFilter, "SF_JCKOD"), (V{"100", "101", "102"}));
    EXPECT_EQ(Walk(dm_->TableSzamfejt, &data::TDM1::TorzsszamHoFilter, "SF_JCKOD"), (V{"100", "101"}));
    EXPECT_EQ(Walk(dm_->TableSzamfejt, &data::TDM1::TorzsszamHoKifizDatFilter, "SF_JCKOD"), (V{"100"}));

    // A month edit that is no whole number fails the walk with a conversion error.
    w.month = "márc";
    EXPECT_THROW(Walk(dm_->TableSzamfejt, &data::TDM1::TorzsszamHoFilter, "SF_JCKOD"), data::ConvertError);
    data::TDM1::SzuroKi(dm_->TableSzamfejt);
    w.month = "3";
    w.date = "2015.02.30";
    EXPECT_THROW(Walk(dm_->TableSzamfejt, &data::TDM1::TorzsszamHoKifizDatFilter, "SF_JCKOD"),
                 data::ConvertError);
    data::TDM1::SzuroKi(dm_->TableSzamfejt);
    dm_->SetSzamfejtForm(nullptr);
}

TEST_F(FilterTest, WorkplaceEditIsTrimmed) {
    dm_->TableDolgozo.Open();
    AddEmployee("1", "12");
    AddEmployee("2", "120");
    AddEmployee("3", "1");
    AddEmployee("4", "12");
    Controls w;
    w.workplace = " 12 ";
    dm_->SetSzamfejtForm(&w);
    EXPECT_EQ(Walk(dm_->TableDolgozo, &data::TDM1::MunkahelyFilter, "DG_TORZSSZAM"),
              (std::vector<std::string>{"1", "4"}));
    dm_->SetSzamfejtForm(nullptr);
}

// The payment list: only the net pay item of the payment place and date of the query's row.
TEST_F(FilterTest, PaymentListShowsTheNetPayOfTheQueryRow) {
    OpenPayroll();
    AddItem("1", 3, "2015.03.10", "750", "01");
    AddItem("1", 3, "2015.03.10", "100", "01");
    AddItem("2", 3, "2015.03.10", "750", "02");
    AddItem("3", 3, "2015.03.20", "750", "01");
    AddItem("4", 3, "2015.03.10", "750", "01");

    dm_->Query1.SetSQL(
        "SELECT DISTINCT SF_KIFIZDAT, SF_DGKHKOD FROM Szamfejt ORDER BY SF_KIFIZDAT, SF_DGKHKOD");
    dm_->Query1.Open();
    ASSERT_EQ(dm_->Query1.FieldByName("SF_DGKHKOD").AsString(), "01");
    EXPECT_EQ(Walk(dm_->TableSzamfejt, &data::TDM1::List_KifizFilter, "SF_DGTORZSSZAM"),
              (std::vector<std::string>{"1", "4"}));
    dm_->Query1.Last(); // 2015.03.20 / 01
    EXPECT_EQ(Walk(dm_->TableSzamfejt, &data::TDM1::List_KifizFilter, "SF_DGTORZSSZAM"),
              (std::vector<std::string>{"3"}));
    dm_->Query1.Close();
}

// The declaration sheets: with no header row there is no sheet row to show.
TEST_F(FilterTest, DeclarationSheetRowsFollowTheHeaderRow) {
    // The tables as the data module opens them: with their declared fields.
    db_->CreateTable(data::TablaDefinicio("MAB00"));
    db_->CreateTable(data::TablaDefinicio("MAB04"));
    const std::string cella = data::LapCellai("MAB04").front()->Nev();
    const char* const S04A = cella.c_str();

    auto fill = [&](engine::Table& t, const char* id, int month, double amount) {
        t.Append();
        t.FieldByName("TORZSSZAM").SetAsString(id);
        t.FieldByName("HONAP").SetAsInteger(month);
        t.FieldByName("JELLEG").SetAsString("N");
        t.FieldByName("TOL").SetAsString("2015.03.01");
        t.FieldByName("IG").SetAsString("2015.03.31");
        if (t.FindField("LAPSORSZ"))
            t.FieldByName("LAPSORSZ").SetAsInteger(1);
        if (amount)
            t.FieldByName(S04A).SetAsFloat(amount);
        t.Post();
    };
    auto& mab04 = dm_->TableMAB04;
    mab04.Open();
    fill(mab04, "1", 3, 100);
    fill(mab04, "2", 3, 200);
    auto& mab00 = dm_->TableMAB00;
    mab00.Open();
    EXPECT_TRUE(Walk(mab04, &data::TDM1::MABFilter, S04A).empty());

    fill(mab00, "2", 3, 0);
    EXPECT_EQ(Walk(mab04, &data::TDM1::MABFilter, S04A), (std::vector<std::string>{"200"}));
}
