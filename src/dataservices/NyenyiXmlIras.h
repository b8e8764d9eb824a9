// The pension insurance data service's file (the "Adatszolg." of its window): the record set of
// NyenyiRekordok.h, as collected and corrected, as the pension authority's import XML
// ("nyenyiImport", schema ENyenyiImportSchema.xsd). One file per company, "NY" + company code +
// ".xml", Windows-1250, one element a line, CR LF (files/XmlIro.h).
//
// The employer block comes from the company master; each employee's document ("biztositottOkmanyaival")
// from his records, marks 04, 06, 19, 08, 07, 09, 12, 11, 10, 17, 14, 16 in that order. Whether the
// employee is a sole proprietor (legal relation code "21", "26", "36", "38", "43") or of code "30"
// is read from the employee master when the file is written, not from the grid.
#pragma once

#include "dataservices/NyenyiRekordok.h"
#include "engine/Database.h"

#include <functional>
#include <string>

namespace dataservices {

// The namespaces of the import file's root element.
extern const char* const kNyenyiNevter;
inline constexpr const char* kXsiNevter = "http://www.w3.org/2001/XMLSchema-instance";

// "NY001.xml".
std::string NyenyiFajlnev(const std::string& cgKod);

// The folder the window proposes: ADATSZLG/<year>/NYENYI under the base folder, made level by level
// (files::KonyvtarHiba when a level cannot be made).
std::string NyenyiKonyvtar();

// The message that names the employees whose mark 04 record has an empty TAJ number ("04_TAJ"),
// those with an identifier that fails its field's check (the TAJ numbers of marks 03 and 04, the
// employer's tax number and tax id of mark 02) and those with a figure below nothing in a record of
// its mark (the service day count "09_SzolgIdo", the weekly hours "11_HetiOra", any amount), each with
// the value, a paragraph per field; "" when there is none. The writer refuses such a set.
std::string NyenyiHibasAdatok(const NyenyiRekordTabla& rekordok);

// Writes the file utvonal from the set (sorted first: a record added by hand finds its place).
// The activity period of a sole proprietor (employer and employee) is the program year ev. lepes(done,
// all) after each employee. false when the company is not in Cegek or the writing failed (its error
// box shown); "A művelet befejeződött!" is the caller's to show. The set's first record is current
// afterwards. A set NyenyiHibasAdatok finds fault with, or a company whose tax number fails its check,
// writes nothing (a file of the same name stays as it was): the message is shown and the result is
// false.
bool NyenyiXmlIras(engine::Database& db, const std::string& cgKod, int ev, bool tbKifHely,
                   NyenyiRekordTabla& rekordok, const std::string& utvonal,
                   const std::function<void(int, int)>& lepes = {});

} // namespace dataservices
