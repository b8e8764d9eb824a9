// Filter expressions of datasets, compiled once against a dataset's fields and evaluated per row.
// Internal to the engine.
#pragma once

#include "engine/Dataset.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct FilterNode;

class FilterProgram {
  public:
    // fieldIndex: index of a field name or -1. Raises DatabaseError on a malformed expression
    // or an unknown field.
    FilterProgram(const std::string& text, const std::function<int(const std::string&)>& fieldIndex,
                  const std::function<FieldType(int)>& fieldType);
    ~FilterProgram();
    bool Eval(const std::vector<Value>& row) const;

    // The same condition as an SQL expression with ? parameters, for a table that applies the
    // filter in its query instead of row by row. column(i) gives field i as SQL text, or "" when
    // the field is no stored column. Returns false when some part has no exact equivalent (a
    // comparison of two fields of different kinds, "begins with" on a field that is no text, a
    // field that is no column): the dataset then evaluates the expression on each row.
    // The expression is two-valued throughout (never SQL NULL), so NOT and OR keep the row
    // filter's meaning, in which an empty field is the smallest value and equals another empty one.
    bool ToSql(const std::function<std::string(int)>& column, const std::function<FieldType(int)>& fieldType,
               std::string& sql, std::vector<Value>& params) const;

  private:
    std::unique_ptr<FilterNode> root_;
};

} // namespace engine
