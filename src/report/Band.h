// Bands: horizontal strips of a report page that print their items once per occasion (once per
// report, per page, per record, per group). See Report.h for the order in which they print.
#pragma once

#include "report/Items.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace report {

class Report;
class RowSource;

enum class BandType {
    Title,           // once, on the first page under the page header
    PageHeader,      // top of every page (the first one only with Report::FirstPageHeader)
    ColumnHeader,    // under the page header (and title) on every page
    Detail,          // once per record
    Child,           // after its parent band, when the parent printed
    GroupHeader,     // when its group's key changes
    GroupFooter,     // after the last record of a group
    SubDetail,       // per record of the master: its own rows
    SubDetailHeader, // before a sub-detail's first row
    SubDetailFooter, // after a sub-detail's last row
    Summary,         // once, after the last record
    PageFooter,      // bottom of every page (the last one only with Report::LastPageFooter)
};

class Band {
  public:
    Band(Report& report, BandType type, std::string name, double height);
    virtual ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    const std::string& Name() const { return name_; }
    BandType Type() const { return type_; }
    Report& ParentReport() const { return *report_; }

    double Height;             // mm; a handler may change it; 0 prints nothing
    bool Enabled = true;       // a disabled band is skipped with its handlers and child bands
    bool ForceNewPage = false; // start a new page before printing (not when the page has no body yet)

    // BeforePrint may clear print to skip this print; AfterPrint learns whether it printed.
    std::function<void(Band&, bool& print)> BeforePrint;
    std::function<void(Band&, bool printed)> AfterPrint;

    Label* AddLabel(const std::string& name, const std::string& caption, double left, double top,
                    double width = 0, double height = 0);
    DBText* AddDBText(const std::string& name, const std::string& field, double left, double top,
                      double width, double height = 0, CellFormat format = CellFormat::AsStored);
    SysData* AddSysData(const std::string& name, SysDataKind data, double left, double top, double width = 0,
                        double height = 0);
    Shape* AddShape(const std::string& name, ShapeKind shape, double left, double top, double width,
                    double height);
    Image* AddImage(const std::string& name, std::shared_ptr<const QImage> picture, double left, double top,
                    double width, double height);

    const std::vector<std::unique_ptr<Item>>& Items() const { return items_; }
    Item* FindItem(const std::string& name) const;

    // The child band printed after this one (set by Report::AddChildBand).
    Band* ChildBand() const { return child_; }

  private:
    friend class Report;
    Item* Adopt(std::unique_ptr<Item> item);
    Report* report_;
    BandType type_;
    std::string name_;
    std::vector<std::unique_ptr<Item>> items_;
    Band* child_ = nullptr;
};

// A group header: prints when its key changes between two records, after the footers of the
// groups that ended. The key is the field Expression of the report's rows (bound reports) or the
// text KeyFunction returns (any report).
class GroupBand : public Band {
  public:
    using Band::Band;
    std::string Expression; // field name of the report's DataSet
    std::function<std::string()> KeyFunction;
    Band* FooterBand = nullptr; // set by Report::AddGroupFooter
};

// A sub-detail: after each master record (detail and its child bands) it prints its own rows:
// from DataSet (from its first row each time) or while NeedData answers true; with neither it
// prints once. Header and footer frame the rows; with no rows they print only with PrintIfEmpty.
class SubDetailBand : public Band {
  public:
    using Band::Band;
    RowSource* DataSet = nullptr;
    std::function<bool()> NeedData;
    bool PrintIfEmpty = false;
    Band* HeaderBand = nullptr; // set by Report::AddSubDetailHeader
    Band* FooterBand = nullptr; // set by Report::AddSubDetailFooter
};

} // namespace report
