// The defaults of the lists' entry fields, read from the stored data by aggregate statements (MIN and
// MAX: nothing but the values sought is held, however large the table); the data module's shared
// query is not used. A table's fields are read together by one statement: the first field of its
// key by two look-ups into the key's index; a payroll table's fields that its record of payments
// holds (data/HatarKivonat.h) from the record's months' rows of ranges; the other fields together by
// one pass over the table.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace data {

// The first and the last stored value of a field in the store's order (codes as byte strings); rows
// without a value are passed over. Both empty when there is none.
std::pair<std::string, std::string> Hatarok(const std::string& tabla, const std::string& mezo);

// The same for a field that rows may leave empty (a job number, a cost collector): the rows without a
// value (NULL or blank) come first, so the first value is empty when there is such a row, and a
// range over both defaults admits every row (Feltetelek::NyitottTartomany).
std::pair<std::string, std::string> HatarokUresElol(const std::string& tabla, const std::string& mezo);

// Several fields of one table at once, each as Hatarok (or HatarokUresElol when uresElol), by one
// statement: one pass over the table instead of one a field.
struct HatarKeres {
    std::string mezo;
    bool uresElol = false;
};
std::vector<std::pair<std::string, std::string>> Hatarok(const std::string& tabla,
                                                         const std::vector<HatarKeres>& mezok);

// The expression whose smallest and largest values are a field's defaults: the field behind a unary
// plus ("+\"SF_MHKOD\"": the same values in the same order), or, for a field that rows may leave
// empty (uresElol), its trimmed text with a blank as NULL. The payroll's record of its payments is
// made of these very expressions, so it holds the values a pass over the rows reads.
std::string HatarKifejezes(const std::string& mezo, bool uresElol = false);

// The latest payment date (SF_KIFIZDAT, "YYYY.MM.DD") of a month in the current company's payroll;
// "" when the month has none.
std::string UtolsoKifizDatum(int honap);

} // namespace data
