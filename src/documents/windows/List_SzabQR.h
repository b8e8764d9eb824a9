// The leave list's report: workplace by workplace, each on a page of its own, one line per employee
// with items stored under that workplace: the yearly leave and sick-leave quota of the register and
// the days of leave and of sick leave taken, counted from the items of every month of the year.
// The rows of the report are the workplaces (Query1); each workplace's items are read by a query of
// their own, employee by employee.
#pragma once

#include "data/ReszletLekerdezes.h"
#include "documents/Szabadsag.h"
#include "forms/ListQRForm.h"

#include <memory>

namespace documents {

class TList_SzabQRForm : public forms::TListQRForm {
  public:
    // The workplaces: Query1 unless given (one row per workplace code, field SF_DGMHKOD).
    explicit TList_SzabQRForm(engine::DataSet* munkahelyek = nullptr);
    ~TList_SzabQRForm() override;

    report::SubDetailBand* QRSubDetail1;              // one employee's line
    report::Label *QRLabel11, *QRLabel12, *QRLabel13; // code, name, workplace
    report::Label *QRLabel14, *QRLabel15;             // quotas: leave, sick leave
    report::Label *QRLabel16, *QRLabel17;             // taken: leave, sick leave

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;
    bool QRSubDetail1NeedData();
    void QRSubDetail1BeforePrint();

  private:
    std::unique_ptr<data::ReszletLekerdezes> tetelek_;
    std::unique_ptr<engine::Query> dolgozo_;
};

} // namespace documents
