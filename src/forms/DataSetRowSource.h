// The report engine's rows over a dataset of the table engine: a bound report or data-bound item
// walks a query or a list's work table through it (First, Next, Eof and field values), and the
// dataset's cursor is the report's cursor.
#pragma once

#include "engine/Dataset.h"
#include "report/RowSource.h"

namespace forms {

class DataSetRowSource : public report::RowSource {
  public:
    explicit DataSetRowSource(engine::DataSet& ds) : ds_(&ds) {}
    void First() override { ds_->First(); }
    void Next() override { ds_->Next(); }
    bool Eof() const override { return !ds_->Active() || ds_->Eof(); }
    // The current record's value; std::runtime_error (the engine's error) for an unknown field.
    report::Cell Value(const std::string& field) const override;

    static report::Cell ToCell(const engine::Value& v);

  private:
    engine::DataSet* ds_;
};

} // namespace forms
