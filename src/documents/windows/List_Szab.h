// The leave list window "Eseti listák/Szabadság lista": a range of workplaces (as stored on the
// payroll items); its run lists the workplaces of the range that have items and previews the leave
// list (List_SzabQR.h).
#pragma once

#include "documents/windows/List_SzabQR.h"
#include "forms/ListForm.h"

#include <memory>

namespace documents {

class TList_SzabForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_SzabForm(QWidget* parent = nullptr);
    ~TList_SzabForm() override;

    ui::MaskEdit *MaskEdit1, *MaskEdit2; // workplace from, to
    std::unique_ptr<TList_SzabQRForm> List_SzabQRForm;

    void BitBtn1Click() override;
};

} // namespace documents
