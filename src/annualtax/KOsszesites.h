// What the two annual certificates' totallings (K30 income, K32 contributions) share: the ranges of
// the window, a certificate row being built in memory, the rule that adds one payroll amount to a
// cell, and the write of the rebuilt rows of the employee range in one transaction.
#pragma once

#include "engine/Query.h"
#include "engine/Value.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace data {
class TDM1;
}

namespace annualtax {

inline constexpr const char* kOsszesitesBefejezodott = "Az összesítés befejeződött!";
// A certificate row corrected in its editor carries this mark in its spare text field (K30_TSTR1,
// K32_TSTR1, M30_TSTR1), so that a new totalling over it asks before it throws the correction away.
inline constexpr const char* kKeziJavitasJel = "K";

// The ranges of the totalling window: workplace and employee number, from and to (trimmed texts).
struct KTartomany {
    std::string mhTol, mhIg, dgTol, dgIg;
};

// One certificate row being built: its fields by name (an absent field is empty).
struct KSor {
    std::map<std::string, engine::Value> mezok;

    const engine::Value& Ertek(const std::string& mezo) const;
    int64_t Egesz(const std::string& mezo) const; // empty counts as 0
    void Beallit(const std::string& mezo, engine::Value v) { mezok[mezo] = std::move(v); }
    // cella + elojel * Kerekit(forras * szorzo); an empty cell takes the value, an empty source adds
    // nothing.
    void MezoHozzaad(const std::string& cella, int elojel, const engine::Value& forras, double szorzo = 1.0);
};

// The rows of table (a company's K30, K32 or M30, elotag its field prefix) whose employee number lies
// in the range and carry the mark of a correction by hand.
int KeziJavitottSorok(data::TDM1& dm, const std::string& tabla, const std::string& elotag,
                      const KTartomany& t);

// Whether a run may replace db rows of the form corrected by hand: true when there are none, else
// the clerk is asked "A tartományban <db> kézzel javított <form> sor van. Az összesítés felülírja
// őket. Folytatja?". Its default is No, as every question whose Yes loses the clerk's own work (the
// monthly return's summary asks so too): an Enter too many keeps the corrections.
bool KeziJavitasFelulirhato(int db, const std::string& nyomtatvany);

// Replaces the rows of the employee range of the table by sorok, in one transaction: either all the
// new rows stand or the old ones are untouched. Numbers go into their 32-bit cells checked.
void KSorokIrasa(data::TDM1& dm, const std::string& tabla, const std::string& elotag, const KTartomany& t,
                 const std::vector<KSor>& sorok);

// "Ellenőrizze le a(z) <number> törzsszámú dolgozó <code> kódú jogcímének -Tól és -Ig mezőit!"
std::string DatumNelkuliTetel(const std::string& torzsszam, const std::string& kod);

class EvNapjai;

// An absence on its own dates, first and last day, as the payroll item gives them (not clipped to
// the year).
using KIdoszak = std::pair<engine::Date, engine::Date>;

// The absences of one employee as the certificates read them: the payroll items whose pay item code
// meets jogcimFeltetel (a condition on the code's fields, without values); an item without both
// dates is named in the notices and passed over, one whose last day is before its first is passed
// over.
class KTavollet {
  public:
    KTavollet(data::TDM1& dm, const std::string& jogcimFeltetel);
    // The absences in the payroll's order.
    std::vector<KIdoszak> Idoszakok(const std::string& torzsszam, std::vector<std::string>& ertesitesek);
    // Their days inside the year marked "N".
    void Jelol(const std::string& torzsszam, EvNapjai& napok, std::vector<std::string>& ertesitesek);

  private:
    engine::Query q_;
};

} // namespace annualtax
