#include "common/MezoSzabaly.h"

#include "common/Bankszamla.h"
#include "common/CodePage.h"
#include "common/Datum.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace common {

namespace {

bool Szamjegyek(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool CsakSzamjegy(std::string_view s, std::size_t hossz) {
    return s.size() == hossz && Szamjegyek(s);
}

int Jegy(std::string_view s, std::size_t i) {
    return s[i] - '0';
}

// The field by its caption; a field no window, list or form captions is "the field" the clerk is at.
std::string Mezo(std::string_view felirat) {
    return felirat.empty() ? std::string("A mező") : "A(z) \"" + std::string(felirat) + "\" mező";
}

bool SzamMezo(engine::FieldType t) {
    return t == engine::FieldType::SmallInt || t == engine::FieldType::Integer ||
           t == engine::FieldType::Float;
}

// The check of a text field's value beyond its type; megtarthatoIs: a wrong identifier the clerk
// could keep is refused as well.
std::string SzovegHiba(const engine::FieldDef& d, std::string_view felirat, std::string_view szoveg,
                       bool megtarthatoIs) {
    const engine::MezoSzabaly& sz = d.szabaly;
    const std::string s = Trim(szoveg);
    if (s.empty())
        return {};
    if (sz.hatarolt) {
        // A one-character code read as a number of its range ("1".."3").
        const SzamBevitel b = SzamOlvasas(felirat, s, {sz.tol, sz.ig, sz.egesz});
        if (!b.Rendben() || !Szamjegyek(s))
            return sz.uzenet.empty() ? b.hiba : MezoHiba(felirat, sz.uzenet);
    }
    if (sz.szamjegy && !Szamjegyek(s))
        return sz.uzenet.empty() ? Mezo(felirat) + "be csak számjegy írható: \"" + std::string(szoveg) + "\"!"
                                 : MezoHiba(felirat, sz.uzenet);
    if (sz.szamjegy && sz.jegyszam > 0 && s.size() != static_cast<std::size_t>(sz.jegyszam))
        return Mezo(felirat) + "be pontosan " + std::to_string(sz.jegyszam) + " számjegy írható: \"" +
               std::string(szoveg) + "\"!";
    if (JogcimKodMezo(d) && !JogcimKodHelyes(s))
        return Mezo(felirat) + "be számjegyek és utánuk legfeljebb egy nagybetű írható: \"" +
               std::string(szoveg) + "\"!";
    if (sz.azonosito != engine::Azonosito::Nincs && (megtarthatoIs || !sz.megtarthato)) {
        std::string hiba = AzonositoHiba(sz.azonosito, szoveg);
        // A typed identifier's refusal names its field as a number's does (a grid cell's message
        // has no label beside it to tell which); a file's is named by the report line that carries it.
        if (!hiba.empty() && !megtarthatoIs)
            return MezoHiba(felirat, hiba);
        return hiba;
    }
    return {};
}

// A text longer than its field holds (the blanks at its end, which the field drops, not counted):
// refused whole, since the field would keep only its first characters.
std::string HosszHiba(const engine::FieldDef& d, std::string_view felirat, std::string_view szoveg) {
    if (d.type != engine::FieldType::String || d.size <= 0)
        return {};
    std::string_view s = szoveg;
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    if (Utf8Length(s) <= static_cast<std::size_t>(d.size))
        return {};
    return Mezo(felirat) + "be legfeljebb " + std::to_string(d.size) + " karakter írható: \"" +
           std::string(szoveg) + "\"!";
}

} // namespace

std::string SzovegErtek(const engine::FieldDef& d, std::string_view szoveg) {
    // A memo keeps its lines as written; a one-line text loses the blanks around it, typed or
    // pasted alike (a paste that makes an edit's whole text is trimmed as it goes in).
    return d.type == engine::FieldType::Memo ? std::string(szoveg) : Trim(szoveg);
}

std::string MezoHiba(std::string_view felirat, std::string_view hiba) {
    return felirat.empty() ? std::string(hiba) : Mezo(felirat) + ": " + std::string(hiba);
}

bool JogcimKodMezo(const engine::FieldDef& d) {
    if (d.type != engine::FieldType::String)
        return false;
    std::string minta;
    for (char c : d.editMask.substr(0, d.editMask.find(';')))
        if (c != '>' && c != '<' && c != '!')
            minta += c;
    return minta.size() >= 2 && (minta.back() == 'a' || minta.back() == 'A') &&
           minta.find_first_not_of("09") == minta.size() - 1;
}

bool JogcimKodHelyes(std::string_view s) {
    if (!s.empty() && s.back() >= 'A' && s.back() <= 'Z')
        s.remove_suffix(1);
    return !s.empty() && Szamjegyek(s);
}

bool AdoazonositoJelHelyes(std::string_view s) {
    if (!CsakSzamjegy(s, 10) || s[0] != '8')
        return false;
    int osszeg = 0;
    for (std::size_t i = 0; i < 9; ++i)
        osszeg += Jegy(s, i) * static_cast<int>(i + 1);
    const int maradek = osszeg % 11;
    return maradek != 10 && maradek == Jegy(s, 9);
}

bool TajSzamHelyes(std::string_view s) {
    if (!CsakSzamjegy(s, 9))
        return false;
    int osszeg = 0;
    for (std::size_t i = 0; i < 8; ++i)
        osszeg += Jegy(s, i) * (i % 2 == 0 ? 3 : 7);
    return osszeg % 10 == Jegy(s, 8);
}

namespace {

// The kinds of fault of a company tax number, in the order they are checked.
enum class AdoszamHibaFajta { Nincs, Forma, Ellenorzo, Afakod, Teruleti };

AdoszamHibaFajta AdoszamVizsgalat(std::string_view s) {
    std::string jegyek(s);
    if (jegyek.size() == 13 && jegyek[8] == '-' && jegyek[10] == '-')
        jegyek = jegyek.substr(0, 8) + jegyek.substr(9, 1) + jegyek.substr(11, 2);
    if (!CsakSzamjegy(jegyek, 11))
        return AdoszamHibaFajta::Forma;
    static constexpr int kSuly[7] = {9, 7, 3, 1, 9, 7, 3};
    int osszeg = 0;
    for (std::size_t i = 0; i < 7; ++i)
        osszeg += Jegy(jegyek, i) * kSuly[i];
    if ((10 - osszeg % 10) % 10 != Jegy(jegyek, 7))
        return AdoszamHibaFajta::Ellenorzo;
    // The ninth digit is the VAT code: 1 (exempt), 2 (liable), 3 (simplified), 4 (group member),
    // 5 (group); no number is given with another.
    const int afakod = Jegy(jegyek, 8);
    if (afakod < 1 || afakod > 5)
        return AdoszamHibaFajta::Afakod;
    // The last two are the code of the tax authority's office that keeps the taxpayer: the county and
    // regional offices 02-20 and 22-44, the large taxpayers' office 51.
    const int terulet = Jegy(jegyek, 9) * 10 + Jegy(jegyek, 10);
    if (terulet < 2 || terulet == 21 || (terulet > 44 && terulet != 51))
        return AdoszamHibaFajta::Teruleti;
    return AdoszamHibaFajta::Nincs;
}

} // namespace

bool CegAdoszamHelyes(std::string_view s) {
    return AdoszamVizsgalat(s) == AdoszamHibaFajta::Nincs;
}

std::string AzonositoHiba(engine::Azonosito a, std::string_view ertek) {
    const std::string s = Trim(ertek);
    if (s.empty())
        return {};
    switch (a) {
    case engine::Azonosito::Nincs:
        return {};
    case engine::Azonosito::Adoazonosito:
        return AdoazonositoJelHelyes(s) ? ""
                                        : "Hibás adóazonosító jel! Tíz számjegy, az első 8, az utolsó az "
                                          "ellenőrző szám.";
    case engine::Azonosito::Taj:
        return TajSzamHelyes(s) ? "" : "Hibás TAJ szám! Kilenc számjegy, az utolsó az ellenőrző szám.";
    case engine::Azonosito::Adoszam:
        switch (AdoszamVizsgalat(s)) {
        case AdoszamHibaFajta::Nincs:
            return {};
        case AdoszamHibaFajta::Forma:
        case AdoszamHibaFajta::Ellenorzo:
            return "Hibás adószám! Formája 12345678-1-12, a nyolcadik számjegy az ellenőrző szám.";
        case AdoszamHibaFajta::Afakod:
            return "Hibás adószám! A kilencedik számjegy (az áfakód) 1, 2, 3, 4 vagy 5 lehet.";
        case AdoszamHibaFajta::Teruleti:
            return "Hibás adószám! Az utolsó két számjegy (a területi kód) 02-20, 22-44 vagy 51 lehet.";
        }
        return {};
    case engine::Azonosito::Bankszamla:
        return BankszamlaHiba(ertek);
    }
    return {};
}

ErtekHatar SzamHatar(const engine::FieldDef& d) {
    ErtekHatar h;
    switch (d.type) {
    case engine::FieldType::SmallInt:
        h = {std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), true};
        break;
    case engine::FieldType::Integer:
        h = {static_cast<double>(std::numeric_limits<int32_t>::min()),
             static_cast<double>(std::numeric_limits<int32_t>::max()), true};
        break;
    default:
        // Every whole number up to fifteen digits is exact in a double: the value stored is the one
        // typed.
        h = {-999'999'999'999'999.0, 999'999'999'999'999.0, false};
        break;
    }
    if (d.szabaly.hatarolt) {
        h.tol = std::max(h.tol, d.szabaly.tol);
        h.ig = std::min(h.ig, d.szabaly.ig);
    }
    h.egesz = h.egesz || d.szabaly.egesz;
    return h;
}

MezoBevitel MezoOlvasas(const engine::FieldDef& d, std::string_view felirat, std::string_view szoveg) {
    MezoBevitel b;
    if (!d.szabaly.gepelheto)
        return {{}, Mezo(felirat) + " értékét a program számolja, nem írható be!"};
    if (d.szabaly.nemUres && Trim(szoveg).empty())
        return {{}, Mezo(felirat) + " nem maradhat üres!"};
    if (SzamMezo(d.type)) {
        const SzamBevitel sz = SzamOlvasas(felirat, szoveg, SzamHatar(d));
        if (!sz.Rendben())
            return {{}, d.szabaly.uzenet.empty() ? sz.hiba : MezoHiba(felirat, d.szabaly.uzenet)};
        if (sz.ertek)
            b.ertek = d.type == engine::FieldType::Float ? engine::Value(*sz.ertek)
                                                         : engine::Value(static_cast<int64_t>(*sz.ertek));
    } else if (d.type == engine::FieldType::Date) {
        const DateEntryCheck c = CheckDateEntry(szoveg);
        if (c.result == DateEntry::NotADate || c.result == DateEntry::OutOfRange)
            return {{}, MezoHiba(felirat, DateEntryMessage(c.result))};
        if (c.result == DateEntry::Valid)
            b.ertek = engine::Value(c.date);
    } else {
        if (std::string hiba = SzovegHiba(d, felirat, szoveg, false); !hiba.empty())
            return {{}, std::move(hiba)};
        // The text the rule read is the one stored: a blank typed before a code is no part of it, and
        // left there it would push the code's last character past the field's width (" 4121" stored
        // as " 412").
        const std::string ertek = SzovegErtek(d, szoveg);
        if (std::string hiba = HosszHiba(d, felirat, ertek); !hiba.empty())
            return {{}, std::move(hiba)};
        b.ertek = engine::Value(ertek);
    }
    return b;
}

std::string ErtekHiba(const engine::FieldDef& d, std::string_view felirat, const engine::Value& v) {
    if (v.IsNull())
        return {};
    if (SzamMezo(d.type)) {
        const double x = v.AsFloat();
        if (std::string hiba = HatarHiba(felirat, x, SzamHatar(d)); !hiba.empty())
            return d.szabaly.uzenet.empty() ? hiba : MezoHiba(felirat, d.szabaly.uzenet);
        return {};
    }
    if (d.type == engine::FieldType::String || d.type == engine::FieldType::Memo)
        return SzovegHiba(d, felirat, v.AsString(), true);
    return {};
}

std::string IrasHiba(const engine::FieldDef& d, const engine::Value& v, std::string_view felirat) {
    const std::string nev = !felirat.empty()          ? std::string(felirat)
                            : !d.displayLabel.empty() ? d.displayLabel
                                                      : d.name;
    if (v.IsNull())
        return {};
    if (d.szabaly.azonosito != engine::Azonosito::Nincs)
        if (const std::string hiba = AzonositoHiba(d.szabaly.azonosito, v.AsString()); !hiba.empty())
            return MezoHiba(nev, hiba);
    // A negative figure is most often a month's corrections outweighing its items: said so.
    if (SzamMezo(d.type) && d.szabaly.hatarolt && d.szabaly.tol >= 0 && v.AsFloat() < 0)
        return Mezo(nev) + " értéke negatív (" + SzamSzoveg(v.AsFloat()) +
               "); a fájlba csak nulla vagy annál nagyobb szám írható.";
    return ErtekHiba(d, nev, v);
}

} // namespace common
