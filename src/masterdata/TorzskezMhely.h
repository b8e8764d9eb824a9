// Workplaces: the master-data window over MHely; each workplace names its payment place.
#pragma once

#include "masterdata/TorzskezForm.h"

class QLabel;

class TTorzskezMhelyForm : public masterdata::TTorzskezForm {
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
