// "Munkáltatói igazolás a munkavállaló nyilvántartásba vételéről": the employer's certificate that
// the employee the employee window shows (the current row of TableDolgozo) has been registered.
#pragma once

#include "documents/Nyilvantartas.h"
#include "documents/windows/EgyLaposQR.h"
#include "documents/windows/Urlap.h"

namespace documents {

class TList_NyilvTartVetQRForm : public TEgyLaposQRForm {
  public:
    TList_NyilvTartVetQRForm();
    void QRBand3BeforePrint() override;
    const Urlap<NyilvTartVetAdat>& Tabla() const { return urlap_; }

  private:
    Urlap<NyilvTartVetAdat> urlap_;
};

} // namespace documents
