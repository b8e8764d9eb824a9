// "Dolgozó törzslapja": the master sheet of each employee of the query in Query1 (every column of
// Dolgozo), each on a page of its own, with every stored field after its caption
// (documents::kTorzslapSorok).
#pragma once

#include "forms/ListQRForm.h"

#include <array>
#include <vector>

namespace documents {

class TList_TorzslapQRForm : public forms::TListQRForm {
  public:
    TList_TorzslapQRForm();
    void QRBand2BeforePrint() override;

  private:
    // A value label of each entry of the table, left and right, in its order.
    std::vector<std::array<report::Label*, 2>> ertekek_;
    report::Label *utca_, *irsz_; // the address under "Lakhely :"
};

} // namespace documents
