// The in-memory table: a dataset that lives only in memory (the payroll items being calculated,
// the pick dialog's copy of a table). Closing it discards its rows; its fields stay.
#pragma once

#include "engine/Dataset.h"

namespace engine {

enum class LoadMode { Copy, Append }; // Copy: take the structure and replace the rows

class MemTable : public DataSet {
  public:
    MemTable();
    ~MemTable() override;

    void SetFieldDefs(const std::vector<FieldDef>& defs); // only while closed
    void CopyStructure(const DataSet& source);            // the data fields (no lookups); closes
    // Only the named fields of the source (in that order; names may be lookups of the source);
    // a copy for a list that shows a few columns of a wide table. Closes.
    void CopyStructure(const DataSet& source, const std::vector<std::string>& fields);
    // Appends the source's records (as filtered, from its first; 0 = all) and returns how many.
    // Fields are matched by name; only those are read from the source, whose cursor does not move.
    int LoadFromDataSet(DataSet& source, int recordCount = 0, LoadMode mode = LoadMode::Append);
    // Sorts on "A;B": ascending, NULL first; texts as byte strings, or with caseInsensitive in
    // Hungarian alphabetical order with case deciding only between otherwise equal texts.
    void SortOnFields(const std::string& fields, bool caseInsensitive = false, bool descending = false);
    void EmptyTable();

    void Open() override;
    void Close() override;

  protected:
    int RawCount() const override { return static_cast<int>(rows_.size()); }
    void RawRead(int pos, std::vector<Value>& out) const override;
    const std::vector<Value>* RawRow(int pos) const override {
        return &rows_.at(static_cast<size_t>(pos)).values;
    }
    int64_t RawId(int pos) const override { return rows_[static_cast<size_t>(pos)].id; }
    int RawFind(int64_t id, int hint) const override;
    int64_t RawInsert(const std::vector<Value>& row, int beforePos) override;
    bool RawUpdate(int64_t id, int hint, const std::vector<Value>& original,
                   const std::vector<Value>& row) override;
    void RawDelete(int64_t id, int hint) override;

  private:
    struct Row {
        int64_t id;
        std::vector<Value> values;
    };
    std::vector<FieldDef> defs_;
    std::vector<Row> rows_;
    int64_t nextId_ = 1;
};

} // namespace engine
