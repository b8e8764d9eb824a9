#include "engine/SqlOrder.h"

#include "engine/Names.h"

#include <set>

namespace engine {

namespace {

enum class Kind { Word, QuotedName, Literal, Punct, Other };

struct Token {
    Kind kind;
    size_t begin, end; // [begin, end) in the text
    int depth;         // parentheses around the token (a parenthesis counts as outside itself)
    std::string text;  // words upper-cased, quoted names unquoted, punctuation as is
};

bool IsWordStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool IsWordChar(unsigned char c) {
    return IsWordStart(c) || (c >= '0' && c <= '9') || c == '$';
}

// Reads a quoted run starting at sql[i] (the opening character); a doubled closing character stands
// for itself unless the quote is "[". Returns false when the text ends inside it.
bool ReadQuoted(const std::string& sql, size_t& i, std::string& inner) {
    char close = sql[i] == '[' ? ']' : sql[i];
    bool doubling = sql[i] != '[';
    for (size_t j = i + 1; j < sql.size(); ++j) {
        if (sql[j] != close) {
            inner += sql[j];
            continue;
        }
        if (doubling && j + 1 < sql.size() && sql[j + 1] == close) {
            inner += close;
            ++j;
            continue;
        }
        i = j + 1;
        return true;
    }
    return false;
}

// The tokens of the text, comments dropped; false when a literal or quoted name is left open or
// the parentheses do not pair up.
bool Tokenize(const std::string& sql, std::vector<Token>& out) {
    int depth = 0;
    size_t i = 0;
    while (i < sql.size()) {
        unsigned char c = static_cast<unsigned char>(sql[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
            ++i;
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            size_t e = sql.find('\n', i);
            i = e == std::string::npos ? sql.size() : e + 1;
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            size_t e = sql.find("*/", i + 2);
            i = e == std::string::npos ? sql.size() : e + 2;
        } else if (c == '\'' || c == '"' || c == '[' || c == '`') {
            size_t b = i;
            std::string inner;
            if (!ReadQuoted(sql, i, inner))
                return false;
            out.push_back({c == '\'' ? Kind::Literal : Kind::QuotedName, b, i, depth, std::move(inner)});
        } else if (IsWordStart(c)) {
            size_t b = i;
            while (i < sql.size() && IsWordChar(static_cast<unsigned char>(sql[i])))
                ++i;
            out.push_back({Kind::Word, b, i, depth, AsciiUpper(sql.substr(b, i - b))});
        } else if (c == '(' || c == ')' || c == ',' || c == ';' || c == '.') {
            if (c == ')' && --depth < 0)
                return false;
            out.push_back({Kind::Punct, i, i + 1, depth, std::string(1, static_cast<char>(c))});
            if (c == '(')
                ++depth;
            ++i;
        } else {
            // Numbers, parameters, operators: one token per run, never a name.
            size_t b = i++;
            if (c == ':' || c == '@' || c == '$' || c == '?' || (c >= '0' && c <= '9'))
                while (i < sql.size() && (IsWordChar(static_cast<unsigned char>(sql[i])) || sql[i] == '.'))
                    ++i;
            out.push_back({Kind::Other, b, i, depth, sql.substr(b, i - b)});
        }
    }
    return depth == 0;
}

// Words that end the table's name in FROM or make the statement one to leave alone; never an alias.
const std::set<std::string>& Keywords() {
    static const std::set<std::string> k = {
        "WHERE", "LIMIT",   "ORDER", "GROUP", "HAVING", "WINDOW", "UNION",  "INTERSECT", "EXCEPT",
        "JOIN",  "LEFT",    "RIGHT", "FULL",  "INNER",  "OUTER",  "CROSS",  "NATURAL",   "ON",
        "USING", "INDEXED", "NOT",   "AS",    "SELECT", "FROM",   "VALUES", "OFFSET",
    };
    return k;
}

bool IsName(const Token& t) {
    return t.kind == Kind::QuotedName || (t.kind == Kind::Word && !Keywords().count(t.text));
}

} // namespace

std::optional<KeyOrderPlace> FindKeyOrderPlace(const std::string& sql) {
    std::vector<Token> all;
    if (!Tokenize(sql, all))
        return std::nullopt;
    std::vector<Token> top;
    for (auto& t : all)
        if (t.depth == 0)
            top.push_back(t);
    // One statement: trailing semicolons are fine, anything after one is not.
    while (!top.empty() && top.back().kind == Kind::Punct && top.back().text == ";")
        top.pop_back();
    if (top.empty() || top.front().kind != Kind::Word || top.front().text != "SELECT")
        return std::nullopt;
    if (top.size() > 1 && top[1].kind == Kind::Word && top[1].text == "DISTINCT")
        return std::nullopt;

    static const std::set<std::string> refused = {"ORDER",     "GROUP",  "HAVING", "WINDOW", "UNION",
                                                  "INTERSECT", "EXCEPT", "JOIN",   "VALUES"};
    size_t from = 0;
    for (size_t i = 0; i < top.size(); ++i) {
        const Token& t = top[i];
        if (t.kind == Kind::Punct && t.text == ";")
            return std::nullopt;
        if (t.kind != Kind::Word)
            continue;
        if (refused.count(t.text) || (i > 0 && t.text == "SELECT"))
            return std::nullopt;
        if (t.text == "FROM") {
            if (from)
                return std::nullopt;
            from = i;
        }
    }
    if (!from)
        return std::nullopt;

    // FROM name [[AS] alias], then the end, WHERE or LIMIT.
    size_t i = from + 1;
    if (i >= top.size() || !IsName(top[i]))
        return std::nullopt;
    KeyOrderPlace place;
    const Token& name = top[i++];
    place.table = name.kind == Kind::Word ? sql.substr(name.begin, name.end - name.begin) : name.text;
    place.qualifier = QuoteIdentifier(place.table);
    bool as = i < top.size() && top[i].kind == Kind::Word && top[i].text == "AS";
    if (as)
        ++i;
    if (i < top.size() && IsName(top[i])) {
        place.qualifier = sql.substr(top[i].begin, top[i].end - top[i].begin);
        ++i;
    } else if (as) {
        return std::nullopt;
    }
    size_t limit = top.size();
    if (i < top.size()) {
        if (top[i].kind != Kind::Word || (top[i].text != "WHERE" && top[i].text != "LIMIT"))
            return std::nullopt; // a schema prefix, a table function, a join, INDEXED BY, ...
        for (size_t j = i; j < top.size(); ++j) {
            if (top[j].kind == Kind::Word && top[j].text == "LIMIT") {
                limit = j;
                break;
            }
            if (top[j].kind == Kind::Punct && top[j].text == ",")
                return std::nullopt;
        }
    }
    // Right after the last word before LIMIT (or of the statement): never inside a trailing comment.
    place.insertAt = top[limit - 1].end;
    return place;
}

std::string WithKeyOrder(const std::string& sql, const KeyOrderPlace& place,
                         const std::vector<std::string>& keyColumns) {
    if (keyColumns.empty())
        return sql;
    std::string clause = " ORDER BY ";
    for (size_t i = 0; i < keyColumns.size(); ++i)
        clause += (i ? ", " : "") + place.qualifier + "." + QuoteIdentifier(keyColumns[i]);
    if (place.insertAt < sql.size() && IsWordChar(static_cast<unsigned char>(sql[place.insertAt])))
        clause += " ";
    return sql.substr(0, place.insertAt) + clause + sql.substr(place.insertAt);
}

} // namespace engine
