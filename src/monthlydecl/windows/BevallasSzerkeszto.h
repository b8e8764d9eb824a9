// What the return's two sheet editors (TMABForm, TMABOSZForm) share over the master-data window
// frame: the header's key entries, the pages built from the cell catalogue, the opening of the
// return's tables with their field check, the period check, and the delete of a header with its
// pages in one transaction.
#pragma once

#include "forms/TorzskezForm.h"
#include "monthlydecl/windows/LapEpito.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ui {
class DBComboBox;
class DBDateEdit;
class DBEdit;
} // namespace ui

namespace monthlydecl {

class TBevallasSzerkesztoForm : public forms::TTorzskezForm {
    Q_OBJECT
  public:
    TBevallasSzerkesztoForm(engine::Table& fej, const QString& caption, QWidget* parent);

    // The header's key entries in the header group ("Fej adatok").
    ui::DBEdit* HonapEdit = nullptr;
    ui::DBDateEdit* TolEdit = nullptr;
    ui::DBDateEdit* IgEdit = nullptr;
    ui::DBComboBox* JellegCombo = nullptr; // tag 1: Enter goes to the header page's first field

    struct Oldal {
        QWidget* lap;
        std::string alapnev; // the table's name without the company's code ("MAB04")
        engine::Table* tabla;
        ui::DataSource* forras;
        EpitettLap vezerlok;
    };
    std::vector<Oldal> Oldalak; // the tabs in order: the header's page, then the sheets (grows while built)

  protected:
    // "Hónap :", "Időszak :" (two date edits joined by "-") and "Jelleg :" (the 21 kinds), bound to
    // the header table, on the header group; checked on leaving (dates, the period).
    void KulcsSorok();
    // A tab of the table's fields: the rows laid out by the page builder, their controls in the tab
    // order and their dates checked on leaving; Enter in its last field is `utolsoTag`.
    Oldal& OldalEpit(const QString& felirat, engine::Table& tabla, const std::string& alapnev,
                     const std::vector<LapSor>& sorok, int utolsoTag);
    // Every page's row captions from the year's table MAB.
    void SorFeliratok();
    // Opens a table of the return: the field check, the header masks and labels of the tables,
    // and the record filter of its header when one is given.
    static void TablaNyit(engine::Table& t, const std::string& alapnev,
                          std::function<bool(engine::DataSet&)> szuro = {});
    static void TablaZar(engine::Table& t);
    // The key entries of the header filled in: month, both dates, kind.
    bool KulcsKitoltve() const;
    // Deletes the rows of each sheet that its filter shows and then the header's current row, in
    // one transaction: a failure leaves the header and all its pages as they were.
    void FejTorles(engine::Table& fej, const std::vector<engine::Table*>& lapok);
    // Re-reads the tables (the sheets show the pages of the header now current).
    static void Ujraolvas(const std::vector<engine::Table*>& tablak);
    // The sheets' tables, in the tabs' order (every tab but the header's).
    std::vector<engine::Table*> LapTablak() const;
    // Opens the sheets, each with the record filter that ties its rows to the current header;
    // closes them with their filters off.
    void LapokNyit(const std::function<bool(engine::DataSet&)>& szuro);
    void LapokZar();

  private:
    // The checks of what was typed: a number edit's whole text as a number of its field's range, a
    // date edit's text as a day. A refusal names the field, returns the focus and answers false.
    bool SzamRendben(const SzamMezo& m);
    bool DatumRendben(ui::DBDateEdit* d);
    // Before "Rögzítés": the number edits the clerk typed into since the page's editing began, and
    // every date edit. A value the clerk did not touch is the stored one, and it does not stop the
    // save of what he did change (a working amount the totalling stored below 0, a field he cannot
    // see on the page shown).
    bool BeirtAdatokRendben();
    // The number edits typed into (textEdited: the clerk's keys, never a reload from the record);
    // a page's edits are forgotten whenever its table changes state (editing begins, is saved or
    // cancelled).
    std::set<const ui::DBEdit*> beirtSzamok_;
};

} // namespace monthlydecl
