// The frame of the windows that edit one small table row by row in a grid (the pension funds, the
// items to be transferred). The window's state is the table's: "Felvitel" (Ins) appends a row and
// "Módosít" (F12) edits the current one, with the grid's cells open for typing; "Rögzítés" posts,
// "Mégsem" (Esc) cancels, "Törlés" (Del) asks "Valóban törölni szeretné a rekordot?" and deletes.
// Closing asks "Valóban ki szeretne lépni?" while browsing and "Félbeszakítja a műveletet?" while a
// row is open (Yes gives the row up). "Kilépés" stays 90 pixels from the right edge.
//
//   class TUtalModForm : public forms::TRacsKarbantartoForm {
//       TUtalModForm() : TRacsKarbantartoForm("Szerviz/Utalandó tételek karbantartása", "UtalModForm",
//                                             data::DM1->TableUtal) {
//           Oszlop("UT_JCKOD", 70);
//           ...
//           OlvasottTablak = {&data::DM1->TableJogcim};
//           FormCreate();
//       }
//   };
#pragma once

#include "engine/Table.h"
#include "forms/KodMezo.h"
#include "forms/RacsBezaras.h"
#include "ui/Button.h"
#include "ui/DBEditGrid.h"

#include <QDialog>

#include <optional>
#include <vector>

namespace forms {

class TRacsKarbantartoForm : public QDialog {
    Q_OBJECT
  public:
    TRacsKarbantartoForm(const QString& caption, const char* name, engine::Table& tabla,
                         QWidget* parent = nullptr);
    ~TRacsKarbantartoForm() override; // FormDestroy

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
    // A grid column: the field, its width in pixels, its title ("": the field's display label).
    void Oszlop(const char* mezo, int szeles, const QString& cim = {});
    // A column of a code that must exist in its master table (forms/KodMezo.h): an unknown code is
    // refused with the code's message, the typed text kept and the field's code unchanged.
    void KodOszlop(const char* mezo, int szeles, const KodMezo& kod, const QString& cim = {});
    // Opens the tables read-only (OlvasottTablak) and the edited table for writing; call last in the
    // window's constructor.
    void FormCreate();
    // Tables the window reads (a lookup's table): opened read-only, closed and their flag restored.
    std::vector<engine::Table*> OlvasottTablak;
    // The edited table's read-only flag after the window closes; unset: as it was before.
    std::optional<bool> ZaraskorCsakOlvashato;
    // The height of the window's own strip between the grid and the buttons, and its placing.
    int AlsoSav = 0;
    virtual void AlsoSavElhelyez(int /*top*/, int /*width*/) {}
    // False keeps the current row (the window has said why). Asked before the question.
    virtual bool TorolhetoE() { return true; }
    // The row's values just before it is posted (a code kept without blanks around it); an
    // engine::AbortError refuses the row (the window has said why) and keeps it open.
    virtual void RogzitesElott() {}

    engine::Table& Tabla() { return tabla_; }

    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void resizeEvent(QResizeEvent* e) override; // FormResize

  private:
    bool FormKeyDown(QKeyEvent* e);
    void Torles();
    void Megsem();
    void Rogzites();

    engine::Table& tabla_;
    RacsBezaras bezaras_;
    struct Megnyitott {
        engine::Table* tabla;
        bool readOnly;
    };
    std::vector<Megnyitott> megnyitott_;
    bool nyitva_ = false;
    bool readOnlyElotte_ = false;
};

} // namespace forms
