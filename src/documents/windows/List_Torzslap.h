// The window "Listázás/Dolgozó" of the employee window's "Törzslap" button: the employee range
// (defaults: the smallest and largest code of the register) and "ABC sorrend :" (name order instead
// of the register's key order); "Lekérdezés" previews the master sheets.
#pragma once

#include "documents/windows/List_TorzslapQR.h"
#include "forms/ListForm.h"

#include <memory>

namespace documents {

class TList_TorzslapForm : public forms::TListForm {
    Q_OBJECT
  public:
    explicit TList_TorzslapForm(QWidget* parent = nullptr);
    ~TList_TorzslapForm() override;

    ui::MaskEdit *MaskEdit1, *MaskEdit2; // employee from, to
    QCheckBox* CheckBox1;                // "ABC sorrend :"

    void BitBtn1Click() override;
    TList_TorzslapQRForm& QRForm() { return *qrForm_; }

  private:
    std::unique_ptr<TList_TorzslapQRForm> qrForm_;
};

} // namespace documents
