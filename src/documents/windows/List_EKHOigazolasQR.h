// The EKHO certificate of one employee: the current row of TableDolgozo when the report is prepared
// (the window has placed it on the employee), with the figures of the whole year
// (documents::EkhoIgazolasOsszegek).
#pragma once

#include "documents/Igazolasok.h"
#include "documents/windows/EgyLaposQR.h"
#include "documents/windows/Urlap.h"

namespace documents {

class TList_EKHOigazolasQRForm : public TEgyLaposQRForm {
  public:
    TList_EKHOigazolasQRForm();
    void QRBand3BeforePrint() override;
    const Urlap<EkhoIgazolasAdat>& Tabla() const { return urlap_; }

  private:
    Urlap<EkhoIgazolasAdat> urlap_;
};

} // namespace documents
