// The calculation context: everything a step of one employee's calculation reads, in place of the
// payroll window's controls and the data module's shared cursors.
//
// A step is a plain function of the context and the item list:
//
//     void Lepes304(Kornyezet& k, TetelLista& l);
//
// It reads the month, payment date and year (k.honap, k.kifizDat, k.ev), the employee row
// (k.dolgozo.Szoveg("DG_ALKMIN")), the company row (k.ceg.ceg), the value sets (k.Parameter("20")),
// the pay item codes (k.Jogcim("304")), the calendar (k.MunkanapSzam()), the recurring items
// (k.rjogcimek) and the year-to-date totals (k.osszesen); it writes items through the item routines
// of Tetelfelvitel.h and returns warnings through k.Figyelmeztet. No step moves a shared cursor or
// reads a window.
#pragma once

#include "common/Clock.h"
#include "common/Errors.h"
#include "common/Ev2015.h"
#include "payroll/BeirtErtek.h"
#include "payroll/CegAdatok.h"
#include "payroll/Hibak.h"
#include "payroll/Osszesen.h"
#include "payroll/Rekord.h"
#include "payroll/TetelLista.h"

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace payroll {

// The payroll window's header: the program year, the month and the payment date.
struct Fejadatok {
    int ev = common::ev::kEv;
    int honap = 0;         // 1..12
    engine::Date kifizDat; // the payment date
};

class Kornyezet {
  public:
    // Reads the employee `torzsszam` of the company: the employee row, the employee's recurring
    // items, and whether the employee already has stored items in the month. Refuses (SzamfejtesHiba)
    // a month outside 1..12, an employee that does not exist, and an employee whose workplace is not
    // among the company's workplaces, naming the workplace.
    static Kornyezet Betolt(const CegAdatok& ceg, const Fejadatok& fej, std::string_view torzsszam);

    // A context over rows the caller holds (tests); the same checks as Betolt.
    Kornyezet(const CegAdatok& ceg, const Fejadatok& fej, Rekord dolgozo, std::vector<Rekord> rjogcimek,
              bool honapbanVolt);

    // --- what the steps read
    const CegAdatok& ceg;                // company row (ceg.ceg), value sets, pay item codes, calendar
    const int ev;                        // the program year
    const int honap;                     // the payroll month, 1..12
    const engine::Date kifizDat;         // the payment date
    const Rekord dolgozo;                // the employee's row of `Dolgozo`
    const Rekord& munkahely;             // the employee's workplace (`MHely` row of DG_MHKOD)
    const std::vector<Rekord> rjogcimek; // the employee's recurring items (`RJogcim`), in key order
    // The employee had stored items in this month (any payment date) when the calculation started:
    // a second payment in the month gets no base wage items. Brought-forward items (codes from "800")
    // do not count.
    const bool honapbanVolt;
    // The month's payments count in date order (OsszesenSzamol's selections B and C only of those dated
    // before this one): the calculation the clerk sees before storing, so that a payment dated before
    // stored ones shows the share of the month the store gives it (the store gives those after it
    // their shares again, SzamfejtesRogzitese). Off, the month's every other payment counts.
    bool datumSorrendben = false;
    // Year-to-date totals; written by OsszesenSzamol, the first step of every run.
    Osszesenek osszesen;
    // Set by the month's re-share (HonapKifizeteseinekUjraosztasa) for the payment it recalculates. A
    // month's amount a stored payment took stays on it (RJogcimFelvitel.h): `sajat` is what this
    // payment's stored items of each recurring item carried (code, RJ_SORSZAM), `fuggo` what the month's
    // payments the re-share took away to store again after this one carried, which the month's other
    // payments still hold (OsszesenSzamol adds it to Osszesenek::OsszIsmetlodo), and `fuggoNap` the
    // payment date (days) of the latest of them carrying some of each (Osszesenek::IsmetlodoUtolsoNap).
    struct Ujraosztas {
        std::map<std::pair<std::string, int>, double> sajat;
        std::map<std::pair<std::string, int>, double> fuggo;
        std::map<std::pair<std::string, int>, int> fuggoNap;
    };
    std::optional<Ujraosztas> ujraosztas;
    // The payment as it was stored, for a stored one opened or recalculated by the month's re-share
    // (SzamfejtesNyitas.h): a recurring item's figure the data as they stand no longer give over it (the
    // master data or the month's other payments moved since it was stored) is named with both figures
    // by the recalculation that moves it (RJogcimFelvitel.h). Empty for a payment not stored.
    std::optional<TetelLista> tarolt;
    // Set by a run that so named a recurring item's figure: the items after it that moved with it (a
    // transfer of the net after a deduction) are named too.
    bool taroltMozdult = false;
    // The figures (amount, percentage) each recurring item's item (code, RJ_SORSZAM) was last named with
    // as moved since the payment was stored (TaroltMozdulasok): named again only when they move again.
    std::map<std::pair<std::string, int>, std::pair<double, double>> nevezettMozdulasok;
    // Set when a stored payment is opened (SzamfejtesNyitasa): what its stored rows of each recurring
    // item carried (code, RJ_SORSZAM). Its recalculation keeps that against the shares of the month's
    // other payments, up to what the payments dated before it leave of the item's amount as it stands
    // (HaviMaradek).
    std::map<std::pair<std::string, int>, double> taroltReszek;
    // Why the window's trial of what the store writes (ElobbiekUtanTarolva) could not be run at the last
    // recalculation (the year held by another workstation's store, opened read-only, another payment of
    // the month that cannot be calculated), in the clerk's words; nullopt when it ran or was not needed.
    // While it is set, a recalculation tries it again without waiting, and "Rögzítés" runs it with the
    // wait before it stores (ElmaradtProbatarolas).
    std::optional<std::string> elobbiekUtanElmaradt;
    // "Today" for a step that needs it; tests set their own.
    std::function<common::DateTime()> most = common::Clock::Now;
    // Warnings for the user (the leave-limit check, skipped reliefs), in the order they arose. They
    // never stop the calculation; the caller shows them when the run is over.
    std::vector<std::string> figyelmeztetesek;
    // The recurring item's figure each typed amount or percentage of its item was last named beside while
    // this payment is open (code, RJ_SORSZAM, the figure's mark): a recalculation names it again only
    // when that figure moved.
    std::map<std::tuple<std::string, int, BeirtMezo>, double> beirtMellettNevezett;
    // The debt each other payment of the month left the employee (its payment date's day number) as it
    // was last named while this payment is open (HonapTartozasok): named again only when it moved.
    std::map<int, double> nevezettTartozasok;
    // What the month's payments carried of each recurring item's month's amount (code, RJ_SORSZAM) beyond
    // it as it was last named while this payment is open (HaviTobbletUzenet): named again only when it
    // moved.
    std::map<std::pair<std::string, int>, double> nevezettHaviTobblet;

    // --- shortcuts
    const std::string& Torzsszam() const { return torzsszam_; }
    const data::EvParameterek& Parameterek() const { return ceg.parameterek; }
    // A number parameter of type "0" ("17", "19p"); data::ParameterHiba when it cannot be read.
    double Parameter(std::string_view kulcs) const { return ceg.parameterek.Szam(kulcs); }
    // The pay item code, or nullptr when the company has no such code.
    const Rekord* Jogcim(std::string_view kod) const { return ceg.jogcimek.Keres(kod); }
    // The pay item code; IsmeretlenJogcim when the company has no such code.
    const Rekord& JogcimKell(std::string_view kod) const { return ceg.jogcimek.Kell(kod); }
    // The employee's recurring item (code, RJ_SORSZAM), whatever its dates; nullptr when he has none.
    const Rekord* RJogcim(std::string_view kod, int sorszam) const;
    // The workdays / paid holidays of the payroll month in the employee's work schedule.
    int MunkanapSzam() const;
    int FizUnnepSzam() const;
    // The number of days of the payroll month, its first and its last day.
    int HonapHossza() const;
    engine::Date HonapEleje() const;
    engine::Date HonapVege() const;
    // True when d is a date of the payroll month (an empty date lies in no month).
    bool HonapbaEsik(const std::optional<engine::Date>& d) const;
    // The days of the payroll month in employment: from the entry date (DG_BELEPDAT) when it falls in
    // the month and up to the leaving date (DG_KILEPDAT) when it does, the days of the month numbered
    // from 1. A leaving before the month or an entry after it leaves no day (`MunkaviszonyNapjai` 0);
    // a leaving date before the entry date is taken as the whole month.
    struct Napok {
        int elso = 1;
        int utolso = 0;
    };
    Napok Munkaviszony() const;
    // The calendar days of the month in employment, 0 .. HonapHossza().
    int MunkaviszonyNapjai() const;
    // The workdays / paid holidays of the payroll month in employment, in the employee's work schedule.
    int MunkaviszonyMunkanapSzam() const;
    int MunkaviszonyFizUnnepSzam() const;
    void Figyelmeztet(std::string szoveg) { figyelmeztetesek.push_back(std::move(szoveg)); }

  private:
    static const Rekord& MunkahelyKell(const CegAdatok& ceg, const Rekord& dolgozo);
    std::string torzsszam_;
};

// Runs one step of the employee's calculation; whatever the step raises comes out as LepesHiba naming
// the employee, the step and the cause. The items written before the error stay in the list.
template <class F> void LepesFuttat(Kornyezet& k, std::string_view lepes, F&& f) {
    try {
        f();
    } catch (const LepesHiba&) {
        throw;
    } catch (const std::exception& e) {
        throw LepesHiba(k.Torzsszam(), k.dolgozo.Szoveg("DG_NEV"), std::string(lepes), common::HibaSzoveg(e));
    }
}

} // namespace payroll
