// A figure the clerk typed over the one a rule of the program gives: the rule the pay item entry
// dialog and the recalculations share.
//
// A figure counts as typed when it differs from what its rule gives over the figures it follows from
// (the hours from the days, the amount by its code's formula, the bases from the amount); nothing marks
// it in the stored item. It stays while what it follows from is unchanged. When that changes:
//   - in the entry dialog, by the clerk's own change of the item (its days, hours, percentage), the
//     figure is computed anew and the notice names the typed and the computed figure
//     (TetelBevitel::FelulirasUzenet);
//   - in a recalculation, by a change elsewhere in the payment (an absence that takes days off the base
//     wage item, a recurring item's base moved by another item or by the month's other payments), the
//     typed figure stays and the run's notice names it beside the one the rule gives now
//     (MegtartottUzenet): the clerk, who typed it for a reason the program cannot know, decides, and
//     changes the item when he wants the computed one.
// So no figure the clerk typed is replaced without a word anywhere in the payment.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

// A figure the clerk typed, beside the one computed in its place.
struct FelulirtAdat {
    std::string felirat; // the field's caption ("Összeg")
    std::optional<double> beirt;
    std::optional<double> szamitott;
};

// Figures equal as the dialog shows them: a computed figure read back from its edit differs from the
// double computed by no more than its printing. Two empty figures are equal, an empty and a number not.
bool SzamEgyezik(const std::optional<double>& a, const std::optional<double>& b);

// A figure as the clerk writes it: whole, or with its decimal comma; "üres érték" for none.
std::string SzamIrasa(const std::optional<double>& v);

// A caption in quotes with its article: "az "Összeg"", "a "Nap"".
std::string Nevelovel(std::string_view felirat);

// The notice of the typed figures of one item a recalculation kept: `ok`, the sentence that says what
// changed ("A távollétek miatt a(z) 100 jogcím napjai 20 helyett 17 lettek."), then each figure typed
// that stayed with the one its rule gives now, and what to do to take that one. "" when `adatok` is
// empty.
std::string MegtartottUzenet(std::string_view ok, const std::vector<FelulirtAdat>& adatok);

} // namespace payroll
