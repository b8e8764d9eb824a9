// "Adatlap az Egységes Munkaügyi Nyilvántartásba történő bejelentésekhez": the data sheet for
// reporting the employee the employee window shows (the current row of TableDolgozo) to the unified
// labour register.
#pragma once

#include "documents/Nyilvantartas.h"
#include "documents/windows/EgyLaposQR.h"
#include "documents/windows/Urlap.h"

namespace documents {

class TList_EgysMunkugyNyilvQRForm : public TEgyLaposQRForm {
  public:
    TList_EgysMunkugyNyilvQRForm();
    void QRBand3BeforePrint() override;
    const Urlap<EgysMunkugyNyilvAdat>& Tabla() const { return urlap_; }

  private:
    Urlap<EgysMunkugyNyilvAdat> urlap_;
};

} // namespace documents
