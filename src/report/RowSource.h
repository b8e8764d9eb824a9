// The rows a bound report (or a bound sub-detail band) walks: first / next / eof and a field's
// value by name. The table engine's datasets, queries and work tables are adapted to it; tests and
// computed lists use MemoryRowSource.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace report {

struct CellDate {
    int year = 0, month = 0, day = 0;
    bool operator==(const CellDate&) const = default;
};

// One field value: null, integer, floating-point number, text or calendar day.
class Cell {
  public:
    Cell() = default;
    Cell(int v) : v_(static_cast<int64_t>(v)) {}
    Cell(int64_t v) : v_(v) {}
    Cell(double v) : v_(v) {}
    Cell(const char* s) : v_(std::string(s)) {}
    Cell(std::string s) : v_(std::move(s)) {}
    Cell(CellDate d) : v_(d) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(v_); }
    bool IsFloat() const { return std::holds_alternative<double>(v_); }
    bool IsText() const { return std::holds_alternative<std::string>(v_); }
    bool IsDate() const { return std::holds_alternative<CellDate>(v_); }
    int64_t Integer() const { return std::get<int64_t>(v_); }
    double Float() const { return std::get<double>(v_); }
    const std::string& Text() const { return std::get<std::string>(v_); }
    CellDate Date() const { return std::get<CellDate>(v_); }
    // A number from an integer, a float or a numeric text; nullopt otherwise.
    bool AsNumber(double& out) const;

    bool operator==(const Cell&) const = default;

  private:
    std::variant<std::monostate, int64_t, double, std::string, CellDate> v_;
};

class RowSource {
  public:
    virtual ~RowSource() = default;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    // The current row's value of a field; throws std::runtime_error for an unknown field.
    virtual Cell Value(const std::string& field) const = 0;
};

// Rows held in memory: a list of field names and the rows' values in that order.
class MemoryRowSource : public RowSource {
  public:
    MemoryRowSource() = default;
    explicit MemoryRowSource(std::vector<std::string> fields) : fields_(std::move(fields)) {}
    void SetFields(std::vector<std::string> fields) { fields_ = std::move(fields); }
    void AddRow(std::vector<Cell> row) { rows_.push_back(std::move(row)); }
    void Clear() {
        rows_.clear();
        pos_ = 0;
    }
    size_t RowCount() const { return rows_.size(); }
    size_t Position() const { return pos_; }

    void First() override { pos_ = 0; }
    void Next() override {
        if (pos_ < rows_.size())
            ++pos_;
    }
    bool Eof() const override { return pos_ >= rows_.size(); }
    Cell Value(const std::string& field) const override;

  private:
    std::vector<std::string> fields_;
    std::vector<std::vector<Cell>> rows_;
    size_t pos_ = 0;
};

} // namespace report
