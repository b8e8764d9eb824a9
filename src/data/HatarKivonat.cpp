#include "data/HatarKivonat.h"

#include "common/Dialogs.h"
#include "data/EvValtozat.h"
#include "data/TableDefs.h"
#include "engine/Names.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <utility>

namespace data {

namespace {

constexpr const char* kSzamfejt = "Szamfejt";
// The record's key: a month's payments lie together, in the order of their dates, so a month's
// store writes its rows side by side and the latest payment of a month is one look-up.
const char* const kKulcs[] = {"SF_HONAP", "SF_KIFIZDAT", "SF_DGTORZSSZAM"};
// The row id of the payment's last row, which the earlier builds' stores write too: the record's check
// finds by it whether the record still holds the payments of the table's first and last rows
// (KivonatEgyezik).
constexpr const char* kUtolsoSor = "UTOLSO_SOR";
// Whether a month's row of ranges holds exactly the smallest and largest values of the month's
// payments (1), or the values lie in the record's rows of the month alone (0).
constexpr const char* kPontos = "PONTOS";
// The triggers by which the database marks the payments whose rows a write changed, whoever wrote
// them: the marks are rows of a table of their own ("Szamfejt_001#HATAR#ELAVULT", a payment's key
// each), so a trigger's work is one look-up into a table of a few rows, and the record's row of a
// payment is written once, by the store that made the payment (Ujraepites).
constexpr const char* kBeszuras = "#BESZURAS";
constexpr const char* kTorles = "#TORLES";
constexpr const char* kModositas = "#MODOSITAS";
constexpr const char* kModositasElott = "#MODOSITAS_ELOTT";
// The record's triggers by which the database keeps the months' rows of ranges, whoever writes the
// record's rows.
constexpr const char* kHonapBeszuras = "#HONAP_BESZURAS";
constexpr const char* kHonapTorles = "#HONAP_TORLES";
constexpr const char* kHonapModositas = "#HONAP_MODOSITAS";
// What a write says while it makes the record anew, a table of it missing; or its rows no longer
// those of the payroll table's rows.
constexpr const char* kPotlas =
    "A számfejtés kifizetéseinek kivonatából hiányzik egy tábla, a program most elkészíti újra.";
constexpr const char* kUjra = "A számfejtés kifizetéseinek kivonata nem egyezik a számfejtés tételeivel, a "
                              "program most elkészíti újra.";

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

// The schema before the table name ("main" when none) and the name without it.
std::pair<std::string, std::string> SemaEsNev(const std::string& tabla) {
    const size_t p = tabla.find('.');
    if (p == std::string::npos)
        return {"main", tabla};
    return {tabla.substr(0, p), tabla.substr(p + 1)};
}

// The rows of the record whose largest value of the field differs from the smallest, byte for byte
// (a value that sorts equal to another in Hungarian order is still a value of its own).
std::string ElteroFeltetel(const HatarKeres& k) {
    return engine::QuoteIdentifier(Ig(k)) + " IS NOT " + engine::QuoteIdentifier(Tol(k)) + " COLLATE BINARY";
}

// The rows of the record whose payment has a row that leaves the field empty.
std::string UresFeltetel(const HatarKeres& k) {
    return engine::QuoteIdentifier(Ures(k));
}

// Whether the record keeps the field's values in Hungarian order: a code that sorts so in the payroll
// table, read as it stands (the trimmed text of a field rows may leave empty compares as bytes).
bool HuRend(const HatarKeres& k) {
    if (k.uresElol)
        return false;
    for (const engine::FieldDef& f : TablaDefinicio(kSzamfejt).fields)
        if (f.name == k.mezo)
            return f.huOrder;
    return false;
}

std::string KulcsLista() {
    std::string l;
    for (const char* k : kKulcs)
        l += (l.empty() ? "" : ", ") + engine::QuoteIdentifier(k);
    return l;
}

// What the record holds of a payment's rows, in the order of its columns after the key: each field's
// smallest and largest value as the defaults read it (before them, for a field rows may leave empty,
// whether one does), then the payment's last row.
std::string KivonatErtekei() {
    std::string ertekek;
    for (const HatarKeres& k : KivonatMezok()) {
        const std::string e = HatarKifejezes(k.mezo, k.uresElol);
        if (k.uresElol)
            ertekek += "COUNT(*) > COUNT(" + e + "), ";
        ertekek += "MIN(" + e + "), MAX(" + e + "), ";
    }
    return ertekek + "MAX(rowid)";
}

// The record's columns after the key, UTOLSO_SOR left out, which a month's row of ranges holds too
// after the month and its flag: each field's smallest and largest value, for a field that rows may
// leave empty after whether one does; and whether it holds the smallest value (a field's smallest)
// or the largest (its largest, whether a row leaves it empty).
struct HonapOszlop {
    std::string nev;
    bool legkisebb;
    bool hu; // kept in Hungarian order
};
const std::vector<HonapOszlop>& HonapOszlopok() {
    static const std::vector<HonapOszlop> o = [] {
        std::vector<HonapOszlop> v;
        for (const HatarKeres& k : KivonatMezok()) {
            if (k.uresElol)
                v.push_back({Ures(k), false, false});
            v.push_back({Tol(k), true, HuRend(k)});
            v.push_back({Ig(k), false, HuRend(k)});
        }
        return v;
    }();
    return o;
}

// Their names.
std::vector<std::string> ErtekOszlopok() {
    std::vector<std::string> o;
    for (const HonapOszlop& h : HonapOszlopok())
        o.push_back(h.nev);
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
    // Each field's columns, the record's and a month's row of ranges alike, so they compare alike.
    std::string ertekek;
    for (const HatarKeres& k : KivonatMezok()) {
        if (k.uresElol)
            ertekek += engine::QuoteIdentifier(Ures(k)) + " SMALLINT, ";
        ertekek += oszlop(Tol(k), k.mezo, !k.uresElol) + ", " + oszlop(Ig(k), k.mezo, !k.uresElol) + ", ";
    }
    std::string sql = "CREATE TABLE " + engine::QuoteTableName(KivonatNev(tabla)) + " (";
    for (const char* k : kKulcs)
        sql += oszlop(k, k, true) + " NOT NULL, ";
    sql += ertekek + engine::QuoteIdentifier(kUtolsoSor) + " INT, ";
    // Without a row id: one tree, in the key's order, where a table with a row id keeps two.
    sql += "PRIMARY KEY (" + KulcsLista() + ")) WITHOUT ROWID";
    db.Exec(sql);
    // The payments marked as left behind: the key alone, declared as the record's.
    std::string jelek = "CREATE TABLE " + engine::QuoteTableName(ElavultNev(tabla)) + " (";
    for (const char* k : kKulcs)
        jelek += oszlop(k, k, true) + " NOT NULL, ";
    db.Exec(jelek + "PRIMARY KEY (" + KulcsLista() + ")) WITHOUT ROWID");
    // The months' ranges.
    db.Exec("CREATE TABLE " + engine::QuoteTableName(HonapokNev(tabla)) + " (" +
            oszlop(kKulcs[0], kKulcs[0], true) + " NOT NULL PRIMARY KEY, " +
            engine::QuoteIdentifier(kPontos) + " SMALLINT NOT NULL, " +
            ertekek.substr(0, ertekek.size() - 2) + ") WITHOUT ROWID");
}

// The months' rows of ranges of the record's months that `where` picks (every month when empty), as
// the record's rows make them, exact: a SELECT of the month, PONTOS 1 and each column of a month's row
// under its own name, which the opening compares with the months' rows (HonapokPontositasa).
std::string HonapokLekerdezese(const std::string& tabla, const std::string& where) {
    std::string ertekek = engine::QuoteIdentifier(kKulcs[0]) + ", 1";
    for (const HonapOszlop& o : HonapOszlopok())
        ertekek += std::string(", ") + (o.legkisebb ? "MIN(" : "MAX(") + engine::QuoteIdentifier(o.nev) +
                   ") AS " + engine::QuoteIdentifier(o.nev);
    return "SELECT " + ertekek + " FROM " + engine::QuoteTableName(KivonatNev(tabla)) + where + " GROUP BY " +
           engine::QuoteIdentifier(kKulcs[0]);
}

// Those rows written into the months' rows of ranges: INSERT ... SELECT.
std::string HonapokKitoltese(const std::string& tabla, const std::string& where) {
    std::string oszlopok = engine::QuoteIdentifier(kKulcs[0]) + ", " + engine::QuoteIdentifier(kPontos);
    for (const HonapOszlop& o : HonapOszlopok())
        oszlopok += ", " + engine::QuoteIdentifier(o.nev);
    return "INSERT INTO " + engine::QuoteTableName(HonapokNev(tabla)) + " (" + oszlopok + ") " +
           HonapokLekerdezese(tabla, where);
}

// The months whose rows of ranges are not exact, as the condition on the record's rows of those
// months (a range of its key, which the month leads).
std::string PontatlanHonapok(const std::string& tabla) {
    return " WHERE " + engine::QuoteIdentifier(kKulcs[0]) + " IN (SELECT " +
           engine::QuoteIdentifier(kKulcs[0]) + " FROM " + engine::QuoteTableName(HonapokNev(tabla)) +
           " WHERE NOT " + engine::QuoteIdentifier(kPontos) + ")";
}

// The record's rows of the payroll table's payments that `where` picks (the whole table when empty),
// as INSERT ... SELECT: each field as the defaults read it (HatarKifejezes), so the record holds the
// very values a pass over the rows finds.
std::string Kitoltes(const std::string& tabla, const std::string& where) {
    std::string oszlopok = KulcsLista();
    for (const std::string& o : ErtekOszlopok())
        oszlopok += ", " + engine::QuoteIdentifier(o);
    oszlopok += ", " + engine::QuoteIdentifier(kUtolsoSor);
    const std::string ertekek = KulcsLista() + ", " + KivonatErtekei();
    return "INSERT INTO " + engine::QuoteTableName(KivonatNev(tabla)) + " (" + oszlopok + ") SELECT " +
           ertekek + " FROM " + engine::QuoteTableName(tabla) + where + " GROUP BY " + KulcsLista();
}

// A trigger's statement: the payment of the row `sor` (NEW or OLD) marked as left behind, once. The
// conflict is the statement's own (an upsert), so a write of another program with a conflict clause of
// its own (INSERT OR ABORT, UPDATE OR FAIL) marks as any other does.
std::string Jeloles(const std::string& jelek, const std::string& sor) {
    std::string ertekek;
    for (const char* k : kKulcs)
        ertekek += (ertekek.empty() ? "" : ", ") + sor + "." + engine::QuoteIdentifier(k);
    return "INSERT INTO " + engine::QuoteIdentifier(jelek) + " (" + KulcsLista() + ") VALUES (" + ertekek +
           ") ON CONFLICT DO NOTHING; ";
}

// A trigger's statement before a write that gives a row the id `rowid`: the payment of the row that has
// that id marked. A REPLACE of the id (INSERT OR REPLACE, REPLACE INTO, UPDATE OR REPLACE, at any id,
// the table's largest included) removes that row, of any payment, without a delete trigger. A row
// given its id by SQLite (NEW.rowid is -1 before the insert) finds none: a look-up that misses.
std::string SorIdJeloles(const std::string& jelek, const std::string& tabla, const std::string& rowid) {
    return "INSERT INTO " + engine::QuoteIdentifier(jelek) + " (" + KulcsLista() + ") SELECT " +
           KulcsLista() + " FROM " + engine::QuoteIdentifier(tabla) + " WHERE rowid = " + rowid +
           " ON CONFLICT DO NOTHING; ";
}

// Whether an update moved what the record holds of a row: its payment's key, a field the record keeps,
// its serial or its row id (a REPLACE on the key or the serial removes another row of the new
// payment, which marking the new payment covers).
std::string ModositasFeltetel() {
    std::vector<std::string> mezok(std::begin(kKulcs), std::end(kKulcs));
    mezok.push_back("SF_SORSZAM");
    for (const HatarKeres& m : KivonatMezok())
        mezok.push_back(m.mezo);
    std::string f = "OLD.rowid IS NOT NEW.rowid";
    for (const std::string& m : mezok)
        f += " OR OLD." + engine::QuoteIdentifier(m) + " IS NOT NEW." + engine::QuoteIdentifier(m);
    return f;
}

// A record's trigger statement: the month's row of ranges of the record's row NEW made for the month's
// first payment (exact unless the record holds other payments of the month: a month's row a write
// removed), and widened where NEW's values lie beyond it, compared as the columns compare. A payment
// within the month's ranges, most of a month's, writes nothing.
std::string HonapBovites(const std::string& honapok, const std::string& kivonat) {
    const std::string ho = engine::QuoteIdentifier(kKulcs[0]), pontos = engine::QuoteIdentifier(kPontos);
    std::string lista, uj, bovites, bovul;
    for (const HonapOszlop& o : HonapOszlopok()) {
        const std::string c = engine::QuoteIdentifier(o.nev);
        lista += ", " + c;
        uj += ", NEW." + c;
        const std::string tul = "NEW." + c + " IS NOT NULL AND (" + c + " IS NULL OR NEW." + c +
                                (o.hu ? " COLLATE HU" : "") + (o.legkisebb ? " < " : " > ") + c + ")";
        bovites += std::string(bovites.empty() ? "" : ", ") + c + " = CASE WHEN " + tul + " THEN NEW." + c +
                   " ELSE " + c + " END";
        bovul += std::string(bovul.empty() ? "" : " OR ") + "(" + tul + ")";
    }
    return "INSERT INTO " + engine::QuoteIdentifier(honapok) + " (" + ho + ", " + pontos + lista +
           ") SELECT NEW." + ho + ", NOT EXISTS (SELECT 1 FROM " + engine::QuoteIdentifier(kivonat) +
           " WHERE " + ho + " = NEW." + ho +
           " AND NOT (SF_KIFIZDAT = NEW.SF_KIFIZDAT AND SF_DGTORZSSZAM = NEW.SF_DGTORZSSZAM))" + uj +
           " WHERE NOT EXISTS (SELECT 1 FROM " + engine::QuoteIdentifier(honapok) + " WHERE " + ho +
           " = NEW." + ho + "); UPDATE " + engine::QuoteIdentifier(honapok) + " SET " + bovites + " WHERE " +
           ho + " = NEW." + ho + " AND (" + bovul + "); ";
}

// A record's trigger statement: the month's row of ranges of the record's row OLD left to the record's
// rows of the month (PONTOS 0) when OLD held a value of an end that the write took away (the row
// deleted; or `elment`, of a column, for an update), which may have been the month's only one. The defaults
// read those rows until the next opening makes the month's row exact again (HonapokPontositasa). Values
// compare byte for byte.
std::string HonapSzukites(const std::string& honapok,
                          const std::function<std::string(const HonapOszlop&, const std::string&)>& elment) {
    const std::string ho = engine::QuoteIdentifier(kKulcs[0]), pontos = engine::QuoteIdentifier(kPontos);
    std::string veg;
    for (const HonapOszlop& o : HonapOszlopok()) {
        const std::string c = engine::QuoteIdentifier(o.nev);
        veg += std::string(veg.empty() ? "" : " OR ") + "(" + c + " = OLD." + c + " COLLATE BINARY" +
               elment(o, c) + ")";
    }
    return "UPDATE " + engine::QuoteIdentifier(honapok) + " SET " + pontos + " = 0 WHERE " + ho + " = OLD." +
           ho + " AND " + pontos + " AND (" + veg + "); ";
}

// The database objects that keep the record, each as the statement after "CREATE TRIGGER " and the
// schema (the text SQLite keeps of it after "CREATE ... ").
struct Objektum {
    const char* fajta; // "TRIGGER"
    std::string nev, szoveg;
};

// The indexes the builds of the year's version 5 kept in the record, each as the statement after
// "CREATE INDEX " (the payment date and each field's smallest values whole, a field's largest values
// where they differ from its smallest, the payments with an empty row alone): a backup of those
// builds holds them.
std::vector<Objektum> Valtozat5Indexek(const std::string& tabla) {
    const std::string k = KivonatNev(std::string(NevSemaNelkul(tabla)));
    std::vector<Objektum> o;
    const auto index = [&](const std::string& oszlop, const std::string& feltetel) {
        const std::string nev = k + "#" + oszlop;
        o.push_back({"INDEX", nev,
                     engine::QuoteIdentifier(nev) + " ON " + engine::QuoteIdentifier(k) + " (" +
                         engine::QuoteIdentifier(oszlop) + ")" +
                         (feltetel.empty() ? "" : " WHERE " + feltetel)});
    };
    index("SF_KIFIZDAT", "");
    for (const HatarKeres& m : KivonatMezok()) {
        if (m.uresElol)
            index(Ures(m), UresFeltetel(m));
        index(Tol(m), "");
        index(Ig(m), ElteroFeltetel(m));
    }
    return o;
}

std::vector<Objektum> Objektumok(const std::string& tabla) {
    const std::string t = std::string(NevSemaNelkul(tabla));
    const std::string k = KivonatNev(t);
    const std::string j = ElavultNev(t);
    const std::string h = HonapokNev(t);
    std::vector<Objektum> o;
    const auto trigger = [&](const std::string& nev, const std::string& mikor, const std::string& tablaja,
                             const std::string& feltetel, const std::string& test) {
        o.push_back({"TRIGGER", nev,
                     engine::QuoteIdentifier(nev) + " " + mikor + " ON " + engine::QuoteIdentifier(tablaja) +
                         (feltetel.empty() ? "" : " WHEN " + feltetel) + " BEGIN " + test + "END"});
    };
    // Whatever writes the payroll table, by whichever build or program, in whichever form (REPLACE
    // included, whose removed rows fire no delete trigger), the database marks the payments whose
    // rows it changed. An update that leaves what the record holds as it was marks nothing. One
    // trigger fires for each row a store inserts.
    trigger(k + kBeszuras, "BEFORE INSERT", t, "", Jeloles(j, "NEW") + SorIdJeloles(j, t, "NEW.rowid"));
    trigger(k + kTorles, "AFTER DELETE", t, "", Jeloles(j, "OLD"));
    trigger(k + kModositasElott, "BEFORE UPDATE", t, "NEW.rowid IS NOT OLD.rowid",
            SorIdJeloles(j, t, "NEW.rowid"));
    trigger(k + kModositas, "AFTER UPDATE", t, ModositasFeltetel(), Jeloles(j, "OLD") + Jeloles(j, "NEW"));
    // Whatever writes the record's rows (this build's store, an earlier build's that knows nothing of
    // the months' rows, another program), the database keeps the months' rows: widened by a row
    // written, left to the record's rows when a row that held an end goes or changes.
    // An update takes an end away where its payment moved to another month, or where its value now
    // neither is the end nor lies beyond it (then the widening takes it).
    const auto elvett = [](const HonapOszlop& o, const std::string& c) {
        const std::string ho = engine::QuoteIdentifier(kKulcs[0]);
        return " AND (NEW." + ho + " IS NOT OLD." + ho + " OR NOT (NEW." + c + " IS " + c +
               " COLLATE BINARY OR NEW." + c + " IS NOT NULL AND NEW." + c + (o.hu ? " COLLATE HU" : "") +
               (o.legkisebb ? " < " : " > ") + c + "))";
    };
    trigger(k + kHonapBeszuras, "AFTER INSERT", k, "", HonapBovites(h, k));
    trigger(k + kHonapTorles, "AFTER DELETE", k, "",
            HonapSzukites(h, [](const HonapOszlop&, const std::string&) { return ""; }));
    trigger(k + kHonapModositas, "AFTER UPDATE", k, "", HonapSzukites(h, elvett) + HonapBovites(h, k));
    return o;
}

// The statements by which a store keeps a payment's row of the record, made once for each payroll
// table (every store asks for them; the program's code runs on one thread): the payment's mark
// removed, its row removed when the payment has no rows left, and its row made of its rows, written
// only where a value moved (a payment stored again as it was writes nothing there). The record's
// triggers keep the month's row. The key is bound as the writers bind it against the payroll table.
struct UjraepitesSql {
    std::string jelTorles, uresTorles, iras;
};

const UjraepitesSql& UjraepitesSzovegek(const std::string& tabla) {
    static std::unordered_map<std::string, UjraepitesSql> szovegek;
    const auto it = szovegek.find(tabla);
    if (it != szovegek.end())
        return it->second;
    const std::string kivonat = engine::QuoteTableName(KivonatNev(tabla));
    const std::string kulcsFelt = " WHERE SF_HONAP = ?2 AND SF_KIFIZDAT = ?3 AND SF_DGTORZSSZAM = ?1";
    const std::string sorFelt = " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 AND SF_KIFIZDAT = ?3";
    std::vector<std::string> oszlopok = ErtekOszlopok();
    oszlopok.push_back(kUtolsoSor);
    std::string set, mozdult;
    for (const std::string& o : oszlopok) {
        const std::string c = engine::QuoteIdentifier(o);
        set += (set.empty() ? "" : ", ") + c + " = EXCLUDED." + c;
        mozdult += (mozdult.empty() ? "" : " OR ") + c + " IS NOT EXCLUDED." + c + " COLLATE BINARY";
    }
    UjraepitesSql sql;
    sql.jelTorles = "DELETE FROM " + engine::QuoteTableName(ElavultNev(tabla)) + kulcsFelt;
    sql.uresTorles = "DELETE FROM " + kivonat + kulcsFelt + " AND NOT EXISTS (SELECT 1 FROM " +
                     engine::QuoteTableName(tabla) + sorFelt + ")";
    sql.iras = Kitoltes(tabla, sorFelt) + " ON CONFLICT (" + KulcsLista() + ") DO UPDATE SET " + set +
               " WHERE " + mozdult;
    return szovegek.emplace(tabla, std::move(sql)).first->second;
}

// The payment's row of the record made again of the payment's rows as stored now.
void Ujraepites(engine::Database& db, const std::string& tabla, const engine::Value& torzsszam,
                const engine::Value& honap, const engine::Value& kifizDat) {
    const UjraepitesSql& sql = UjraepitesSzovegek(tabla);
    const auto futtat = [&](const std::string& szoveg) {
        engine::Statement st = db.Cached(szoveg);
        st.Bind(1, torzsszam);
        st.Bind(2, honap);
        st.Bind(3, kifizDat);
        st.Exec();
    };
    try {
        futtat(sql.jelTorles);
        futtat(sql.uresTorles);
    } catch (const engine::DatabaseError&) {
        if (!VanKivonat(db, tabla))
            return; // the defaults are read by a pass until the opening makes the record
        if (db.TableExists(ElavultNev(tabla)))
            throw;
        // A record as a build before the marks made it (a year the opening could not make ready
        // yet): its row is written all the same.
        futtat(sql.uresTorles);
    }
    futtat(sql.iras);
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

std::string ElavultNev(const std::string& tabla) {
    return KivonatNev(tabla) + "#ELAVULT";
}

std::string HonapokNev(const std::string& tabla) {
    return KivonatNev(tabla) + "#HONAPOK";
}

bool VanKivonat(engine::Database& db, const std::string& tabla) {
    return db.TableExists(KivonatNev(tabla));
}

std::vector<KivonatObjektum> KivonatObjektumok(const std::string& tabla) {
    std::vector<KivonatObjektum> v;
    for (const Objektum& o : Objektumok(tabla))
        v.push_back({o.fajta == std::string("INDEX") ? "index" : "trigger", o.nev,
                     std::string("CREATE ") + o.fajta + " " + o.szoveg});
    return v;
}

namespace {

// The smallest (MIN) or largest (MAX) value of the record's column `oszlop` over every payment: the
// exact months' rows of ranges, and the record's rows of the months left to them, compared as the
// column compares.
std::string HonapokSzerint(const std::string& tabla, const char* fv, const std::string& oszlop, bool hu) {
    const std::string o = engine::QuoteIdentifier(oszlop);
    return std::string("(SELECT ") + fv + "(v" + (hu ? " COLLATE HU" : "") + ") FROM (SELECT " + fv + "(" +
           o + ") AS v FROM " + engine::QuoteTableName(HonapokNev(tabla)) + " WHERE " +
           engine::QuoteIdentifier(kPontos) + " UNION ALL SELECT " + fv + "(" + o + ") FROM " +
           engine::QuoteTableName(KivonatNev(tabla)) + PontatlanHonapok(tabla) + "))";
}

} // namespace

std::string KivonatLegkisebb(const std::string& tabla, const HatarKeres& k) {
    return HonapokSzerint(tabla, "MIN", Tol(k), HuRend(k));
}

std::string KivonatLegnagyobb(const std::string& tabla, const HatarKeres& k) {
    return HonapokSzerint(tabla, "MAX", Ig(k), HuRend(k));
}

std::string KivonatUres(const std::string& tabla, const HatarKeres& k) {
    return "IFNULL(" + HonapokSzerint(tabla, "MAX", Ures(k), false) + ", 0)";
}

std::string KivonatKifizDat(const std::string& tabla, bool legnagyobb) {
    // Every month with a payment has its row of ranges, exact or not; the record's key gives each
    // month's first and last payment date by a look-up.
    const char* fv = legnagyobb ? "MAX" : "MIN";
    const std::string ho = engine::QuoteIdentifier(kKulcs[0]);
    return std::string("(SELECT ") + fv + "((SELECT " + fv + "(SF_KIFIZDAT) FROM " +
           engine::QuoteTableName(KivonatNev(tabla)) + " AS k WHERE k." + ho + " = h." + ho + ")) FROM " +
           engine::QuoteTableName(HonapokNev(tabla)) + " AS h)";
}

bool KorabbiKivonatObjektum(const std::string& tabla, const std::string& tipus, const std::string& nev,
                            const std::string& sql) {
    const std::string t = std::string(NevSemaNelkul(tabla));
    const std::string k = KivonatNev(t);
    // The builds of the year's version 4 kept an index of every column of the record, whole.
    if (tipus == "index" && nev.rfind(k + "#", 0) == 0) {
        const std::string oszlop = nev.substr(k.size() + 1);
        std::vector<std::string> oszlopok = ErtekOszlopok();
        oszlopok.push_back("SF_KIFIZDAT");
        if (std::find(oszlopok.begin(), oszlopok.end(), oszlop) != oszlopok.end() &&
            sql == "CREATE INDEX " + engine::QuoteIdentifier(nev) + " ON " + engine::QuoteIdentifier(k) +
                       " (" + engine::QuoteIdentifier(oszlop) + ")")
            return true;
    }
    // The builds of version 5 kept fewer of them, some partial.
    if (tipus == "index")
        for (const Objektum& o : Valtozat5Indexek(t))
            if (o.nev == nev && sql == std::string("CREATE INDEX ") + o.szoveg)
                return true;
    const std::string jel = engine::QuoteIdentifier("ELAVULT");
    if (tipus == "index")
        return nev == k + "#ELAVULT" && sql == "CREATE INDEX " + engine::QuoteIdentifier(nev) + " ON " +
                                                   engine::QuoteIdentifier(k) + " (" + jel + ") WHERE " +
                                                   jel + " IS NOT NULL";
    // Its triggers by their names: a backup's triggers are never run, the restore makes the record's
    // own anew.
    return tipus == "trigger" && (nev == k + kBeszuras || nev == k + kTorles || nev == k + kModositas);
}

bool KivonatRendben(engine::Database& db, const std::string& tabla) {
    if (!SzamfejtTabla(tabla))
        return false;
    const std::pair<std::string, std::string> sn = SemaEsNev(tabla);
    const std::string& sema = sn.first;
    const std::string& nev = sn.second;
    // Read once for as long as the schema stays as it is: the opening's check and every default read
    // after it ask again.
    return db.SchemaCheck("kivonat:" + tabla, sema, [&] {
        if (!VanKivonat(db, tabla) || !db.TableExists(ElavultNev(tabla)) ||
            !db.TableExists(HonapokNev(tabla)))
            return false;
        engine::Statement st(
            db, "SELECT type, name, sql FROM " + engine::QuoteIdentifier(sema) +
                    ".sqlite_master WHERE type IN ('index', 'trigger') AND tbl_name IN (?1, ?2)");
        st.Bind(1, engine::Value(nev));
        st.Bind(2, engine::Value(KivonatNev(nev)));
        std::vector<KivonatObjektum> van;
        while (st.Step())
            if (!st.ColumnIsNull(2))
                van.push_back({st.Column(0).AsString(), st.Column(1).AsString(), st.Column(2).AsString()});
        for (const KivonatObjektum& o : KivonatObjektumok(nev))
            if (std::none_of(van.begin(), van.end(), [&](const KivonatObjektum& m) {
                    return m.tipus == o.tipus && m.nev == o.nev && m.sql == o.sql;
                }))
                return false;
        return true;
    });
}

bool VanElavultSor(engine::Database& db, const std::string& tabla) {
    engine::Statement st =
        db.Cached("SELECT 1 FROM " + engine::QuoteTableName(ElavultNev(tabla)) + " LIMIT 1");
    const bool van = st.Step();
    st.Reset(); // no read left open
    return van;
}

namespace {

// A statement whose columns are `elotte` (what a caller asks beside, each with its comma after it), then
// whether the record accounts for the payroll table's first and last rows (KivonatEgyezik): the
// table's last row (its largest row id) the last row of its payment's row of the record, the table's
// first row (its smallest) at or before it; an empty table with an empty record. A look-up into each
// key for either row: SQLite seeks each end of the row ids on its own.
std::string EgyezesSql(const std::string& tabla, const std::string& elotte) {
    const std::string t = engine::QuoteTableName(tabla), k = engine::QuoteTableName(KivonatNev(tabla));
    const auto kifizetese = [&](const std::string& sor, const std::string& utolso) {
        std::string kulcs;
        for (const char* m : kKulcs)
            kulcs += " AND k." + engine::QuoteIdentifier(m) + " = " + sor + "." + engine::QuoteIdentifier(m);
        return "EXISTS (SELECT 1 FROM " + k + " AS k WHERE k." + engine::QuoteIdentifier(kUtolsoSor) +
               utolso + sor + ".rowid" + kulcs + ")";
    };
    return "SELECT " + elotte + "CASE WHEN s.rowid IS NULL THEN NOT EXISTS (SELECT 1 FROM " + k + ") ELSE " +
           kifizetese("s", " = ") + " AND " + kifizetese("e", " >= ") +
           " END FROM (SELECT (SELECT MIN(rowid) FROM " + t + ") AS f, (SELECT MAX(rowid) FROM " + t +
           ") AS m) AS u LEFT JOIN " + t + " AS s ON s.rowid = u.m LEFT JOIN " + t + " AS e ON e.rowid = u.f";
}

// Whether the year is of this build's version: a record of another make-up (an earlier build's, whose
// upgrade the opening runs; a later build's) is not this build's to make anew.
bool MostaniValtozat(engine::Database& db) {
    engine::Statement valtozat = db.Cached("PRAGMA user_version");
    const bool most = valtozat.Step() && valtozat.ColumnInt(0) == kEvValtozat;
    valtozat.Reset();
    return most;
}

} // namespace

bool KivonatEgyezik(engine::Database& db, const std::string& tabla) {
    engine::Statement st = db.Cached(EgyezesSql(tabla, ""));
    const bool egyezik = st.Step() && st.ColumnInt(0) != 0;
    st.Reset(); // no read left open
    return egyezik;
}

void HonapokPontositasa(engine::Database& db, const std::string& tabla) {
    // The months whose rows differ from the ones the record's rows make now, byte for byte: left to
    // the record's rows, missing, or written past the record's triggers (by another program, say);
    // and those whose payments are all gone. A read of the record, and a write only where a month
    // differs.
    const std::string honapok = engine::QuoteTableName(HonapokNev(tabla));
    const std::string kivonat = engine::QuoteTableName(KivonatNev(tabla));
    const std::string ho = engine::QuoteIdentifier(kKulcs[0]), pontos = engine::QuoteIdentifier(kPontos);
    const std::string friss = HonapokLekerdezese(tabla, "");
    std::string elter = "h." + ho + " IS NULL OR NOT h." + pontos;
    for (const HonapOszlop& o : HonapOszlopok()) {
        const std::string c = engine::QuoteIdentifier(o.nev);
        elter += " OR a." + c + " IS NOT h." + c + " COLLATE BINARY";
    }
    std::vector<engine::Value> mas;
    {
        engine::Statement st(db, "SELECT a." + ho + " FROM (" + friss + ") AS a LEFT JOIN " + honapok +
                                     " AS h ON h." + ho + " = a." + ho + " WHERE " + elter +
                                     " UNION SELECT " + ho + " FROM " + honapok +
                                     " AS h WHERE NOT EXISTS (SELECT 1 FROM " + kivonat + " AS k WHERE k." +
                                     ho + " = h." + ho + ")");
        while (st.Step())
            mas.push_back(st.Column(0));
    }
    if (mas.empty())
        return;
    engine::Database::Transaction tx(db);
    const std::string egy = " WHERE " + ho + " = ?";
    for (const engine::Value& h : mas) {
        db.Exec("DELETE FROM " + honapok + egy, {h});
        db.Exec(HonapokKitoltese(tabla, egy), {h});
    }
    tx.Commit();
}

bool KivonatHasznalhato(engine::Database& db, const std::string& tabla) {
    try {
        return KivonatRendben(db, tabla) && !VanElavultSor(db, tabla);
    } catch (const engine::DatabaseError&) {
        return false;
    }
}

void KivonatTorlese(engine::Database& db, const std::string& tabla) {
    const std::string sema = SemaEsNev(tabla).first;
    engine::Database::Transaction tx(db);
    for (const Objektum& o : Objektumok(tabla))
        if (o.fajta == std::string("TRIGGER"))
            db.Exec("DROP TRIGGER IF EXISTS " + engine::QuoteIdentifier(sema) + "." +
                    engine::QuoteIdentifier(o.nev));
    db.DropTable(KivonatNev(tabla)); // with the indexes and triggers an earlier build kept in it
    db.DropTable(ElavultNev(tabla));
    db.DropTable(HonapokNev(tabla));
    tx.Commit();
}

void KivonatEpites(engine::Database& db, const std::string& tabla) {
    const std::string sema = SemaEsNev(tabla).first;
    engine::Database::Transaction tx(db);
    KivonatTorlese(db, tabla); // the one there was
    Letrehozas(db, tabla);
    // Filled before its triggers are made: the months' rows in one pass over the record.
    db.Exec(Kitoltes(tabla, ""));
    db.Exec(HonapokKitoltese(tabla, ""));
    for (const Objektum& o : Objektumok(tabla))
        db.Exec(std::string("CREATE ") + o.fajta + " " + engine::QuoteIdentifier(sema) + "." + o.szoveg);
    tx.Commit();
}

void KivonatPotlasa(engine::Database& db, const std::string& tabla) {
    if (!SzamfejtTabla(tabla))
        return;
    // One statement over the record's three tables, kept prepared: it fails only when one of them is
    // gone; else it tells whether a payment is marked and whether the record accounts for the table's
    // first and last rows (KivonatEgyezik). A store reads nothing else here, whatever it knows of the
    // schema.
    static std::unordered_map<std::string, std::string> szovegek; // made once a table, as the store's
    auto sql = szovegek.find(tabla);
    if (sql == szovegek.end())
        sql = szovegek
                  .emplace(tabla,
                           EgyezesSql(tabla, "EXISTS (SELECT 1 FROM " +
                                                 engine::QuoteTableName(ElavultNev(tabla)) +
                                                 "), (SELECT 1 FROM " +
                                                 engine::QuoteTableName(HonapokNev(tabla)) + " LIMIT 0), "))
                  .first;
    bool jelolt = false, egyezik = true;
    try {
        engine::Statement st = db.Cached(sql->second);
        if (st.Step()) {
            jelolt = st.ColumnInt(0) != 0;
            egyezik = st.ColumnInt(2) != 0;
        }
        st.Reset();
    } catch (const engine::DatabaseError&) {
        if (VanKivonat(db, tabla) && db.TableExists(ElavultNev(tabla)) && db.TableExists(HonapokNev(tabla)))
            return; // all there: the write says what else failed
        // A year an earlier build's record may still be in (its make-up lacks a table of this
        // build's): left to the opening's upgrade.
        if (!MostaniValtozat(db))
            return;
        const common::Varjon varj(kPotlas);
        KivonatEpites(db, tabla);
        return;
    }
    // The payments another writer left marked made again first, as the opening does, so that the
    // check tells of the record's own rows.
    if (jelolt) {
        ElavultSorokEpitese(db, tabla);
        egyezik = KivonatEgyezik(db, tabla);
    }
    // Rows another program took from the record (it emptied it, say): made anew before this write
    // adds its payment, which would hide the loss from the next opening's check.
    if (egyezik || !MostaniValtozat(db))
        return;
    const common::Varjon varj(kUjra);
    KivonatEpites(db, tabla);
}

void KifizetesKivonata(engine::Database& db, const std::string& tabla, const engine::Value& torzsszam,
                       const engine::Value& honap, const engine::Value& kifizDat) {
    Ujraepites(db, tabla, torzsszam, honap, kifizDat);
    // Payments another writer left behind are made again with this one: one look-up when there is none.
    bool elavult = false;
    try {
        elavult = VanElavultSor(db, tabla);
    } catch (const engine::DatabaseError&) {
        return; // no record, or one made before the mark: nothing is marked
    }
    if (elavult)
        ElavultSorokEpitese(db, tabla);
}

void ElavultSorokEpitese(engine::Database& db, const std::string& tabla) {
    std::vector<std::array<engine::Value, 3>> kulcsok;
    {
        engine::Statement st(db, "SELECT SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT FROM " +
                                     engine::QuoteTableName(ElavultNev(tabla)));
        while (st.Step())
            kulcsok.push_back({st.Column(0), st.Column(1), st.Column(2)});
    }
    if (kulcsok.empty())
        return;
    engine::Database::Transaction tx(db);
    for (const auto& k : kulcsok)
        Ujraepites(db, tabla, k[0], k[1], k[2]);
    tx.Commit();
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
