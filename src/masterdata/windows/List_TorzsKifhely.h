// The payment-place list: the selection window (a range of codes) and its report form.
#pragma once

#include "forms/ListForm.h"
#include "forms/ListQRForm.h"

#include <memory>

namespace masterdata {

class TList_TorzsKifhelyQRForm : public forms::TListQRForm {
  public:
    TList_TorzsKifhelyQRForm();
    report::Label *QRLabel11, *QRLabel12; // KH_KOD, KH_NEV
};

class TList_TorzsKifhelyForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_TorzsKifhelyForm(QWidget* parent = nullptr);
    ~TList_TorzsKifhelyForm() override;

    ui::MaskEdit *MaskEdit3, *MaskEdit4; // from, to
    QLabel *Label7, *Label8, *Label15, *Label16;
    std::unique_ptr<TList_TorzsKifhelyQRForm> List_TorzsKifhelyQRForm;

    void BitBtn1Click() override;
};

} // namespace masterdata
