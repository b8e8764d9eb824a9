/*
 * Fills the income certificate's work table for one company and selection. JovIgTablaLetrehoz
 * creates the table. A JovIgGyujto walks payroll rows sorted by employee and hands each employee's
 * run of rows to DolgozoSorai. DolgozoSorai sorts the rows into item, absence and month-total
 * rows, all written through JovIgDolgozoFej. The pay item map is loaded once, and employee lookups
 * are cached, hits and misses alike. irtSorok_ remembers every (employee, block, key) written by
 * the instance, so a row is never written twice. The previous-year pass selects only employees
 * already in the table, so it finds nobody unless the program-year pass has run first.
 */
#include "documents/JovedelemIg.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ScopeGuard.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/Feltetelek.h"
#include "data/MunkaTabla.h"
#include "data/TableDefs.h"
#include "documents/Berlap.h"
#include "documents/ElozoEviTablak.h"
#include "engine/Names.h"
#include "engine/Query.h"

#include <cstdio>
#include <utility>

namespace documents {

namespace {

// A null date field gives an empty string instead of being converted.
std::string Datum(const engine::DataSet& ds, const char* mezo) {
    const engine::Field& f = ds.FieldByName(mezo);
    return f.IsNull() ? std::string() : common::DatumSzoveg(f.AsDate());
}

// Zero-pads to two digits, for example 3 gives "03". Callers pass only 1..10 (field names
// M01..M10) and 1..12 (month keys IR_OSSZ_01..IR_OSSZ_12).
std::string Ketjegyu(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// The blocks of one year: regular income by month, non-regular items, absences.
struct Blokkok {
    const char* havi;
    const char* tetelek;
    const char* tavollet;
};
// The previous year takes the odd block codes and the program year the even ones. Since BLOKK is
// part of the key, each year's block sorts right before its program-year pair.
constexpr Blokkok kElozoEv{"B01", "B03", "B05"};
constexpr Blokkok kTargyev{"B02", "B04", "B06"};

} // namespace

// Every field is text. The ten value columns are 50 characters wide and are filled positionally
// from an Oszlopok array.
std::unique_ptr<data::MunkaTabla> JovIgTablaLetrehoz(engine::Database& db) {
    std::vector<engine::FieldDef> mezok = {
        data::MunkaTablaSzoveg("DOLGOZO_KOD", 11), data::MunkaTablaSzoveg("BLOKK", 10),
        data::MunkaTablaSzoveg("SOR", 10), data::MunkaTablaSzoveg("DOLGOZO_NEV", 50),
        data::MunkaTablaSzoveg("DOLGOZO_ADOAZON", 11)};
    // i runs 1..10, which gives exactly as many M fields as Oszlopok has elements, so
    // JovIgDolgozoFej can index them by position.
    for (int i = 1; i <= 10; ++i)
        mezok.push_back(data::MunkaTablaSzoveg(("M" + Ketjegyu(i)).c_str(), 50));
    return data::MunkaTabla::Letrehoz(db, kJovedelemIgTabla, std::move(mezok),
                                      {"DOLGOZO_KOD", "BLOKK", "SOR"});
}

// Only the table's name is kept. munka_ is a table object on that name, opened and closed by each
// pass, not at construction.
JovIgGyujto::JovIgGyujto(engine::Database& db, std::string cegKod, MunkigBeallitas beallitas,
                         const data::MunkaTabla& tabla, std::string elozoEviAdatbazis, int programEv)
    : db_(db), cegKod_(std::move(cegKod)), b_(std::move(beallitas)), tabla_(tabla.Nev()),
      elozoEviAdatbazis_(std::move(elozoEviAdatbazis)), programEv_(programEv),
      munka_(std::make_unique<engine::Table>(&db, tabla_)) {}

JovIgGyujto::~JovIgGyujto() = default;

// The pay items are read only on the first call. The second pass reuses the map, so this year's
// JC_EBJKOT, JC_RENDSZ and JC_JARULKOD decide for last year's items too.
void JovIgGyujto::Betolt() {
    if (!jogcimek_.empty())
        return;
    engine::Query q(&db_);
    q.SetSQL("SELECT JC_KOD, JC_EBJKOT, JC_RENDSZ, JC_JARULKOD FROM " +
             engine::QuoteTableName(data::CegTablaNev("Jogcim", cegKod_)) + " ORDER BY JC_KOD");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        jogcimek_[q.FieldByName("JC_KOD").AsString()] = {q.FieldByName("JC_EBJKOT").AsString(),
                                                         q.FieldByName("JC_RENDSZ").AsString(),
                                                         q.FieldByName("JC_JARULKOD").AsString()};
}

// A code with no register row is cached as an empty optional, so it is queried once and then
// always gives nullptr. The returned pointer points into a std::map node, which stays valid as
// more employees are added.
const JovIgGyujto::Dolgozo* JovIgGyujto::DolgozoOf(const std::string& kod) {
    auto it = dolgozok_.find(kod);
    if (it == dolgozok_.end()) {
        engine::Query q(&db_);
        q.SetSQL("SELECT DG_NEV, DG_ADOAZ, DG_ALKMIN FROM " +
                 engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod_)) +
                 " WHERE DG_TORZSSZAM = :kod");
        q.ParamByName("kod") = engine::Value(kod);
        q.Open();
        std::optional<Dolgozo> d;
        if (!q.Eof())
            d = Dolgozo{q.FieldByName("DG_NEV").AsString(), q.FieldByName("DG_ADOAZ").AsString(),
                        q.FieldByName("DG_ALKMIN").AsString()};
        it = dolgozok_.emplace(kod, std::move(d)).first;
    }
    return it->second ? &*it->second : nullptr;
}

// The set's insert reports a duplicate key, and the row is then dropped. Name and tax identifier
// come from the cached register row, empty for an unknown employee. Columns not given in m are
// written as empty strings.
void JovIgGyujto::JovIgDolgozoFej(const std::string& kod, const std::string& blokk, const std::string& sor,
                                  const Oszlopok& m) {
    if (!irtSorok_.insert({kod, blokk, sor}).second)
        return;
    const Dolgozo* d = DolgozoOf(kod);
    auto& w = *munka_;
    w.Append();
    w.FieldByName("DOLGOZO_KOD").SetAsString(kod);
    w.FieldByName("DOLGOZO_NEV").SetAsString(d ? d->nev : std::string());
    w.FieldByName("DOLGOZO_ADOAZON").SetAsString(d ? d->adoaz : std::string());
    w.FieldByName("BLOKK").SetAsString(blokk);
    w.FieldByName("SOR").SetAsString(sor);
    for (size_t i = 0; i < m.size(); ++i)
        w.FieldByName("M" + Ketjegyu(static_cast<int>(i) + 1)).SetAsString(m[i]);
    w.Post();
}

// Consumes the rows of q while the employee field equals kod. q is left on the next employee's
// first row or at Eof, which the callers' loops rely on instead of calling Next.
void JovIgGyujto::DolgozoSorai(engine::DataSet& q, const std::string& kodMezo, const std::string& kod,
                               bool elozoEv, int& kesz, int osszes, const Folyamat& folyamat) {
    const Blokkok& bl = elozoEv ? kElozoEv : kTargyev;
    const Dolgozo* d = DolgozoOf(kod);
    std::array<double, 12> honapok{};
    double ev = 0, nemRendszeres = 0;
    int sorszam = 0;
    // sorszam is shared by the item rows and the absence rows of this call. The key is "IR_" plus
    // the serial left-padded with zeros to kSorszamJegyek digits; with seven digits, the 42nd row
    // gets "IR_0000042". A serial with more digits throws RangeError instead of being cut.
    auto tetelSor = [&](const char* blokk, bool osszeggel) {
        common::Hozzaad(sorszam, 1);
        const std::string s = std::to_string(sorszam);
        if (s.size() > kSorszamJegyek)
            throw common::RangeError("a jövedelemigazolás sorszáma: " + s);
        Oszlopok m;
        m[0] = q.FieldByName("SF_JCKOD").AsString();
        m[1] = q.FieldByName("SF_JCNEV").AsString();
        // Absence rows (osszeggel false) leave the month, the amount and the payment date empty;
        // only code, name and from–to dates are shown.
        if (osszeggel)
            m[2] = std::to_string(q.FieldByName("SF_HONAP").AsInteger());
        m[3] = Datum(q, "SF_TOL");
        m[4] = Datum(q, "SF_IG");
        if (osszeggel) {
            m[5] = common::SzamSzoveg(q.FieldByName("SF_JARALAP").AsFloat());
            m[6] = Datum(q, "SF_KIFIZDAT");
        }
        JovIgDolgozoFej(kod, blokk, "IR_" + std::string(kSorszamJegyek - s.size(), '0') + s, m);
    };
    // The month is checked by HonapEllenoriz before it is used as an index; for example, month 3
    // adds to honapok[2] and to the year total.
    auto haviOsszeg = [&](double osszeg) {
        const int64_t honap = q.FieldByName("SF_HONAP").AsInteger();
        HonapEllenoriz(honap, kod, q.FieldByName("SF_KIFIZDAT").AsDate(),
                       q.FieldByName("SF_JCKOD").AsString());
        honapok[static_cast<size_t>(honap - 1)] += osszeg;
        ev += osszeg;
    };

    // One transaction covers the employee's rows, including, in the program-year pass, the title
    // rows. It is committed only after all of them are written.
    engine::Database::Transaction tx(db_);
    // Progress is reported for every row read, including rows skipped below, so kesz reaches
    // osszes at the end of the pass.
    for (; !q.Eof() && q.FieldByName(kodMezo).AsString() == kod; q.Next()) {
        if (folyamat)
            folyamat(++kesz, osszes);
        const auto jc = jogcimek_.find(q.FieldByName("SF_JCKOD").AsString());
        // A row whose pay item code is not in this year's map, or whose employee is not in the
        // register, adds nothing at all.
        if (jc == jogcimek_.end() || !d)
            continue;
        // Kinds compare as text: an empty kind is below "6".
        const bool also6 = d->alkmin < "6";
        const Jogcim& j = jc->second;
        // Non-regular income with health insurance contribution: one item row with its
        // contribution base, and the base added to the block's total.
        if (also6 && j.ebjkot == "I" && j.rendsz == "N") {
            tetelSor(bl.tetelek, true);
            nemRendszeres += q.FieldByName("SF_JARALAP").AsFloat();
        }
        // A text comparison, so any insured-period code sorting above "00" also makes an absence
        // row. A row can be both an item and an absence.
        if (j.jarulkod > "00")
            tetelSor(bl.tavollet, false);
        // Regular income counts by its amount, not by its contribution base, in the month it
        // belongs to.
        if (also6 && j.ebjkot == "I" && j.rendsz == "I")
            haviOsszeg(q.FieldByName("SF_OSSZEG").AsFloat());
        // For employment kind "6" and above, only pay item "307" counts, by its contribution base.
        // Other codes of these employees can still produce absence rows.
        if (!also6 && q.FieldByName("SF_JCKOD").AsString() == "307")
            haviOsszeg(q.FieldByName("SF_JARALAP").AsFloat());
    }
    // All twelve month rows are written even when zero. Because of the duplicate check, a month
    // row already written keeps its first values.
    for (int h = 1; h <= 12; ++h)
        JovIgDolgozoFej(
            kod, bl.havi, "IR_OSSZ_" + Ketjegyu(h),
            {"", "", "", "", Ketjegyu(h), common::SzamSzoveg(honapok[static_cast<size_t>(h - 1)])});
    JovIgDolgozoFej(kod, bl.havi, "IR_OSSZ_N", {"", "", "", "", "Összesen", common::SzamSzoveg(ev)});
    JovIgDolgozoFej(kod, bl.tetelek, "IR_OSSZ_N",
                    {"", "", "", "", "Összesen", common::SzamSzoveg(nemRendszeres)});

    // Titles, captions, rules and page ends for all six blocks are written only in the
    // program-year pass, with both years' titles. Every employee of the previous-year pass is
    // already in the table and so already has them.
    if (!elozoEv) {
        const std::string y = std::to_string(programEv_), y1 = std::to_string(programEv_ - 1);
        const Oszlopok haviFej{"", "", "", "", "Hónap", "Összeg"};
        const Oszlopok tetelFej{"Kód", "Jogcím", "Hónap", "Tól", "Ig", "Összeg", "Kif. dát."};
        const Oszlopok tavolletFej{"Kód", "Jogcím", "", "Tól", "Ig"};
        // fej refers to the Oszlopok constants above, which live until the end of this block and
        // outlive the array.
        const struct {
            const char* blokk;
            std::string cim;
            const Oszlopok& fej;
        } blokkok[] = {{"B01", "Rendszeres jövedelmek " + y1 + " évben", haviFej},
                       {"B02", "Rendszeres jövedelmek " + y + " évben", haviFej},
                       {"B03", "Nem rendszeres jövedelmek " + y1 + " évben", tetelFej},
                       {"B04", "Nem rendszeres jövedelmek " + y + " évben", tetelFej},
                       {"B05", "Távollétek " + y1 + " évben", tavolletFej},
                       {"B06", "Távollétek " + y + " évben", tavolletFej}};
        for (const auto& b : blokkok) {
            // The title goes into M01 only; the other columns stay empty.
            JovIgDolgozoFej(kod, b.blokk, "CIM", {b.cim});
            JovIgDolgozoFej(kod, b.blokk, "FEJ", b.fej);
            JovIgDolgozoFej(kod, b.blokk, "LAB");
        }
        // Only B02 and B06 get a page end, so B01–B02, B03–B04 and B05–B06 print as pairs.
        JovIgDolgozoFej(kod, "B02", "VEGE");
        JovIgDolgozoFej(kod, "B06", "VEGE");
    }
    tx.Commit();
}

// The guard closes the work table and the query and resets progress to 0/0 on every path,
// including the return from the catch.
bool JovIgGyujto::JovIgTargyevFelgyujt(const Folyamat& folyamat) {
    engine::Query q(&db_);
    const common::ScopeGuard takarit(common::NoThrow([&] {
        munka_->Close();
        q.Close();
        if (folyamat)
            folyamat(0, 0);
    }));
    try {
        Betolt();
        munka_->Open();
        data::Feltetelek f;
        f.Tartomany("SF_DGTORZSSZAM", b_.dolgozoTol, b_.dolgozoIg)
            .Tartomany("SF_DGMHKOD", b_.munkahelyTol, b_.munkahelyIg);
        // The ordering puts each employee's rows together, which DolgozoSorai needs to take them
        // as one run. Within the employee, the rows are ordered by payment date, code and serial,
        // which decides the item numbering.
        q.SetSQL("SELECT * FROM " + engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod_)) +
                 f.Where() + " ORDER BY SF_DGTORZSSZAM, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM");
        f.Kot(q);
        q.Open();
        // RecordCount is taken once as the progress total.
        const int osszes = q.RecordCount();
        int kesz = 0;
        // No Next here: each DolgozoSorai call moves q past the rows it used.
        for (q.First(); !q.Eof();)
            DolgozoSorai(q, "SF_DGTORZSSZAM", q.FieldByName("SF_DGTORZSSZAM").AsString(), false, kesz, osszes,
                         folyamat);
        return true;
    } catch (const std::exception& e) {
        common::Dlg().Error(std::string("HIBA történt a tárgyévi rendszeres jövedelem felgyűjtésekor! \n") +
                            e.what());
        return false;
    }
}

// Selects last year's payroll rows through last year's register and maps each one to this year's
// employee code (ujDG_TORZSSZAM) by tax identifier. The employee range of the selection is not
// applied again: membership in the work table stands for it.
bool JovIgGyujto::JovIgElozoEvFelgyujt(const Folyamat& folyamat) {
    // Declared first, so that it is detached after the query on it has closed.
    std::unique_ptr<ElozoEviTablak> elozo;
    engine::Query q(&db_);
    const common::ScopeGuard takarit(common::NoThrow([&] {
        munka_->Close();
        q.Close();
        if (folyamat)
            folyamat(0, 0);
    }));
    try {
        elozo = std::make_unique<ElozoEviTablak>(db_, cegKod_, elozoEviAdatbazis_);
        const std::string szamfejt = elozo->Tabla("Szamfejt"), dolgozo = elozo->Tabla("Dolgozo");
        // Without last year's payroll or register table, the warning is shown and the pass counts
        // as done. The work table is never opened, and the guard still runs.
        if (szamfejt.empty() || dolgozo.empty()) {
            common::Dlg().Warning(kElozoEviAdatokNemElerhetok, "Üzenet");
            return true;
        }
        Betolt();
        munka_->Open();
        // Last year's items of this year's employees in the table, matched by the tax identifier; an
        // employee without one is matched to nobody.
        q.SetSQL(
            "SELECT regiSzamf.*, ujDolg.DG_TORZSSZAM AS ujDG_TORZSSZAM FROM " +
            engine::QuoteTableName(szamfejt) + " regiSzamf INNER JOIN " + engine::QuoteTableName(dolgozo) +
            " regiDolg ON regiSzamf.SF_DGTORZSSZAM = regiDolg.DG_TORZSSZAM INNER JOIN " +
            engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod_)) +
            " ujDolg ON regiDolg.DG_ADOAZ = ujDolg.DG_ADOAZ"
            " WHERE TRIM(COALESCE(ujDolg.DG_ADOAZ, '')) <> ''"
            " AND ujDolg.DG_TORZSSZAM IN (SELECT DISTINCT DOLGOZO_KOD FROM " +
            engine::QuoteTableName(tabla_) +
            ") ORDER BY ujDG_TORZSSZAM, regiSzamf.SF_KIFIZDAT, regiSzamf.SF_JCKOD, regiSzamf.SF_SORSZAM");
        // Rows are ordered by this year's code, so DolgozoSorai groups them under the employee as
        // this year knows them, even if last year's code was different.
        q.Open();
        const int osszes = q.RecordCount();
        int kesz = 0;
        for (q.First(); !q.Eof();)
            DolgozoSorai(q, "ujDG_TORZSSZAM", q.FieldByName("ujDG_TORZSSZAM").AsString(), true, kesz, osszes,
                         folyamat);
        return true;
    } catch (const std::exception& e) {
        common::Dlg().Error(std::string("HIBA történt az előző évi rendszeres jövedelem felgyűjtésekor! \n") +
                            e.what());
        return false;
    }
}

} // namespace documents
