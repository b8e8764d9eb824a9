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

  private:
    std::unique_ptr<FilterNode> root_;
};

} // namespace engine
