// The selection of the payroll rows a summary reads, as the selection window's fields hold it, and
// the conditions it makes: months as integers, payment dates as dates, codes as the trimmed field
// texts, every value bound. Job number and cost collector ranges are half-open: a blank end leaves
// that side open and lets the rows without a value in (data::Feltetelek::NyitottTartomany), so the
// window's defaults (data::HatarokUresElol) admit every row.
//
//   summaries::SzamfejtValasztas v;
//   v.honap = {{3, 3}};
//   v.kifizDatum = {{engine::Date::FromYmd(2015, 3, 1), engine::Date::FromYmd(2015, 3, 31)}};
//   v.munkahely = {{"1", "9"}};
//   v.munkahelyMezo = "SF_MHKOD";          // the item's own workplace (default: the employee's)
//   v.munkaszam = {{"000100", ""}};         // from 000100 up, and the rows without a job number
//   const data::Feltetelek f = summaries::SzamfejtFeltetelek(v);
//   q.SetSQL("SELECT ... FROM " + engine::QuoteTableName(tabla) + f.Where() + " ORDER BY ...");
//   f.Kot(q);
#pragma once

#include "data/Feltetelek.h"
#include "engine/Value.h"

#include <optional>
#include <string>

namespace summaries {

// A from-to pair of codes, the trimmed texts of the two fields.
using KodTartomany = data::KodTartomany;

struct HonapTartomany {
    int tol = 0;
    int ig = 0;
};

struct DatumTartomany {
    engine::Date tol;
    engine::Date ig;
};

// Each range that is set adds its condition; one that is not set selects on nothing.
struct SzamfejtValasztas {
    std::optional<HonapTartomany> honap;      // SF_HONAP
    std::optional<DatumTartomany> kifizDatum; // SF_KIFIZDAT
    std::optional<KodTartomany> dolgozo;      // SF_DGTORZSSZAM
    std::optional<KodTartomany> munkahely;    // munkahelyMezo
    std::string munkahelyMezo = "SF_DGMHKOD"; // the employee's workplace, or "SF_MHKOD", the item's own
    std::optional<KodTartomany> kifizetohely; // SF_DGKHKOD
    std::optional<KodTartomany> jogcim;       // SF_JCKOD
    std::optional<std::string> egyJogcim;     // SF_JCKOD equal to one code
    std::optional<KodTartomany> munkaszam;    // SF_MUNKSZAM, half-open
    std::optional<KodTartomany> gyujto;       // SF_GYUJTO, half-open
};

// The first day of a month of the program year: the default from date of the payment date ranges
// that follow a month range (program year + "." + the month as two digits + ".01").
engine::Date HonapElseje(int honap);

// The conditions of the selection, in the order of the fields above. elotag names the parameters
// (":f1", ...; another prefix lets two sets stand in one statement); alias prefixes the field names
// ("t" gives t.SF_HONAP) for a statement that joins the payroll table with others.
data::Feltetelek SzamfejtFeltetelek(const SzamfejtValasztas& v, const std::string& elotag = "f",
                                    const std::string& alias = {});

} // namespace summaries
