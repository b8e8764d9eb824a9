// Field-length data: the text fields of stored rows filled to their table size with wide letters, so
// that a printed form shows whether its boxes hold the longest value the table keeps, and the check
// that a page prints such a value whole.
#pragma once

#include "data/TableDefs.h"
#include "engine/Database.h"
#include "report/PageModel.h"

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A value of n characters: "Á" (the tallest letter), then "W"s (the widest), then the mark, so that
// no value of one row is a part of another and a lost last character shows.
inline std::string TeljesHosszu(int n, char jel) {
    if (n <= 1)
        return std::string(1, jel);
    std::string s = "Á";
    s.append(static_cast<size_t>(n - 2), 'W');
    return s + jel;
}

// Every text field of two characters or more of the rows of tabla that feltetel selects (an SQL
// condition over params) filled to its size as the table definition of alap gives it, but the fields
// of kiveve: keys and the codes other tables are read by. The values written, by field.
inline std::map<std::string, std::string> TeleToltes(engine::Database& db, std::string_view alap,
                                                     const std::string& tabla, const std::string& feltetel,
                                                     std::vector<engine::Value> params,
                                                     const std::set<std::string>& kiveve) {
    static constexpr char kJelek[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZ";
    std::map<std::string, std::string> ertekek;
    std::string beallit;
    std::vector<engine::Value> ertekParams;
    size_t i = 0;
    for (const engine::FieldDef& f : data::TablaDefinicio(alap).fields) {
        if (f.type != engine::FieldType::String || f.size < 2 || kiveve.count(f.name))
            continue;
        const std::string v = TeljesHosszu(f.size, kJelek[i++ % (sizeof kJelek - 1)]);
        ertekek[f.name] = v;
        beallit += (beallit.empty() ? "" : ", ") + f.name + " = ?";
        ertekParams.push_back(engine::Value(v));
    }
    ertekParams.insert(ertekParams.end(), params.begin(), params.end());
    db.Exec("UPDATE " + tabla + " SET " + beallit + " WHERE " + feltetel, ertekParams);
    return ertekek;
}

// True when the page prints ertek (a value of TeljesHosszu, with no blank) whole: within one text, or
// across the lines one text was wrapped into, which follow each other on the page.
inline bool Egeszben(const report::Page& p, const std::string& ertek) {
    std::string sorban;
    for (const report::TextRun& t : p.texts)
        sorban += t.text;
    std::erase(sorban, ' ');
    return sorban.find(ertek) != std::string::npos;
}

// The values of TeljesHosszu the page prints cut: each place where such a value begins ("Á" and a
// "W") and the whole of no value of ertekek follows, with what does follow it. A value cut by its
// work table's field, or by a box, shows here whichever field it came from. Blanks and the hyphens
// of a mask ("12345678-2-06") are read past.
inline std::vector<std::string>
CsonkaErtekek(const report::Page& p,
              std::initializer_list<const std::map<std::string, std::string>*> ertekek) {
    std::string sorban;
    for (const report::TextRun& t : p.texts)
        sorban += t.text;
    std::erase(sorban, ' ');
    std::erase(sorban, '-');
    std::vector<std::string> csonkak;
    for (size_t i = sorban.find("ÁW"); i != std::string::npos; i = sorban.find("ÁW", i + 1)) {
        bool egesz = false;
        for (const auto* m : ertekek)
            for (const auto& [mezo, ertek] : *m)
                egesz = egesz || sorban.compare(i, ertek.size(), ertek) == 0;
        if (!egesz)
            csonkak.push_back(sorban.substr(i, 40));
    }
    return csonkak;
}

} // namespace testsupport
