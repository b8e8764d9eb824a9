// Payment places: the master-data window over KifHely.
#pragma once

#include "masterdata/TorzskezForm.h"

class TTorzskezKifhelyForm : public masterdata::TTorzskezForm {
    Q_OBJECT
public:
    explicit TTorzskezKifhelyForm(QWidget* parent = nullptr);
    ui::DBEdit* DBEdit1; // KH_KOD
    ui::DBEdit* DBEdit2; // KH_NEV
};
