// The base wage and paid holiday items: the first items of an employee's first payment in a month,
// the base wage for the month's workdays in employment and, when those days hold paid holidays in the
// employee's work schedule, an item for those. An employee who enters or leaves in the month is paid
// the workdays from the entry date and up to the leaving date (Kornyezet::Munkaviszony); the wage of a
// day stays the month's wage over all of the month's workdays and paid holidays.
//
//   DG_ALKMIN  DG_BERFORM  base wage  paid holiday
//   "1", "2"   "1"         "100"      "102"
//   "1", "2"   "2"         "101"      "102F"
//   "5"        "1"         "105"      "107"
//   "5"        "2"         "106"      "107F"
// Any other employment kind or pay form gets no base item.
#pragma once

#include "payroll/BeirtErtek.h"
#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

// Fill the item `t` as the base wage item of code `kod`: the head, SF_NAP = the month's workdays in
// employment in the employee's schedule less those of the absences in `l` (TavolletiNapok.h), SF_ORA =
// DG_NAPIKOTORA x SF_NAP (less the hours of the absences given in hours alone, AlapTetelOrai), SF_OSSZEG by
// the code's formula (OsszegSzamitas over `l`), SF_ADOALAP = SF_JARALAP = SF_OSSZEG, and the code's SF_JCKOD,
// SF_JCTIPUS, SF_JCNEV. The item's workplace, job number and cost collector are not touched: a new item takes
// the employee's from UjTetel, an edited one keeps its own. `t` need not be in `l` (the caller adds it).
// IsmeretlenJogcim, with `t` unchanged, when the company has no such code; the formula's errors.
void AlapberTetel(const Kornyezet& k, const TetelLista& l, Tetel& t, std::string_view kod);
// The same with SF_NAP = the month's paid holidays in employment in the employee's schedule less those
// the absences in `l` cover.
void UnnepnapTetel(const Kornyezet& k, const TetelLista& l, Tetel& t, std::string_view kod);

// The base wage or paid holiday item `t` of the list filled again for `napok` days by the rule over
// the master data as it stands (AlapNapokTavolletUtan, TavolletiNapok.h): as AlapberTetel, but a figure
// the clerk typed, by its mark (BeirtErtek.h), stays: the hours, the amount, a base. Kept hours count
// in the amount; a kept amount keeps its bases as they stand. Returns each figure kept that differs from the
// one the rule gives in its place now, with that one, for the run's notice. `t` unchanged on an error.
std::vector<FelulirtAdat> AlapTetelUjNapokkal(const Kornyezet& k, const TetelLista& l, Tetel& t, int napok);

// The codes of the base wage and paid holiday items for the employee's DG_ALKMIN and DG_BERFORM;
// nullopt when the employee gets none.
struct AlapKodok {
    std::string alapber;
    std::string unnepnap;
};
std::optional<AlapKodok> AlapTetelKodok(const Kornyezet& k);
// True for the paid holiday item's code of any employment kind and pay form (102, 102F, 107, 107F).
bool UnnepnapKod(std::string_view kod);

// The base item step of a full calculation: when the employee had no stored item in the month yet
// (k.honapbanVolt false), has codes by the table above and at least one day of employment in the
// month, appends the base wage item and, when the days in employment hold paid holidays in the
// employee's schedule, the paid holiday item.
void AlapTetelek(const Kornyezet& k, TetelLista& l);

// Why a full calculation gave the employee no payable item (the base item step's rules above; an
// entrepreneur member, who gets no base wage, only for no day of employment or no payable amount): a later
// payment of the month, an employment kind and pay form without base items (named with their value-set
// names), no day of employment in the month, a base wage of 0, absences over every workday; or that no
// item of the list carries a payable amount. A sentence for the clerk, without the employee.
std::string KifizetesNelkulOka(const Kornyezet& k, const TetelLista& l);
// The reason of a month without a day of employment.
inline constexpr const char* kMunkaviszonyNelkuliHonap =
    "a hónap egyetlen napján sem állt munkaviszonyban (belépés, kilépés dátuma).";

} // namespace payroll
