// A payment of an employee's month made, deleted and read back the way the payroll window makes them:
// opened (payroll::SzamfejtesNyitasa: the calculation, in date order), the items the clerk types
// added by the entry dialog's rules with the recalculation after each, stored
// (payroll::SzamfejtesRogzitese, which gives the month's other payments their shares again).
#pragma once

#include "engine/Database.h"
#include "engine/Names.h"
#include "payroll/CegAdatok.h"
#include "payroll/Szamf.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/TetelBevitel.h"
#include "payroll/TetelLista.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// What the clerk types in the entry dialog: each figure given typed into its field and the field left
// (the days first, then the hours, then the percentage, then the amount), then "OK".
struct Beiras {
    std::optional<double> osszeg;
    std::optional<double> szazalek;
    std::optional<int> nap;
    std::optional<double> ora; // "Óra", typed after the days
};

// "OK" refused by the entry dialog's rules (TetelBevitel::Lezaras): the item is not taken, the list is
// as it was; what() is the refusal the dialog shows.
struct BevitelElutasitva : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Beirja(payroll::TetelBevitel& b, const Beiras& m) {
    if (m.nap) {
        b.tetel.SF_NAP = m.nap;
        b.NapKilepes();
    }
    if (m.ora) {
        b.tetel.SF_ORA = m.ora;
        b.OraKilepes();
    }
    if (m.szazalek) {
        b.tetel.SF_SZAZALEK = m.szazalek;
        b.SzazalekKilepes();
    }
    if (m.osszeg) {
        b.tetel.SF_OSSZEG = m.osszeg;
        b.OsszegKilepes();
    }
    if (const std::optional<std::string> hiba = b.Lezaras())
        throw BevitelElutasitva(*hiba);
}

// A new item of the code added to the open payment through the entry dialog ("Felvitel"), `m` typed,
// and the window's recalculation after it, with the list as it stood before (TSzamfejtForm::Futtat).
// BevitelElutasitva, the list unchanged, when the dialog refuses "OK".
inline payroll::SzamfejtesEredmeny TetelFelvitele(payroll::NyitottSzamfejtes& n, const std::string& kod,
                                                  const Beiras& m) {
    payroll::TetelBevitel b(*n.k, n.lista);
    b.KodKilepes(kod);
    Beirja(b, m);
    const payroll::TetelLista elozo = n.lista;
    n.lista.Hozzaad(b.tetel);
    return payroll::UjraSzamol(*n.k, n.lista, kod, {}, &elozo);
}

// The entry dialog opened over the row `sor` of the open payment (F2), `m` typed, and the window's
// recalculation after it, with the list as it stood before (TSzamfejtForm::Futtat). `doboz`: the
// dialog's box, when asked for. BevitelElutasitva, the row unchanged, when the dialog refuses "OK".
inline payroll::SzamfejtesEredmeny SorBeirasa(payroll::NyitottSzamfejtes& n, payroll::Tetel& sor,
                                              const Beiras& m, std::string* doboz = nullptr) {
    payroll::TetelBevitel b(*n.k, n.lista, sor);
    Beirja(b, m);
    if (doboz)
        *doboz = b.FelulirasUzenet();
    const payroll::TetelLista elozo = n.lista;
    const std::string kod = sor.SF_JCKOD;
    sor = b.tetel;
    return payroll::UjraSzamol(*n.k, n.lista, kod, {}, &elozo);
}

// An item the clerk types into a payment: its code and amount.
using BeirtTetel = std::pair<std::string, double>;

// Stores the payment of `kifiz` holding the items typed; the base wage that the calculation gives the
// month's first payment is deleted first, as the clerk does for a payment that pays something else (a
// bonus before the wage); a wage is typed as "100" like any item. Returns the store's notice of the
// month's other payments.
inline std::vector<payroll::KifizetesValtozas> KifizetesRogzitese(const payroll::CegAdatok& ceg,
                                                                  const std::string& torzsszam, int honap,
                                                                  engine::Date kifiz,
                                                                  const std::vector<BeirtTetel>& tetelek) {
    payroll::NyitottSzamfejtes n = payroll::SzamfejtesNyitasa(ceg, {2015, honap, kifiz}, torzsszam);
    if (!n.k || n.hiba)
        throw std::runtime_error("nem nyitható: " + n.hiba.value_or(torzsszam));
    if (n.lista.Elso("100")) {
        n.lista.TorolMind("100");
        payroll::UjraSzamol(*n.k, n.lista, "100");
    }
    for (const auto& [kod, osszeg] : tetelek) {
        payroll::TetelBevitel e(*n.k, n.lista);
        e.KodKilepes(kod);
        e.tetel.SF_OSSZEG = osszeg;
        e.OsszegKilepes();
        n.lista.Hozzaad(e.tetel);
        payroll::UjraSzamol(*n.k, n.lista, kod);
    }
    return payroll::SzamfejtesRogzitese(ceg, {torzsszam, honap, kifiz}, n.lista, n.alap);
}

// Deletes the stored payment of `kifiz` as the window does: opened, its calculation deleted, the empty
// list stored.
inline std::vector<payroll::KifizetesValtozas>
KifizetesTorlese(const payroll::CegAdatok& ceg, const std::string& torzsszam, int honap, engine::Date kifiz) {
    const payroll::NyitottSzamfejtes n = payroll::SzamfejtesNyitasa(ceg, {2015, honap, kifiz}, torzsszam);
    if (!n.tarolt)
        throw std::runtime_error("nincs tárolt kifizetés: " + torzsszam);
    return payroll::SzamfejtesRogzitese(ceg, {torzsszam, honap, kifiz}, payroll::TetelLista{}, n.alap);
}

// The employee's stored items of the month summed per code: amount, tax base, contribution base (an
// empty field 0). The totals of each payment (748-757: the net, its rounding to 5 forints) are the
// payment's own and left out.
inline std::map<std::string, std::array<double, 3>>
HonapKodonkent(engine::Database& db, const std::string& tabla, const std::string& torzsszam, int honap) {
    engine::Statement st(db,
                         "SELECT SF_JCKOD, TOTAL(SF_OSSZEG), TOTAL(SF_ADOALAP), TOTAL(SF_JARALAP) FROM " +
                             engine::QuoteTableName(tabla) +
                             " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = ? AND SF_JCKOD NOT BETWEEN '748' AND "
                             "'757' GROUP BY SF_JCKOD");
    st.Bind(1, engine::Value(torzsszam));
    st.Bind(2, engine::Value(honap));
    std::map<std::string, std::array<double, 3>> m;
    while (st.Step())
        m[st.Column(0).AsString()] = {st.Column(1).AsFloat(), st.Column(2).AsFloat(), st.Column(3).AsFloat()};
    return m;
}

} // namespace testsupport
