// The base of the one-page forms about one employee (the registration certificate, the labour
// register sheet, the EKHO certificate): the common page header of the lists, and the form itself in
// a title band (QRBand3) printed once; no rows.
#pragma once

#include "forms/ListQRForm.h"

namespace documents {

// The current company's Cegek row (TableCegek placed on it), or nullptr when Cegek is closed or does
// not hold the company.
const engine::DataSet* AktualisCegSor();

class TEgyLaposQRForm : public forms::TListQRForm {
  public:
    TEgyLaposQRForm(std::string name, std::string cim, double magassag);

    report::Band* QRBand3; // the form, once on the page
    // The form's values, just before the band prints.
    virtual void QRBand3BeforePrint() = 0;
    bool QuickRep1NeedData() override { return false; }
};

} // namespace documents
