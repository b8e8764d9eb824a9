// The pick dialog ("Kiválasztás"): the small modal list from which a clerk picks a code with F2.
//
// KivalasztBeallit copies one master table of the data module into RxMemory2 and shows two or three
// of its columns; typing searches the bold column, a click on a title sorts by that column. While
// the dialog is open the data module's table follows the cursor (Raall); a choice leaves it on the
// chosen record, Esc returns it to the record it was on before.
//
//   KivalasztForm->KivalasztBeallit(5, "", "DG_TORZSSZAM", 73, "DG_NEV", 336, "DG_MHKOD", 43, 0);
//   ui::ShowModal(*KivalasztForm);
//   if (KivalasztForm->ErtekAtad()) code = DM1->TableDolgozo.FieldByName("DG_TORZSSZAM").AsString();
#pragma once

#include "engine/Dataset.h"
#include "forms/KodMezo.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QLineEdit;
class QTimer;
class QKeyEvent;

namespace engine {
class Table;
}

namespace ui {
class DBGrid;
class DataSource;
} // namespace ui

namespace forms {

class TKivalasztForm : public QDialog {
    Q_OBJECT
  public:
    explicit TKivalasztForm(QWidget* parent = nullptr);
    ~TKivalasztForm() override;

    ui::DBGrid* DBGrid1;
    QLineEdit* Edit1; // the typed search text (disabled: shown, not edited)
    QTimer* Timer1;   // 1 s; ten ticks without a key empty the search text
    ui::DataSource* DataSourceRxMemory2;

    // Prepares the dialog before each showing. mode 1..8 (the declarations of forms/KodMezo.h); tipus
    // filters the value sets in mode 1; empty field names leave their column out; pozicio 1 starts
    // on the table's current record, anything else on the first row.
    void KivalasztBeallit(int mode, const std::string& tipus, const std::string& elsoMezo, int elsoSzel,
                          const std::string& masodikMezo, int masodikSzel, const std::string& harmadikMezo,
                          int harmadikSzel, int pozicio);
    // The same for a declared code field: its mode and its declared columns.
    void KivalasztBeallit(const KodMezo& mezo, const std::string& tipus, int pozicio);
    // True exactly when the last showing ended with a choice.
    bool ErtekAtad() const { return chosen_ == 1; }
    // Puts the data module's table on the record under the grid's cursor.
    void Raall();
    // One tick of Timer1 (the timer calls it; tests call it in place of waiting).
    void Timer1Timer();
    int Ticks() const { return ticks_; }
    int Mode() const { return mode_; }
    // The grid's width by the width rule (the grid widget itself is laid out to it).
    int GridWidth() const { return gridWidth_; }

    // The data module table of a mode (nullptr outside 1..8 or without the data module).
    static engine::Table* ModeTable(int mode);

  protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    void GridKeyPressed(QKeyEvent* e, bool& handled);
    void TitleClick(int column);
    void TypeAhead(const QString& text);
    std::string SearchField(int column) const;
    void BuildSearchIndex();

    int chosen_ = 0;
    int ticks_ = 0;
    int mode_ = 0;
    int columnCount_ = 0;
    int gridWidth_ = 0;
    engine::Bookmark saved_;
    // The searched column's values, lower-cased, in RxMemory2's current order, made when the list
    // is set up or sorted: a key stroke (the first one too) scans short strings, from the first row
    // whose value begins with the typed text's first letter, or first two letters (searchStart_).
    std::vector<std::string> searchIndex_;
    std::unordered_map<uint64_t, size_t> searchStart_[2]; // one, two leading letters → first row
    int searchIndexColumn_ = -1;
};

// One showing of a pick dialog for a code field.
struct KivalasztBeallitas {
    const KodMezo* mezo = nullptr; // the code field; nullptr: no pick
    std::string tipus;             // the value-set type of a value-set code (mode 1)
    int pozicio = 0;               // 0: opened at the first row, 1: at the table's current record
};

// F2 in a code field: the pick dialog of the field's mode (the query pick dialog for a field
// declared with mode 0) with the declared columns; true when the user chose a row. The dialog
// leaves the field's master table on the chosen record, where the caller reads its key.
bool Kivalaszt(const KivalasztBeallitas& b);
// Replaces the dialog behind Kivalaszt (tests install a stand-in); empty: back to TKivalasztForm,
// created for each showing.
using KivalasztFn = std::function<bool(const KivalasztBeallitas&)>;
void SetKivalaszt(KivalasztFn fn);

// F2 in the company code of the backup window: the pick dialog in its company mode at its first
// row (CG_KOD 25, CG_NEV 336, CG_RNEV 116 wide). Returns the chosen CG_KOD, or nullopt when the
// user closed it without a choice. TableCegek is back on its current record afterwards either way
// (the caller only wants the code). TableCegek must be open.
std::optional<std::string> KivalasztCegMentesHez(QWidget* parent = nullptr);

} // namespace forms
