// The working-time allowance certificate: one page for one former employee, stating the days of
// allowance ("108" items) received in the year, with the lines for place, date and the two
// signatures. The rows of the report (Query1) are the employee's "108" items; the page is printed
// once, whatever their number.
#pragma once

#include "forms/ListQRForm.h"

#include <cstdint>
#include <string>

namespace documents {

class TList_MunkidoKedvQRForm : public forms::TListQRForm {
  public:
    // The employee's "108" items: Query1 unless given.
    explicit TList_MunkidoKedvQRForm(engine::DataSet* tetelek = nullptr);

    // The employee the certificate is about (DG_TORZSSZAM), set before each run.
    std::string Torzsszam;

    report::Label *QRLabel11, *QRLabel12;             // the opening sentence's two lines
    report::Label *QRLabel14, *QRLabel16, *QRLabel18; // name, code, tax identifier
    report::Label* QRLabel20;                         // the days of allowance
    report::Label *QRLabel22, *QRLabel25;             // the two place-and-date lines

    bool QuickRep1NeedData() override { return false; } // the certificate is its page header
    void Igazolas();

    // The days counted on the last print.
    uint16_t Napok() const { return napok_; }

  private:
    uint16_t napok_ = 0;
};

} // namespace documents
