// Layout of reports into pages: page breaks, groups, child and sub-detail bands, summaries.
#include "common/Clock.h"
#include "report/Report.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace report;

namespace {

// Flattens every page's texts in print order, with a '--page N' marker before each page, so one
// list shows where the breaks fell.
std::vector<std::string> AllTexts(const PreparedPages& p) {
    std::vector<std::string> out;
    for (const auto& page : p.Pages()) {
        out.push_back("--page " + std::to_string(page.number));
        for (auto& t : page.Texts())
            out.push_back(t);
    }
    return out;
}

// Counts the texts on one page that begin with prefix; rfind at position 0 is a starts-with test,
// so 'N' matches N0 and N12 but also any other text starting with N.
int CountText(const Page& p, const std::string& prefix) {
    return static_cast<int>(std::count_if(p.texts.begin(), p.texts.end(),
                                          [&](const TextRun& t) { return t.text.rfind(prefix, 0) == 0; }));
}

// A list of n rows "EMP" (employee code) and "NAME", with a page header that prints the code of
// the record about to print and the page number.
struct ListFixture : ::testing::Test {
    // Rows are added by each test after SetUp, and the report reads them only once DataSet or
    // NeedData is wired, so a test that adds none gets the empty report.
    MemoryRowSource rows{{"EMP", "NAME", "AMOUNT"}};
    Report r;
    Band* header = nullptr;
    Band* detail = nullptr;
    Label* headerEmp = nullptr;

    void SetUp() override {
        // Pins the clock so the Date system field prints a fixed text the expectations can name;
        // TearDown undoes it.
        common::Clock::Set({2015, 3, 7, 10, 0, 0});
        header = r.AddBand(BandType::PageHeader, "QRBand1", 20);
        header->AddLabel("QRLabel1", "Lista", 0, 0);
        header->AddSysData("Lap", SysDataKind::PageNumber, 150, 0)->Prefix = "Lapszám : ";
        header->AddSysData("Datum", SysDataKind::Date, 150, 5);
        headerEmp = header->AddLabel("HeaderEmp", "", 0, 10, 60);
        // Runs as the header prints, before the page's first detail, so it shows the record about
        // to print, or '-' when the source is at its end.
        header->BeforePrint = [this](Band&, bool&) {
            headerEmp->Caption = rows.Eof() ? "-" : "emp " + rows.Value("EMP").Text();
        };
        detail = r.AddBand(BandType::Detail, "QRBand2", 10);
        detail->AddDBText("Emp", "EMP", 0, 0, 30);
        detail->AddDBText("Name", "NAME", 30, 0, 60);
    }
    void TearDown() override { common::Clock::Reset(); }
    // Row i gets code E(i / perEmployee), name N(i) and amount i+1. With n 7 and perEmployee 3
    // that is E0 E0 E0 E1 E1 E1 E2 with amounts 1 to 7; the default puts every row under E0.
    void AddRows(int n, int perEmployee = 1000000) {
        for (int i = 0; i < n; ++i)
            rows.AddRow(
                {"E" + std::to_string(i / perEmployee), "N" + std::to_string(i), Cell(int64_t{i + 1})});
    }
};

} // namespace

TEST_F(ListFixture, OnePageHasHeaderAndAllRows) {
    AddRows(3);
    r.DataSet = &rows;
    EXPECT_EQ(r.Prepare(), PrepareStatus::Finished);
    auto p = r.Printer();
    ASSERT_EQ(p->PageCount(), 1);
    const Page& page = p->GetPage(0);
    EXPECT_TRUE(page.HasText("Lapszám : 1"));
    EXPECT_TRUE(page.HasText("2015.03.07"));
    EXPECT_TRUE(page.HasText("emp E0"));
    EXPECT_EQ(CountText(page, "N"), 3);
    // Rows sit one under the other, 10 mm apart, under the 20 mm header and the 10 mm margin.
    std::vector<Unit> ys;
    // Units are tenths of a millimetre, so the first row starts at 100 + 200 = 300 and each row
    // adds 100.
    for (const auto& t : page.texts)
        if (t.text.rfind("N", 0) == 0)
            ys.push_back(t.y);
    EXPECT_EQ(ys, (std::vector<Unit>{300, 400, 500}));
}

TEST_F(ListFixture, ManyPagesSplitAtTheBottomMargin) {
    AddRows(60);
    r.DataSet = &rows;
    r.Prepare();
    auto p = r.Printer();
    // 277 mm of body height: 20 header + 25 rows of 10 mm per page.
    ASSERT_EQ(p->PageCount(), 3);
    EXPECT_EQ(CountText(p->GetPage(0), "N"), 25);
    EXPECT_EQ(CountText(p->GetPage(1), "N"), 25);
    EXPECT_EQ(CountText(p->GetPage(2), "N"), 10);
    EXPECT_TRUE(p->GetPage(2).HasText("Lapszám : 3"));
    // 2870 is the page bottom less the 10 mm bottom margin; no text may reach past it.
    for (const auto& page : p->Pages())
        for (const auto& t : page.texts)
            EXPECT_LE(t.y + t.h, 2870) << t.text;
}

TEST_F(ListFixture, EmptyReportPrintsOnePageWithItsHeaderUnlessTold) {
    r.DataSet = &rows;
    r.Prepare();
    ASSERT_EQ(r.Printer()->PageCount(), 1);
    EXPECT_TRUE(r.Printer()->GetPage(0).HasText("Lista"));
    EXPECT_TRUE(r.Printer()->GetPage(0).HasText("-")); // the header saw no record
    // With PrintIfEmpty off an empty source yields no page at all, not even the header.
    r.PrintIfEmpty = false;
    r.Prepare();
    EXPECT_EQ(r.Printer()->PageCount(), 0);
}

TEST_F(ListFixture, GroupStartsNewPageAndHeaderSeesTheNextRecord) {
    AddRows(7, 3); // E0: 3 rows, E1: 3 rows, E2: 1 row
    r.DataSet = &rows;
    // Groups on EMP: the group band prints each time the code changes, and ForceNewPage puts every
    // group after the first on a page of its own.
    auto* g = r.AddGroup("QRGroup1", 8, "EMP");
    g->ForceNewPage = true;
    auto* gl = g->AddLabel("GroupLabel", "", 0, 0, 50);
    g->BeforePrint = [&](Band&, bool&) { gl->Caption = "group " + rows.Value("EMP").Text(); };
    int total = 0;
    auto* footer = r.AddGroupFooter(g, "QRBand3", 8);
    auto* fl = footer->AddLabel("Sum", "", 0, 0, 50);
    // The test keeps the totals: the detail adds each printed AMOUNT, and the group footer shows
    // and then resets the sum, giving 1+2+3 = 6, 4+5+6 = 15 and 7.
    detail->AfterPrint = [&](Band&, bool) { total += static_cast<int>(rows.Value("AMOUNT").Integer()); };
    footer->BeforePrint = [&](Band&, bool&) {
        fl->Caption = "sum " + std::to_string(total);
        total = 0;
    };
    r.Prepare();
    auto p = r.Printer();
    ASSERT_EQ(p->PageCount(), 3);
    // Each page header shows its group's code ('emp E1' on page 2) because the header prints after
    // the break and sees the record that caused it.
    EXPECT_EQ(
        AllTexts(*p),
        (std::vector<std::string>{
            "--page 1",    "Lista",       "Lapszám : 1", "2015.03.07", "emp E0",   "group E0", "E0",
            "N0",          "E0",          "N1",          "E0",         "N2",       "sum 6",    "--page 2",
            "Lista",       "Lapszám : 2", "2015.03.07",  "emp E1",     "group E1", "E1",       "N3",
            "E1",          "N4",          "E1",          "N5",         "sum 15",   "--page 3", "Lista",
            "Lapszám : 3", "2015.03.07",  "emp E2",      "group E2",   "E2",       "N6",       "sum 7"}));
}

TEST_F(ListFixture, UnboundReportWithForcedPageBreakAfterALine) {
    // The payslip pattern: the detail handler copies the row and advances; after a row that ends
    // an employee the next line starts a new page, whose header shows the next employee.
    AddRows(4, 2);
    rows.First();
    // With no DataSet the report asks NeedData before each detail; rows.First() puts the cursor on
    // row one, and only AfterPrint moves it on.
    r.NeedData = [&] { return !rows.Eof(); };
    auto* line = detail->AddLabel("Line", "", 100, 0, 40);
    // The two bound fields are switched off, so only the Line label, filled by the handler, prints
    // the row.
    detail->Items()[0]->Enabled = false;
    detail->Items()[1]->Enabled = false;
    std::string lastEmp;
    detail->BeforePrint = [&](Band& b, bool&) {
        line->Caption = rows.Value("NAME").Text();
        lastEmp = rows.Value("EMP").Text();
    };
    detail->AfterPrint = [&](Band& b, bool) {
        rows.Next();
        // Rows are E0 N0, E0 N1, E1 N2, E1 N3. After N1 the next code differs, so the flag breaks
        // the page before N2; after every other row it is false.
        b.ForceNewPage = !rows.Eof() && rows.Value("EMP").Text() != lastEmp;
    };
    r.Prepare();
    auto p = r.Printer();
    ASSERT_EQ(p->PageCount(), 2);
    EXPECT_TRUE(p->GetPage(1).HasText("emp E1"));
    EXPECT_TRUE(p->GetPage(1).HasText("N2"));
    EXPECT_FALSE(p->GetPage(0).HasText("N2"));
}

TEST_F(ListFixture, BandThatDoesNotFitMovesWholeWithFooterOnEveryPage) {
    AddRows(3);
    r.DataSet = &rows;
    auto* pf = r.AddBand(BandType::PageFooter, "Footer", 15);
    pf->AddLabel("FooterText", "lábléc", 0, 0);
    detail->Height = 100; // 20 + 100 + 100 fits 277 - 15; the third 100 does not
    detail->AddLabel("Bottom", "bottom", 0, 95);
    r.Prepare();
    auto p = r.Printer();
    ASSERT_EQ(p->PageCount(), 2);
    EXPECT_EQ(CountText(p->GetPage(0), "N"), 2);
    EXPECT_EQ(CountText(p->GetPage(1), "N"), 1);
    EXPECT_EQ(CountText(p->GetPage(1), "bottom"), 1);
    for (const auto& page : p->Pages()) {
        auto it =
            std::find_if(page.texts.begin(), page.texts.end(), [](auto& t) { return t.text == "lábléc"; });
        ASSERT_NE(it, page.texts.end());
        // The page footer sits at the bottom edge, 2870 less its 150 height, on every page while
        // LastPageFooter is on.
        EXPECT_EQ(it->y, 2870 - 150);
    }
    // Preparing again with LastPageFooter off drops the footer from the final page only; p still
    // points at the printer, which now holds the new run.
    r.LastPageFooter = false;
    r.Prepare();
    EXPECT_TRUE(p->GetPage(0).HasText("lábléc"));
    EXPECT_FALSE(p->GetPage(1).HasText("lábléc"));
}

TEST_F(ListFixture, ChildBandSwitchedPerRecordAndHeightChangedAtRunTime) {
    AddRows(4);
    r.DataSet = &rows;
    auto* child = r.AddChildBand(detail, "QRChildBand1", 5);
    auto* cl = child->AddLabel("ChildText", "", 10, 0, 50);
    detail->BeforePrint = [&](Band&, bool&) {
        int64_t n = rows.Value("AMOUNT").Integer();
        // With amounts 1 to 4 the child prints only after rows 2 and 4: 5 mm after row 2 and 12 mm
        // after row 4. Changes made in the parent's BeforePrint apply to that same record.
        child->Enabled = n % 2 == 0;
        child->Height = n == 4 ? 12 : 5;
        cl->Caption = "child " + std::to_string(n);
    };
    r.Prepare();
    const Page& page = r.Printer()->GetPage(0);
    EXPECT_EQ(page.Texts(),
              (std::vector<std::string>{"Lista", "Lapszám : 1", "2015.03.07", "emp E0", "E0", "N0", "E0",
                                        "N1", "child 2", "E0", "N2", "E0", "N3", "child 4"}));
    auto y = [&](const std::string& s) {
        return std::find_if(page.texts.begin(), page.texts.end(), [&](auto& t) { return t.text == s; })->y;
    };
    // N2 starts one 5 mm child below 'child 2', and N3 follows N2 by the 10 mm detail alone, since
    // row 3 has no child.
    EXPECT_EQ(y("N2"), y("child 2") + 50);
    EXPECT_EQ(y("N3"), y("N2") + 100);
}

TEST_F(ListFixture, DetailHandlerCanSuppressALine) {
    AddRows(4);
    r.DataSet = &rows;
    // Clearing print skips the band for that record; amount 2 is the row named N1.
    detail->BeforePrint = [&](Band&, bool& print) { print = rows.Value("AMOUNT").Integer() != 2; };
    r.Prepare();
    EXPECT_EQ(CountText(r.Printer()->GetPage(0), "N"), 3);
    EXPECT_FALSE(r.Printer()->GetPage(0).HasText("N1"));
}

TEST_F(ListFixture, SubDetailPrintsItsRowsAndWhenEmptyOnlyIfAsked) {
    AddRows(2);
    r.DataSet = &rows;
    MemoryRowSource items({"ITEM"});
    auto* sd = r.AddSubDetail("QRSubDetail1", 5);
    sd->DataSet = &items;
    sd->AddDBText("Item", "ITEM", 10, 0, 40);
    auto* sh = r.AddSubDetailHeader(sd, "SubHeader", 5);
    sh->AddLabel("SH", "tételek", 10, 0);
    auto* sf = r.AddSubDetailFooter(sd, "SubFooter", 5);
    sf->AddLabel("SF", "vége", 10, 0);
    detail->BeforePrint = [&](Band&, bool&) {
        // The sub-detail source is refilled for each master row: two items for the first row, none
        // for the second.
        items.Clear();
        if (rows.Value("AMOUNT").Integer() == 1) {
            items.AddRow({"I1"});
            items.AddRow({"I2"});
        }
    };
    r.Prepare();
    EXPECT_EQ(r.Printer()->GetPage(0).Texts(),
              (std::vector<std::string>{"Lista", "Lapszám : 1", "2015.03.07", "emp E0", "E0", "N0", "tételek",
                                        "I1", "I2", "vége", "E0", "N1"}));
    // By default an empty sub-detail prints neither its header nor its footer; with PrintIfEmpty
    // on, both print with nothing between them.
    sd->PrintIfEmpty = true;
    r.Prepare();
    EXPECT_EQ(r.Printer()->GetPage(0).Texts(),
              (std::vector<std::string>{"Lista", "Lapszám : 1", "2015.03.07", "emp E0", "E0", "N0", "tételek",
                                        "I1", "I2", "vége", "E0", "N1", "tételek", "vége"}));
}

TEST_F(ListFixture, UnboundSubDetailsEachOnANewPageLikeAFormOfThreeSheets) {
    // One record prints three full sheets: the detail and two sub-detail bands without data,
    // each forcing a new page; the record band advances nothing, the last band does.
    AddRows(2);
    rows.First();
    r.NeedData = [&] { return !rows.Eof(); };
    detail->ForceNewPage = true;
    detail->Height = Px(1048);
    static_cast<DBText*>(detail->FindItem("Name"))->DataSet = &rows; // unbound: the item names its rows
    auto* s1 = r.AddSubDetail("QRSubDetail1", Px(1048));
    s1->ForceNewPage = true;
    s1->AddLabel("P2", "page two", 0, 0);
    auto* s2 = r.AddSubDetail("QRSubDetail2", Px(1048));
    s2->ForceNewPage = true;
    s2->AddLabel("P3", "page three", 0, 0);
    // Only the last sheet advances the source, so each record yields the detail, page two and page
    // three: 2 records give 6 pages.
    s2->AfterPrint = [&](Band&, bool) { rows.Next(); };
    header->Enabled = false; // these forms have no page header
    r.Prepare();
    auto p = r.Printer();
    ASSERT_EQ(p->PageCount(), 6);
    EXPECT_TRUE(p->GetPage(0).HasText("N0"));
    EXPECT_TRUE(p->GetPage(1).HasText("page two"));
    EXPECT_TRUE(p->GetPage(2).HasText("page three"));
    EXPECT_TRUE(p->GetPage(3).HasText("N1"));
    EXPECT_TRUE(p->GetPage(5).HasText("page three"));
    // A report takes only one page header band; adding a second throws.
    EXPECT_THROW(r.AddBand(BandType::PageHeader, "second", 5), std::logic_error);
}

TEST(ReportSummary, TotalsOverAllRecordsAndEmptySummary) {
    MemoryRowSource rows({"AMOUNT"});
    for (int v : {100, 250, 7})
        rows.AddRow({Cell(int64_t{v})});
    Report r;
    r.DataSet = &rows;
    // The column header prints above the details, and it still prints when there are none.
    r.AddBand(BandType::ColumnHeader, "QRBand2", 6)->AddLabel("H", "Összeg", 0, 0);
    auto* d = r.AddBand(BandType::Detail, "QRBand3", 5);
    d->AddDBText("A", "AMOUNT", 0, 0, 30)->Alignment = Align::Right;
    double total = 0;
    // The report's BeforePrint runs at the start of each Prepare, so the total restarts at 0 for
    // the second run.
    r.BeforePrint = [&] { total = 0; };
    d->AfterPrint = [&](Band&, bool) { total += rows.Value("AMOUNT").Integer(); };
    auto* sum = r.AddBand(BandType::Summary, "QRBand4", 6);
    sum->AddLabel("Caption", "Összesen :", 0, 0);
    auto* value = sum->AddLabel("Total", "", 40, 0, 30);
    // Filled as the summary prints, after every detail: 100+250+7 = 357. For the empty source the
    // result is 0, and the column header and summary still print.
    sum->BeforePrint = [&](Band&, bool&) { value->Caption = FormatGeneral(total); };
    r.Prepare();
    EXPECT_EQ(r.Printer()->GetPage(0).Texts(),
              (std::vector<std::string>{"Összeg", "100", "250", "7", "Összesen :", "357"}));
    rows.Clear();
    r.Prepare();
    EXPECT_EQ(r.Printer()->GetPage(0).Texts(), (std::vector<std::string>{"Összeg", "Összesen :", "0"}));
}

TEST(ReportItems, WrapStretchFrameAndLandscape) {
    Report r;
    // Landscape swaps the page sides: 2970 wide by 2100 high in tenths of a millimetre.
    r.PageOrientation = Orientation::Landscape;
    int n = 0;
    r.NeedData = [&] { return n++ < 1; };
    auto* d = r.AddBand(BandType::Detail, "D", 5);
    auto* w = d->AddLabel("Wrap", "egy kettő három négy öt hat hét nyolc kilenc tíz", 0, 0, 30, 5);
    w->WordWrap = true;
    w->AutoStretch = true;
    auto* boxed = d->AddLabel("Boxed", "Kód", 50, 0, 20, 5);
    boxed->Frame.All();
    boxed->Alignment = Align::Center;
    d->AddShape("Rule", ShapeKind::HorizontalLine, 0, 0, 277, 0);
    auto* after = r.AddBand(BandType::Summary, "S", 5);
    after->AddLabel("After", "után", 0, 0);
    r.Prepare();
    const Page& p = r.Printer()->GetPage(0);
    EXPECT_EQ(p.width, 2970);
    EXPECT_EQ(p.height, 2100);
    EXPECT_EQ(r.Printer()->PageOrientation(), Orientation::Landscape);
    int wrapLines = 0;
    Unit lastWrapBottom = 0;
    for (const auto& t : p.texts)
        if (t.x == 100 && t.text != "után") {
            ++wrapLines;
            lastWrapBottom = t.y + t.h;
            EXPECT_EQ(t.w, 300);
        }
    EXPECT_GE(wrapLines, 3);
    auto after_it = std::find_if(p.texts.begin(), p.texts.end(), [](auto& t) { return t.text == "után"; });
    EXPECT_EQ(after_it->y, lastWrapBottom); // the band stretched to the wrapped text
    ASSERT_EQ(p.boxes.size(), 1u);
    // The framed label is drawn as one box at 100 + 50 mm = 600.
    EXPECT_EQ(p.boxes[0].x, 600);
    ASSERT_EQ(p.lines.size(), 1u);
    // The 277 mm rule spans 2770 units.
    EXPECT_EQ(p.lines[0].x2 - p.lines[0].x1, 2770);
}

TEST(ReportProgress, PagesArriveOneByOneAndTheSinkCanStop) {
    Report r;
    int n = 0;
    // NeedData offers 100 records of one 50 mm band; five fit in the 277 mm body, so a full run is
    // 20 pages.
    r.NeedData = [&] { return n++ < 100; };
    r.AddBand(BandType::Detail, "D", 50)->AddLabel("L", "x", 0, 0);
    std::vector<int> seen;
    // The sink sees each page as it is finished, while the printer is still busy. Returning false
    // stops the run, here after page 2.
    auto status = r.Prepare([&](const Page& p, int index) {
        seen.push_back(p.number);
        EXPECT_EQ(index + 1, p.number);
        EXPECT_TRUE(r.Printer()->Busy());
        return p.number < 2;
    });
    EXPECT_EQ(status, PrepareStatus::Cancelled);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.Printer()->PageCount(), 2);
    EXPECT_LT(n, 20); // the records after the stop were never asked for
    // Cancel from outside (the preview's stop button) is honoured at the next page.
    n = 0;
    // Cancel called inside the sink for page 3 ends the run after that page.
    status = r.Prepare([&](const Page& p, int) {
        if (p.number == 3)
            r.Cancel();
        return true;
    });
    EXPECT_EQ(status, PrepareStatus::Cancelled);
    EXPECT_EQ(r.Printer()->PageCount(), 3);
    n = 0;
    // n is reset so NeedData offers records again; without a sink the run completes.
    EXPECT_EQ(r.Prepare(), PrepareStatus::Finished);
    EXPECT_EQ(r.Printer()->PageCount(), 20);
}

TEST(ReportProgress, HandlerErrorStopsThePreparationAndPropagates) {
    Report r;
    int n = 0;
    r.NeedData = [&] { return n++ < 100; };
    auto* d = r.AddBand(BandType::Detail, "D", 50);
    d->BeforePrint = [&](Band&, bool&) {
        // n counts NeedData calls, so the throw comes as the twelfth record is about to print. Ten
        // records fill two pages, and the third page, still open, is not among the pages kept.
        if (n == 12)
            throw std::runtime_error("range error");
    };
    EXPECT_THROW(r.Prepare(), std::runtime_error);
    // The exception leaves the printer in the Failed state, holding the pages already finished.
    EXPECT_EQ(r.Printer()->Status(), PrepareStatus::Failed);
    EXPECT_EQ(r.Printer()->PageCount(), 2);
}

TEST(ReportPageBreak, BandMovedToTheNextPageShowsThatPagesNumber) {
    Report r;
    int n = 0;
    r.NeedData = [&] { return n++ < 3; };
    // Two 120 mm bands fit in 277 mm but a third does not, so it moves to page two, and its
    // page-number field there reads 'Lap 2'.
    auto* d = r.AddBand(BandType::Detail, "D", 120);
    d->AddSysData("P", SysDataKind::PageNumber, 0, 0, 30)->Prefix = "Lap ";
    r.Prepare();
    auto p = r.Printer();
    ASSERT_EQ(p->PageCount(), 2);
    EXPECT_EQ(p->GetPage(0).Texts(), (std::vector<std::string>{"Lap 1", "Lap 1"}));
    EXPECT_EQ(p->GetPage(1).Texts(), (std::vector<std::string>{"Lap 2"}));
}

TEST(ReportPageBreak, PageFooterThatGrowsNeverCoversTheBody) {
    Report r;
    int n = 0;
    r.NeedData = [&] { return n++ < 40; };
    r.AddBand(BandType::Detail, "D", 10)->AddLabel("Row", "row", 0, 0);
    auto* pf = r.AddBand(BandType::PageFooter, "PF", 10);
    // A wrapped, stretching label only 12 mm wide makes the footer far taller than its 10 mm, so
    // the body must end higher on each page.
    auto* l = pf->AddLabel("F", "lábléc egy kettő három négy öt hat hét nyolc kilenc tíz", 0, 0, 12, 5);
    l->WordWrap = true;
    l->AutoStretch = true;
    r.Prepare();
    for (const Page& page : r.Printer()->Pages()) {
        Unit rowsEnd = 0, footerTop = page.height;
        // Every text other than 'row' belongs to the footer; its topmost y must not lie above the
        // bottom of the lowest row.
        for (const auto& t : page.texts)
            if (t.text == "row")
                rowsEnd = std::max(rowsEnd, t.y + t.h);
            else
                footerTop = std::min(footerTop, t.y);
        EXPECT_GE(footerTop, rowsEnd) << "page " << page.number;
    }
}
