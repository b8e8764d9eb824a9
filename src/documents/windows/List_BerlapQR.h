// The payslip report: one page (or more, for a long one) per employee, printed from the payslip
// lines of the work table in key order. The page header names the employee, the workplace and
// payment place as the register holds them now, the month and the payment date; the detail prints
// one line per work-table row (titles, captions, items, totals, a rule closing each block); after
// the employee's last row come the signature block and, when there is cash to pay out, the split of
// the amount into banknotes and coins.
#pragma once

#include "common/Cimlet.h"
#include "forms/ListQRForm.h"

#include <array>
#include <string>

namespace documents {

class TList_BerlapQRForm : public forms::TListQRForm {
  public:
    // The rows: the work table in Table1 unless given.
    explicit TList_BerlapQRForm(engine::DataSet* adatok = nullptr);

    // The run-time changes the window's options ask for: a monthly payslip prints no payment date,
    // no base column and no cash band; without the receipt date its caption and blank line go and the
    // receipt sentence moves up into their line.
    void OpciokBeallitasa(bool haviBerlap, bool atvetelDatuma);

    // --- the employee's header (QRBand1, under the common labels)
    report::Label *QRLabel9, *QRLabel10;  // code; title and name
    report::Label *QRLabel19, *QRLabel20; // "Munkahely :", its name
    report::Label *QRLabel21, *QRLabel22; // "Kifizető hely :", its name
    report::Label *QRLabel23, *QRLabel24; // "Hónap :", the month
    report::Label *QRLabel25, *QRLabel26; // "Kifiz. dát. :", the payment date
    // --- the detail (QRBand2): TH_JC, TH_MEGN, TH_1 .. TH_6, and the rule that closes a block
    std::array<report::Label*, 8> QRLabel11_18{};
    report::Shape* QRShape1;
    // --- the signature block (QRChildBand1)
    report::Band* QRChildBand1;
    report::Label *QRLabel37, *QRLabel38;             // the receipt date: "Dátum :" and its blank line
    report::Label *QRLabel39, *QRLabel40, *QRLabel41; // the receipt sentence, its line, "Aláírás"
    // --- the cash split (QRChildBand2): a caption and a count for each denomination
    report::Band* QRChildBand2;
    std::array<report::Label*, common::kCimletek.size()> CimletFelirat{}, CimletDarab{};

    static constexpr double kCimletSavMagas = 60; // designer pixels

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;
    void QRBand2AfterPrint();
    // The employee's header from the current row (the employee located in the register by code).
    void DolgozoFejlec();

  private:
    void CimletFelbontas(int32_t osszeg);

    double megnSzelesseg_ = 0;
    int32_t kifizetendo_ = 0; // the cash amount of the employee being printed, from its "KIF" row
    bool vege_ = false;       // the line just printed ends the employee's payslip
};

} // namespace documents
