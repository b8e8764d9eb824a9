// The window "Eseti listák/Bérkarton": the workplace and employee ranges of the wage card and of the
// absences list, over every month of the payroll. "Bérkarton" fills the wage card's work table
// (documents/Berkarton.h), following its two passes on the two progress bars, and previews the
// wage card; "Távollétek" previews the absences list.
#pragma once

#include "data/MunkaTabla.h"
#include "documents/Berkarton.h"
#include "documents/windows/List_BerkartonQR.h"
#include "documents/windows/List_TavolletQR.h"
#include "forms/ListForm.h"

#include <memory>

class QProgressBar;

namespace documents {

class TList_BerkartonForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_BerkartonForm(QWidget* parent = nullptr);
    ~TList_BerkartonForm() override;

    ui::MaskEdit *MaskEdit1, *MaskEdit2; // workplace from, to
    ui::MaskEdit *MaskEdit5, *MaskEdit6; // employee from, to
    ui::Button* BitBtn3;                 // "Távollétek"
    QProgressBar* ProgressBar2;          // the second pass of the wage card's fill

    // The selection as the fields hold it.
    BerkartonBeallitas Beallitas() const;
    // Creates and fills the wage card's work table; false after the reason has been shown.
    bool TablaLetrehoz();

    void BitBtn1Click() override; // "Bérkarton"
    void BitBtn3Click();          // "Távollétek"

  private:
    std::unique_ptr<data::MunkaTabla> munkatabla_;
    std::unique_ptr<TList_TavolletQRForm> tavolletQR_;
};

} // namespace documents
