// The payslip window "Kifizetési listák/Bérlap": the month, the payment date, the workplace, payment
// place and employee ranges and the options of a payslip run; its run fills the payslip lines
// (documents/Berlap.h) into a work table private to the run and previews the payslip report.
#pragma once

#include "data/MunkaTabla.h"
#include "documents/Berlap.h"
#include "documents/windows/List_BerlapQR.h"
#include "forms/ListForm.h"

#include <memory>

class QCheckBox;
class QLabel;

namespace documents {

class TList_BerlapForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_BerlapForm(QWidget* parent = nullptr);
    ~TList_BerlapForm() override;

    ui::NumEdit* CurrencyEdit1;          // "Hónap :"
    ui::DateEdit* DateEdit1;             // "Kifizetés dátuma :"
    QLabel* Label2 = nullptr;            // its caption, greyed for a monthly payslip
    ui::MaskEdit *MaskEdit1, *MaskEdit2; // workplace from, to
    ui::MaskEdit *MaskEdit3, *MaskEdit4; // payment place from, to
    ui::MaskEdit *MaskEdit5, *MaskEdit6; // employee from, to
    QCheckBox* CheckBox3;                // "Havi bérlap :"
    QCheckBox* CheckBox2;                // "Szabadság adatok :"
    QCheckBox* CheckBox4;                // "Átvétel dátuma :"
    QCheckBox* CheckBox5;                // "Névsorba rendezve :"

    // The selection as the fields and options hold it.
    BerlapBeallitas Beallitas() const;
    // The work table of the run (nullptr, after showing why, when it cannot be made).
    bool BerlapTablaLetrehoz();
    // Fills it, following the progress bar; false after an error has been shown.
    bool BerlapFelgyujt();

    void CheckBox3Click();
    void BitBtn1Click() override;

  private:
    std::unique_ptr<data::MunkaTabla> munkatabla_;
};

} // namespace documents
