// The window "Eseti listák/Adatszolgáltatás a pénztártagok pénztárválasztásáról": ranges of the
// employees' workplaces and of employees (both proposed from the register) and "Javító, módosító
// adatszolgáltatás". Its run fills the work table "List_PenztarVal" (dataservices/PenztarValLista.h)
// and previews a page per member (List_PenztarAdatszQR.h).
#pragma once

#include "data/MunkaTabla.h"
#include "dataservices/PenztarValLista.h"
#include "forms/ListForm.h"

#include <memory>

class QCheckBox;

namespace dataservices {

class TList_PenztarAdatszForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_PenztarAdatszForm(QWidget* parent = nullptr);
    ~TList_PenztarAdatszForm() override;

    ui::MaskEdit *MaskEdit1, *MaskEdit2; // the employees' workplaces
    ui::MaskEdit *MaskEdit5, *MaskEdit6; // employees
    QCheckBox* CheckBox1;                // "Javító, módosító adatszolgáltatás :"

    PenztarValFeltetelek Feltetelek() const;
    void BitBtn1Click() override;

  private:
    std::unique_ptr<data::MunkaTabla> munkatabla_;
};

// The menu's entry point.
void List_PenztarAdatszMegnyit();

} // namespace dataservices
