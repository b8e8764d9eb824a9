// A named table of the year's database, as a dataset.
//
// The cursor keeps only the ordered list of row ids (8 bytes a row) and reads rows on demand, a page
// of 256 at a time under one short read lock (released before the call returns, so another
// workstation can always write), so a table of 100 000 rows costs about a megabyte while walked. Order:
// IndexFieldNames when set, else the primary key, else insertion order. Every post and delete is its own
// committed transaction unless a Database::Transaction is open.
#pragma once

#include "engine/Database.h"
#include "engine/Dataset.h"

#include <unordered_map>

namespace engine {

class Table : public DataSet {
  public:
    explicit Table(Database* db = nullptr, std::string tableName = {});
    ~Table() override;

    void SetDatabase(Database* db); // only while closed
    Database* GetDatabase() const { return db_; }
    void SetTableName(const std::string& name); // only while closed (DatabaseError otherwise)
    const std::string& TableName() const { return tableName_; }
    bool ReadOnly = false; // checked by Edit/Append/Insert/Delete
    bool CanModify() const override { return !ReadOnly; }

    // The fields the program declares for the table (persistent fields). Opening fails with
    // EngineError ecFieldNotFound when the stored table lacks one. Without them, the fields are
    // the stored table's own.
    void SetFieldDefs(const std::vector<FieldDef>& defs); // only while closed
    void ClearFieldDefs();
    bool HasDeclaredFields() const { return !declared_.empty(); }

    void Open() override;
    void Close() override;
    // Posts a pending edit or insert (the write itself is always on disk already).
    void FlushBuffers();

    // --- index order, key search and ranges on it ("A;B"; empty: the primary key)
    void SetIndexFieldNames(const std::string& names);
    const std::string& IndexFieldNames() const { return indexFieldNames_; }
    bool FindKey(const std::vector<Value>& keyValues); // exact match on the first index fields
    void SetRange(const std::vector<Value>& start, const std::vector<Value>& end);
    void CancelRange();

    // Deletes every row of the table (closed or open).
    void EmptyTable();

  protected:
    int RawCount() const override;
    void RawRead(int pos, std::vector<Value>& out) const override;
    int64_t RawId(int pos) const override;
    int RawFind(int64_t id) const override;
    int64_t RawInsert(const std::vector<Value>& row, int beforePos) override;
    void RawUpdate(int64_t id, const std::vector<Value>& row) override;
    void RawDelete(int64_t id) override;
    void RawRefresh() override;
    int RawLocate(const std::vector<int>& fieldIdx, const std::vector<Value>& values,
                  unsigned options) const override;

  private:
    void LoadOrder() const;
    std::string OrderClause() const;
    std::string RangeClause() const;
    void CheckClosed(const char* what) const;

    Statement& Prepared(std::unique_ptr<Statement>& slot, const std::string& sql) const;
    std::vector<std::string> OrderNames() const;
    [[noreturn]] void Rethrow(const EngineError& e) const;

    Database* db_ = nullptr;
    std::string tableName_;
    mutable std::unique_ptr<Statement> selStmt_, insStmt_, updStmt_, delStmt_, keyStmt_;
    std::string keySql_;
    std::string quoted_; // the table name as SQL text
    std::vector<FieldDef> declared_;
    std::string indexFieldNames_;
    std::vector<std::string> primaryKey_;
    std::vector<std::string> orderNames_; // fields of the current order
    std::vector<Value> rangeStart_, rangeEnd_;
    std::string selectSql_, insertSql_, updateSql_;
    mutable std::vector<int64_t> ids_;               // row ids in order
    mutable bool orderStale_ = false;                // an insert or key change: re-read ids_ when needed
    mutable std::unordered_map<int64_t, int> posOf_; // built on demand
    // Rows read ahead: a page of rows is read under one short read lock, never held longer.
    mutable int pageStart_ = 0;
    mutable std::vector<std::vector<Value>> page_;
    void ReadPage(int from, int to) const;
    void DropPage() const { page_.clear(); }
};

} // namespace engine
