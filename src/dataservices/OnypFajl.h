// The voluntary pension fund's monthly file: the amounts of one pay code in one payroll month,
// totalled per employee into the in-memory table mdONYP (which the window shows for editing), and
// written as comma-separated lines in code page 852, CR LF after each, one byte 26 after the last:
//
//   <tax identifier>,<member's fee>,<employer's contribution>,<fourth amount>,<employer's regular support>
//
// The file name is the company code, ".", the last digit of the year and the two-digit month
// ("001.505" for company 001, 2015, May).
#pragma once

#include "engine/Dataset.h"
#include "engine/MemTable.h"

#include <functional>
#include <string>
#include <vector>

namespace dataservices {

// The fields of mdONYP, in the grid's column order: ON_DGTORZSSZAM, ON_DGNEV, ON_ADOAZ, ON_TAGDIJ,
// ON_MUNKJ, ON_04, ON_MUNKRTAM, as data/tables declares them (data::tables::OnypDef).
std::vector<engine::FieldDef> OnypMezok();

// "001.505": the company code, the last digit of the year, the month in two digits.
std::string OnypFajlnev(const std::string& cgKod, const std::string& ev, int honap);

// Fills md (opened and emptied) from the current company's payroll: the items of the pay code in the
// month, joined to their employees, in the order of the employees' names; an employee's amounts,
// each rounded to whole forints (halves away from zero), are added into ON_MUNKJ (a 32-bit integer:
// a total beyond it stops the run with the rows so far kept). lepes(done, all) follows the progress.
void OnypAdatGyujt(engine::MemTable& md, int honap, const std::string& jcKod,
                   const std::function<void(int, int)>& lepes = {});

// What the fund cannot take, a line each, as "<employee number> <name>: <what, naming the field>": an
// empty tax identifier, one that fails its check, a figure below nothing (a month whose corrections
// outweigh its items) or beyond its field's range; the rules are the fields' own (data/tables).
std::vector<std::string> OnypHibasAdatok(engine::DataSet& md);

// Writes md (from its first row) into fajl, whole or not at all. When OnypHibasAdatok finds
// anything, it is listed and nothing is written (a file of the same name stays as it was). False
// after a failure, whose message has been shown.
bool OnypFajlIras(const std::string& fajl, engine::DataSet& md,
                  const std::function<void(int, int)>& lepes = {});

} // namespace dataservices
