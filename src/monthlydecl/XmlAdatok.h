// What the three declaration files of the monthly return (1508, the owner's 1558, the vocational
// training return 1212) read alike: the current company's row, a table of the current company
// opened as a query, and the first and last day of a month of the program year.
#pragma once

#include "engine/Query.h"
#include "engine/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace data {
class TDM1;
}

namespace monthlydecl {

// The rows of an SQL statement over the data module's database, opened; the parameters in the
// order of their ":name" markers given by name. The query's component name (what the cell
// identifiers read: "TableMAB04") is nev.
std::unique_ptr<engine::Query> Lekerdezes(data::TDM1& dm, const std::string& sql,
                                          const std::vector<std::pair<std::string, engine::Value>>& param,
                                          const std::string& nev = {});

// The current company's row of Cegek; a query without rows when the company is not there.
std::unique_ptr<engine::Query> CegSor(data::TDM1& dm);

// The trimmed text of a field ("" when empty).
std::string Szoveg(const engine::DataSet& q, const std::string& mezo);
// A field's text as stored ("" when empty).
std::string Tarolt(const engine::DataSet& q, const std::string& mezo);
// A date field as YYYYMMDD, "" when empty.
std::string Datum(const engine::DataSet& q, const std::string& mezo);

// What a file would carry that fails its field's check: every identifier field (a tax number, a tax
// id, a TAJ number) that the table `alap` declares and the row ds holds, read by that field's rule
// (a wrong one the clerk kept in the master data included). The authority would file it under no
// one, or under someone else. One line per wrong value into hibak, naming ki (the employee or the
// employer) and the field by its caption.
void AzonositoHibak(engine::DataSet& ds, const char* alap, const std::string& ki,
                    std::vector<std::string>& hibak);
// The message of a file not written for the lines of AzonositoHibak and those of the other values a
// field refuses (adatok: a FEOR code of a sheet's cell not of four digits), each kind named.
std::string AzonositoHibaUzenet(const std::vector<std::string>& hibak,
                                const std::vector<std::string>& adatok = {});

// The non-empty parts, trimmed, joined by one blank (title, family name, given names).
std::string NevOsszefuz(const std::vector<std::string>& reszek);

// The first and the last day of a month of the year as YYYYMMDD ("20150201", "20150228").
std::string HonapElso(int ev, int honap);
std::string HonapUtolso(int ev, int honap);

// The program year of the files (common::ProgramAdatok).
int ProgramEv();

} // namespace monthlydecl
