// The absences report: the absences statement's rows (documents/Berkarton.h, in Query1), one page
// (or more) per employee under the employee block of the wage card, one line per payroll row: pay
// item code and name, days, from and to.
#pragma once

#include "documents/windows/List_BerkartonQR.h"
#include "forms/ListQRForm.h"

namespace documents {

class TList_TavolletQRForm : public forms::TListQRForm {
  public:
    // The rows: Query1 unless given.
    explicit TList_TavolletQRForm(engine::DataSet* adatok = nullptr);

    BerkartonDolgozoFejlec Fejlec;
    report::GroupBand* QRGroup1; // SF_DGTORZSSZAM: a new page for each employee
    // --- the detail: SF_JCKOD, JC_NEV, SF_NAP, SF_TOL, "-", SF_IG
    report::Label *QRDBText1, *QRDBText2, *QRDBText3, *QRDBText4, *QRLabel40, *QRDBText5;

    void QRBand2BeforePrint() override;
};

} // namespace documents
