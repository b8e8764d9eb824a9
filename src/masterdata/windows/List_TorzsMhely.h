// The workplace list: the selection window (a range of codes) and its report form.
#pragma once

#include "forms/ListForm.h"
#include "forms/ListQRForm.h"

#include <memory>

namespace masterdata {

class TList_TorzsMhelyQRForm : public forms::TListQRForm {
  public:
    TList_TorzsMhelyQRForm();
    report::Label *QRLabel11, *QRLabel12, *QRLabel13, *QRLabel14, *QRLabel15;
};

class TList_TorzsMhelyForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_TorzsMhelyForm(QWidget* parent = nullptr);
    ~TList_TorzsMhelyForm() override;

    ui::MaskEdit *MaskEdit1, *MaskEdit2; // from, to
    QLabel *Label5, *Label6, *Label13, *Label14;
    std::unique_ptr<TList_TorzsMhelyQRForm> List_TorzsMhelyQRForm;

    void BitBtn1Click() override;
};

} // namespace masterdata
