// The value sets: the master-data window over the current company's Ertekkeszlet (its code lists and,
// under type "0", the year's parameters). The pair of type and code is the key: both are locked
// while a row is modified. F2 opens the grid search dialog over the whole table. A parameter row
// that the program reads cannot be deleted.
#pragma once

#include "forms/TorzskezForm.h"

namespace masterdata {

class TSzervizErtekkeszletForm : public forms::TTorzskezForm {
    Q_OBJECT
  public:
    explicit TSzervizErtekkeszletForm(QWidget* parent = nullptr);
    ~TSzervizErtekkeszletForm() override;
    ui::DBEdit* DBEdit1; // EK_TIPUS
    ui::DBEdit* DBEdit2; // EK_TIPUSNEV
    ui::DBEdit* DBEdit3; // EK_ERTEK
    ui::DBEdit* DBEdit4; // EK_ERTEKNEV
    ui::DBEdit* DBEdit5; // EK_ERTEKCHAR
    ui::DBEdit* DBEdit6; // EK_ERTEKNUM

    // The table is read-only in the data module: writable only while this window has it open.
    void TableNyitZar(int mit) override;
    // F2 in browse: the grid search dialog over the table, then the record chosen there.
    void KVKereses();
    // False, after saying why, for a parameter row that the program reads.
    bool TorolhetoSor();

  protected:
    // "Mégsem" is the window's cancel button: Esc cancels an edit wherever the focus is.
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace masterdata
