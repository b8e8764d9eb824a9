#include "data/Hatarok.h"

#include "data/DataModule1.h"
#include "data/HatarKivonat.h"
#include "data/TableDefs.h"
#include "engine/Database.h"
#include "engine/Names.h"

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

// The first field of the table's primary key, whose index serves its defaults by two look-ups.
std::string KulcsElsoMezo(const std::string& tabla) {
    const engine::TableDef* def = FindTablaDefinicio(tabla);
    if (!def) { // a company's table: its base name before the company code
        const size_t p = tabla.rfind('_');
        if (p != std::string::npos)
            def = FindTablaDefinicio(std::string_view(tabla).substr(0, p));
    }
    return def && !def->primaryKey.empty() ? def->primaryKey.front() : std::string();
}

// Whether the payroll table's record of its payments (data/HatarKivonat.h) holds the field as the
// defaults read it: a field of the record, or the month or payment date of its key read as they stand.
bool KivonatbanVan(const HatarKeres& k) {
    for (const HatarKeres& m : KivonatMezok())
        if (m.mezo == k.mezo && m.uresElol == k.uresElol)
            return true;
    return !k.uresElol && (k.mezo == "SF_HONAP" || k.mezo == "SF_KIFIZDAT");
}

// The smallest and largest values of the fields, by one statement (one state of the table): SQLite
// keeps two values a field, where a sorted read of a column held all of them. The key's first field
// is two look-ups into the key's index (a subquery each, which SQLite answers from the index's ends);
// a payroll table's fields that its record of payments holds are read from the months' rows of ranges
// of the record (when the record may be read: KivonatHasznalhato), the others together by one pass
// over the table; a pass nothing needs is left out.
std::vector<std::pair<std::string, std::string>> LegkisebbLegnagyobb(const std::string& tabla,
                                                                     const std::vector<HatarKeres>& mezok) {
    if (mezok.empty())
        return {};
    engine::Database& db = *DM1->GetDatabase();
    const std::string from = " FROM " + engine::QuoteTableName(tabla);
    const std::vector<engine::FieldType> tipus = Tipusok(db, from, mezok);
    const std::string kulcs = KulcsElsoMezo(tabla);
    const bool kivonat = KivonatHasznalhato(db, tabla);
    // The columns of the two passes, each named for the select list.
    std::string lista, menet;
    int n = 0;
    const auto oszlop = [&n](std::string& hova, const std::string& kifejezes) {
        const std::string nev = "h" + std::to_string(n++);
        hova += (hova.empty() ? "" : ", ") + kifejezes + " AS " + nev;
        return nev;
    };
    for (const HatarKeres& k : mezok) {
        const std::string m = engine::QuoteIdentifier(k.mezo);
        const std::string e = HatarKifejezes(k.mezo, k.uresElol);
        if (!lista.empty())
            lista += ", ";
        if (!k.uresElol && k.mezo == kulcs) {
            lista += "(SELECT MIN(" + m + ")" + from + "), (SELECT MAX(" + m + ")" + from + ")";
        } else if (kivonat && KivonatbanVan(k)) {
            // The smallest of the payments' smallest values and the largest of their largest, over the
            // months' rows; whether a payment has a row without a value, the same. The month and the
            // payment date lead the record's key: look-ups.
            if (!k.uresElol && k.mezo == "SF_HONAP") {
                const std::string rekord = " FROM " + engine::QuoteTableName(KivonatNev(tabla)) + ")";
                lista += "(SELECT MIN(" + m + ")" + rekord + ", (SELECT MAX(" + m + ")" + rekord;
            } else if (!k.uresElol && k.mezo == "SF_KIFIZDAT") {
                lista += KivonatKifizDat(tabla, false) + ", " + KivonatKifizDat(tabla, true);
            } else {
                if (k.uresElol)
                    lista += KivonatUres(tabla, k) + ", ";
                lista += KivonatLegkisebb(tabla, k) + ", " + KivonatLegnagyobb(tabla, k);
            }
        } else {
            if (k.uresElol)
                lista += oszlop(menet, "COUNT(*) > COUNT(" + e + ")") + ", ";
            lista += oszlop(menet, "MIN(" + (k.uresElol ? e : m) + ")") + ", " +
                     oszlop(menet, "MAX(" + (k.uresElol ? e : m) + ")");
        }
    }
    std::string sql = "SELECT " + lista;
    if (!menet.empty())
        sql += " FROM (SELECT " + menet + from + ")";
    engine::Statement st(db, sql);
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
    // The payroll's record of its payments answers it by a look-up into its key, which leads with the
    // month; a table without a record it may read (KivonatHasznalhato) by a pass.
    engine::Database& db = *DM1->GetDatabase();
    const std::string& tabla = DM1->TableSzamfejt.TableName();
    const bool kivonat = KivonatHasznalhato(db, tabla);
    engine::Statement st(db, "SELECT MAX(SF_KIFIZDAT) FROM " +
                                 engine::QuoteTableName(kivonat ? KivonatNev(tabla) : tabla) +
                                 " WHERE SF_HONAP = ?");
    st.Bind(1, engine::Value(honap));
    if (!st.Step() || st.ColumnIsNull(0))
        return {};
    return st.Column(0, engine::FieldType::Date).AsString();
}

} // namespace data
