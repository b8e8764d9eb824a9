#include "data/HatarKivonat.h"

#include "data/TableDefs.h"
#include "engine/Names.h"

namespace data {

namespace {

constexpr const char* kSzamfejt = "Szamfejt";
// The record's key: a month's payments lie together, in the order of their dates, so a month's
// store writes its rows side by side and the latest payment of a month is one look-up.
const char* const kKulcs[] = {"SF_HONAP", "SF_KIFIZDAT", "SF_DGTORZSSZAM"};
// The row id of the payment's last row: the record accounts for the table's rows when the largest of
// these is the table's largest row id.
constexpr const char* kUtolsoSor = "UTOLSO_SOR";

std::string Tol(const HatarKeres& k) {
    return k.mezo + "_TOL";
}
std::string Ig(const HatarKeres& k) {
    return k.mezo + "_IG";
}
std::string Ures(const HatarKeres& k) {
    return k.mezo + "_URES";
}

// The table name without a schema before it.
std::string_view NevSemaNelkul(std::string_view tabla) {
    const size_t p = tabla.find('.');
    return p == std::string_view::npos ? tabla : tabla.substr(p + 1);
}

std::string KulcsLista() {
    std::string l;
    for (const char* k : kKulcs)
        l += (l.empty() ? "" : ", ") + engine::QuoteIdentifier(k);
    return l;
}

// The record's columns after the key: each field's smallest and largest value, for a field that rows
// may leave empty after whether one does.
std::vector<std::string> ErtekOszlopok() {
    std::vector<std::string> o;
    for (const HatarKeres& k : KivonatMezok()) {
        if (k.uresElol)
            o.push_back(Ures(k));
        o.push_back(Tol(k));
        o.push_back(Ig(k));
    }
    return o;
}

// The record's table, empty. Its key fields and each field's values are declared as the stored
// payroll table declares the field, so a value is kept as it comes and a key compares as the payroll
// table's does; a code that sorts in Hungarian order keeps that order where read as it stands (the
// trimmed text of a field that rows may leave empty compares as bytes, as the defaults do).
void Letrehozas(engine::Database& db, const std::string& tabla) {
    const size_t p = tabla.find('.');
    const std::string sema = p == std::string::npos ? "main" : tabla.substr(0, p);
    const std::string nev = p == std::string::npos ? tabla : tabla.substr(p + 1);
    engine::Statement tipus(db, "SELECT type FROM pragma_table_info(?, ?) WHERE name = ? COLLATE NOCASE");
    const engine::TableDef& def = TablaDefinicio(kSzamfejt);
    const auto oszlop = [&](const std::string& oszlopNev, const std::string& mezo, bool sajatRend) {
        tipus.Reset();
        tipus.Bind(1, engine::Value(nev));
        tipus.Bind(2, engine::Value(sema));
        tipus.Bind(3, engine::Value(mezo));
        if (!tipus.Step())
            throw engine::EngineError(engine::ecInvalidStructure,
                                      "A(z) " + tabla + " táblának nincs " + mezo + " mezője.", tabla, mezo);
        std::string o = engine::QuoteIdentifier(oszlopNev) + " " + tipus.Column(0).AsString();
        tipus.Reset();
        for (const engine::FieldDef& f : def.fields)
            if (f.name == mezo && f.huOrder && sajatRend)
                o += " COLLATE HU";
        return o;
    };
    std::string sql = "CREATE TABLE " + engine::QuoteTableName(KivonatNev(tabla)) + " (";
    for (const char* k : kKulcs)
        sql += oszlop(k, k, true) + " NOT NULL, ";
    for (const HatarKeres& k : KivonatMezok()) {
        if (k.uresElol)
            sql += engine::QuoteIdentifier(Ures(k)) + " SMALLINT, ";
        sql += oszlop(Tol(k), k.mezo, !k.uresElol) + ", " + oszlop(Ig(k), k.mezo, !k.uresElol) + ", ";
    }
    sql += engine::QuoteIdentifier(kUtolsoSor) + " INT, ";
    // Without a row id: one tree, in the key's order, where a table with a row id keeps two.
    sql += "PRIMARY KEY (" + KulcsLista() + ")) WITHOUT ROWID";
    db.Exec(sql);
}

// The record's rows of the payroll table's payments that `where` picks (the whole table when empty),
// as INSERT ... SELECT: each field as the defaults read it (HatarKifejezes), so the record holds the
// very values a pass over the rows finds.
std::string Kitoltes(const std::string& tabla, const std::string& where) {
    std::string oszlopok = KulcsLista();
    for (const std::string& o : ErtekOszlopok())
        oszlopok += ", " + engine::QuoteIdentifier(o);
    oszlopok += ", " + engine::QuoteIdentifier(kUtolsoSor);
    std::string ertekek = KulcsLista();
    for (const HatarKeres& k : KivonatMezok()) {
        const std::string e = HatarKifejezes(k.mezo, k.uresElol);
        if (k.uresElol)
            ertekek += ", COUNT(*) > COUNT(" + e + ")";
        ertekek += ", MIN(" + e + "), MAX(" + e + ")";
    }
    ertekek += ", MAX(rowid)";
    return "INSERT INTO " + engine::QuoteTableName(KivonatNev(tabla)) + " (" + oszlopok + ") SELECT " +
           ertekek + " FROM " + engine::QuoteTableName(tabla) + where + " GROUP BY " + KulcsLista();
}

} // namespace

const std::vector<HatarKeres>& KivonatMezok() {
    // The workplace of the item and of the employee, the payment place, the pay item and the fund,
    // read as they stand; the job number and the collector, which rows may leave empty, trimmed.
    static const std::vector<HatarKeres> m = {{"SF_MHKOD"},       {"SF_DGMHKOD"}, {"SF_DGKHKOD"},
                                              {"SF_JCKOD"},       {"SF_DGMNYP"},  {"SF_MUNKSZAM", true},
                                              {"SF_GYUJTO", true}};
    return m;
}

bool SzamfejtTabla(std::string_view tabla) {
    const std::string_view n = NevSemaNelkul(tabla);
    const std::string_view alap(kSzamfejt);
    if (n == alap)
        return true;
    // A company's copy: the base, "_", the three-character company code.
    return n.size() == alap.size() + 4 && n.substr(0, alap.size()) == alap && n[alap.size()] == '_';
}

std::string KivonatNev(const std::string& tabla) {
    return tabla + "#HATAR";
}

bool VanKivonat(engine::Database& db, const std::string& tabla) {
    return db.TableExists(KivonatNev(tabla));
}

bool KivonatHasznalhato(engine::Database& db, const std::string& tabla) {
    if (!SzamfejtTabla(tabla) || !VanKivonat(db, tabla))
        return false;
    const std::string kivonat = engine::QuoteTableName(KivonatNev(tabla));
    // The table's last row, and its payment's row of the record: two look-ups.
    engine::Statement utolso(db, "SELECT rowid, " + KulcsLista() + " FROM " + engine::QuoteTableName(tabla) +
                                     " ORDER BY rowid DESC LIMIT 1");
    if (!utolso.Step()) { // no row: nor may the record have one
        engine::Statement ures(db, "SELECT 1 FROM " + kivonat + " LIMIT 1");
        return !ures.Step();
    }
    engine::Statement kifizetes(db, "SELECT " + engine::QuoteIdentifier(kUtolsoSor) + " FROM " + kivonat +
                                        " WHERE SF_HONAP = ?1 AND SF_KIFIZDAT = ?2 AND SF_DGTORZSSZAM = ?3");
    for (int i = 1; i <= 3; ++i)
        kifizetes.Bind(i, utolso.Column(i)); // as stored
    return kifizetes.Step() && !kifizetes.ColumnIsNull(0) && kifizetes.ColumnInt(0) == utolso.ColumnInt(0);
}

void KivonatEpites(engine::Database& db, const std::string& tabla) {
    engine::Database::Transaction tx(db);
    db.DropTable(KivonatNev(tabla)); // the one there was
    Letrehozas(db, tabla);
    db.Exec(Kitoltes(tabla, ""));
    tx.Commit();
}

void KifizetesKivonata(engine::Database& db, const std::string& tabla, const engine::Value& torzsszam,
                       const engine::Value& honap, const engine::Value& kifizDat) {
    const auto futtat = [&](const std::string& sql) {
        engine::Statement st = db.Cached(sql);
        st.Bind(1, torzsszam);
        st.Bind(2, honap);
        st.Bind(3, kifizDat);
        st.Exec();
    };
    try {
        futtat("DELETE FROM " + engine::QuoteTableName(KivonatNev(tabla)) +
               " WHERE SF_HONAP = ?2 AND SF_KIFIZDAT = ?3 AND SF_DGTORZSSZAM = ?1");
    } catch (const engine::DatabaseError&) {
        if (!VanKivonat(db, tabla))
            return; // the defaults are read by a pass until the opening makes the record
        throw;
    }
    futtat(Kitoltes(tabla, " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT = ?3"));
}

const std::vector<engine::IndexDef>& KorabbiHatarIndexDefek() {
    static const std::vector<engine::IndexDef> d = [] {
        const auto index = [](const char* nev, std::vector<std::string> kifejezesek) {
            return engine::IndexDef{std::string("HATAR_") + nev, std::move(kifejezesek)};
        };
        return std::vector<engine::IndexDef>{
            index("HONAP", {HatarKifejezes("SF_HONAP"), HatarKifejezes("SF_KIFIZDAT")}),
            index("KIFIZDAT", {HatarKifejezes("SF_KIFIZDAT")}),
            index("MHKOD", {HatarKifejezes("SF_MHKOD")}),
            index("DGMHKOD", {HatarKifejezes("SF_DGMHKOD")}),
            index("DGKHKOD", {HatarKifejezes("SF_DGKHKOD")}),
            index("JCKOD", {HatarKifejezes("SF_JCKOD")}),
            index("DGMNYP", {HatarKifejezes("SF_DGMNYP")}),
            index("MUNKSZAM", {HatarKifejezes("SF_MUNKSZAM", true)}),
            index("GYUJTO", {HatarKifejezes("SF_GYUJTO", true)}),
        };
    }();
    return d;
}

const std::vector<std::string>& KorabbiHatarIndexek() {
    static const std::vector<std::string> n = [] {
        std::vector<std::string> v;
        for (const engine::IndexDef& i : KorabbiHatarIndexDefek())
            v.push_back(i.name);
        return v;
    }();
    return n;
}

} // namespace data
