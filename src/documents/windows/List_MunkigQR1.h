// The employer's certificate on the end of employment ("Munkáltatói igazolás", "Munkaviszony
// megszűnése (megszüntetése esetén)"): one page per employee of the selection, with the employer, the
// employee, the time of employment, the sick-leave days taken in the year, the fixed alternatives to
// strike through, the annexes, the private pension fund and the signature lines.
#pragma once

#include "forms/ListQRForm.h"

#include <cstdint>

namespace documents {

class TList_MunkigQR1Form : public forms::TListQRForm {
  public:
    // The rows: the employees of the selection with their register fields (Query1 unless given).
    explicit TList_MunkigQR1Form(engine::DataSet* adatok = nullptr);

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;

    report::Label* QRLabel9; // "Munkaviszony megszűnése (megszüntetése esetén)"
    // The employer.
    report::Label *CegNev, *CegCim, *CegAdoszam;
    // The employee.
    report::Label *DolgozoNev, *SzuletesiNev, *SzuletesiHely, *SzuletesiIdo, *Taj, *Adoazonosito;
    report::Label *Belepes, *Kilepes, *BetegszabadsagNapok;
    // The private pension fund.
    report::Label *MnypBelepes, *MnypKod, *NyugpNev, *NyugpIrsz, *NyugpCim, *NyugpBankszamla;
    report::Label* Kelt;

    int32_t Betegszabadsag = 0; // the sick-leave days of the employee being printed
};

} // namespace documents
