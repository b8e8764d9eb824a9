// The order in which a report fires its events (documented in report/Report.h).
#include "report/Report.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// Collects every band event as a "name.event" string so a whole run can be compared with one
// expected list.
struct EventLog {
    std::vector<std::string> events;
    void Hook(Band* b) {
        // The print flag is left untouched, so hooked bands print unless another handler clears
        // the flag.
        b->BeforePrint = [this](Band& band, bool&) { events.push_back(band.Name() + ".before"); };
        b->AfterPrint = [this](Band& band, bool printed) {
            // The printed flag tells a band that printed apart from one whose BeforePrint cleared
            // the flag.
            events.push_back(band.Name() + (printed ? ".after" : ".after(skipped)"));
        };
    }
};

} // namespace

TEST(ReportEventOrder, UnboundReportWithEveryKindOfBand) {
    EventLog log;
    auto& ev = log.events;
    Report r;
    // Two records in one group; the second record's sub-detail has one row.
    const std::vector<std::string> keys{"A", "A"};
    // Starts at -1 so that the first NeedData call moves it to record 0; calls at 0 and 1 return
    // true, and the third call returns false.
    int record = -1;
    int subRows = 0;
    r.BeforePrint = [&] { ev.push_back("report.before"); };
    r.AfterPrint = [&] { ev.push_back("report.after"); };
    r.NeedData = [&] {
        ++record;
        ev.push_back("needdata " + std::to_string(record));
        return record < 2;
    };
    // Each band type gets a readable name and a height of 5.
    for (auto t : {BandType::PageHeader, BandType::Title, BandType::ColumnHeader, BandType::Detail,
                   BandType::Summary, BandType::PageFooter})
        log.Hook(r.AddBand(t,
                           t == BandType::PageHeader     ? "pageheader"
                           : t == BandType::Title        ? "title"
                           : t == BandType::ColumnHeader ? "colheader"
                           : t == BandType::Detail       ? "detail"
                           : t == BandType::Summary      ? "summary"
                                                         : "pagefooter",
                           5));
    Band* detail = r.BandOf(BandType::Detail);
    // The child band is attached to the detail band, so it is expected only when the detail
    // prints.
    log.Hook(r.AddChildBand(detail, "child", 5));
    auto* g = r.AddGroup("group", 5);
    g->KeyFunction = [&] {
        ev.push_back("groupkey");
        // Both records give key "A", so the key is read for each record but the group header
        // prints once and the footer only at the end.
        return keys.at(record);
    };
    log.Hook(g);
    log.Hook(r.AddGroupFooter(g, "groupfooter", 5));
    auto* sd = r.AddSubDetail("sub", 5);
    log.Hook(sd);
    log.Hook(r.AddSubDetailHeader(sd, "subheader", 5));
    log.Hook(r.AddSubDetailFooter(sd, "subfooter", 5));
    sd->NeedData = [&] {
        // The post-increment makes this true only on the first call for record 1, which gives
        // exactly one sub-detail row; every other call returns false.
        bool more = record == 1 && subRows++ == 0;
        ev.push_back(std::string("sub.needdata ") + (more ? "yes" : "no"));
        return more;
    };
    // The first record's detail is skipped: its child band does not print, its sub-details do.
    detail->BeforePrint = [&](Band& b, bool& print) {
        ev.push_back("detail.before");
        // This replaces the BeforePrint set by Hook, so the detail's before event is logged here
        // while its AfterPrint still comes from Hook.
        print = record != 0;
    };

    // Logs each finished page; the expected list has this after the page footer and before
    // report.after.
    r.Prepare([&](const Page& p, int) {
        ev.push_back("page " + std::to_string(p.number) + " done");
        return true;
    });

    // Record 0 shows a skipped detail that still asks its sub-detail for data but has no child
    // band event.
    const std::vector<std::string> want{
        "report.before",     "needdata 0",
        "pageheader.before", "pageheader.after",
        "title.before",      "title.after",
        "colheader.before",  "colheader.after",
        "groupkey",          "group.before",
        "group.after",       "detail.before",
        "sub.needdata no",   "detail.after(skipped)",
        "needdata 1",        "groupkey",
        "detail.before",     "child.before",
        "child.after",       "sub.needdata yes",
        "subheader.before",  "subheader.after",
        "sub.before",        "sub.after",
        "sub.needdata no",   "subfooter.before",
        "subfooter.after",   "detail.after",
        "needdata 2",        "groupfooter.before",
        "groupfooter.after", "summary.before",
        "summary.after",     "pagefooter.before",
        "pagefooter.after",  "page 1 done",
        "report.after",
    };
    EXPECT_EQ(ev, want);
}

TEST(ReportEventOrder, OverflowPrintsFooterThenHeaderAfterTheBandsOwnHandler) {
    std::vector<std::string> ev;
    Report r;
    int record = 0;
    // Record only moves inside the detail handler, so the data ends once two details have run.
    r.NeedData = [&] { return record < 2; };
    auto* ph = r.AddBand(BandType::PageHeader, "ph", 10);
    ph->BeforePrint = [&](Band&, bool&) { ev.push_back("pageheader sees " + std::to_string(record)); };
    auto* pf = r.AddBand(BandType::PageFooter, "pf", 10);
    pf->BeforePrint = [&](Band&, bool&) { ev.push_back("pagefooter"); };
    auto* d = r.AddBand(BandType::Detail, "d", 200);
    // The handler runs before the overflow is handled, so the page header of page 2 sees record 2,
    // not 1.
    d->BeforePrint = [&](Band&, bool&) {
        ev.push_back("detail " + std::to_string(record));
        ++record;
    };
    r.Prepare();
    EXPECT_EQ(ev, (std::vector<std::string>{"pageheader sees 0", "detail 0", "detail 1", "pagefooter",
                                            "pageheader sees 2", "pagefooter"}));
    // Two details of height 200 lead to a second page, as the footer and header between them show.
    EXPECT_EQ(r.Printer()->PageCount(), 2);
}
