// The window "Eseti listák/EKHO igazolás": one employee code (blank when the window opens);
// "Lekérdezés" places TableDolgozo on the employee and previews the EKHO certificate.
#pragma once

#include "documents/windows/List_EKHOigazolasQR.h"
#include "forms/ListForm.h"

#include <memory>

namespace documents {

class TList_EKHOigazolasForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_EKHOigazolasForm(QWidget* parent = nullptr);
    ~TList_EKHOigazolasForm() override;

    ui::MaskEdit* MaskEdit5; // the employee

    void BitBtn1Click() override;
    TList_EKHOigazolasQRForm& QRForm() { return *qrForm_; }

  private:
    std::unique_ptr<TList_EKHOigazolasQRForm> qrForm_;
};

} // namespace documents
