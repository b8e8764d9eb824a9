// The employee list: the selection window (a range of employee IDs) and its report form, two lines
// an employee.
#pragma once

#include "forms/ListForm.h"
#include "forms/ListQRForm.h"

#include <memory>

namespace masterdata {

class TList_TorzsDolgozoQRForm : public forms::TListQRForm {
  public:
    TList_TorzsDolgozoQRForm();
};

class TList_TorzsDolgozoForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_TorzsDolgozoForm(QWidget* parent = nullptr);
    ~TList_TorzsDolgozoForm() override;

    ui::MaskEdit *MaskEdit5, *MaskEdit6; // from, to
    QLabel *Label9, *Label10, *Label19, *Label20;
    std::unique_ptr<TList_TorzsDolgozoQRForm> List_TorzsDolgozoQRForm;

    void BitBtn1Click() override;
};

} // namespace masterdata
