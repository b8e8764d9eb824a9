// The pay item totals window "Összesítő listák/Jogcím összesítő": month, payment date, workplace
// (the item's own), payment place, employee, pay item, job number and cost collector ranges, the
// "Tételes" option and the run date option; its run previews "Bérösszesítő".
#pragma once

#include "forms/ListForm.h"
#include "summaries/SzamfejtValasztas.h"
#include "summaries/windows/List_JogcimOsszQR.h"

#include <memory>

class QCheckBox;

namespace summaries {

class TList_JogcimOsszForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_JogcimOsszForm(QWidget* parent = nullptr);
    ~TList_JogcimOsszForm() override;

    ui::NumEdit *CurrencyEdit1, *CurrencyEdit2; // months from, to
    ui::DateEdit *DateEdit1, *DateEdit2;        // payment dates from, to
    ui::MaskEdit *MaskEdit1, *MaskEdit2;        // workplaces (the item's own, SF_MHKOD)
    ui::MaskEdit *MaskEdit3, *MaskEdit4;        // payment places
    ui::MaskEdit *MaskEdit5, *MaskEdit6;        // employees
    ui::MaskEdit *MaskEdit7, *MaskEdit8;        // pay item codes
    ui::MaskEdit *MaskEdit9, *MaskEdit10;       // job numbers (a blank end is open)
    ui::MaskEdit *MaskEdit11, *MaskEdit12;      // cost collectors (likewise)
    QCheckBox* CheckBox1;                       // "Tételes :"
    QCheckBox* CheckBoxListaDatum;              // "Aktuális dátum megjelenítése :"
    std::unique_ptr<TList_JogcimOsszQRForm> List_JogcimOsszQRForm;

    // The selection as the fields hold it.
    SzamfejtValasztas Valasztas() const;
    JogcimOsszFejlec Fejlec() const;

    void FormShow() override;
    void BitBtn1Click() override;
};

} // namespace summaries
