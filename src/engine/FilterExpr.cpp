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
            Fail("unexpected '" + tok_.text + "'");
        return n;
    }

  private:
    [[noreturn]] void Fail(const std::string& why) const {
        throw DatabaseError("Filter expression incorrectly terminated or invalid (" + why + "): " + s_);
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
                    Fail("unterminated text");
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
                Fail("unterminated field name");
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
            Fail(std::string("unexpected character '") + c + "'");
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
                throw DatabaseError("Field '" + tok_.text + "' not found");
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
        Fail("operand expected");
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
                Fail("'" + v.Str() + "' is not a date");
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
                Fail("NULL expected after IS");
            Advance();
            n->kind = neg ? FilterNode::IsNotNull : FilterNode::IsNull;
            return n;
        }
        if (tok_.kind != Token::Op)
            Fail("comparison expected");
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
            Fail("unknown operator " + op);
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

} // namespace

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
