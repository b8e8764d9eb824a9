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
    // Appends the source's rows (as filtered, from its first row; 0 = all) and returns how many.
    // The source ends on its last row read; the caller returns it where it wants it.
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
    int64_t RawId(int pos) const override { return rows_[static_cast<size_t>(pos)].id; }
    int RawFind(int64_t id) const override;
    int64_t RawInsert(const std::vector<Value>& row, int beforePos) override;
    void RawUpdate(int64_t id, const std::vector<Value>& row) override;
    void RawDelete(int64_t id) override;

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
