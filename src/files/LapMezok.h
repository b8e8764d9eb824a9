// The cells of the monthly declaration's sheet tables in the XML file: one cell (XmlMezoElem) and
// every filled cell of every page of one sheet dataset (LapMezokIras). A page is a row of the sheet
// that belongs to the current header (the dataset shows just those rows); cells follow the order of
// the dataset's fields, and the pages of a cell follow one another.
#pragma once

#include "engine/Dataset.h"
#include "files/XmlIro.h"

#include <string>
#include <vector>

namespace files {

// The text of a cell for the file: a text field as stored; an integer field unless empty or 0; a
// float field rounded to whole forints (Kerekit) unless 0; a date field as YYYYMMDD (szelesseg 0
// or 8) or MMDD (4) unless empty. "" means the cell is left out. Another field type gives the
// notice "Nem található a mező típusa: " and the name.
std::string MezoErtek(const engine::Field& f, int szelesseg, Ertesitesek& e);

// One cell: the element nev ("mezo") with the value and the identifier, closed, left out when the
// value is empty. With no identifier given and lap above 0 the standard identifier of the cell on
// that page is made (files/Eazon.h), only for a cell that is written.
void XmlMezoElem(XmlIro& iro, const std::string& nev, const engine::Field& f, const std::string& eazon,
                 int szelesseg, int lap);

// Every cell (field whose name begins with "S") of every page of the sheet dataset, from its first
// row: the date cells S700B-S715B and S700C-S715C as MMDD; the cells a form wants even when zero
// (by the dataset's component name: TableMAB04's S361C, ...) as a whole number whenever not empty;
// a cell with a special code under that code; any other cell by XmlMezoElem.
void LapMezokIras(XmlIro& iro, engine::DataSet& lap);

// LapMezokIras for the same sheet over and over (each employee's pages of one sheet in a run): what
// each field is (a date, a cell written even when zero, a special code) and the parts of its
// identifier are worked out once, at the field's first use, not for every cell of every page; the
// cells' values of all the pages are read once (the dataset's cursor does not move).
class LapMezokIro {
  public:
    void Ir(XmlIro& iro, engine::DataSet& lap);

  private:
    enum class Fajta { Kihagyott, Datum, Nullaval, Kulon, Sima };
    struct Mezo {
        Fajta fajta = Fajta::Kihagyott;
        bool kulonKod = false; // identified by its special code
        bool reszekKeszek = false;
        std::string elotag; // the sheet code, before the page
        std::string utotag; // after the page: section letter and row, column and "A" or special code
    };
    const std::string& Azonosito(Mezo& m, const engine::Field& f, int oldal, Ertesitesek& e);

    std::string adathalmaz_;
    std::vector<std::string> nevek_;
    std::vector<Mezo> mezok_;
    std::vector<int> irtak_;             // the cells' fields, in the dataset's order
    std::vector<engine::Value> ertekek_; // their values, page after page
    std::string azonosito_;
};

// Whether the cell of that sheet dataset is written even when zero.
bool NullavalIsIrt(const std::string& adathalmaz, const std::string& mezonev);

} // namespace files
