// Workplaces: the master-data window over MHely; each workplace names its payment place.
#pragma once

#include "forms/TorzskezForm.h"

class QLabel;

namespace masterdata {

class TTorzskezMhelyForm : public forms::TTorzskezForm {
    Q_OBJECT
  public:
    explicit TTorzskezMhelyForm(QWidget* parent = nullptr);
    ui::DBEdit* DBEdit1; // MH_KOD
    ui::DBEdit* DBEdit2; // MH_NEV
    ui::DBEdit* DBEdit5; // MH_KHKOD, with its name in Label6
    ui::DBEdit* DBEdit3; // MH_MUNKSZAM
    ui::DBEdit* DBEdit4; // MH_GYUJTO
    QLabel* Label6;
};

} // namespace masterdata
