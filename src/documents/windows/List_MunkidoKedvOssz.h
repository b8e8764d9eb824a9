// The working-time allowance summary window "Összesítő listák/Munkaidő kedvezmény összesítő": a
// range of months, both defaulting to the latest month of the payroll; its run lists the employees
// and payment dates with a "108" item in those months and previews the summary
// (List_MunkidoKedvOsszQR.h).
#pragma once

#include "documents/windows/List_MunkidoKedvOsszQR.h"
#include "forms/ListForm.h"

#include <memory>

class QLabel;

namespace documents {

class TList_MunkidoKedvOsszForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_MunkidoKedvOsszForm(QWidget* parent = nullptr);
    ~TList_MunkidoKedvOsszForm() override;

    ui::NumEdit *CurrencyEdit1, *CurrencyEdit2; // month from, to
    QLabel *Label1, *Label2;                    // "-tól", "-ig"
    std::unique_ptr<TList_MunkidoKedvOsszQRForm> List_MunkidoKedvOsszQRForm;

    void FormShow() override;
    void BitBtn1Click() override;
};

} // namespace documents
