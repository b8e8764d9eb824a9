/*
 * Builds a statement's conditions as SQL text and keeps, beside them, a list of named values that
 * the text refers to only by placeholder. Each condition method appends its condition texts and
 * its values together. Where or And joins the conditions with AND, and Kot must run once the
 * statement's text is set, binding each stored name to its value.
 */
#include "data/Feltetelek.h"

#include "common/Szoveg.h"
#include "engine/Names.h"

namespace data {

// Splits at the first dot only, so "t.SF_JCKOD" gives "t"."SF_JCKOD", and a name without a dot is
// quoted whole.
std::string MezoNev(const std::string& mezo) {
    const auto pont = mezo.find('.');
    if (pont == std::string::npos)
        return engine::QuoteIdentifier(mezo);
    return engine::QuoteIdentifier(mezo.substr(0, pont)) + "." +
           engine::QuoteIdentifier(mezo.substr(pont + 1));
}

std::string Feltetelek::Parameter(engine::Value v) {
    // The number is one more than the count of values already held, so names never repeat within
    // one set: the first value is "f1", the third "f3". The returned text has the colon, the
    // stored name does not.
    std::string nev = elotag_ + std::to_string(ertekek_.size() + 1);
    ertekek_.emplace_back(nev, std::move(v));
    return ":" + nev;
}

Feltetelek& Feltetelek::Tartomany(const std::string& mezo, engine::Value tol, engine::Value ig) {
    const std::string m = MezoNev(mezo);
    const std::string a = Parameter(std::move(tol));
    const std::string b = Parameter(std::move(ig));
    feltetelek_.push_back(m + " >= " + a + " AND " + m + " <= " + b);
    return *this;
}

Feltetelek& Feltetelek::NyitottTartomany(const std::string& mezo, const std::string& tol,
                                         const std::string& ig) {
    if (!tol.empty() && !ig.empty())
        return Tartomany(mezo, engine::Value(tol), engine::Value(ig));
    if (tol.empty() && ig.empty())
        return *this;
    const std::string m = MezoNev(mezo);
    const std::string felt =
        tol.empty() ? m + " <= " + Parameter(engine::Value(ig)) : m + " >= " + Parameter(engine::Value(tol));
    // With one end given, for example tol "100" and ig "", this gives (m >= :f1 OR m IS NULL OR
    // TRIM(m) = ''), so rows with no value also pass.
    feltetelek_.push_back("(" + felt + " OR " + m + " IS NULL OR TRIM(" + m + ") = '')");
    return *this;
}

Feltetelek& Feltetelek::ElhagyhatoTartomany(const std::string& mezo, const KodTartomany& t) {
    const std::string m = MezoNev(mezo);
    // Each given end becomes a condition of its own, joined later with AND; with both ends blank
    // nothing is added.
    if (!t.tol.empty())
        feltetelek_.push_back(m + " >= " + Parameter(engine::Value(t.tol)));
    if (!t.ig.empty())
        feltetelek_.push_back(m + " <= " + Parameter(engine::Value(t.ig)));
    return *this;
}

Feltetelek& Feltetelek::Egyenlo(const std::string& mezo, engine::Value ertek) {
    feltetelek_.push_back(MezoNev(mezo) + " = " + Parameter(std::move(ertek)));
    return *this;
}

Feltetelek& Feltetelek::Bennevan(const std::string& mezo, const std::vector<engine::Value>& ertekek) {
    if (ertekek.empty()) {
        // "0" is a condition that is always false, so the statement selects no rows instead of
        // holding an empty IN ().
        feltetelek_.push_back("0");
        return *this;
    }
    std::vector<std::string> p;
    for (const engine::Value& v : ertekek)
        p.push_back(Parameter(v));
    feltetelek_.push_back(MezoNev(mezo) + " IN (" + common::Join(p, ", ") + ")");
    return *this;
}

std::string Feltetelek::Where() const {
    return Ures() ? std::string() : " WHERE " + common::Join(feltetelek_, " AND ");
}

std::string Feltetelek::And() const {
    return Ures() ? std::string() : " AND " + common::Join(feltetelek_, " AND ");
}

void Feltetelek::Kot(engine::Query& q) const {
    for (const auto& [nev, ertek] : ertekek_)
        q.ParamByName(nev) = ertek;
}

// This binding takes the name with its colon, unlike ParamByName for a Query above.
void Feltetelek::Kot(engine::Statement& st) const {
    for (const auto& [nev, ertek] : ertekek_)
        st.Bind(":" + nev, ertek);
}

} // namespace data
