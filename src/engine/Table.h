// A named table of the year's database, as a dataset.
//
// The cursor keeps only the ordered list of row ids (8 bytes a row) and reads rows on demand, a page
// of 256 at a time under one short read lock (released before the call returns, so another
// workstation can always write), so a table of 100 000 rows costs about a megabyte while walked.
// Order: IndexFieldNames when set, else the primary key, else insertion order. Opening reads the first
// row alone: the ids are read when a position is first needed (a walk, a count, a grid), so a window
// that opens the payroll table only to look rows up by key never reads them.
// Every post and delete is its own committed transaction unless a Database::Transaction is open.
//
// Where the time goes, and why it stays small at payroll scale:
// - the table's own posts and deletes keep the page and the id list in step (a delete takes the id
//   out, an update rewrites the page's row) instead of reading them again; only an insert or a
//   change of the order's fields re-reads the ids, and only when a position is needed;
// - a key search is one cached statement that returns the row; the row's position in the order is
//   found (by a binary search over the ids, reading keys) only when navigation asks for it;
// - a range (SetRange) and a filter expression (SetFilter) both become the query's WHERE, so one
//   employee's items of a million-row table are read through the key's index, and RecordCount and
//   RecNo of such a filter cost nothing. A record filter callback (OnFilterRecord) still sees
//   every row: it is C++ the store cannot run;
// - an update writes only the fields that changed, after checking in the same write transaction
//   that the row is still as the edit read it: two workstations never silently lose each other's
//   change (engine error ecRecordChanged; the record stays in edit mode).
#pragma once

#include "engine/Database.h"
#include "engine/Dataset.h"

#include <deque>
#include <unordered_map>

namespace engine {

// What an error of a table names instead of the table, whose name the clerk does not know: the data
// as she knows it (the window that keeps it), "" for a table that is none of hers. Set once by the
// layer that defines the tables; without it a table is named as such, except in a refusal after a
// wait, which then names nothing.
using TableDataName = std::string (*)(const std::string& table);
void SetTableDataName(TableDataName f);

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

    // Every record's fields in one query when the records are the query's rows.
    int ReadRecords(const std::vector<int>& fields, int maxCount, std::vector<Value>& out) const override;

  protected:
    int RawCount() const override;
    void RawRead(int pos, std::vector<Value>& out) const override;
    int64_t RawId(int pos) const override;
    int RawFind(int64_t id, int hint) const override;
    bool RawReread(int64_t id, int hint, std::vector<Value>& out) override;
    int64_t RawInsert(const std::vector<Value>& row, int beforePos) override;
    bool RawUpdate(int64_t id, int hint, const std::vector<Value>& original,
                   const std::vector<Value>& row) override;
    void RawDelete(int64_t id, int hint) override;
    void RawRefresh() override;
    bool RawOrdersItself() const override { return true; }
    RawLocateResult RawLocate(const std::vector<int>& fieldIdx, const std::vector<Value>& values,
                              unsigned options, int64_t& id, std::vector<Value>& row) const override;
    RawLocateResult RawFirst(int64_t& id, std::vector<Value>& row) const override;
    void RawFilterChanged(const FilterProgram* program) override;
    bool RawFilterExact() const override { return filterApplied_; }
    void RawReadFields(const std::vector<int>& rows, const std::vector<int>& fields,
                       std::vector<Value>& out) const override;

  private:
    using StatementCache = std::unordered_map<std::string, std::unique_ptr<Statement>>;

    void LoadOrder() const;
    std::string OrderClause() const;
    // The rows' condition (the range and the filter applied in SQL) and its parameters.
    void BuildWhere();
    void BindWhere(Statement& st, int& p) const;
    void ForgetStatements();
    void CheckClosed(const char* what) const;
    void SetOrder();

    Statement& Prepared(std::unique_ptr<Statement>& slot, const std::string& sql) const;
    Statement& Cached(StatementCache& cache, const std::string& key, const std::string& sql) const;
    std::vector<std::string> OrderNames() const;
    [[noreturn]] void Rethrow(const EngineError& e) const;
    // " (<the data as the clerk knows it>)", or " (tábla: <name>)" (nothing for ecLocked) when the
    // table is none of the clerk's.
    std::string Naming(int code) const;

    // "SELECT rowid, <every data field> FROM <table>".
    std::string SelectRows() const;
    // The first row of such a statement (bound already): its id and data fields.
    RawLocateResult ReadFirst(Statement& st, int64_t& id, std::vector<Value>& row) const;
    // Reads the data fields of the current statement row, from column `first` on.
    void ReadColumns(Statement& st, int first, Value* out) const;
    // Position of id by a binary search over the ids, comparing the order's stored values; -1 when
    // that does not find it (the ids no longer match the store).
    int SearchPosition(int64_t id) const;
    // The page's copy of row id (nullptr when not in the page); hint: its position if known.
    Value* PageRow(int64_t id, int hint) const;
    bool InPage(int pos) const;
    void ReadPage(int from, int to) const;
    void DropPage() const;

    Database* db_ = nullptr;
    std::string tableName_;
    std::string quoted_; // the table name as SQL text
    std::vector<FieldDef> declared_;
    std::string indexFieldNames_;
    std::vector<std::string> primaryKey_;
    std::vector<std::string> orderNames_; // fields of the current order
    std::vector<int> orderIdx_;           // their data field indexes (-1: not a field of the dataset)
    std::vector<Value> rangeStart_, rangeEnd_;
    std::string selectSql_, insertSql_;

    // The filter expression applied in SQL (filterApplied_). A row of the table's own writes that
    // fails it stays under the cursor, as it always did: the table then gives up the SQL form and
    // the dataset filters row by row, until the filter is set again (DropSqlFilter).
    const FilterProgram* filterProgram_ = nullptr;
    bool filterApplied_ = false;
    std::string filterSql_;
    std::vector<Value> filterParams_;
    void KeepUnderFilter(const std::vector<Value>& row);
    std::string whereSql_; // " WHERE ..." or empty
    std::vector<Value> whereParams_;

    mutable std::deque<int64_t> ids_; // row ids in order (a deque: deleting from either end is free)
    // Opening, an insert or a key change: re-read ids_ when a position is needed.
    mutable bool orderStale_ = false;

    // Rows read ahead: a page of rows is read under one short read lock, never held longer. Row k
    // of the page stands at position pageStart_ + k; its values are slot `slot` of page_.
    struct PageRowRef {
        int64_t id;
        int slot;
    };
    mutable int pageStart_ = 0;
    mutable std::vector<PageRowRef> pageRows_;
    mutable std::vector<Value> page_;

    mutable std::unique_ptr<Statement> selStmt_, insStmt_, delStmt_, keyStmt_, orderStmt_, firstStmt_,
        allStmt_, pageStmt_;
    mutable StatementCache updStmts_, locStmts_, projStmts_;
    mutable std::string allKey_;

    // Whether a row read earlier is still as stored, without reading it again: a read made inside
    // the write transaction that is still open (no other workstation can write meanwhile), after
    // which nothing but this table's own writes (which keep the page in step) changed a row of
    // this connection. Stamp = the connection's changes minus this table's own; 0 tx: no stamp.
    struct ReadStamp {
        uint64_t tx = 0;
        int64_t others = 0;
    };
    ReadStamp Stamp() const;
    bool StillCurrent(const ReadStamp& s) const;
    mutable int64_t ownChanges_ = 0;
    mutable ReadStamp pageStamp_;
    // The last edit's read: the update skips its check read when it is still current.
    int64_t editId_ = 0;
    ReadStamp editStamp_;
    std::string changed_; // the update's changed-field mask (kept to spare an allocation a post)
};

} // namespace engine
