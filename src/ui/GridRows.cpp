#include "ui/GridRows.h"

#include <algorithm>

namespace ui {

namespace {

// Rows read together when the view first shows one of them: a screenful or two.
constexpr int kBlockRows = 64;
// Blocks kept; scrolling far away reads again rather than keeping a copy of the table.
constexpr size_t kKeptBlocks = 16;

} // namespace

void GridRows::Clear() {
    blocks_.clear();
    recordRows_.clear();
    direct_ = true;
    count_ = 0;
}

void GridRows::Count(engine::DataSet& ds, std::vector<int> fields) {
    Clear();
    fields_ = std::move(fields);
    if (!ds.Active())
        return;
    try {
        direct_ = ds.RecordsAreRows();
        if (direct_) {
            count_ = ds.RecordCount();
        } else {
            recordRows_ = ds.RecordRows();
            count_ = static_cast<int>(recordRows_.size());
        }
    } catch (...) {
        Clear();
        throw;
    }
}

const std::vector<engine::Value>* GridRows::Row(const engine::DataSet& ds, int row) const {
    if (!ds.Active() || row < 0 || row >= count_)
        return nullptr;
    const int block = row / kBlockRows;
    auto it = blocks_.find(block);
    if (it == blocks_.end()) {
        std::vector<int> rows;
        for (int r = block * kBlockRows; r < std::min(count_, (block + 1) * kBlockRows); ++r)
            rows.push_back(direct_ ? r : recordRows_[static_cast<size_t>(r)]);
        // Only the fields the grid shows (a column without a field reads as empty).
        std::vector<int> idx;
        for (int f : fields_)
            if (f >= 0)
                idx.push_back(f);
        std::vector<engine::Value> read; // row after row
        try {
            ds.ReadRows(rows, idx, read);
        } catch (const std::exception&) {
            return nullptr;
        }
        std::vector<std::vector<engine::Value>> shown(rows.size(),
                                                      std::vector<engine::Value>(fields_.size()));
        for (size_t k = 0, j = 0; k < rows.size(); ++k)
            for (size_t c = 0; c < fields_.size(); ++c)
                if (fields_[c] >= 0 && j < read.size())
                    shown[k][c] = std::move(read[j++]);
        if (blocks_.size() >= kKeptBlocks)
            blocks_.clear();
        it = blocks_.emplace(block, std::move(shown)).first;
    }
    const size_t k = static_cast<size_t>(row - block * kBlockRows);
    return k < it->second.size() ? &it->second[k] : nullptr;
}

std::vector<engine::Value>* GridRows::Kept(int row) {
    if (row < 0 || row >= count_)
        return nullptr;
    auto it = blocks_.find(row / kBlockRows);
    if (it == blocks_.end())
        return nullptr;
    const size_t k = static_cast<size_t>(row % kBlockRows);
    return k < it->second.size() ? &it->second[k] : nullptr;
}

} // namespace ui
