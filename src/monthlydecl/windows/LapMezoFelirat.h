// The captions of the employee sheets' own fields in the sheet editor: the relation codes, the
// insured period, the marks of a sheet and the amounts kept for the employer part. They stand on the
// sheet beside its cells; the clerk reads what a field holds, never the table's name for it.
#pragma once

#include <string>

namespace monthlydecl {

// The caption of a field of an employee sheet (MAB08-MAB13, MAB09a) that is neither its key nor a
// cell of the form, ending in " :"; empty for a field without one.
std::string LapMezoFelirat(const std::string& mezo);

} // namespace monthlydecl
