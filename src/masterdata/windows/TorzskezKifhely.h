// Payment places: the master-data window over KifHely.
#pragma once

#include "forms/TorzskezForm.h"

namespace masterdata {

class TTorzskezKifhelyForm : public forms::TTorzskezForm {
    Q_OBJECT
  public:
    explicit TTorzskezKifhelyForm(QWidget* parent = nullptr);
    ui::DBEdit* DBEdit1; // KH_KOD
    ui::DBEdit* DBEdit2; // KH_NEV
};

} // namespace masterdata
