// The calculation of a whole workplace: every employee of the workplace, in register-number order, for
// one month and payment date, each calculated (Szamf) and stored in a transaction of its own, so that
// an employee who fails loses nothing of the others and nothing of what was stored for them before.
//
// Each employee goes the payroll window's way (SzamfejtesNyitas.h): one who the window would not
// calculate in workplace mode is skipped with the window's message (one who left before the payment
// date, or one who enters after it); one whose master data cannot be calculated fails with the
// window's message naming the field; one who already has stored items of the payment, other than
// brought-forward items, is left as stored (the window loads such items and calculates nothing).
// Storing keeps the payment's brought-forward items.
#pragma once

#include "payroll/CegAdatok.h"
#include "payroll/Kornyezet.h"
#include "payroll/SzamfejtesFej.h"
#include "payroll/Vegosszeg.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

// The window's message for an employee that workplace mode skips because they left before the
// payment date; one who enters after it is skipped with kMegNemLepettBe (SzamfejtesFej.h).
inline constexpr const char* kKilepettDolgozo = "A dolgozó kilépett, egyedi számfejtésben számfejthető!";

// What was done with one employee.
struct DolgozoSzamfejtes {
    enum class Eredmeny {
        Rogzitve,       // calculated and stored
        MarSzamfejtett, // the payment had stored items: left as it was
        Kihagyva,       // left or not yet entered on the payment date: `uzenet` says which
        Hiba,           // master data that cannot be calculated, or the calculation or the storing
                        // failed: `uzenet` names the field, or the step and the cause
    };
    std::string torzsszam;
    std::string nev;
    Eredmeny eredmeny = Eredmeny::Kihagyva;
    std::string uzenet;
    // The run's warnings (leave limit, skipped reliefs), the notices on the employee's data, and each
    // row stored that sends money without an account (SzamlaNelkuliUzenet, UtaltTetelek.h).
    std::vector<std::string> figyelmeztetesek;
    // The totals of the stored list (Rogzitve, MarSzamfejtett).
    Vegosszegek vegosszegek;
};

struct MunkahelyEredmeny {
    std::vector<DolgozoSzamfejtes> dolgozok; // in the order they were taken
    // A failure to store stopped the run (the database cannot be written): the last employee's entry
    // says why, and the employees after it were not taken.
    bool megszakadt = false;
};

// Progress: `kesz` employees of `osszes` are done; the next is `torzsszam` (empty at the end).
using MunkahelyFolyamat =
    std::function<void(std::size_t kesz, std::size_t osszes, const std::string& torzsszam)>;

// The workplace's employees (DG_MHKOD equal to `mhkod` without its surrounding blanks), in
// register-number order.
std::vector<Rekord> MunkahelyDolgozoi(const CegAdatok& ceg, std::string_view mhkod);

// kKilepettDolgozo when the employee left before the payment date (DG_KILEPDAT), kMegNemLepettBe when
// they enter after it (DG_BELEPDAT); nullopt when the employee is calculated.
std::optional<std::string> KihagyasOka(const Rekord& dolgozo, engine::Date kifizDat);
std::optional<std::string> KihagyasOka(const std::optional<engine::Date>& belep,
                                       const std::optional<engine::Date>& kilep, engine::Date kifizDat);

// The payroll window's notices on the employee's data that never stop the calculation: an employee
// of an insured employment kind without any of its standard liabilities (KotelezettsegNelkul) or
// without some of those he owes (masterdata::ElvartKotelezettsegek; HianyzoKotelezettsegek), an
// entrepreneur member's pay form other than "0", and a missing entrepreneur minimum wage.
std::vector<std::string> DolgozoAdatFigyelmeztetesek(const Rekord& dolgozo);
// The notice on an insured employee without liabilities, naming the employee.
std::string KotelezettsegNelkul(const Rekord& dolgozo);
// The notice on an insured employee who lacks some of the liabilities he owes: the employee and the
// captions of the fields (mezok) not ticked.
std::string HianyzoKotelezettsegek(const Rekord& dolgozo, const std::vector<std::string>& mezok);

// Calculates and stores the workplace's employees for the month and payment date of `fej`.
// Refused before anything is done (SzamfejtesHiba, data::ParameterHiba): a workplace that does not
// exist, a workplace without employees, a value-set parameter of the calculation that cannot be read.
// Runs outside any transaction of the connection (each employee's store is one).
MunkahelyEredmeny MunkahelySzamfejtes(const CegAdatok& ceg, const Fejadatok& fej, std::string_view mhkod,
                                      const MunkahelyFolyamat& folyamat = {});

} // namespace payroll
