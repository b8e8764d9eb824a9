#include "engine/FilterExpr.h"

#include <cctype>
#include <cstdlib>

namespace engine {

struct FilterNode {
    enum Kind { Or, And, Not, Cmp, IsNull, IsNotNull } kind = Cmp;
    enum Op { Eq, Ne, Lt, Gt, Le, Ge } op = Eq;
    std::unique_ptr<FilterNode> a, b;
    // Operands of a comparison: a field (index >= 0) or a constant.
    int lField = -1, rField = -1;
    Value lConst, rConst;
    bool prefix = false; // the constant ended in "*": "begins with"
};

namespace {

struct Token {
    enum Kind { End, Ident, Str, Num, Op, LParen, RParen } kind = End;
    std::string text;
};

class Parser {
  public:
    Parser(const std::string& text, const std::function<int(const std::string&)>& fieldIndex,
           const std::function<FieldType(int)>& fieldType)
        : s_(text), fieldIndex_(fieldIndex), fieldType_(fieldType) {
        Advance();
    }

    std::unique_ptr<FilterNode> Parse() {
        auto n = ParseOr();
        if (tok_.kind != Token::End)
            Fail("váratlan '" + tok_.text + "'");
        return n;
    }

  private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw DatabaseError("A szűrőfeltétel hibás vagy hibásan végződik (" + why + "): " + s_);
    }

    static bool IsKeyword(const Token& t, const char* kw) {
        if (t.kind != Token::Ident || t.text.size() != std::char_traits<char>::length(kw))
            return false;
        for (size_t i = 0; i < t.text.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(t.text[i])) != kw[i])
                return false;
        return true;
    }

    void Advance() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_])))
            ++i_;
        tok_ = Token();
        if (i_ >= s_.size())
            return;
        char c = s_[i_];
        if (c == '\'' || c == '"') {
            char q = c;
            std::string v;
            ++i_;
            for (;;) {
                if (i_ >= s_.size())
                    Fail("lezáratlan szöveg");
                if (s_[i_] == q) {
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == q) {
                        v += q;
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                v += s_[i_++];
            }
            tok_ = {Token::Str, v};
        } else if (c == '[') {
            size_t e = s_.find(']', i_);
            if (e == std::string::npos)
                Fail("lezáratlan mezőnév");
            tok_ = {Token::Ident, s_.substr(i_ + 1, e - i_ - 1)};
            i_ = e + 1;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   ((c == '-' || c == '.') && i_ + 1 < s_.size() &&
                    std::isdigit(static_cast<unsigned char>(s_[i_ + 1])))) {
            size_t b = i_++;
            while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.'))
                ++i_;
            tok_ = {Token::Num, s_.substr(b, i_ - b)};
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' ||
                   static_cast<unsigned char>(c) >= 0x80) {
            size_t b = i_;
            while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '_' ||
                                      static_cast<unsigned char>(s_[i_]) >= 0x80))
                ++i_;
            tok_ = {Token::Ident, s_.substr(b, i_ - b)};
        } else if (c == '(') {
            ++i_;
            tok_ = {Token::LParen, "("};
        } else if (c == ')') {
            ++i_;
            tok_ = {Token::RParen, ")"};
        } else if (c == '<' || c == '>' || c == '=' || c == '!') {
            size_t b = i_++;
            if (i_ < s_.size() && (s_[i_] == '=' || (c == '<' && s_[i_] == '>')))
                ++i_;
            tok_ = {Token::Op, s_.substr(b, i_ - b)};
        } else {
            Fail(std::string("váratlan karakter '") + c + "'");
        }
    }

    std::unique_ptr<FilterNode> ParseOr() {
        auto l = ParseAnd();
        while (IsKeyword(tok_, "OR")) {
            Advance();
            auto n = std::make_unique<FilterNode>();
            n->kind = FilterNode::Or;
            n->a = std::move(l);
            n->b = ParseAnd();
            l = std::move(n);
        }
        return l;
    }

    std::unique_ptr<FilterNode> ParseAnd() {
        auto l = ParseNot();
        while (IsKeyword(tok_, "AND")) {
            Advance();
            auto n = std::make_unique<FilterNode>();
            n->kind = FilterNode::And;
            n->a = std::move(l);
            n->b = ParseNot();
            l = std::move(n);
        }
        return l;
    }

    std::unique_ptr<FilterNode> ParseNot() {
        if (IsKeyword(tok_, "NOT")) {
            Advance();
            auto n = std::make_unique<FilterNode>();
            n->kind = FilterNode::Not;
            n->a = ParseNot();
            return n;
        }
        if (tok_.kind == Token::LParen) {
            Advance();
            auto n = ParseOr();
            if (tok_.kind != Token::RParen)
                Fail("missing ')'");
            Advance();
            return n;
        }
        return ParseCmp();
    }

    // One operand: a field, a text, a number or NULL. Returns the field index or -1 with v set.
    int ParseOperand(Value& v, bool& isNullWord, bool& wasText) {
        isNullWord = false;
        wasText = false;
        if (tok_.kind == Token::Ident) {
            if (IsKeyword(tok_, "NULL")) {
                isNullWord = true;
                Advance();
                return -1;
            }
            int idx = fieldIndex_(tok_.text);
            if (idx < 0)
                throw DatabaseError("A(z) '" + tok_.text + "' mező nem található");
            Advance();
            return idx;
        }
        if (tok_.kind == Token::Str) {
            wasText = true;
            v = tok_.text.empty() ? Value() : Value(tok_.text);
            Advance();
            return -1;
        }
        if (tok_.kind == Token::Num) {
            const std::string& t = tok_.text;
            if (t.find('.') != std::string::npos)
                v = Value(std::strtod(t.c_str(), nullptr));
            else
                v = Value(static_cast<int64_t>(std::strtoll(t.c_str(), nullptr, 10)));
            Advance();
            return -1;
        }
        Fail("hiányzik egy érték");
    }

    // A constant compared with a field takes the field's type ('2015.01.31' for a date field).
    Value ToFieldType(int field, const Value& v) {
        if (v.IsNull())
            return v;
        FieldDef def;
        def.type = fieldType_(field);
        switch (def.type) {
        case FieldType::String:
        case FieldType::Memo:
            return Value(v.AsString());
        case FieldType::Date: {
            Date d;
            if (v.IsString() && Date::TryParse(v.Str(), d))
                return Value(d);
            if (v.IsString())
                Fail("'" + v.Str() + "' nem dátum");
            return Value(v.AsDate());
        }
        case FieldType::Float:
            return Value(v.AsFloat());
        default:
            if (v.IsFloat())
                return v;
            return Value(v.AsInteger());
        }
    }

    std::unique_ptr<FilterNode> ParseCmp() {
        auto n = std::make_unique<FilterNode>();
        bool lNull, lText, rNull, rText;
        n->lField = ParseOperand(n->lConst, lNull, lText);
        if (IsKeyword(tok_, "IS")) {
            Advance();
            bool neg = false;
            if (IsKeyword(tok_, "NOT")) {
                neg = true;
                Advance();
            }
            if (!IsKeyword(tok_, "NULL"))
                Fail("az IS után NULL kell");
            Advance();
            n->kind = neg ? FilterNode::IsNotNull : FilterNode::IsNull;
            return n;
        }
        if (tok_.kind != Token::Op)
            Fail("hiányzik az összehasonlítás");
        const std::string op = tok_.text;
        if (op == "=")
            n->op = FilterNode::Eq;
        else if (op == "<>" || op == "!=")
            n->op = FilterNode::Ne;
        else if (op == "<")
            n->op = FilterNode::Lt;
        else if (op == ">")
            n->op = FilterNode::Gt;
        else if (op == "<=")
            n->op = FilterNode::Le;
        else if (op == ">=")
            n->op = FilterNode::Ge;
        else
            Fail("ismeretlen művelet: " + op);
        Advance();
        n->rField = ParseOperand(n->rConst, rNull, rText);
        if (n->lField < 0 && n->rField >= 0) { // constant on the left: turn it around
            std::swap(n->lField, n->rField);
            std::swap(n->lConst, n->rConst);
            std::swap(lText, rText);
            static const FilterNode::Op flip[] = {FilterNode::Eq, FilterNode::Ne, FilterNode::Gt,
                                                  FilterNode::Lt, FilterNode::Ge, FilterNode::Le};
            n->op = flip[n->op];
        }
        if (n->lField >= 0 && n->rField < 0) {
            if (rText && n->rConst.IsString() && n->rConst.Str().back() == '*' &&
                (n->op == FilterNode::Eq || n->op == FilterNode::Ne)) {
                n->prefix = true;
                std::string p = n->rConst.Str();
                p.pop_back();
                n->rConst = Value(p);
            } else {
                n->rConst = ToFieldType(n->lField, n->rConst);
            }
        }
        return n;
    }

    std::string s_;
    size_t i_ = 0;
    Token tok_;
    const std::function<int(const std::string&)>& fieldIndex_;
    const std::function<FieldType(int)>& fieldType_;
};

bool EvalNode(const FilterNode& n, const std::vector<Value>& row) {
    switch (n.kind) {
    case FilterNode::Or:
        return EvalNode(*n.a, row) || EvalNode(*n.b, row);
    case FilterNode::And:
        return EvalNode(*n.a, row) && EvalNode(*n.b, row);
    case FilterNode::Not:
        return !EvalNode(*n.a, row);
    case FilterNode::IsNull:
        return (n.lField >= 0 ? row[static_cast<size_t>(n.lField)] : n.lConst).IsNull();
    case FilterNode::IsNotNull:
        return !(n.lField >= 0 ? row[static_cast<size_t>(n.lField)] : n.lConst).IsNull();
    case FilterNode::Cmp:
        break;
    }
    const Value& l = n.lField >= 0 ? row[static_cast<size_t>(n.lField)] : n.lConst;
    const Value& r = n.rField >= 0 ? row[static_cast<size_t>(n.rField)] : n.rConst;
    if (n.prefix) {
        bool starts = !l.IsNull() && l.AsString().compare(0, r.AsString().size(), r.AsString()) == 0;
        return n.op == FilterNode::Eq ? starts : !starts;
    }
    // An empty field is a value of its own that sorts first: = NULL finds it, <> 'x' keeps it.
    int c = CompareValues(l, r);
    switch (n.op) {
    case FilterNode::Eq:
        return c == 0;
    case FilterNode::Ne:
        return c != 0;
    case FilterNode::Lt:
        return c < 0;
    case FilterNode::Gt:
        return c > 0;
    case FilterNode::Le:
        return c <= 0;
    case FilterNode::Ge:
        return c >= 0;
    }
    return false;
}

enum class Kind { Text, Number, Day };

Kind KindOf(FieldType t) {
    switch (t) {
    case FieldType::String:
    case FieldType::Memo:
        return Kind::Text;
    case FieldType::Date:
        return Kind::Day;
    default:
        return Kind::Number;
    }
}

// The smallest text greater than every text that begins with p, by bytes; empty when there is none
// (p made only of 0xFF bytes).
std::string PrefixEnd(std::string p) {
    while (!p.empty() && static_cast<unsigned char>(p.back()) == 0xFF)
        p.pop_back();
    if (!p.empty())
        p.back() = static_cast<char>(static_cast<unsigned char>(p.back()) + 1);
    return p;
}

class SqlWriter {
  public:
    SqlWriter(const std::function<std::string(int)>& column, const std::function<FieldType(int)>& fieldType,
              std::string& sql, std::vector<Value>& params)
        : column_(column), fieldType_(fieldType), sql_(sql), params_(params) {}

    bool Write(const FilterNode& n) {
        switch (n.kind) {
        case FilterNode::Or:
        case FilterNode::And:
            sql_ += "(";
            if (!Write(*n.a))
                return false;
            sql_ += n.kind == FilterNode::Or ? " OR " : " AND ";
            if (!Write(*n.b))
                return false;
            sql_ += ")";
            return true;
        case FilterNode::Not:
            sql_ += "(NOT ";
            if (!Write(*n.a))
                return false;
            sql_ += ")";
            return true;
        case FilterNode::IsNull:
        case FilterNode::IsNotNull:
            if (n.lField < 0) {
                sql_ += EvalNode(n, {}) ? "1" : "0";
                return true;
            }
            return Col(n.lField) &&
                   (sql_ += n.kind == FilterNode::IsNull ? " IS NULL" : " IS NOT NULL", true);
        case FilterNode::Cmp:
            break;
        }
        if (n.lField < 0 && n.rField < 0) { // two constants
            sql_ += EvalNode(n, {}) ? "1" : "0";
            return true;
        }
        if (n.rField >= 0)
            return Fields(n);
        if (n.prefix)
            return Prefix(n);
        return Constant(n);
    }

  private:
    bool Col(int field) {
        std::string c = column_(field);
        if (c.empty())
            return false;
        sql_ += c;
        return true;
    }

    // field op constant; the constant already has the field's type.
    bool Constant(const FilterNode& n) {
        std::string c = column_(n.lField);
        if (c.empty())
            return false;
        const Value& v = n.rConst;
        if (v.IsNull()) {
            // An empty field is the smallest value: nothing is below it, and it equals itself.
            static const char* const forNull[] = {" IS NULL",     " IS NOT NULL", nullptr,
                                                  " IS NOT NULL", " IS NULL",     nullptr};
            if (n.op == FilterNode::Lt || n.op == FilterNode::Ge) {
                sql_ += n.op == FilterNode::Lt ? "0" : "1";
                return true;
            }
            sql_ += "(" + c + forNull[n.op] + ")";
            return true;
        }
        Kind k = KindOf(fieldType_(n.lField));
        bool fits = (k == Kind::Text && v.IsString()) || (k == Kind::Day && v.IsDate()) ||
                    (k == Kind::Number && (v.IsInteger() || v.IsFloat()));
        if (!fits)
            return false;
        params_.push_back(v);
        switch (n.op) {
        case FilterNode::Eq:
            sql_ += "(" + c + " IS ?)";
            break;
        case FilterNode::Ne:
            sql_ += "(" + c + " IS NOT ?)";
            break;
        case FilterNode::Lt:
            sql_ += "(" + c + " IS NULL OR " + c + " < ?)";
            break;
        case FilterNode::Le:
            sql_ += "(" + c + " IS NULL OR " + c + " <= ?)";
            break;
        case FilterNode::Gt:
            sql_ += "(" + c + " IS NOT NULL AND " + c + " > ?)";
            break;
        case FilterNode::Ge:
            sql_ += "(" + c + " IS NOT NULL AND " + c + " >= ?)";
            break;
        }
        return true;
    }

    // "begins with" on a text field, as a range of texts (which an index can serve).
    bool Prefix(const FilterNode& n) {
        std::string c = column_(n.lField);
        if (c.empty() || KindOf(fieldType_(n.lField)) != Kind::Text)
            return false;
        std::string p = n.rConst.AsString();
        std::string in;
        if (p.empty()) {
            in = "1";
        } else {
            std::string end = PrefixEnd(p);
            params_.emplace_back(std::move(p));
            in = c + " >= ?";
            if (!end.empty()) {
                params_.emplace_back(std::move(end));
                in += " AND " + c + " < ?";
            }
        }
        if (n.op == FilterNode::Eq)
            sql_ += "(" + c + " IS NOT NULL AND " + in + ")";
        else
            sql_ += "(" + c + " IS NULL OR NOT (" + in + "))";
        return true;
    }

    // field op field, when both hold values of one kind (so that SQL orders them as the filter does).
    bool Fields(const FilterNode& n) {
        std::string a = column_(n.lField), b = column_(n.rField);
        if (a.empty() || b.empty() || KindOf(fieldType_(n.lField)) != KindOf(fieldType_(n.rField)))
            return false;
        switch (n.op) {
        case FilterNode::Eq:
            sql_ += "(" + a + " IS " + b + ")";
            return true;
        case FilterNode::Ne:
            sql_ += "(" + a + " IS NOT " + b + ")";
            return true;
        default:
            break;
        }
        const char* op = n.op == FilterNode::Lt   ? "<"
                         : n.op == FilterNode::Le ? "<="
                         : n.op == FilterNode::Gt ? ">"
                                                  : ">=";
        bool nullFirstPasses = n.op == FilterNode::Lt || n.op == FilterNode::Le;
        // Both empty: equal. One empty: it is the smaller one.
        sql_ += "(CASE WHEN " + a + " IS NULL AND " + b + " IS NULL THEN " +
                (n.op == FilterNode::Le || n.op == FilterNode::Ge ? "1" : "0") + " WHEN " + a +
                " IS NULL THEN " + (nullFirstPasses ? "1" : "0") + " WHEN " + b + " IS NULL THEN " +
                (nullFirstPasses ? "0" : "1") + " ELSE " + a + " " + op + " " + b + " END)";
        return true;
    }

    const std::function<std::string(int)>& column_;
    const std::function<FieldType(int)>& fieldType_;
    std::string& sql_;
    std::vector<Value>& params_;
};

} // namespace

bool FilterProgram::ToSql(const std::function<std::string(int)>& column,
                          const std::function<FieldType(int)>& fieldType, std::string& sql,
                          std::vector<Value>& params) const {
    std::string s;
    std::vector<Value> p;
    SqlWriter w(column, fieldType, s, p);
    if (!w.Write(*root_))
        return false;
    sql = std::move(s);
    params = std::move(p);
    return true;
}

FilterProgram::FilterProgram(const std::string& text,
                             const std::function<int(const std::string&)>& fieldIndex,
                             const std::function<FieldType(int)>& fieldType) {
    Parser p(text, fieldIndex, fieldType);
    root_ = p.Parse();
}

FilterProgram::~FilterProgram() = default;

bool FilterProgram::Eval(const std::vector<Value>& row) const {
    return EvalNode(*root_, row);
}

} // namespace engine
