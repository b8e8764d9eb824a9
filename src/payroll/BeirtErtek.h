// A figure the clerk typed over the one a rule of the program gives: the one decision every
// recalculation and the pay item entry dialog read.
//
// A figure is the clerk's only when he typed it: the entry dialog marks it in the item (SF_BEIRT, one
// letter a figure, BeirtMezo) when the clerk writes a figure other than the one the dialog showed, and
// the mark is stored with the item. It is cleared when the rule gives the figure again: the dialog
// computes it anew because the clerk changed what it follows from (its days, hours, percentage), or
// the clerk writes the program's own figure back (TetelBevitel.h: a recurring item's amount is the
// month's share the recalculation gives it, not the amount typed). Nothing else marks a figure, so nothing is
// inferred from how a figure compares with its rule over master data that may have moved since.
//   - A figure without the mark follows its rule at every recalculation, whatever its base: an
//     absence, another item, the month's other payments, the employee's or the code's master data.
//   - A marked figure stays. In the entry dialog, when what it follows from changes by the clerk's own
//     change of the item, it is computed anew and the notice names the typed and the computed figure
//     (TetelBevitel::FelulirasUzenet); in a recalculation, it stays and the run's notice names it
//     beside the one the rule gives now (MegtartottUzenet): the clerk, who typed it for a reason the
//     program cannot know, decides, and changes the item when he wants the computed one.
// A row stored before the mark existed has none (SF_BEIRT absent, as the year's step 8 leaves it), and
// one of the mark's first build may have an empty one (read as none): it is read once as the build
// that stored it read it, its figures that differ from that build's rules
// marked as typed and named (KorabbiJelek.h), before any recalculation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

struct Tetel;

// The figures of an item the clerk may type over a rule's, by their letters in SF_BEIRT.
enum class BeirtMezo : char {
    Osszeg = 'O',   // the amount, by the code's formula
    Nap = 'N',      // the days of a base wage or paid holiday item, by the month's days and the absences
    Ora = 'H',      // the hours, days x daily hours
    Szazalek = 'S', // the percentage, from the recurring item
    Adoalap = 'A',  // the tax base, from the amount
    Jaralap = 'J',  // the contribution base, from the amount
};
// Beirt: false for a row without the mark. BeirtJelol gives such a row a mark.
bool Beirt(const Tetel& t, BeirtMezo m);
void BeirtJelol(Tetel& t, BeirtMezo m, bool beirt);

// A figure the clerk typed, beside the one computed in its place.
struct FelulirtAdat {
    std::string felirat; // the field's caption ("Összeg")
    std::optional<double> beirt;
    std::optional<double> szamitott;
};

// Figures equal as the dialog shows them: a computed figure read back from its edit differs from the
// double computed by no more than its printing. Two empty figures are equal, an empty and a number not.
bool SzamEgyezik(const std::optional<double>& a, const std::optional<double>& b);

// A figure as the clerk reads it in the notices: its digits grouped ("255 000"), with its decimal comma
// ("7,5"); "üres érték" for none.
std::string SzamIrasa(const std::optional<double>& v);

// A caption in quotes with its article: "az "Összeg"", "a "Nap"".
std::string Nevelovel(std::string_view felirat);

// The notice of the typed figures of one item a recalculation kept: `ok`, the sentence that says what
// changed ("A távollétek miatt a(z) 100 jogcím napjai 20 helyett 17 lettek."), then each figure typed
// that stayed with the one its rule gives now, and what to do to take that one. "" when `adatok` is
// empty.
std::string MegtartottUzenet(std::string_view ok, const std::vector<FelulirtAdat>& adatok);

} // namespace payroll
