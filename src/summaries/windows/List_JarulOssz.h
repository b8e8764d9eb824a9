// The contribution totals window "Összesítő listák/Járulék összesítő": the month, a payment date
// range, a workplace range (the items' own), an employee range, "Tételes" and the run date option;
// its run previews "Járulék összesítő".
#pragma once

#include "forms/ListForm.h"
#include "summaries/JarulOssz.h"
#include "summaries/windows/List_JarulOsszQR.h"

#include <memory>

class QCheckBox;

namespace summaries {

class TList_JarulOsszForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_JarulOsszForm(QWidget* parent = nullptr);
    ~TList_JarulOsszForm() override;

    ui::NumEdit* CurrencyEdit1;          // the month
    ui::DateEdit *DateEdit1, *DateEdit2; // payment dates from, to
    ui::MaskEdit *MaskEdit1, *MaskEdit2; // workplaces (the item's own, SF_MHKOD)
    ui::MaskEdit *MaskEdit5, *MaskEdit6; // employees
    QCheckBox* CheckBox1;                // "Tételes :"
    QCheckBox* CheckBoxListaDatum;       // "Aktuális dátum megjelenítése :"
    std::unique_ptr<TList_JarulOsszQRForm> List_JarulOsszQRForm;

    JarulOsszValasztas Valasztas() const;

    void FormShow() override;
    void BitBtn1Click() override;
};

} // namespace summaries
