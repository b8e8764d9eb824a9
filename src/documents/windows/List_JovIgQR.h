// The income certificate report ("Jövedelemigazolás", "Egészségbiztosítási ellátás
// megállapításához"), printed from the rows of the work table "List_JovedelemIg"
// (documents/JovedelemIg.h) in key order: a page header with the employer and the employee of the
// row, then one line per row (titles, captions, items, month and total rows, the rule that closes a
// block); a "VEGE" row ends the page, so each employee's regular income stands on one page and the
// rest on the next. Without the common header of the lists: the certificate is the employer's.
#pragma once

#include "forms/ListQRForm.h"

#include <array>

namespace documents {

class TList_JovIgQRForm : public forms::TListQRForm {
  public:
    // The rows: the work table in Table1 unless given.
    explicit TList_JovIgQRForm(engine::DataSet* adatok = nullptr);

    void QRBand1BeforePrint() override;
    void QRBand2BeforePrint() override;
    void QRBand2AfterPrint();

    report::Label* QRLabel9; // "Egészségbiztosítási ellátás megállapításához"
    report::Label *CegNev, *CegCim, *CegAdoszam;
    report::Label *DolgozoNev, *SzuletesiNev, *AnyjaNeve, *Lakcim, *Taj, *SzuletesiHely, *SzuletesiIdo,
        *Kezdete, *Vege;
    std::array<report::Label*, 8> Oszlopok{}; // M01 .. M08
    report::Shape* QRShape1;                  // the rule of a "LAB" row

  private:
    double elsoSzelesseg_ = 0;
    bool vege_ = false;
};

} // namespace documents
