// The company switch: points every company table of the data module at the chosen company's
// tables, creates the company's optional tables from their templates when missing, sets the main
// menu and tool buttons, and shows the company on the main window.
#pragma once

#include <string>

namespace app {

class TFomenuForm;

// Switches to the company `kod` (CG_KOD). True on success. A database error on the way shows
// "Hiba az átállás során!" and leaves the program without a current company.
bool CegAtallas(const std::string& kod);
// The same on a given main window (FomenuForm by default).
bool CegAtallas(TFomenuForm& w, const std::string& kod);

// Makes sure the company table base + "_" + kod exists, copying it from the template `base` when
// it is missing. False when the template is missing (no message) or the copy failed.
bool CegTablaBiztosit(const std::string& base, const std::string& kod);

// Opens and closes the master tables once under the names they have now (templates at start-up,
// the company's tables after a switch). Errors go to the caller.
void TablakProbaNyitasa();

// The current company's code: characters 10 to 12 of the payroll table's name ("Szamfejt_001");
// empty when no company is chosen.
std::string AktualisCegKod();

} // namespace app
