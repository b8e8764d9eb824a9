// "Adó/M29 lista": the printed employer's assessment for a workplace range (the employee's present
// workplace), an employee range (both defaulting to the payroll's stored extremes) and a kind (the
// drop-down of the twelve and an empty item for every kind; "E" at start). "M29" previews the main
// sheet, "M29-02" the dependants' annex, "M29-03" the housing-loan annex (assessments with a
// land-registry number declared), "M29-04" the voluntary fund annex (with an amount to transfer).
#pragma once

#include "annualtax/M29Eltartottak.h"
#include "annualtax/windows/NyilatkozatQR.h"
#include "engine/Query.h"
#include "forms/ListForm.h"

#include <memory>

class QComboBox;

namespace annualtax {

class TList_M29Form : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_M29Form(QWidget* parent = nullptr);
    ~TList_M29Form() override;

    ui::MaskEdit *MaskEdit1, *MaskEdit2;     // workplace from, to
    ui::MaskEdit *MaskEdit5, *MaskEdit6;     // employee number from, to
    QComboBox* ComboBox1;                    // the kind
    ui::Button *BitBtn4, *BitBtn5, *BitBtn6; // "M29-02", "M29-03", "M29-04"

    void BitBtn1Click() override;
    // Runs the report of a button's tag: 290 the main sheet, 293, 294, 295 the annexes.
    void Futtat(int tag);
    TNyilatkozatQRForm& QRForm(int tag);

  private:
    std::unique_ptr<TNyilatkozatQRForm> m29_, m293_, m294_, m295_;
    engine::Query eltartottak_;      // the dependants' annex: the current employee's dependants
    M29Eltartottak eltartottHelyek_; // where each employee's dependants are, during a run of it
};

// The menu's entry point.
void List_M29Megnyit();

} // namespace annualtax
