// A field value: NULL, integer, float, text or date. NULL is distinct from 0 and from "".
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// A calendar day counted from 1899-12-30 (day 0), the origin the program's date arithmetic and
// stored day numbers use. Only the day: the program never stores a time of day in a date field.
struct Date {
    int32_t days = 0;
    constexpr Date() = default;
    constexpr explicit Date(int32_t d) : days(d) {}
    static Date FromYmd(int y, int m, int d); // throws DatabaseError on an invalid day
    static bool ValidYmd(int y, int m, int d);
    // The Gregorian calendar's lengths: the one leap-year rule every date computation uses.
    static constexpr bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
    static constexpr int DaysInYear(int y) { return LeapYear(y) ? 366 : 365; }
    static int DaysInMonth(int y, int m); // 28 to 31; m from 1 to 12
    void ToYmd(int& y, int& m, int& d) const;
    std::string Iso() const;                   // "2015-01-31"
    static Date FromIso(const std::string& s); // throws DatabaseError on malformed text
    // "YYYY.MM.DD", "YYYY-MM-DD" or "YYYY/MM/DD"; false when not a real day.
    static bool TryParse(const std::string& s, Date& out);
    auto operator<=>(const Date&) const = default;
};

class Value {
  public:
    Value() = default;
    Value(int v) : v_(static_cast<int64_t>(v)) {}
    Value(int64_t v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(Date d) : v_(d) {}
    Value(bool b) : v_(static_cast<int64_t>(b ? 1 : 0)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(v_); }
    bool IsFloat() const { return std::holds_alternative<double>(v_); }
    bool IsString() const { return std::holds_alternative<std::string>(v_); }
    bool IsDate() const { return std::holds_alternative<Date>(v_); }

    // Conversions as the original datasets did them: NULL reads as "", 0, 0.0; a date reads as
    // "YYYY.MM.DD" text; a float reads as up to 15 significant digits with a "." decimal point.
    // A text that is not a number raises DatabaseError on AsFloat/AsInteger; AsInteger of a float
    // rounds half to even, as the original's field conversion did.
    std::string AsString() const;
    double AsFloat() const;
    int64_t AsInteger() const;
    Date AsDate() const;
    bool AsBoolean() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

    // Direct access without conversion (the caller checked the kind).
    int64_t Int() const { return std::get<int64_t>(v_); }
    double Dbl() const { return std::get<double>(v_); }
    const std::string& Str() const { return std::get<std::string>(v_); }
    Date Dt() const { return std::get<Date>(v_); }

  private:
    std::variant<std::monostate, int64_t, double, std::string, Date> v_;
};

// Order of two values: NULL first, numbers by value, texts as byte strings, dates by day.
// A number and a text compare as texts. Returns <0, 0, >0.
int CompareValues(const Value& a, const Value& b);

} // namespace engine
