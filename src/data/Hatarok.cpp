#include "data/Hatarok.h"

#include "common/ScopeGuard.h"
#include "data/DataModule1.h"
#include "engine/Names.h"

namespace data {

namespace {
auto Lezaro(engine::Query& q) {
    return common::NoThrow([&q] {
        q.Close();
        q.ClearSQL();
    });
}
} // namespace

std::pair<std::string, std::string> Hatarok(const std::string& tabla, const std::string& mezo) {
    auto& q = DM1->Query1;
    const common::ScopeGuard zar(Lezaro(q));
    q.Close();
    q.ClearSQL();
    const std::string m = engine::QuoteIdentifier(mezo);
    q.AddSQL("SELECT " + m + " FROM " + engine::QuoteTableName(tabla) + " WHERE " + m +
             " IS NOT NULL ORDER BY " + m);
    std::pair<std::string, std::string> h;
    q.Open();
    if (!q.IsEmpty()) {
        q.First();
        h.first = q.Fields(0).AsString();
        q.Last();
        h.second = q.Fields(0).AsString();
    }
    return h;
}

std::pair<std::string, std::string> HatarokUresElol(const std::string& tabla, const std::string& mezo) {
    auto& q = DM1->Query1;
    const common::ScopeGuard zar(Lezaro(q));
    q.Close();
    q.ClearSQL();
    const std::string m = engine::QuoteIdentifier(mezo);
    q.AddSQL("SELECT MIN(CASE WHEN " + m + " IS NULL OR TRIM(" + m +
             ") = '' THEN 0 ELSE 1 END) AS URES, MIN(" + "NULLIF(TRIM(" + m +
             "), '')) AS ELSO, MAX(NULLIF(TRIM(" + m + "), '')) AS UTOLSO FROM " +
             engine::QuoteTableName(tabla));
    q.Open();
    std::pair<std::string, std::string> h;
    if (q.IsEmpty() || q.FieldByName("URES").IsNull())
        return h;
    if (q.FieldByName("URES").AsInteger() != 0)
        h.first = q.FieldByName("ELSO").AsString();
    h.second = q.FieldByName("UTOLSO").AsString();
    return h;
}

std::string UtolsoKifizDatum(int honap) {
    auto& q = DM1->Query1;
    const common::ScopeGuard zar(Lezaro(q));
    q.Close();
    q.ClearSQL();
    q.AddSQL("SELECT SF_KIFIZDAT FROM " + engine::QuoteTableName(DM1->TableSzamfejt.TableName()));
    q.AddSQL("WHERE SF_HONAP = :honap AND SF_KIFIZDAT IS NOT NULL ORDER BY SF_KIFIZDAT");
    q.ParamByName("honap") = engine::Value(honap);
    q.Open();
    if (q.IsEmpty())
        return {};
    q.Last();
    return q.Fields(0).AsString();
}

} // namespace data
