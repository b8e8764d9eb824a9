// A banded report (the QuickRep1 of a report form): page set-up, bands, data and the events of its
// preparation into pages.
//
// Order of events (pinned by tests/report/EventOrder_test.cpp):
//   1. BeforePrint of the report.
//   2. The first page starts (page header, title, column header) when the first record is known to
//      exist, or at the end for a report that prints even when empty. A page header therefore
//      always sees the record about to print.
//   3. Per record: bound reports stop at DataSet->Eof() (DataSet->First() is called once at the
//      start), unbound ones ask NeedData (no source and no NeedData: no records); then
//        group footers of the groups that ended (innermost first), group headers of the groups
//        that start (outermost first; ForceNewPage breaks before the header);
//        a pending page break (Report::NewPage or the detail's ForceNewPage) starts a new page;
//        detail BeforePrint -> print, or skip when it cleared print -> child bands (each:
//        BeforePrint -> print) -> sub-detail bands in the order added (each: per row NeedData or
//        Eof, header before the first row, ForceNewPage break, BeforePrint -> print -> AfterPrint,
//        footer after the last) -> detail AfterPrint;
//        bound reports then call DataSet->Next().
//   4. After the last record: the footers of all open groups, then the summary.
//   5. The last page ends with its page footer (with LastPageFooter); AfterPrint of the report.
// A band that does not fit under the current page's bands (above the page footer) ends the page:
// the page footer prints, a new page starts with its page header (whose handler already sees what
// the band's own BeforePrint did) and column header, and the band prints there whole. A band
// taller than an empty page prints on it regardless and is cut at the paper's edge.
// Every finished page is handed to the page sink at once, so a preview shows pages while the
// rest is still being laid out; the sink (or Cancel) can stop the preparation.
#pragma once

#include "report/Band.h"
#include "report/PageModel.h"
#include "report/PreparedPages.h"
#include "report/RowSource.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace report {

class Report {
  public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // --- page set-up (A4, millimetres)
    Orientation PageOrientation = Orientation::Portrait;
    struct MarginsMm {
        double left = 10, top = 10, right = 10, bottom = 10;
    } Margins;
    FontSpec Font;            // the default font of every text item
    double PageWidth() const; // mm, by orientation
    double PageHeight() const;
    double BandWidth() const; // page width less the side margins

    // --- options
    bool FirstPageHeader = true; // page header also on the first page
    bool LastPageFooter = true;  // page footer also on the last page
    bool PrintIfEmpty = true;    // one page (headers, summary) even without records

    std::string ReportTitle; // the PDF export names its file after it
    int Tag = 0;             // free for the form (the preview marks "not printed" in it)

    // --- data: bound (DataSet) or unbound (NeedData answers whether another record follows)
    RowSource* DataSet = nullptr;
    std::function<bool()> NeedData;

    // --- events
    std::function<void()> BeforePrint;
    std::function<void()> AfterPrint;
    std::function<void()> OnPreview; // the form's preview handler; Preview() calls it

    // --- bands
    Band* AddBand(BandType type, const std::string& name, double height);
    Band* AddChildBand(Band* parent, const std::string& name, double height);
    GroupBand* AddGroup(const std::string& name, double height, const std::string& expression = {});
    Band* AddGroupFooter(GroupBand* group, const std::string& name, double height);
    SubDetailBand* AddSubDetail(const std::string& name, double height);
    Band* AddSubDetailHeader(SubDetailBand* sub, const std::string& name, double height);
    Band* AddSubDetailFooter(SubDetailBand* sub, const std::string& name, double height);
    Band* FindBand(const std::string& name) const;
    // Bands of a kind in the order added (page header, detail, ...).
    Band* BandOf(BandType type) const;
    const std::vector<GroupBand*>& Groups() const { return groups_; }
    const std::vector<SubDetailBand*>& SubDetails() const { return subDetails_; }

    // --- during preparation (for handlers)
    int PageNumber() const { return pageNumber_; } // the page being filled, 1-based
    int RecordNumber() const { return recordNumber_; }
    // The preparations started so far (1 during the first): a handler that reads something once a
    // run, not on every page, knows by it that a new run has begun.
    int RunNumber() const { return runNumber_; }
    void NewPage() { newPagePending_ = true; } // the next band starts a new page

    // --- preparation
    // Called with each finished page (and its 0-based index); returning false stops the run.
    using PageSink = std::function<bool(const Page&, int index)>;
    // Lays the report out into pages. Returns Finished or Cancelled; a handler's exception
    // marks the pages Failed and propagates.
    PrepareStatus Prepare(const PageSink& sink = {});
    // The pages of the last (or current) preparation.
    std::shared_ptr<PreparedPages> Printer() const { return printer_; }
    // Stops a running preparation at the next page boundary.
    void Cancel() { printer_->Cancel(); }

    // The form's preview handler (OnPreview) shows the report; without one nothing happens.
    void Preview();

  private:
    friend class Layouter;
    std::vector<std::unique_ptr<Band>> bands_;
    std::vector<GroupBand*> groups_;
    std::vector<SubDetailBand*> subDetails_;
    std::shared_ptr<PreparedPages> printer_;
    int pageNumber_ = 0;
    int recordNumber_ = 0;
    int runNumber_ = 0;
    bool newPagePending_ = false;
};

} // namespace report
