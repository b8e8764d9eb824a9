// The leave quota report: employee by employee (the register's rows of the selection, Query1), the
// yearly leave and sick-leave quota, under them every absence item of the year stored for the
// employee (code, name, first and last day, the days under the quota they use), and the days of
// leave and of sick leave added up under the items.
#pragma once

#include "data/ReszletLekerdezes.h"
#include "documents/Szabadsag.h"
#include "forms/ListQRForm.h"

#include <memory>

namespace documents {

class TList_SzabKerFelhQRForm : public forms::TListQRForm {
  public:
    // The employees: Query1 unless given (fields pDOLGOZO, DG_NEV, DG_MHKOD, DG_SZABKER,
    // DG_BETEGSZABKER).
    explicit TList_SzabKerFelhQRForm(engine::DataSet* dolgozok = nullptr);
    ~TList_SzabKerFelhQRForm() override;

    // The employee line (QRBand2).
    report::Label *QRLabel11, *QRLabel12, *QRLabel13, *QRLabel14, *QRLabel15;
    // The item lines (QRSubDetail1): code, name, first day, last day, leave days, sick-leave days.
    report::SubDetailBand* QRSubDetail1;
    report::Label *QRLabel31, *QRLabel32, *QRLabel33, *QRLabel34, *QRLabel35, *QRLabel36;
    // The totals under the items (QRBand3).
    report::Band* QRBand3;
    report::Label *QRLabel41, *QRLabel42, *QRLabel43;

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;
    bool QRSubDetail1NeedData();
    void QRSubDetail1BeforePrint();
    void QRSubDetail1AfterPrint();
    void QRBand3BeforePrint();

  private:
    std::unique_ptr<data::ReszletLekerdezes> tetelek_;
    SzabadsagNapok osszesen_;
};

} // namespace documents
