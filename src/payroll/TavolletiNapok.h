// Absence days off the base wage: the days of an absence are paid by the absence's own item (leave,
// sick leave) or by the insurer (sick pay, child-care fee) or not at all (unpaid leave), never by the
// month's base wage item as well. Once an absence item stands in the employee's list, the base wage
// item counts the month's workdays in employment less the absence's workdays, and the paid holiday
// item its paid holidays less those an absence counted in calendar days covers; their hours and
// amounts follow by their own rule (AlapberTetel.h). An absence counted in workdays (leave, sick
// leave, the working-time allowance) has no holiday in it: a paid holiday inside its period stays on
// the holiday item, so that a month of such an absence is still paid whole.
//
// The absence codes are named here and nowhere else (docs/TEMPLATES.md lists them):
//
//   code  absence                    its days
//   103   sick leave                 workdays
//   108   working-time allowance     workdays
//   111   paid leave                 workdays
//   200   sick pay                   calendar days
//   204   accident sick pay          calendar days
//   205   child-care fee (GYED)      calendar days
//   210   child-care allowance (GYES) calendar days
//   230   unpaid leave               calendar days
//   232   unexcused absence          calendar days
//
// Whether an absence code takes its days off the base is its formula kind's (JC_SZAMKEP): an item
// that pays the whole absence pay of its days ("02", "10": the base plus the correction) or a benefit
// in place of the wage or nothing ("00", the amount as typed) takes them off; an item of any other kind
// (the wage for days, a percentage of the base wage, a rounded amount: a difference or a supplement
// over the monthly wage) leaves the base whole.
//
// An absence's workdays come from its period (SF_TOL .. SF_IG: the workdays and paid holidays of the
// employee's schedule inside the month's employment) where it has one; otherwise from its days
// (SF_NAP) when its code counts workdays. A calendar-day absence without a period takes nothing off,
// and the run says so. An absence counted in workdays given in hours alone (no days, no period) takes
// the hours it pays by off the base wage item's hours, as days come off its days: a wage paid by the
// hour is priced by them; a monthly wage's base item loses each such hour at the wage's hourly share
// (OsszegSzamitas.h, kind 1), counted as the absence's pay counts it, in whole hours, halves to the even
// number (6.5 hours count 6). The month pays its hours in employment once.
#pragma once

#include "payroll/BeirtErtek.h"
#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

struct TavolletiJogcim {
    std::string_view kod;
    bool munkanapban; // its SF_NAP counts workdays (else calendar days)
};

// The absence code `kod`, or nullptr for any other code.
const TavolletiJogcim* TavolletiJogcimKeres(std::string_view kod);

// The absence code's item takes its days off the base wage, by its formula kind (above); false for a
// code that is no absence code. The formula kind's errors (SzamfejtesHiba) for an absence code.
bool AlaptolLevonja(const Rekord& jc);

struct TavolletiNapok {
    int munkanap = 0;    // workdays of the schedule
    int fizUnnep = 0;    // paid holidays of the schedule inside a calendar-day absence's period
    int datumNelkul = 0; // calendar-day items without a period, whose days could not be placed
    // The hours of the absences counted in workdays given in hours alone (no days, no period), as their
    // pay counts them: the base wage item loses them (AlapTetelOrai).
    double ora = 0;
};

// The days the absence items of `l` take off the base wage and paid holiday items.
TavolletiNapok TavolletiNapokOsszesen(const Kornyezet& k, const TetelLista& l);

// The days the base wage item (`alapber`) or the paid holiday item gets beside the absences `tavollet`:
// the month's workdays or paid holidays in employment less theirs, never below 0.
int AlapTetelNapjai(const Kornyezet& k, bool alapber, const TavolletiNapok& tavollet);

// The hours the base wage item of `napok` days gets beside the absences `tavollet`: the days x the daily
// hours (DG_NAPIKOTORA), less, for an employee with a base wage item (AlapTetelKodok, AlapberTetel.h),
// the hours of the absences given in hours alone, as an absence's days come off its days; never below 0.
double AlapTetelOrai(const Kornyezet& k, int napok, const TavolletiNapok& tavollet);

// The days a month's items pay: the base wage item (AlapTetelKodok, AlapberTetel.h) and the absences
// that take their days off it, in workdays (an absence counted in calendar days by the workdays of its
// period); the paid holiday item and the paid holidays inside calendar-day absences' periods; the days
// of the absences counted in calendar days; the days of any other wage item priced by its days (formula
// kind 1, a 105 beside a 100) with the base's workdays or paid holidays. A month pays each of its days once,
// over all its payments: at most the workdays, paid holidays and calendar days of the employee's employment
// in the month. An employee with a base wage item pays hours as well: those of the base wage item and of the
// absences that take theirs off it, at most the month's workdays in employment x the daily hours.
struct FizetettNapok {
    int munkanap = 0;
    int fizUnnep = 0;
    int naptari = 0;
    // The workday hours, of an employee with a base wage item only: the base's, the absences' and
    // those of the day-priced wage items beside the base (a 106 of 16 hours beside a 101).
    double ora = 0;
    // Of the days above, those of the day-priced wage items that are not the employee's base wage or
    // paid holiday item (a 105 beside a 100: formula kind 1), counted with the base's.
    int napber = 0;
    // The hours the paid holiday items pay (their hours, or their days x the daily hours): at most the
    // month's paid holidays in employment x the daily hours.
    double unnepOra = 0;
    FizetettNapok& operator+=(const FizetettNapok& o);
};

// The days the payment's list `l` pays: a base wage or paid holiday item whose days the clerk did not
// type, the first of its code, follows the absences (AlapNapokTavolletUtan), so it pays what they leave
// of the month; any other counts its own days. `kiveve`, an item of `l` left out, and `uj`, an item
// counted with its own days in its place (the entry dialog's item).
FizetettNapok ListaNapjai(const Kornyezet& k, const TetelLista& l, const Tetel* kiveve = nullptr,
                          const Tetel* uj = nullptr);

// The days the month's other payments of the employee (any payment date but k.kifizDat) pay, by their
// stored rows' days and hours, read from the store; none without a store or when the employee had no
// stored item in the month.
FizetettNapok HonapTobbiNapjai(const Kornyezet& k);

// The entry dialog's refusal of the days (SF_NAP of `t`, its code) of an item that pays days, when the
// month would pay more days than the employee is employed in it: those of the list `l` with `t` in place
// of `modositott` (the item of `l` being changed; adding, nullptr), with the days the month's other
// payments pay (HonapTobbiNapjai). An absence that leaves the base whole (a supplement) is refused only
// beyond the month's workdays on its own. nullopt for days the month holds, and for any other item.
std::optional<std::string> FizetettNapHiba(const Kornyezet& k, const TetelLista& l, const Tetel& t,
                                           const Tetel* modositott);

// The same for the hours (SF_ORA of `t`): the base wage item's, those of a day-priced wage item beside it
// that pays hours (a 106 beside a 101) and those of an absence counted in workdays that takes its days
// off the base, when the month would pay more hours than the employee's workdays in employment hold (the
// month's hours in employment: its workdays x the daily hours); those of a paid holiday item when the
// month's paid holiday items would pay more hours than its paid holidays in employment hold (x the daily
// hours); the month's other payments counted. An employee without base wage items is held so by the daily
// hours of his master data, where it has them. nullopt for hours the month holds and for any other item.
std::optional<std::string> FizetettOraHiba(const Kornyezet& k, const TetelLista& l, const Tetel& t,
                                           const Tetel* modositott);

// The most the month lets an item's days be (the entry dialog's refusal of its days names it): the
// month's workdays in employment for the base wage item and an absence counted in workdays, its paid
// holidays in employment for the paid holiday item, its calendar days in employment for an absence
// counted in calendar days; the month's length for any other item.
int NapKorlat(const Kornyezet& k, const Tetel& t);

// The most the month lets an item's hours be: for the base wage item, a day-priced wage item beside it
// that pays hours and an absence counted in workdays, the month's hours in employment (its workdays in
// employment x the daily hours); for a paid holiday item its paid holidays in employment x the daily hours;
// the month's hours by the clock for any other item.
double OraKorlat(const Kornyezet& k, const Tetel& t);

// The notice when a base wage or paid holiday item whose days the clerk typed and the absences
// together hold more days than the month's employment: `kod` the item's code, `napok` its days,
// `tavollet` the absences' days, `honap` the days the month has of that kind.
std::string TulSokNapUzenet(std::string_view kod, int napok, int tavollet, int honap, bool munkanap);

// The days the period (SF_TOL .. SF_IG) of `t` gives the item, inside the month's employment: for an
// absence code counted in workdays whose item takes its days off the base wage (103, 108, 111 as
// shipped) the period's workdays, the days the base wage loses for it; for an absence counted in
// calendar days (sick pay, child-care fee, unpaid leave) and for any code of an insured period
// (JC_JARULKOD above "00") its calendar days, the days the contribution days and the entrepreneur's
// floors leave out and the return counts as absent. The dialog makes the item's days these; nullopt
// for any other item, and for an item without both dates or with its start after its end.
std::optional<int> IdoszakNapSzam(const Kornyezet& k, const Tetel& t);

// The notice when such an item's days (SF_NAP) are not its period's (IdoszakNapSzam): the base wage
// would lose the period's workdays while the item pays its own days, or the contributions and the
// return would count other days than the period's. nullopt when they agree, or when the item has no
// days or no such period. The dialog refuses "OK" with it, the run warns with it.
std::optional<std::string> IdoszakNapElteres(const Kornyezet& k, const Tetel& t);

// The step: the base wage and paid holiday items of the list (the employee's codes, AlapberTetel.h)
// count the month's days less the absences'. A stored payment keeps the wage it was paid on: an item
// is given again, by the rule over the master data as it stands, only when its days change (the
// absences, the month's employment; the hours of the absences given in hours alone,
// named when no change of the clerk's moved them: a payment stored so before), or, for an item whose
// days the clerk typed (marked, BeirtErtek.h)
// and which keeps them, when the clerk's change altered the absences' days (`elozo`, the list before
// the change; without it, as in the month's re-share, no absence changed). Given again, it keeps an
// amount, hours or a base the clerk typed (AlapTetelUjNapokkal, AlapberTetel.h). A typed-days item
// whose days and the absences together exceed the month is warned of (TulSokNapUzenet). When the
// days changed or a figure moved, a warning (AlapValtozasUzenet) names each computed figure that moved
// because the master data changed since the item was calculated, with both figures, and each typed
// figure kept beside the one the rule gives now. An absence item whose days disagree with its
// period's workdays is named in a warning (IdoszakNapElteres).
void AlapNapokTavolletUtan(Kornyezet& k, TetelLista& l, const TetelLista* elozo = nullptr);

// A computed figure that moved: the one the item had (the employee was paid) and the one the rule gives
// now. Neither is typed: a typed figure kept is a FelulirtAdat (BeirtErtek.h).
struct MozdultAdat {
    std::string felirat; // the field's caption ("Összeg")
    std::optional<double> korabbi;
    std::optional<double> most;
};

// The figures of an item the rule computes from its days and hours (the hours, the amount; those the
// clerk typed in neither, by the marks) that differ between `elotte` and `utana`, each with both. The
// run and the entry dialog name them so (AlapValtozasUzenet) when the master data moved since the item
// was calculated (AdatMozdult, ProgramSzerint.h).
std::vector<MozdultAdat> SzamitottValtozas(const Tetel& elotte, const Tetel& utana);

// The notice of a base item given again: `ok`, the sentence that says what changed; `mozdult`, each
// computed figure that moved because the data it is computed from (the wage, the daily hours, the
// absence pay) changed since the item was calculated, with both; `megtartott`, each typed figure kept
// (as MegtartottUzenet, BeirtErtek.h). "" when both are empty.
std::string AlapValtozasUzenet(std::string_view ok, std::string_view kod,
                               const std::vector<MozdultAdat>& mozdult,
                               const std::vector<FelulirtAdat>& megtartott);

} // namespace payroll
