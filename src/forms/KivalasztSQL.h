// The query pick dialog ("Kiválasztás"): a resizable pick list over any table, through a query of
// its own. The caller names the fields with their widths and may add a condition; the user searches
// by typing, sorts by moving a column to the front, narrows the list with "-tól"/"-ig" filters taken
// from the current row and can see the whole record in the grid's hint. The caller's table follows
// the current row; a choice leaves it there, Esc puts it back where it was.
//
//   f.KivalasztSQLBeallit(DM1->TableDolgozo, {&DG_TORZSSZAM, &DG_NEV}, {73, 336}, "", 0);
//   ui::ShowModal(f);
//   if (f.ValasztasTortent()) code = DM1->TableDolgozo.FieldByName("DG_TORZSSZAM").AsString();
#pragma once

#include "engine/Query.h"
#include "engine/Table.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QMenu;
class QTimer;
class QWidget;

namespace ui {
class DBGrid;
class DataSource;
} // namespace ui

namespace forms {

class TKivalasztSQLForm : public QDialog {
    Q_OBJECT
  public:
    explicit TKivalasztSQLForm(QWidget* parent = nullptr);
    ~TKivalasztSQLForm() override;

    QWidget* Panel1;
    QLineEdit* Edit1; // the typed search text (disabled)
    QWidget* Panel2;
    ui::DBGrid* DBGrid1;
    QWidget* Panel3; // the filter conditions, hidden until "Szűrő feltételek" is checked
    QListWidget* ListBox1;
    QTimer* Timer1;
    engine::Query QueryKivalaszt;
    ui::DataSource* DataSourceQueryKivalaszt;
    QMenu* PopupMenu1;
    QAction* PopupTol;
    QAction* PopupIg;
    QAction* PopupTorles;
    QAction* PopupSzuroFeltetelek;
    QAction* PopupTeljesTartalom;

    // Prepares and opens the query; called before each showing. widths: pixels, 0 = hidden;
    // feltetel: a complete clause beginning with "Where" (program text, never user input), whose
    // values are ":name" parameters given in parameterek; pozicio 1 starts on the table's current
    // record.
    void KivalasztSQLBeallit(engine::Table& tabla, const std::vector<engine::Field*>& mezok,
                             const std::vector<int>& szelessegek, const std::string& feltetel, int pozicio,
                             const std::map<std::string, engine::Value>& parameterek = {});
    bool ValasztasTortent() const { return chosen_ == 1; }
    // Puts the caller's table on the query's current row and rebuilds the whole-record hint.
    void TablaRaall();
    void Timer1Timer();
    int Ticks() const { return ticks_; }

    void PopupTolClick() { Szures(">="); }
    void PopupIgClick() { Szures("<="); }
    void PopupTorlesClick();
    // Columns in a new order (field names, left to right): the query is rebuilt and sorted by them.
    void OszlopSorrend(const std::vector<std::string>& mezok);

    // The statement's lines as the dialog keeps them (the select line, the caller's condition,
    // the filters, the order line).
    const std::vector<std::string>& SQLSorok() const { return lines_; }
    const QString& Hint() const { return hint_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    void GridKeyPressed(QKeyEvent* e, bool& handled);
    void TypeAhead(const QString& text);
    void Szures(const char* op);
    void Nyit();
    void OszlopBeallit();
    void SelectSor();

    int chosen_ = 0;
    int ticks_ = 0;
    int conditioned_ = 0;
    engine::Table* tabla_ = nullptr;
    engine::Bookmark saved_;
    std::vector<std::string> mezok_; // the fields in column order
    std::vector<std::string> lines_;
    std::map<std::string, engine::Value> params_;         // the filters' values, bound by name
    std::map<std::string, engine::Value> feltetelParams_; // the caller's condition's values
    std::vector<std::string> kulcs_; // the table's key fields (how TablaRaall finds the record)
    QString hint_;
};

} // namespace forms
