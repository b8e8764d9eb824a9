#include "data/Hatarok.h"

#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "engine/Database.h"
#include "engine/Names.h"

#include <set>
#include <string_view>

namespace data {

namespace {

// The types of the columns as the table declares them (a date comes back as a date); a statement
// prepared for its column types, never run.
std::vector<engine::FieldType> Tipusok(engine::Database& db, const std::string& from,
                                       const std::vector<HatarKeres>& mezok) {
    std::string lista;
    for (const HatarKeres& k : mezok)
        lista += (lista.empty() ? "" : ", ") + engine::QuoteIdentifier(k.mezo);
    const engine::Statement oszlopok(db, "SELECT " + lista + from);
    std::vector<engine::FieldType> t;
    for (size_t i = 0; i < mezok.size(); ++i) {
        engine::FieldType tipus = engine::FieldType::Memo;
        int meret = 0;
        if (!engine::FieldTypeFromDecl(oszlopok.ColumnDeclType(static_cast<int>(i)), tipus, meret))
            tipus = engine::FieldType::Memo;
        t.push_back(tipus);
    }
    return t;
}

// The first expression of each index of the table: a field whose range expression leads an index
// (or which leads the primary key) is read from that index.
std::set<std::string> IndexeltKifejezesek(engine::Database& db, const std::string& tabla) {
    std::set<std::string> k;
    const engine::TableDef* def = FindTablaDefinicio(tabla);
    if (!def) { // a company's table: its base name before the company code
        const size_t p = tabla.rfind('_');
        if (p != std::string::npos)
            def = FindTablaDefinicio(std::string_view(tabla).substr(0, p));
    }
    if (!def)
        return k;
    if (!def->primaryKey.empty())
        k.insert(engine::QuoteIdentifier(def->primaryKey.front()));
    // Only the indexes the stored table has: one the opening could not add leaves the field to the pass.
    engine::Statement st(db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE");
    for (const engine::IndexDef& i : def->indexes) {
        st.Reset();
        st.Bind(1, engine::Value(engine::Database::IndexName(tabla, i)));
        if (st.Step())
            k.insert(i.expressions.front());
    }
    return k;
}

// The smallest and largest values of the fields, by one statement (one state of the table): SQLite
// keeps two values a field, where a sorted read of a column held all of them. An indexed field's
// values are two look-ups into its index (a subquery each, which SQLite answers from the index's
// ends); the others are read together in one pass, which is left out when every field is indexed.
std::vector<std::pair<std::string, std::string>> LegkisebbLegnagyobb(const std::string& tabla,
                                                                     const std::vector<HatarKeres>& mezok) {
    if (mezok.empty())
        return {};
    engine::Database& db = *DM1->GetDatabase();
    const std::string from = " FROM " + engine::QuoteTableName(tabla);
    const std::vector<engine::FieldType> tipus = Tipusok(db, from, mezok);
    const std::set<std::string> indexelt = IndexeltKifejezesek(db, tabla);
    std::string lista;
    bool menet = false; // a field is read by the pass
    for (const HatarKeres& k : mezok) {
        const std::string m = engine::QuoteIdentifier(k.mezo);
        const std::string e = HatarKifejezes(k.mezo, k.uresElol);
        if (!lista.empty())
            lista += ", ";
        // The key's index holds the bare field, which serves a field read as it stands only.
        if (indexelt.count(e) || (!k.uresElol && indexelt.count(m))) {
            const std::string x = indexelt.count(e) ? e : m;
            // A row without a value: its expression is NULL, which the index finds by a look-up too.
            if (k.uresElol)
                lista += "EXISTS (SELECT 1" + from + " WHERE " + x + " IS NULL), ";
            lista += "(SELECT MIN(" + x + ")" + from + "), (SELECT MAX(" + x + ")" + from + ")";
        } else {
            menet = true;
            if (k.uresElol)
                lista += "COUNT(*) > COUNT(" + e + "), MIN(" + e + "), MAX(" + e + ")";
            else
                lista += "MIN(" + m + "), MAX(" + m + ")";
        }
    }
    engine::Statement st(db, "SELECT " + lista + (menet ? from : std::string()));
    std::vector<std::pair<std::string, std::string>> h(mezok.size());
    if (!st.Step())
        return h;
    int c = 0;
    for (size_t i = 0; i < mezok.size(); ++i) {
        if (mezok[i].uresElol) {
            // A row without a value (the first column says whether there is one) leaves the first end
            // empty: the rows without one come first.
            if (st.ColumnInt(c) == 0 && !st.ColumnIsNull(c + 1))
                h[i].first = st.Column(c + 1).AsString();
            if (!st.ColumnIsNull(c + 2))
                h[i].second = st.Column(c + 2).AsString();
            c += 3;
        } else {
            if (!st.ColumnIsNull(c))
                h[i].first = st.Column(c, tipus[i]).AsString();
            if (!st.ColumnIsNull(c + 1))
                h[i].second = st.Column(c + 1, tipus[i]).AsString();
            c += 2;
        }
    }
    return h;
}

} // namespace

std::pair<std::string, std::string> Hatarok(const std::string& tabla, const std::string& mezo) {
    return LegkisebbLegnagyobb(tabla, {{mezo, false}}).front();
}

std::pair<std::string, std::string> HatarokUresElol(const std::string& tabla, const std::string& mezo) {
    return LegkisebbLegnagyobb(tabla, {{mezo, true}}).front();
}

std::vector<std::pair<std::string, std::string>> Hatarok(const std::string& tabla,
                                                         const std::vector<HatarKeres>& mezok) {
    return LegkisebbLegnagyobb(tabla, mezok);
}

std::string HatarKifejezes(const std::string& mezo, bool uresElol) {
    const std::string m = engine::QuoteIdentifier(mezo);
    return uresElol ? "NULLIF(TRIM(" + m + "), '')" : "+" + m;
}

std::string UtolsoKifizDatum(int honap) {
    // The payroll's index of month and payment date answers it by one look-up.
    engine::Database& db = *DM1->GetDatabase();
    const std::string datum = HatarKifejezes("SF_KIFIZDAT");
    engine::Statement st(db, "SELECT MAX(" + datum + ") FROM " +
                                 engine::QuoteTableName(DM1->TableSzamfejt.TableName()) + " WHERE " +
                                 HatarKifejezes("SF_HONAP") + " = ?");
    st.Bind(1, engine::Value(honap));
    if (!st.Step() || st.ColumnIsNull(0))
        return {};
    return st.Column(0, engine::FieldType::Date).AsString();
}

} // namespace data
