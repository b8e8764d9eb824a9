// The working-time allowance certificate window "Eseti listák/Munkaidő kedvezmény": one employee
// (F2 picks from the register), empty when the window opens; its run reads the employee's "108"
// items and previews the certificate (List_MunkidoKedvQR.h). An employee number no longer in the
// register gives no certificate.
#pragma once

#include "documents/windows/List_MunkidoKedvQR.h"
#include "forms/ListForm.h"

#include <memory>

namespace documents {

class TList_MunkidoKedvForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_MunkidoKedvForm(QWidget* parent = nullptr);
    ~TList_MunkidoKedvForm() override;

    ui::MaskEdit* MaskEdit5; // employee
    std::unique_ptr<TList_MunkidoKedvQRForm> List_MunkidoKedvQRForm;

    void BitBtn1Click() override;
};

} // namespace documents
