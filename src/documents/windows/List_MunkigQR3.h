// The job-seeker's certificate ("Igazolólap", "az álláskeresési járadék és az álláskeresési segély
// megállapításához"): one page per row of the work table "List_MunkanelkJar" (documents/MunkanelkJar.h),
// lines 1 to 20, the date line and the signature.
#pragma once

#include "forms/ListQRForm.h"

#include <map>
#include <string>

namespace documents {

class TList_MunkigQR3Form : public forms::TListQRForm {
  public:
    // The rows: the work table in Table1 unless given.
    explicit TList_MunkigQR3Form(engine::DataSet* adatok = nullptr);

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;

    report::Label* QRLabel9; // "az álláskeresési járadék és az álláskeresési segély megállapításához"
    report::Label* Kelt; // the date line
    report::Label* Azaz; // "azaz" beside line 16, not printed
    // The value of each work-table field S01A .. S20B.
    std::map<std::string, report::Label*> Ertekek;
};

} // namespace documents
