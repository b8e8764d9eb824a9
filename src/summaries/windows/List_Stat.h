// The window "Összesítő listák/Munkaügyi adatok": the month and the range of the employees' current
// workplaces. Its run ("Lekérdezés") computes the labour statistics sheet (summaries/Stat.h) into its
// work table and previews it.
#pragma once

#include "data/MunkaTabla.h"
#include "forms/ListForm.h"
#include "summaries/Stat.h"

#include <memory>

namespace summaries {

class TList_StatForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_StatForm(QWidget* parent = nullptr);
    ~TList_StatForm() override;

    ui::NumEdit* CurrencyEdit1;          // month
    ui::MaskEdit *MaskEdit1, *MaskEdit2; // workplaces, defaults the smallest and largest MH_KOD

    StatBeallitas Beallitas() const;
    void BitBtn1Click() override;

  private:
    std::unique_ptr<data::MunkaTabla> munkatabla_;
};

} // namespace summaries
