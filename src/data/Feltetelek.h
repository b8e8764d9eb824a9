// The conditions of a list's statement, built from its selection with every value bound: codes
// compare as text, months as integers, dates as dates; nothing a user typed reaches the statement's
// text. Field names go through the identifier quoting ("t.SF_JCKOD" names a field of the table
// aliased t).
//
//   data::Feltetelek f;
//   f.Tartomany("SF_DGTORZSSZAM", dolgozoTol, dolgozoIg)   // codes: the trimmed field texts
//    .Egyenlo("SF_HONAP", honap)                           // a month: an int
//    .Egyenlo("SF_KIFIZDAT", kifizDat);                    // a payment date: an engine::Date
//   q.SetSQL("SELECT * FROM " + engine::QuoteTableName(tabla) + f.Where() + " ORDER BY SF_DGTORZSSZAM");
//   f.Kot(q);
#pragma once

#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Value.h"

#include <string>
#include <utility>
#include <vector>

namespace data {

// A from-to pair of codes as a list's selection holds them: the two fields' trimmed texts, in the
// order they were typed (forms::TListForm::Kodok reads them). A blank end stays empty; what it means
// is the condition's: Tartomany selects nothing on it, NyitottTartomany leaves that side open.
struct KodTartomany {
    std::string tol;
    std::string ig;
};

class Feltetelek {
  public:
    // Parameter names are the prefix and a number (":f1", ":f2"), so that two sets of conditions
    // can stand in one statement under two prefixes.
    explicit Feltetelek(std::string elotag = "f") : elotag_(std::move(elotag)) {}

    // mezo >= tol AND mezo <= ig. A from value above the to value selects nothing.
    Feltetelek& Tartomany(const std::string& mezo, engine::Value tol, engine::Value ig);
    Feltetelek& Tartomany(const std::string& mezo, const KodTartomany& t) {
        return Tartomany(mezo, engine::Value(t.tol), engine::Value(t.ig));
    }
    Feltetelek& Egyenlo(const std::string& mezo, engine::Value ertek);
    // A range whose blank end leaves that side open and lets the rows without a value in (a job
    // number, a cost collector): both ends given: mezo >= tol AND mezo <= ig, rows without a value
    // left out; only one end given: the rows on that side and the rows without a value (NULL or
    // blank); neither given: no condition. tol and ig are the trimmed field texts.
    Feltetelek& NyitottTartomany(const std::string& mezo, const std::string& tol, const std::string& ig);
    // A range the clerk may leave blank (a pension fund range): an end given bounds its side as text
    // (a blank value lies below every from code and within every to code), a blank end leaves its side
    // open; neither given: no condition, the rows without a value come in too.
    Feltetelek& ElhagyhatoTartomany(const std::string& mezo, const KodTartomany& t);
    // mezo IN (...); an empty list selects nothing.
    Feltetelek& Bennevan(const std::string& mezo, const std::vector<engine::Value>& ertekek);

    bool Ures() const { return feltetelek_.empty(); }
    // " WHERE a AND b ..." ("" without conditions), and " AND a AND b ..." to follow a WHERE of the
    // caller's own.
    std::string Where() const;
    std::string And() const;
    // Binds the values to the statement's parameters (the statement's text must be set).
    void Kot(engine::Query& q) const;
    void Kot(engine::Statement& st) const;

  private:
    std::string Parameter(engine::Value v);
    std::string elotag_;
    std::vector<std::string> feltetelek_;
    std::vector<std::pair<std::string, engine::Value>> ertekek_;
};

// A field name as SQL text: "SF_JCKOD" or, with an alias, "t"."SF_JCKOD".
std::string MezoNev(const std::string& mezo);

} // namespace data
