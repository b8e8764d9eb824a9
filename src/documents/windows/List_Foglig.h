// The window "Eseti listák/Foglalkoztatói igazolás": the workplace range (tested on the employee's
// workplace now) and the employee range; "Lekérdezés" previews the employer's certificate of the
// year's contributions for each employee of the selection.
#pragma once

#include "documents/Foglig.h"
#include "documents/windows/List_FogligQR.h"
#include "forms/ListForm.h"

#include <memory>

namespace documents {

class TList_FogligForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_FogligForm(QWidget* parent = nullptr);
    ~TList_FogligForm() override;

    ui::MaskEdit *MaskEdit1, *MaskEdit2; // workplace from, to
    ui::MaskEdit *MaskEdit5, *MaskEdit6; // employee from, to

    FogligBeallitas Beallitas() const;
    void BitBtn1Click() override;

    TList_FogligQRForm& QRForm() { return *qrForm_; }

  private:
    std::unique_ptr<TList_FogligQRForm> qrForm_;
};

} // namespace documents
