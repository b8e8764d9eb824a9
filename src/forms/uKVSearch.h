// The grid search dialog: a read-only grid over chosen fields of a table through a query of its own.
// Typing searches the first (bold) column, dragging a column or "Előre" on its title sorts by the
// new column order, the grid menu narrows the rows with comparisons against the current first-column
// value, totals the numeric columns and sends everything to a workbook. Opened by KVSearchRecord.
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QTimer;

namespace ui {
class DBGrid;
class DataSource;
} // namespace ui

namespace forms {

class TfrmKVSearch : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmKVSearch(QWidget* parent = nullptr);
    ~TfrmKVSearch() override;

    QLineEdit* Edit1;
    ui::DBGrid* DBGrid1;
    QListWidget* ListBox1; // filter lines (hidden)
    QListWidget* ListBox2; // totals lines (hidden)
    QListWidget* ListBox3; // the bottom list
    QLabel* StatusPanel[3];
    QTimer* Timer1;
    engine::Table Table1;
    engine::Query Query1;
    ui::DataSource* DataSource1;
    QMenuBar* MainMenu;
    QMenu *MNU_Kuldes, *MNU_Sugo, *PopupMenu1, *PopupMenu2;
    QAction *MNU_Kuldes_Nyomtat, *MNU_Kuldes_Fajlba, *MNU_Sugo_Kivalaszt, *MNU_Sugo_Nevjegy;
    QAction *PopupGrid_Nagyobb, *PopupGrid_NagyobbEgyenlo, *PopupGrid_Egyenlo, *PopupGrid_KisebbEgyenlo,
        *PopupGrid_Kisebb, *PopupGrid_NemEgyenlo, *PopupGrid_EgyenloUres, *PopupGrid_NemEgyenloUres;
    QAction *PopupGrid_SzuroFelt, *PopupGrid_Osszeg, *PopupGrid_SzuroFeltTorles, *PopupGrid_OsszegSzam,
        *PopupGrid_OsszegTorles, *PopupGrid_TeljesSorKijelol, *PopupTitle_Elore;

    // The values of the caller's where text's parameters, bound at every opening.
    std::vector<std::pair<std::string, engine::Value>> WhereParams;

    // Captions from the text table.
    void NyelvBeallit(char language);
    char Language() const { return language_; }
    // The statement: the select list from the caller's fields (names, in their order) whose Tag is
    // 0 or more; the where text; the order by their positions.
    void KezdetiSQLosszeallit(const std::string& tableName, const std::string& where,
                              const std::vector<std::string>& names);
    void SzelessegBeallit();
    // Opens Query1 (and sets up the columns).
    void Nyit();
    bool Chosen() const { return chosen_ == 1; }
    const std::vector<std::string>& SQLSorok() const { return lines_; }

    void Timer1Timer();
    // Grid menu: refresh the comparison captions as the menu does when it opens.
    void PopupMenu1Popup();
    // op: ">", ">=", "=", "<=", "<", "<>", " Is Null", " Is Not Null".
    void Szures(const std::string& op);
    void SzuroFeltTorles();
    void OsszegSzam();
    void OsszegTorles();
    void OszlopSorrend(const std::vector<std::string>& fields, bool dragged);
    void TitleClick(int column);
    void TitleElore();
    void MNU_Kuldes_FajlbaClick();
    void AlsoListaFrissit();

  protected:
    void done(int r) override;
    // The window sees keys first: a key outside the search text types ahead (as in the grid);
    // entering the search text or the grid starts a new text.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void GridKeyPressed(QKeyEvent* e, bool& handled);
    void TypeAhead(const QString& text, const QString& before);
    void OszlopBeallit();
    void Statusz();
    std::string SelectSor(const std::vector<std::string>& fields) const;
    void ElsoSorra();
    void KeyPreview(QWidget* w);

    char language_ = 'H';
    int conditioned_ = 0;
    int chosen_ = 0;
    int titleColumn_ = 0;
    int moved_ = 0;
    std::string tableName_;
    std::vector<std::string> lines_;
    std::vector<std::pair<std::string, engine::Value>> params_;
    int listaKijeloles1_ = -1, listaKijeloles2_ = -1;
};

} // namespace forms
