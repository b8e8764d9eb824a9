/*
 * Selects the certificate's employees and sums each one's payroll rows of the year.
 * FogligDolgozokLekerdezes builds the master dataset. FogligOsszesito loads the pay items' health
 * contribution flags once, and its Osszegez, called once for each master row, walks that
 * employee's rows and passes each to FogligOsszegek::Hozzaad. JogviszonyIdotartama clips the
 * employment dates to the year.
 */
#include "documents/Foglig.h"

#include "common/Ev2015.h"
#include "common/SegedUnit.h"
#include "data/Feltetelek.h"
#include "data/TableDefs.h"
#include "engine/Names.h"

#include <algorithm>

namespace documents {

void FogligDolgozokLekerdezes(engine::Query& q, const std::string& cegKod, const FogligBeallitas& b) {
    data::Feltetelek f;
    // The workplace range tests the employee's workplace now, not the one stored with the rows.
    f.Tartomany("tSzamf.SF_DGTORZSSZAM", b.dolgozoTol, b.dolgozoIg)
        .Tartomany("tDolg.DG_MHKOD", b.munkahelyTol, b.munkahelyIg);
    // DISTINCT leaves one row per employee although each has many payroll rows; the inner join
    // drops rows whose employee is not in the register.
    q.SetSQL("SELECT DISTINCT tSzamf.SF_DGTORZSSZAM FROM " +
             engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod)) + " tSzamf INNER JOIN " +
             engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod)) +
             " tDolg ON tSzamf.SF_DGTORZSSZAM = tDolg.DG_TORZSSZAM" + f.Where() +
             " ORDER BY tSzamf.SF_DGTORZSSZAM");
    f.Kot(q);
}

void FogligOsszegek::Hozzaad(const FogligTetel& t) {
    const std::string& kod = t.jcKod;
    const std::string& tipus = t.jcTipus;
    // These tests are not chained with else: a row with code "306" and type "9" adds to both s306
    // and s9.
    if (kod == "304") {
        s304 += t.osszeg;
        b304 += t.jaralap;
    }
    if (kod == "306") {
        s306 += t.osszeg;
        b306 += t.jaralap;
    }
    if (kod == "307") {
        s307 += t.osszeg;
        b307 += t.jaralap;
    }
    if (tipus == "9") {
        s9 += t.osszeg;
        b9 += t.jaralap;
    }
    if (tipus == "A") {
        sA += t.osszeg;
        bA += t.jaralap;
    }
    if (kod == "326")
        s326 += t.osszeg;
    // Here the tax base is summed, not the amount, and only for a flagged pay item whose stored
    // percentage, once rounded, equals kEhoLevonasSzazalek.
    if (t.ehoLev && common::Kerekit(t.ehoSzazLev) == static_cast<int64_t>(common::ev::kEhoLevonasSzazalek))
        b14 += t.adoalap;
    if (tipus == "K")
        sK += t.osszeg;
    if (tipus == "G")
        sG += t.osszeg;
    // Every row is passed to kod328, whatever its code.
    kod328.Hozzaad(kod, t.osszeg);
}

std::pair<engine::Date, engine::Date> JogviszonyIdotartama(engine::Date belepes, engine::Date kilepes,
                                                           const std::string& evSzoveg) {
    // Only exactly four digits count; "123", "" or "abcd" returns both dates unchanged.
    const bool ev = evSzoveg.size() == 4 && std::all_of(evSzoveg.begin(), evSzoveg.end(),
                                                        [](char c) { return c >= '0' && c <= '9'; });
    if (!ev)
        return {belepes, kilepes};
    // std::stoi cannot throw here, because all four characters were checked as digits.
    const int y = std::stoi(evSzoveg);
    // An entry before the year becomes 1 January, and an exit after it becomes 31 December; dates
    // inside the year stay as they are.
    return {common::KesobbiDatum(belepes, engine::Date::FromYmd(y, 1, 1)),
            common::KorabbiDatum(kilepes, engine::Date::FromYmd(y, 12, 31))};
}

// An empty condition set lets every row of the employee count: each month and each payment.
FogligOsszesito::FogligOsszesito(engine::Database& db, const std::string& cegKod, engine::DataSet& dolgozok)
    : tetelek_(db, dolgozok,
               data::DolgozoSzamfejtSorai(data::CegTablaNev("Szamfejt", cegKod), data::Feltetelek(),
                                          "SF_JCKOD, SF_JCTIPUS, SF_OSSZEG, SF_JARALAP, SF_ADOALAP, "
                                          "SF_EHOSZAZLEV") +
                   " ORDER BY SF_HONAP, SF_KIFIZDAT, SF_SORSZAM") {
    // The flags are read once into ehoLev_, so rows are matched by a map lookup rather than a
    // query per row.
    engine::Query q(&db);
    q.SetSQL("SELECT JC_KOD, JC_EHOLEV FROM " + engine::QuoteTableName(data::CegTablaNev("Jogcim", cegKod)) +
             " ORDER BY JC_KOD");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        ehoLev_[q.FieldByName("JC_KOD").AsString()] = q.FieldByName("JC_EHOLEV").AsString() == "I";
}

FogligOsszegek FogligOsszesito::Osszegez() {
    FogligOsszegek o;
    engine::Query& q = tetelek_.Sorok();
    // Frissit reads the rows for the master's current row; Bezar closes them, so the next call
    // reads the next employee afresh.
    for (tetelek_.Frissit(); !q.Eof(); q.Next()) {
        FogligTetel t;
        t.jcKod = q.FieldByName("SF_JCKOD").AsString();
        t.jcTipus = q.FieldByName("SF_JCTIPUS").AsString();
        t.osszeg = q.FieldByName("SF_OSSZEG").AsFloat();
        t.jaralap = q.FieldByName("SF_JARALAP").AsFloat();
        t.adoalap = q.FieldByName("SF_ADOALAP").AsFloat();
        t.ehoSzazLev = q.FieldByName("SF_EHOSZAZLEV").AsFloat();
        const auto jc = ehoLev_.find(t.jcKod);
        // A pay item missing from the Jogcim table counts as not carrying the contribution.
        t.ehoLev = jc != ehoLev_.end() && jc->second;
        o.Hozzaad(t);
    }
    tetelek_.Bezar();
    return o;
}

} // namespace documents
