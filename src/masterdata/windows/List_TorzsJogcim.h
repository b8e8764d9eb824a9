// The pay item code list: the selection window (a range of codes, opened from the pay item code
// window's "Listázás") and its report form (code, name, type and formula kind as stored).
#pragma once

#include "forms/ListForm.h"
#include "forms/ListQRForm.h"

#include <memory>

namespace masterdata {

class TList_TorzsJogcimQRForm : public forms::TListQRForm {
  public:
    TList_TorzsJogcimQRForm();
    report::Label *QRLabel11, *QRLabel12, *QRLabel13, *QRLabel14; // JC_KOD, JC_NEV, JC_TIPUS, JC_SZAMKEP
};

class TList_TorzsJogcimForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_TorzsJogcimForm(QWidget* parent = nullptr);
    ~TList_TorzsJogcimForm() override;

    ui::MaskEdit *MaskEdit7, *MaskEdit8; // from, to
    QLabel *Label31, *Label32, *Label25, *Label26;
    std::unique_ptr<TList_TorzsJogcimQRForm> List_TorzsJogcimQRForm;

    void BitBtn1Click() override;
};

} // namespace masterdata
