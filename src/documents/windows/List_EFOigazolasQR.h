// The EFO certificate: bound to the payments in Query1 (documents::EfoLekerdezes), one certificate
// per person (a group on SF_DGTORZSSZAM that starts a page), a line per payment, and the person's
// total, months of entitlement and closing texts in the group's footer. The page header (program,
// maker, the three title lines) repeats on every page of a long certificate.
#pragma once

#include "documents/Igazolasok.h"
#include "forms/DataSetRowSource.h"
#include "forms/ReportForm.h"

#include <memory>

namespace documents {

class TList_EFOigazolasQRForm : public forms::ReportForm {
  public:
    // The payments: Query1 unless given.
    explicit TList_EFOigazolasQRForm(engine::DataSet* adatok = nullptr);
    ~TList_EFOigazolasQRForm() override;

    engine::DataSet* Adatok = nullptr;

    report::Band* QRBand1;                            // page header
    report::GroupBand* QRGroup1;                      // the person: issuer, person, column heads
    report::Band* QRBand2;                            // a payment
    report::Band* QRBand3;                            // the person's footer
    report::Label *QRLabel1, *QRLabel2;               // program, maker
    report::Label* QRLabel5;                          // "a 2015. évi SZJA bevalláshoz"
    report::Label *QRLabel10, *QRLabel11, *QRLabel12; // issuer: name, address, tax number
    report::Label *QRLabel13, *QRLabel14, *QRLabel15; // person: name, tax id, address
    report::Label *QRLabel20, *QRLabel21, *QRLabel22, *QRLabel23, *QRLabel24; // a payment's columns
    report::Label *QRLabel30, *QRLabel31, *QRLabel32, *QRLabel33, *QRLabel34; // total, months, texts

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint();
    void QRGroup1BeforePrint();
    void QRBand2BeforePrint();
    void QRBand3BeforePrint();

  private:
    std::unique_ptr<forms::DataSetRowSource> sorok_;
    EfoSzamlalo szamlalo_;
    int ev_ = 0;
};

} // namespace documents
