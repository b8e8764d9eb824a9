// The item routines through which every step writes: the item head, the one-item-per-code write
// (JogcimFelvitel), a fresh item for steps that always append, and the sums over the items by a flag
// of their pay item code.
#pragma once

#include "common/Kulcs.h"
#include "common/SegedUnit.h"
#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"

#include <cmath>
#include <functional>
#include <string_view>

namespace payroll {

// The item head: SF_HONAP, SF_KIFIZDAT, SF_DGTORZSSZAM, SF_DGNEV, SF_DGMHKOD, the payment place of that
// workplace SF_DGKHKOD (MH_KHKOD) and SF_DGMNYP, from the context.
void TetelFejBeallit(const Kornyezet& k, Tetel& t);
// SF_JCKOD, SF_JCTIPUS, SF_JCNEV from the pay item code's row.
void JogcimAdatok(Tetel& t, const Rekord& jc);
// A new item of the code, not yet in any list: the head, the employee's workplace, job number and
// cost collector (SF_MHKOD, SF_MUNKSZAM, SF_GYUJTO) and the code's fields; amounts and bases empty.
// IsmeretlenJogcim when the company has no such code. The caller fills it and adds it
// (l.Hozzaad(std::move(t))).
Tetel UjTetel(const Kornyezet& k, std::string_view kod);

// Writes the item of a code: the first item of the code in the list is updated (head, amount, code
// fields, bases; its workplace, job number, cost collector, days, hours, period and serials are kept),
// otherwise a new item is added. The amount is written also when it is 0; a base of 0 leaves the field
// empty. IsmeretlenJogcim, with nothing changed, when the company has no such code. The returned item
// stays valid until it is removed.
Tetel& JogcimFelvitel(const Kornyezet& k, TetelLista& l, std::string_view kod, double osszeg,
                      double jaralap = 0, double adoalap = 0);

// Writes the item of the code through JogcimFelvitel when the amount is not 0, otherwise removes the
// first item of the code: the course of the steps whose item exists only while it carries an amount.
void JogcimFelvitelVagyTorles(const Kornyezet& k, TetelLista& l, std::string_view kod, double osszeg,
                              double jaralap = 0, double adoalap = 0);

// Money rounded to whole forints (halves away from zero), as the items hold it.
inline double Kerek(long double x) {
    return static_cast<double>(common::Kerekit(x));
}

// A rate applied to an amount as an item holds it, whole forints, halves away from zero where the
// written figures put them (common/Kulcs.h, the one rounding of every rate): a percent (14.5) or a
// fraction (0.145), which amount x 0.145 would carry with its binary error and round such a half down.
inline double Szazaleka(long double x, double szazalek) {
    return static_cast<double>(common::Szazalek(x, szazalek));
}
inline double Kulcsa(long double x, double kulcs) {
    return static_cast<double>(common::KulcsSzerint(x, kulcs));
}
// A share of an amount that the step carries on with before it is rounded (the EVA subject's share of
// the 360 base): the exact product, to a millionth of a forint.
inline double Pontosan(long double x, double kulcs) {
    return static_cast<double>(common::KulcsSzerintPontosan(x, kulcs));
}

// The sum of a number field over the items whose pay item code passes `felt`; an item whose code the
// company does not have counts in no sum.
double JogcimOsszeg(const Kornyezet& k, const TetelLista& l,
                    const std::function<bool(const Rekord& jc)>& felt, SzamMezo mezo);
// The sum of a number field over the items whose code's yes/no flag is "I":
// JelzoOsszeg(k, l, "JC_NYJKOT", &Tetel::SF_JARALAP).
double JelzoOsszeg(const Kornyezet& k, const TetelLista& l, std::string_view jelzo, SzamMezo mezo);

} // namespace payroll
