// The brought-forward data window ("Törzskezelés/Hozott Adatok"): amounts an employee brings into the
// year's records, one set per employee, month and recording date, under the pay codes from "800".
//
// The clerk gives the month (the recording date is proposed: the 3rd of the next month), the date and
// the employee (F2 picks), and Enter: the list shows every brought-forward code with amount 0, the
// amounts are typed into its "Összeg" column, and "Rögzítés" stores the rows that are not 0 once
// rounded (payroll::HozottAdatokRogzitese, one transaction). When items are stored already for the
// employee, month and date, the window asks whether to delete them first; on "No" they stay and the
// new ones are numbered after them.
//
// While the list is edited, the payroll table of the data module is filtered by
// data::TDM1::HozottAdatokFilter, which reads the window's month and date through data::FilterControls.
#pragma once

#include "data/DataModule1.h"
#include "payroll/Tetel.h"
#include "payroll/TetelTarolas.h"
#include "ui/Button.h"
#include "ui/DateEdit.h"
#include "ui/MaskEdit.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QSpinBox>
#include <QTableView>

#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace forms {
class KodBevitel;
}

namespace payroll {

// The edit list as the grid shows it: code and name read-only, the amount editable.
class HozottListaModell : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;
    static constexpr int kOsszegOszlop = 2;

    void Beallit(std::vector<Tetel> lista);
    void Urit() { Beallit({}); }
    const std::vector<Tetel>& Lista() const { return lista_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    std::vector<Tetel> lista_;
};

// The grid of the edit list: typing in the amount column starts the edit, Enter takes the amount and
// moves to the next row.
class OsszegDelegate;
class HozottRacs : public QTableView {
    Q_OBJECT
  public:
    explicit HozottRacs(QWidget* parent = nullptr);
    // Takes the amount of a cell still being edited into the list and closes its editor; false when
    // its text is refused (told), which then stays in the cell for the correction.
    bool SzerkesztesLezarasa();

  protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    OsszegDelegate* osszeg_;
};

class THozottAdatokForm : public QDialog, public data::FilterControls {
    Q_OBJECT
  public:
    explicit THozottAdatokForm(QWidget* parent = nullptr);
    ~THozottAdatokForm() override;

    // --- components
    QSpinBox* CurrencyEdit1; // the month, "01".."12"
    ui::DateEdit* DateEdit1; // the recording date (stored as the items' payment date)
    ui::MaskEdit* MaskEdit4; // the employee's register number (F2)
    QLabel* Label6;          // the employee's name
    HozottRacs* DBGrid1;     // the edit list
    HozottListaModell* Lista;
    ui::Button *BitBtn11, *BitBtn9, *BitBtn10; // "Rögzítés", "Mégsem", "Kilépés"

    // --- state
    bool Szerkesztes() const { return szerkesztes_; } // the list is being edited
    bool ListaKell = false;                           // Enter or a pick asked for the list

    // --- behaviour
    void FejAlaphelyzet(); // leave the list, clear the employee, disable the buttons, focus the month
    void DatumJavaslat();  // the proposed recording date of the month
    void ListaEpites();
    void Rogzites();
    void Megsem();
    void BitBtn10Click();
    bool FormCloseQuery();

    // --- data::FilterControls
    std::string MonthText() const override;
    std::string PaymentDateText() const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void done(int r) override;

  private:
    void FejKeyDown(QWidget* w, QKeyEvent* e, bool& handled);
    void FejExit(QWidget* w);
    void DolgozoKivalasztas();
    void Inditas();
    void SzerkesztesBeallit(bool be);
    void FormClose();
    std::string Torzsszam() const;
    std::optional<engine::Date> Datum() const;

    forms::KodBevitel* torzsszamKod_ = nullptr; // the number, checked on leaving and before the list
    bool szerkesztes_ = false;
    bool closing_ = false;
    QWidget* belepett_ = nullptr; // the head field that has the focus
    TetelKulcs kulcs_;            // the employee, month and date of the list being edited
    int ev_ = 0;                  // the year the date proposals are built on
};

// The menu entry point: "Hozott Adatok" of the master-data menu.
void HozottAdatokMegnyit();

} // namespace payroll
