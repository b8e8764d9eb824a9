// The page builder of the return's two sheet editors: a page of data-aware controls laid out from
// a description of its rows, the sheets' rows read from the cell catalogue (data/BevallasCellak.h),
// so that no cell of the form is placed by hand.
#pragma once

#include "masterdata/ErtekHatarok.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace ui {
class DataSource;
class DBDateEdit;
class DBEdit;
} // namespace ui

namespace monthlydecl {

// A field on a page, with the only values offered for entry (empty: any).
struct LapMezo {
    std::string nev;
    std::vector<std::string> ertekek;
};

// One row of a page: its caption and its fields side by side. A row of the form (sor > 0) gets a
// caption label that names MAB_SOR with the row as its Tag (SorFeliratBetolt captions it; until
// then it shows the row number), and its cells stand in the columns of their letters.
struct LapSor {
    QString felirat;
    std::vector<LapMezo> mezok;
    int sor = 0;
};

// The rows of a sheet: first the sheet's own fields that are neither its key nor a cell (the
// employee's data codes and the insured period of the later sheets, the marks of the sheet), each
// on a row under its caption (LapMezoFelirat.h), then one row per row of the form with its cells, from the
// cell catalogue.
std::vector<LapSor> LapSorai(const std::string& tabla);

// A number edit of a page and the range its text is checked against (masterdata/ErtekHatarok.h).
struct SzamMezo {
    ui::DBEdit* edit;
    std::string nev; // the field, named in the refusal
    masterdata::ErtekHatar hatar;
};

// The range of a number field of a return table: a cell of the catalogue holds a whole number of
// 32 bits, below 0 too (a correction item, a difference the form works out); the sheet's other
// number fields (counts, serials) hold whole numbers from 0.
masterdata::ErtekHatar SzamMezoHatara(const std::string& tabla, const std::string& mezo);

// What the builder made: the controls in entry order, each with its field.
struct EpitettLap {
    std::vector<std::pair<std::string, QWidget*>> vezerlok;
    std::vector<ui::DBDateEdit*> datumok; // the date edits, checked on leaving
    std::vector<SzamMezo> szamok;         // the number edits, checked before a save
    QWidget* Vezerlo(const std::string& mezo) const;
    QWidget* Elso() const { return vezerlok.empty() ? nullptr : vezerlok.front().second; }
    QWidget* Utolso() const { return vezerlok.empty() ? nullptr : vezerlok.back().second; }
};

// Lays the rows out on the page (whose layout the builder fills) in a scrolling area, every control
// bound to its field of the data source's table `tabla` (a return table, data/tables): a number
// cell is an edit of ten digits, a text an edit of its width with the field's mask, a date a date
// edit that may stay empty, a field with offered values a drop-down list of them. Each control is
// named by its field.
EpitettLap LapEpit(QWidget& lap, ui::DataSource& forras, const std::string& tabla,
                   const std::vector<LapSor>& sorok);

} // namespace monthlydecl
