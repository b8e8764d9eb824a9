#include "dataservices/AdatSor.h"

#include "common/Szoveg.h"

#include <utility>

namespace dataservices {

AdatSor SorOlvas(const engine::Statement& st) {
    AdatSor s;
    for (int i = 0; i < st.ColumnCount(); ++i)
        s[st.ColumnName(i)] = st.Column(i);
    return s;
}

AdatSor EgySor(engine::Database& db, const std::string& sql, const std::vector<engine::Value>& p) {
    engine::Statement st(db, sql);
    for (size_t i = 0; i < p.size(); ++i)
        st.Bind(static_cast<int>(i + 1), p[i]);
    return st.Step() ? SorOlvas(st) : AdatSor();
}

std::vector<AdatSor> Sorok(engine::Database& db, const std::string& sql) {
    engine::Statement st(db, sql);
    std::vector<AdatSor> v;
    while (st.Step())
        v.push_back(SorOlvas(st));
    return v;
}

std::string SorSzoveg(const AdatSor& s, const std::string& mezo) {
    const auto it = s.find(mezo);
    return it == s.end() || it->second.IsNull() ? std::string() : it->second.AsString();
}

double SorSzam(const AdatSor& s, const std::string& mezo) {
    const auto it = s.find(mezo);
    if (it == s.end() || it->second.IsNull() || common::Trim(it->second.AsString()).empty())
        return 0;
    return it->second.AsFloat();
}

} // namespace dataservices
