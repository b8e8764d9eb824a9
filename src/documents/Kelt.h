// The date lines a printed certificate leaves to be filled in by hand, with the year printed: the
// place and the date ("Kelt :") and the date alone ("Dátum :"). The year is the year text of the
// value sets (data::EvParameterek::EvSzoveg, "2015") or a year the document computes; without a
// year text the line is printed empty.
#pragma once

#include <string>

namespace documents {

// "......................... 2015. ............hó ......nap"
std::string KeltSor(const std::string& ev);
// "2015. ............hó ......nap"
std::string DatumSor(const std::string& ev);

} // namespace documents
