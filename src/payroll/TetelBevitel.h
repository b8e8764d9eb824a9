// The rules of the pay item entry dialog: one item of the employee's list added or changed by hand.
//
// The dialog edits a copy of one item (TetelBevitel::tetel) and hands it back on "OK"; the list
// itself is never touched here. As the clerk leaves a field the dialog calls the field's routine,
// which fills what follows from it:
//
//   code (adding)       the item's head, bookings and code fields; its amount by the code's formula
//                       ("100" and "102" as the base wage and paid holiday items of a calculation);
//                       an entrepreneur member's item gets the month's workdays instead
//   amount              the bases (AlapSzamitas)
//   days                the hours (days x daily hours), the amount by the formula, the bases
//   hours, percentage   the amount by the formula, the bases
//   tax base            copied into the contribution base for a code liable to income tax
//   a period date       an absence takes its period's days (IdoszakNapSzam, TavolletiNapok.h) as
//                       its days, then as the days: one counted in workdays (leave, sick leave,
//                       working-time allowance) its workdays, as the base wage loses them; one counted
//                       in calendar days (sick pay, child-care fee, unpaid leave) or of an insured
//                       period its calendar days, as the contribution days and the return count them
//
// A figure the clerk typed over the one the dialog showed (amount, days, hours, percentage, tax base,
// contribution base) is his, and marked so in the item (BeirtErtek.h), unless it is the one the program
// gives it over the item as it stands (SzabalySzerint): a recurring item's amount and percentage as the
// recalculation gives them (IsmetlodoSzerint, RJogcimFelvitel.h: the month's share of an amount), the
// hours from the days, the amount by its formula, the bases from the amount, the base wage and paid
// holiday item's days from the month's days and the absences, an absence's from its period. A figure
// no rule gives (an amount of its own, not a recurring item's; other days) is his whenever he changes
// it. Typed back to the program's figure, it is the program's again. A field left unchanged computes
// nothing over it, so the amount typed before Enter passes "Nap" stays, and an item being changed keeps
// its computed figures too: a stored payment keeps the wage it was paid on, and Enter through its fields
// re-prices nothing on the master data as they stand now. An amount of its own (formula kinds 0, 8, 6
// without a percentage) follows neither the days nor the hours. When the days or hours of a changed item
// do change, its figures are computed anew over the data as they stand; those that moved because the
// data changed since the item was calculated are named with both figures (AlapValtozasUzenet). When the field
// it follows from has changed since it was last left, it is computed anew, its mark cleared, and the replaced
// figure is listed (Felulirtak, FelulirasUzenet) for the dialog to tell, the typed and the computed figure
// side by side. A stored item's figure is his in the same way when its mark says he typed it, and only then.
//
// The bases (AlapSzamitas) are those the rules give the amount (AlapokOsszegbol, ProgramSzerint.h), as
// every figure the dialog tells from a typed one is the program's by ProgramSzerint.
#pragma once

#include "payroll/BeirtErtek.h"
#include "payroll/Kornyezet.h"
#include "payroll/ProgramSzerint.h"
#include "payroll/TavolletiNapok.h"
#include "payroll/TetelLista.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

// The dialog's refusal of a period whose start is after its end, or that has only one of its dates.
inline constexpr const char* kDatumSorrendHiba = "A 'Tól' mezőnek kisebbnek kel lennie mint az 'Ig' mezőnek!";

class TetelBevitel {
  public:
    // Adding an item to `l`: no code yet (KodKilepes gives the item its code).
    TetelBevitel(const Kornyezet& k, const TetelLista& l);
    // Changing `modositott`, an item of `l`: `tetel` starts as its copy. A stored figure marked as typed
    // (SF_BEIRT) is the clerk's here too: it stays while what it follows from is unchanged.
    TetelBevitel(const Kornyezet& k, const TetelLista& l, const Tetel& modositott);

    // The item being edited (a copy: the list is not changed).
    Tetel tetel;

    bool Modositas() const { return modositott_ != nullptr; }
    // Adding: a valid code has been entered and the item filled for it.
    bool KodMegadva() const { return Modositas() || kodMegadva_; }
    // Leaving the code field while adding: fills `tetel` for the code (see above). IsmeretlenJogcim,
    // with nothing changed, for a code the company does not have; the formula's own errors likewise.
    void KodKilepes(std::string_view kod);
    // Leaving the amount, days, hours, percentage and tax base fields (see above). Each reads the
    // item's fields as they stand.
    void OsszegKilepes();
    void NapKilepes();
    void OraKilepes();
    void SzazalekKilepes();
    void AdoalapKilepes();
    // Leaving "Tól" or "Ig" with both dates in order: see above. True when the days changed.
    bool IdoszakKilepes();
    // "OK": the item's figures held to the bounds below (Hiba); refused, the refusal in the clerk's words
    // and nothing marked, the item not to be taken. Otherwise nullopt, and the figures typed since the
    // last field was left are marked as the clerk's (as each field routine marks them first). Every path
    // that takes a typed item (the dialog, the program's own entry of an item) closes it so.
    std::optional<std::string> Lezaras();

    // The bounds of what the clerk may type, one set for every path: each the refusal of the figure
    // given for the item, on leaving its field and at "OK", naming the item, the figure and the month's
    // limit; nullopt when it is allowed.
    //
    // Days: never negative (NapKorlat, TavolletiNapok.h, the limit named); beyond the calendar month
    // (NapSzamHiba); for an item that pays days (the base wage and paid holiday items, an absence), days
    // the month would pay beyond those the employee is employed in, over all the month's payments
    // (FizetettNapHiba).
    std::optional<std::string> NapHiba(const std::optional<int>& nap) const;
    // Hours: never negative; for an employee paid by the hour, the base wage item's and an absence's
    // hours beyond the month's hours in employment, over all the month's payments (FizetettOraHiba).
    std::optional<std::string> OraHiba(const std::optional<double>& ora) const;
    // A deduction's percentage (a garnishment, another deduction: types "3", "4"): never negative, as a
    // deduction never pays the employee, and never above 100, as the recurring items' window holds it.
    std::optional<std::string> SzazalekHiba(const std::optional<double>& szazalek) const;
    // A deduction's amount: never negative, likewise (a negative transfer or garnishment reaches no bank
    // item, so it would leave the month's books apart from what is sent). An earning's amount may be
    // negative: a correction the clerk means.
    std::optional<std::string> OsszegHiba(const std::optional<double>& osszeg) const;
    // All of them over the item as it stands, in the order of the fields.
    std::optional<std::string> Hiba() const;

    // The bases of the item from its amount. SzamfejtesHiba naming the employee for an employment kind
    // (DG_ALKMIN) that is empty or not a number, when the item's code needs it.
    void AlapSzamitas();

    // The typed figures the last field routine replaced, in the order the dialog shows them.
    const std::vector<FelulirtAdat>& Felulirtak() const { return felulirtak_; }
    // Their notice in the clerk's words, naming the field that changed, each figure typed and computed;
    // then, in the same text, the computed figures that moved with the master data since the item was
    // calculated, each with both (AlapValtozasUzenet, TavolletiNapok.h); then what a figure the clerk
    // typed there gives nothing by (HatastalanUzenet). "" when there is none of them.
    std::string FelulirasUzenet() const;

  private:
    // The field whose leaving runs a routine: the cause a notice names.
    enum class Bemenet { Osszeg, Nap, Ora, Szazalek, Adoalap, Idoszak };
    void Kezdet(Bemenet b);
    // Marks each figure the clerk changed since the dialog last showed it (mutatott_).
    void Jelolesek();
    void Vege();
    // The days' consequences: the hours, the amount, the bases.
    void NapSzamitas();
    // Whether a computed figure of the item being changed, as the dialog opened it (its hours from its
    // days, an amount by its formula), is not what the master data as they stand give for its own days
    // and hours: the data moved since the item was calculated. False for a new item, whose figures the
    // dialog computed.
    bool AdatMozdult() const;
    // After a recomputation: when the data had moved, the computed figures that differ from the item as
    // the dialog opened it (what the employee was paid) are listed (mozdultak_) for the notice.
    void AdatValtozasJegyzes(bool adatMozdult);
    // Whether the amount computed anew (`szabaly`) replaces the one standing, `valtozott` what it
    // follows from having changed since the field was last left, and the rule's figure moving with it
    // (days typed over a transfer leave a typed amount the clerk's): also, for an amount the clerk did
    // not type that is
    // a percentage of a base the list sums (ListabolSzazalek, KeziTetelek.h), when it has not; such an
    // amount is never the wage the payment was paid on, and the recalculation would give it anyway.
    bool OsszegKovet(bool valtozott, const std::optional<double>& szabaly) const;
    // The amount the rule gives the item now (SzabalyOsszeg), into it as OsszegKovet says; none given
    // (an amount of its own of no recurring item) leaves it.
    void OsszegSzabalySzerint(bool valtozott);
    // Whether the item's formula takes its own amount (SajatOsszegbol, OsszegSzamitas.h).
    bool SajatOsszeg(const Tetel& t) const;
    // The amount the program gives the item `t` as it stands: a recurring item's as the recalculation
    // gives it, otherwise by its formula; nullopt for an amount of its own of no recurring item.
    std::optional<double> SzabalyOsszeg(const Tetel& t) const;
    // The item `t` with the figures the program gives over its own (see above); a figure no rule gives
    // as the dialog last showed it.
    Tetel SzabalySzerint(const Tetel& t) const;
    // A computed figure into the item: one the clerk typed (marked `jel`), or any of an item being
    // changed, stays unless `valtozott` (what it follows from changed since the field was last left); a
    // new item's computed one follows. A typed one replaced is listed, its mark
    // cleared, and one the computation gives back as it stands is the program's again. szamitott false:
    // the figure set is the clerk's own (a copy of one he typed), and is marked.
    template <class T>
    void Beallit(std::optional<T> Tetel::*mezo, const std::optional<T>& ertek, bool valtozott, BeirtMezo jel,
                 const char* felirat, bool szamitott = true);

    // The notice of a figure the clerk typed in the field just left that gives nothing (left by the
    // field routine, "" when there is none): a percentage of a base the payment does not hold (its
    // amount 0), a transfer of the net typed by hand (no recurring item gives it one), or a deduction's
    // percentage of 0 beside which its own amount goes on being deducted.
    void HatastalanJegyzes();

    const Kornyezet& k_;
    const TetelLista& l_;
    const Tetel* modositott_ = nullptr;
    std::string hatastalan_;
    bool kodMegadva_ = false;
    bool vallalkozo_ = false; // an entrepreneur member (VallalkozoTag, MinJaralap.h)
    // The figures as the dialog last showed them: as it wrote them, or as the clerk's marked (one that
    // differs he has typed since); and the item as the last field routine left it (what has changed
    // since).
    Tetel mutatott_;
    Tetel elozo_;
    Bemenet bemenet_ = Bemenet::Osszeg;
    std::vector<FelulirtAdat> felulirtak_;
    std::vector<MozdultAdat> mozdultak_;
};

// The closing rule of the period dates: nullopt when both are empty, or both are given and the start
// is not after the end; otherwise kDatumSorrendHiba.
std::optional<std::string> DatumSorrendHiba(const std::optional<engine::Date>& tol,
                                            const std::optional<engine::Date>& ig);

// The dialog's refusal of more days than the payroll month has (31 in March, 28 in February of 2015);
// nullopt for empty days and for days the month holds.
std::optional<std::string> NapSzamHiba(const Kornyezet& k, const std::optional<int>& nap);

} // namespace payroll
