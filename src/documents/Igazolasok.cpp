/*
 * Gathers the data of two certificates. For the EKHO certificate, EkhoIgazolasOsszegek sums one
 * employee's rows, and EkhoIgazolasKitolt turns those sums and the company and employee rows into
 * the printed texts. For the EFO certificate, EfoLekerdezes gives the rows grouped per person, and
 * EfoSzamlalo counts each person's months and amounts. Uj must be called before each person's rows
 * and Sor for each row, in the query's order. The remaining functions build the dated sentences
 * from the tax year.
 */
#include "documents/Igazolasok.h"

#include "common/Errors.h"
#include "common/SzamSzoveg.h"
#include "data/Cimek.h"
#include "data/Feltetelek.h"
#include "data/TableDefs.h"
#include "documents/Kelt.h"
#include "engine/Names.h"

namespace documents {

// A thin wrapper over data::DolgozoLakcime, so that the certificates share one address format.
std::string IgazolasDolgozoCime(const engine::DataSet& dolgozo) {
    return data::DolgozoLakcime(dolgozo);
}

EkhoOsszegek EkhoIgazolasOsszegek(engine::Database& db, const std::string& cegKod,
                                  const std::string& torzsszam) {
    // One pass over the employee's rows gives the five figures; a sum without items reads as 0.
    engine::Query q(&db);
    // A CASE without ELSE gives NULL for other rows, which TOTAL and COUNT skip; TOTAL gives 0.0
    // where SUM would give NULL. An aggregate without GROUP BY always returns one row, so no Eof
    // test is needed. COUNT DISTINCT counts months, not rows: two 282A payments in March count as
    // one month. The '320A' rows are in both ekho15 and szja95.
    q.SetSQL("SELECT "
             "TOTAL(CASE WHEN SF_JCKOD = '282A' THEN SF_OSSZEG END) AS bevetel, "
             "COUNT(DISTINCT CASE WHEN SF_JCKOD = '282A' THEN SF_HONAP END) AS darab, "
             "TOTAL(CASE WHEN SF_JCKOD IN ('320A', '320B', '320C') THEN SF_OSSZEG END) AS ekho15, "
             "TOTAL(CASE WHEN SF_JCKOD = '340C' THEN SF_OSSZEG END) AS ekho111, "
             "TOTAL(CASE WHEN SF_JCKOD = '320A' THEN SF_OSSZEG END) AS szja95 FROM " +
             engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod)) + " WHERE SF_DGTORZSSZAM = :dg");
    q.ParamByName("dg") = engine::Value(torzsszam);
    q.Open();
    EkhoOsszegek o;
    o.bevetel = q.FieldByName("bevetel").AsFloat();
    o.honapok = q.FieldByName("darab").AsInteger();
    o.ekho15 = q.FieldByName("ekho15").AsFloat();
    o.ekho111 = q.FieldByName("ekho111").AsFloat();
    o.szja95 = q.FieldByName("szja95").AsFloat();
    return o;
}

EkhoIgazolasAdat EkhoIgazolasKitolt(const engine::DataSet* ceg, const engine::DataSet& dolgozo,
                                    const EkhoOsszegek& o, int ev) {
    EkhoIgazolasAdat a;
    const std::string evSzoveg = std::to_string(ev);
    a.cim = "Igazolás a magánszemély részére a " + evSzoveg +
            " adóévben az egyszerűsített közteherviselési hozzájárulás szerint adózott bevételekről és a "
            "levont adóról, valamint a magánszemély által átvállalt kötelezettségekről";
    // Without a company row, the company's name, address and tax number stay empty.
    if (ceg) {
        a.cegNev = ceg->FieldByName("CG_NEV").AsString();
        a.cegCim = data::CegCime(*ceg);
        a.cegAdoszam = ceg->FieldByName("CG_ADOSZAM").AsString();
    }
    a.nev = dolgozo.FieldByName("DG_NEV").AsString();
    a.adoaz = dolgozo.FieldByName("DG_ADOAZ").AsString();
    a.dolgozoCim = IgazolasDolgozoCime(dolgozo);
    a.feor = dolgozo.FieldByName("DG_FEOR").AsString();
    a.bevetel = common::SzamSzoveg(o.bevetel);
    a.ekho15 = common::SzamSzoveg(o.ekho15);
    a.ekho111 = common::SzamSzoveg(o.ekho111);
    // The month count is written as a plain integer, not through the number text used for the
    // amounts.
    a.honapok = std::to_string(o.honapok);
    a.szja = common::SzamSzoveg(o.szja95);
    a.kelt = KeltSor(evSzoveg);
    return a;
}

void EfoLekerdezes(engine::Query& q, const std::string& cegKod, const EfoBeallitas& b) {
    data::Feltetelek f;
    f.Tartomany("SF_DGTORZSSZAM", b.dolgozoTol, b.dolgozoIg)
        .Tartomany("SF_HONAP", b.honapTol, b.honapIg)
        .Tartomany("SF_DGMHKOD", b.munkahelyTol, b.munkahelyIg)
        .Tartomany("SF_DGKHKOD", b.kifhelyTol, b.kifhelyIg)
        .Egyenlo("SF_JCKOD", b.jogcim)
        .Tartomany("SF_KIFIZDAT", b.datumTol, b.datumIg);
    // A person's rows are ordered by one name, the register's (the name the certificate prints) or,
    // for a person no longer in it, the one stored on the latest row: a name changed during the year
    // leaves the rows together. The employee code after the name keeps each person's rows together
    // when two people share a name, so that each gets one certificate.
    const std::string szamfejt = engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod));
    // The LEFT JOIN keeps the rows of people no longer in the register. NULLIF(TRIM(...)) makes a
    // blank register name fall back to the latest row's name, which is ordered by the Hungarian
    // collation HU.
    q.SetSQL("SELECT t.* FROM " + szamfejt + " t LEFT JOIN " +
             engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod)) +
             " d ON d.DG_TORZSSZAM = t.SF_DGTORZSSZAM" + f.Where() +
             " ORDER BY COALESCE(NULLIF(TRIM(d.DG_NEV), ''), (SELECT u.SF_DGNEV FROM " + szamfejt +
             " u WHERE u.SF_DGTORZSSZAM = t.SF_DGTORZSSZAM ORDER BY u.SF_HONAP DESC, u.SF_KIFIZDAT DESC, "
             "u.SF_SORSZAM DESC LIMIT 1)) COLLATE HU, t.SF_DGTORZSSZAM, t.SF_HONAP, t.SF_KIFIZDAT, "
             "t.SF_SORSZAM");
    f.Kot(q);
}

void EfoSzamlalo::Uj() {
    // This resets the state between persons; with utolsoHonap_ at 0, the first row counts as a new
    // month unless its month is 0.
    utolsoHonap_ = 0;
    honapok_ = 0;
    osszeg_ = 0;
}

// Months are counted by changes of month, so rows must come in month order within a person, as
// EfoLekerdezes sorts them. Months 3, 3, 5 give 2; months 3, 5, 3 would give 3.
void EfoSzamlalo::Sor(int honap, double osszeg) {
    if (honap != utolsoHonap_)
        honapok_ = common::CheckedAdd(honapok_, int32_t{1});
    utolsoHonap_ = honap;
    osszeg_ += osszeg;
}

std::string EfoAdoevMondat(int ev) {
    return "Az igazolást a " + std::to_string(ev) + ". évi adóbevalláshoz állítottuk ki.";
}

std::string EfoKeltSor(int ev) {
    // The date line carries the year after the tax year: tax year N gives KeltSor of N+1.
    return KeltSor(std::to_string(ev + 1));
}

std::string EfoMegorzesMondat(int ev) {
    // The keeping deadline is 31 December of the fifth year after the tax year: N gives N+5.
    return "Az igazolást a magánszemélynek " + std::to_string(ev + 5) + ". XII. 31-éig kell megőriznie.";
}

} // namespace documents
