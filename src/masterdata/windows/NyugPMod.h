// The pension funds: the year's fund table (NyugP, shared by every company) edited row by row in a
// grid. The window's state is the table's: "Felvitel" appends a row and "Módosít" (F12) edits the
// current one, with the grid's cells open for typing; "Rögzítés" posts, "Mégsem" (Esc) cancels. The
// "Típus" column offers the fund types of the value sets (type "P"). A fund that an employee of any
// company names cannot be deleted.
#pragma once

#include "ui/Button.h"
#include "ui/DBEditGrid.h"

#include <QDialog>

namespace masterdata {

class TNyugPModForm : public QDialog {
    Q_OBJECT
  public:
    explicit TNyugPModForm(QWidget* parent = nullptr);
    ~TNyugPModForm() override; // FormDestroy

    ui::DataSource* DataSource1;
    ui::DBEditGrid* DBGrid1;
    ui::Button *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn9, *BitBtn10, *BitBtn11;
    QWidget* Panel1; // the buttons' strip

    void BitBtnClick(int tag);
    void DataSource1StateChange();
    bool FormCloseQuery();
    // Browse, or a row being added or modified.
    bool Szerkesztes() const;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void resizeEvent(QResizeEvent* e) override; // FormResize

  private:
    void FormCreate();
    bool FormKeyDown(QKeyEvent* e);
    void Torles();
    void Megsem();
    void Rogzites();

    bool closing_ = false;
    bool nyitva_ = false;
};

} // namespace masterdata
