// The return aid "0001. összesítő bevallási segédlet": one page whose title band carries the whole
// sheet: the bank account, the selection, the return period, the company's identification, the 22
// totals of the return in whole forints and the headcount line.
//
// The rows are Query1's (the payroll rows of the selection, summaries/BevalSeg.h); the sheet sums
// them when the report starts.
#pragma once

#include "forms/ListQRForm.h"
#include "summaries/BevalSeg.h"

#include <array>
#include <string>

namespace summaries {

// What the window hands over before a run.
struct BevalSegBeallitas {
    std::string honap;      // "03 - 03"
    std::string kifizDatum; // "2015.03.01 - 2015.03.31"
    int honapTol = 0, honapIg = 0;
    long double letszam = 0; // the statistical headcount of the run
};

class TList_BevalSegQRForm : public forms::TListQRForm {
  public:
    TList_BevalSegQRForm();

    void Beallit(const BevalSegBeallitas& b) { beallitas_ = b; }

    report::Band* QRBand3; // the title band: the sheet
    report::Label *QRLabelBank, *QRLabelHonap, *QRLabelKifiz, *QRLabelIdoszak;
    report::Label *QRLabelAdoszam, *QRLabelNev, *QRLabelCim, *QRLabelUgyintezo;
    std::array<report::Label*, kBevalSegSorok> Feliratok{}, Ertekek{};
    report::Label *QRLabelLetszamFelirat, *QRLabelLetszam;

    void QuickRep1BeforePrint() override;
    bool QuickRep1NeedData() override { return false; } // the title band is the whole sheet
    void QRBand3BeforePrint();

  private:
    BevalSegBeallitas beallitas_;
    std::array<BevalSegSor, kBevalSegSorok> sorok_{};
};

} // namespace summaries
