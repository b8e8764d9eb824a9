// The rows of a dataset as a grid shows them, shared by the browsing grid's model (DataSetModel) and
// the editable grid (DBEditGrid). A change of the dataset only counts its records; a row's values are
// read when the view first shows it, a block of rows at a time and only the grid's fields, without
// moving the dataset's cursor. A few blocks are kept; scrolling far away reads again, so a grid over
// 50 000 records of a hundred fields holds a screenful or two of them, not a copy of the table.
#pragma once

#include "engine/Dataset.h"

#include <map>
#include <vector>

namespace ui {

class GridRows {
  public:
    // Counts the records of ds (as filtered) and forgets every row read. fields: the dataset's index
    // of each column's field (-1: none, shown as empty). Raises what the dataset raises; then no
    // record is counted.
    void Count(engine::DataSet& ds, std::vector<int> fields);
    // No records (the dataset closed or not in browse state).
    void Clear();
    // Forgets the rows read: they are read again when shown (the records' values changed, their
    // number did not).
    void Forget() { blocks_.clear(); }
    int Size() const { return count_; }

    // The shown values of record row (0-based, one per column), read with its block when first
    // needed; nullptr when out of range or unreadable (painting must not fail: the next change reads
    // again).
    const std::vector<engine::Value>* Row(const engine::DataSet& ds, int row) const;
    // The values of row as read, to put the current record's new values in place; nullptr when the
    // row has not been read.
    std::vector<engine::Value>* Kept(int row);

  private:
    std::vector<int> fields_;
    int count_ = 0;
    // Under a record filter the records are some of the dataset's rows: these, in order.
    bool direct_ = true;
    std::vector<int> recordRows_;
    mutable std::map<int, std::vector<std::vector<engine::Value>>> blocks_; // block number → rows
};

} // namespace ui
