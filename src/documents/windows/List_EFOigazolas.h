// The window "Eseti listák/EFO igazolás": the month and payment-date ranges (the whole year when
// the window opens), the workplace, payment place and employee ranges (the payroll's smallest and
// largest) and the pay item ("281A" when there is such a code); "Lekérdezés" previews the
// certificates.
#pragma once

#include "documents/Igazolasok.h"
#include "documents/windows/List_EFOigazolasQR.h"
#include "forms/ListForm.h"

#include <memory>

class QLabel;

namespace documents {

class TList_EFOigazolasForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_EFOigazolasForm(QWidget* parent = nullptr);
    ~TList_EFOigazolasForm() override;

    ui::NumEdit *CurrencyEdit1, *CurrencyEdit2; // month from, to
    ui::DateEdit *DateEdit1, *DateEdit2;        // payment date from, to
    ui::MaskEdit *MaskEdit1, *MaskEdit2;        // workplace
    ui::MaskEdit *MaskEdit3, *MaskEdit4;        // payment place
    ui::MaskEdit *MaskEdit5, *MaskEdit6;        // employee
    ui::MaskEdit* MaskEdit7;                    // pay item
    QLabel* Label31;                            // the pay item's name

    void FormShow() override;
    EfoBeallitas Beallitas() const;
    void BitBtn1Click() override;
    TList_EFOigazolasQRForm& QRForm() { return *qrForm_; }

  private:
    std::unique_ptr<TList_EFOigazolasQRForm> qrForm_;
};

} // namespace documents
