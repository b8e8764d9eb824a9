// The working-time allowance summary: one line per employee and payment date with a "108" item in
// the months of the selection (Query1), with the base and the amount of that payment's "390" items
// (every month's, when paid on that date), and their totals.
#pragma once

#include "data/ReszletLekerdezes.h"
#include "forms/ListQRForm.h"

#include <memory>
#include <string>

namespace documents {

class TList_MunkidoKedvOsszQRForm : public forms::TListQRForm {
  public:
    // The payments: Query1 unless given (fields SF_DGTORZSSZAM, SF_KIFIZDAT).
    explicit TList_MunkidoKedvOsszQRForm(engine::DataSet* kifizetesek = nullptr);
    ~TList_MunkidoKedvOsszQRForm() override;

    // The month range as the window's fields show it ("03", "04"), for the header's period.
    std::string HonapTol, HonapIg;

    report::Label* QRLabel9;                                                  // "Bevallási időszak :" ...
    report::Label *QRLabel11, *QRLabel12, *QRLabel13, *QRLabel14, *QRLabel15; // one payment
    report::Band* QRBand3;                                                    // the totals
    report::Label *QRLabel31, *QRLabel32, *QRLabel33;

    void QuickRep1BeforePrint() override;
    void QRBand2BeforePrint() override;
    void QRBand3BeforePrint();

    double AlapOsszesen() const { return alapOsszesen_; }
    double OsszegOsszesen() const { return osszegOsszesen_; }

  private:
    std::unique_ptr<data::ReszletLekerdezes> tetelek_;
    double alapOsszesen_ = 0, osszegOsszesen_ = 0;
};

} // namespace documents
