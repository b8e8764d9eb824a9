// The day calendar and the monthly amounts of the pension insurance data service. An employee's
// insured period is normally one mark 09 record for the year; when the year holds a childcare
// benefit item (pay code "205", kind "GYED", or "210", kind "GYES") his period is split: every day
// of it gets a kind in a day calendar, the calendar is cut into runs of one kind within one calendar
// month, and each run becomes a mark 09 record that receives the amounts of its month and kind,
// collected per payroll month (SF_HONAP) and kind in the monthly accumulators.
//
// These are plain structures of the collection (NyenyiLekerdezes.h), not shown to the user.
#pragma once

#include "engine/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace dataservices {

// The kinds of a day and of a period.
inline constexpr const char* kNyenyiMunka = "MUNK";
inline constexpr const char* kNyenyiGyed = "GYED";
inline constexpr const char* kNyenyiGyes = "GYES";

// The mark 09 fields of an insured period (or of a monthly accumulator, whose dates stay empty).
struct Nyenyi09 {
    int32_t jogvSorsz = 1;
    std::optional<engine::Date> biztTol, biztIg;
    int32_t szolgIdo = 0;
    int32_t nyjKotKerJov = 0, nyjKotKerJut = 0, nyjLevont = 0, nyjBefiz = 0;
    int32_t nybjAlap = 0, nybjBefiz = 0;
    std::string kedvKod;
    int32_t start15Alap = 0, start15Szam = 0, start15Befiz = 0;
    int32_t start25Alap = 0, start25Szam = 0, start25Befiz = 0;
};

// What the amount rules read of one payroll item and its pay code.
struct NyenyiTetel {
    std::string jcKod;                       // SF_JCKOD
    std::string jarulKod;                    // JC_JARULKOD, the insured-period code ("00" or less: none)
    int jarulSor = 0;                        // JC_JARULSOR
    int honap = 0;                           // SF_HONAP
    double nap = 0, jaraLap = 0, osszeg = 0; // SF_NAP, SF_JARALAP, SF_OSSZEG (empty counts as 0)
};

// What they read of the employee.
struct NyenyiDolgozo {
    std::string alkMin;                 // DG_ALKMIN: "1" full time, "6" ...
    std::string startPlusz, startExtra; // DG_STARTPLUSZ, DG_STARTEXTRA ("I" yes)
};

// The amount rules by pay code: adds the item to the period (several rules may apply to one item).
// Each sum is rounded to whole forints (halves away from zero) as it is stored; common::OverflowError
// when it leaves the 32-bit range.
void HaviOsszegekFeltolt(Nyenyi09& cel, const NyenyiTetel& t, const NyenyiDolgozo& dg);

// The service days of a period of the given days: the days for a part-time employee, 0 for
// DG_ALKMIN "1" (full time) and "6".
int32_t NyenyiSzolgalatiNapok(const std::string& alkMin, engine::Date tol, engine::Date ig);

// One insured period built from the calendar.
struct NyenyiIdoszak {
    std::string jogv; // "MUNK", "GYED" or "GYES"
    std::string torzsszam;
    Nyenyi09 adat;
};

class NyenyiNaptar {
  public:
    // Adds the days tol .. ig of the employee as work days; nothing when ig is before tol.
    void MunkanapokFelvitel(const std::string& torzsszam, engine::Date tol, engine::Date ig);
    // Marks the days tol .. ig with the kind; days outside the employee's calendar are left alone.
    void SzunetelesJelol(const std::string& jogv, const std::string& torzsszam, engine::Date tol,
                         engine::Date ig);
    // Adds the item to the employee's accumulator of its payroll month and the kind.
    void HaviGyujtoFelvesz(const std::string& jogv, const std::string& torzsszam, const NyenyiTetel& t,
                           const NyenyiDolgozo& dg);

    // The periods of the employees whose yearly record was given up (vanEvesRekord false for them),
    // each with the amounts of its month and kind. A work accumulator whose pension insurance base is
    // 0 is dropped. When a month holds two runs of the same kind, the month's amounts go to the first
    // one only. An accumulator of such an employee that finds no period of its month and kind is named
    // in the notices. dolgozo gives an employee's DG_ALKMIN, nullopt when he is not in the register
    // (his runs give no period). The calendar is consumed.
    std::vector<NyenyiIdoszak>
    IdoszakokKepzese(const std::function<bool(const std::string&)>& vanEvesRekord,
                     const std::function<std::optional<std::string>(const std::string&)>& dolgozo,
                     std::vector<std::string>& ertesitesek);

    // The accumulator of an employee, payroll month and kind (for tests); nullptr when none.
    const Nyenyi09* Gyujto(const std::string& torzsszam, int honap, const std::string& jogv) const;
    // The kind of an employee's day; "" when the day is not in his calendar.
    std::string NapJogv(const std::string& torzsszam, engine::Date nap) const;

  private:
    // A day's kind is held as its place in nemek_ (a year of 4 000 employees is a million and a half
    // days: a byte each, not a text each).
    struct Naptar {
        std::string torzsszam;
        engine::Date elso;
        std::vector<uint8_t> jogv; // one a day from elso
    };
    uint8_t Nem(const std::string& jogv);
    std::vector<std::string> nemek_{kNyenyiMunka, kNyenyiGyed, kNyenyiGyes};
    using Kulcs = std::tuple<std::string, int, std::string>; // employee, month, kind
    std::vector<Naptar> naptarak_;                           // in the order they were added
    std::map<Kulcs, Nyenyi09> gyujtok_;                      // sorted on employee, month, kind

    Naptar* Keres(const std::string& torzsszam);
    const Naptar* Keres(const std::string& torzsszam) const;
};

} // namespace dataservices
