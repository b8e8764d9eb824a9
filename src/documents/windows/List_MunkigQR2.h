// The data sheet of court-ordered maintenance ("Adatlap", "A bírósági végzéssel meghatározott tartási
// kötelezettségekről"): one page per employee of the selection with the number of the employee's
// maintenance deductions (recurring items of kind "3") and each of them in a two-line block; the count,
// the captions, the date line and the signature line print also for an employee without any.
#pragma once

#include "data/ReszletLekerdezes.h"
#include "forms/ListQRForm.h"

#include <memory>

namespace documents {

class TList_MunkigQR2Form : public forms::TListQRForm {
  public:
    // The rows: the employees of the selection with their register fields (Query1 unless given).
    explicit TList_MunkigQR2Form(engine::DataSet* adatok = nullptr);
    ~TList_MunkigQR2Form() override;

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;

    report::Label *QRLabel9, *CegNev, *CegCim;                  // header
    report::Label *DolgozoNev, *AnyjaNeve, *SzulIdo, *SzulHely; // the employee (QRBand2)
    report::SubDetailBand* QRSubDetail1;                        // the items
    report::Band *QRBand4, *QRBand5;                            // the items' header and footer
    report::Label* Darabszam; // "Letiltási kötelezettségek darabszáma :"
    report::Label *Kod, *TeljOssz, *EddigLevont, *Hatarozat, *Hatralek, *Kezdete, *Kedvezmenyezett,
        *Bankszamla;
    report::Label* Kelt;

  private:
    // The employee's items, read when the employee's band prints; closed when the report ends.
    std::unique_ptr<data::ReszletLekerdezes> tetelek_;
};

} // namespace documents
