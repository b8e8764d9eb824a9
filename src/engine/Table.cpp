#include "engine/Table.h"

#include "engine/Names.h"
#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string Col(const std::string& n) {
    return QuoteIdentifier(n);
}

} // namespace

Table::Table(Database* db, std::string tableName) : db_(db), tableName_(std::move(tableName)) {}

Table::~Table() {
    try {
        if (Active())
            Close();
    } catch (...) {
    }
}

void Table::CheckClosed(const char* what) const {
    if (Active())
        throw DatabaseError((Name.empty() ? tableName_ : Name) + ": cannot change " + what +
                            " of an open table");
}

void Table::SetDatabase(Database* db) {
    CheckClosed("the database");
    db_ = db;
}

void Table::SetTableName(const std::string& name) {
    CheckClosed("the name");
    tableName_ = name;
}

void Table::SetFieldDefs(const std::vector<FieldDef>& defs) {
    CheckClosed("the fields");
    declared_ = defs;
    BuildFields(defs);
}

void Table::ClearFieldDefs() {
    CheckClosed("the fields");
    declared_.clear();
    BuildFields({});
}

void Table::Rethrow(const EngineError& e) const {
    std::string msg = e.what();
    if (e.TableName().empty())
        msg += " (table " + tableName_ + ")";
    throw EngineError(e.Code(), msg, tableName_, e.FieldName());
}

Statement& Table::Prepared(std::unique_ptr<Statement>& slot, const std::string& sql) const {
    if (!slot)
        slot = std::make_unique<Statement>(*db_, sql);
    return *slot;
}

void Table::Open() {
    if (Active())
        return;
    if (!db_)
        throw DatabaseError((Name.empty() ? tableName_ : Name) + ": no database");
    if (tableName_.empty())
        throw DatabaseError((Name.empty() ? std::string("Table") : Name) + ": Missing TableName property");
    TableDef stored;
    try {
        stored = db_->StoredStructure(tableName_);
    } catch (const EngineError& e) {
        Rethrow(e);
    }
    std::vector<FieldDef> defs;
    if (!declared_.empty()) {
        for (const FieldDef& d : declared_) {
            auto it = std::find_if(stored.fields.begin(), stored.fields.end(), [&](const FieldDef& s) {
                return AsciiUpper(s.name) == AsciiUpper(d.name);
            });
            if (it == stored.fields.end())
                throw EngineError(ecFieldNotFound, "Field '" + d.name + "' not found in table " + tableName_,
                                  tableName_, d.name);
        }
        defs = declared_;
    } else {
        defs = stored.fields;
    }
    primaryKey_ = stored.primaryKey;
    BuildFields(defs);
    quoted_ = QuoteTableName(tableName_);

    std::string cols, marks, sets;
    for (size_t i = 0; i < defs.size(); ++i) {
        cols += (i ? ", " : "") + Col(defs[i].name);
        marks += i ? ", ?" : "?";
        sets += (i ? ", " : "") + Col(defs[i].name) + " = ?";
    }
    selectSql_ = "SELECT " + cols + " FROM " + quoted_ + " WHERE rowid = ?";
    insertSql_ = "INSERT INTO " + quoted_ + " (" + cols + ") VALUES (" + marks + ")";
    updateSql_ = "UPDATE " + quoted_ + " SET " + sets + " WHERE rowid = ?";
    orderNames_ = OrderNames();
    try {
        LoadOrder();
    } catch (const EngineError& e) {
        Rethrow(e);
    }
    OpenCursor();
}

void Table::Close() {
    if (!Active())
        return;
    if (State() == DataSetState::Edit || State() == DataSetState::Insert)
        Cancel(); // a pending edit is dropped; FlushBuffers keeps it
    selStmt_.reset();
    insStmt_.reset();
    updStmt_.reset();
    delStmt_.reset();
    keyStmt_.reset();
    ids_.clear();
    ids_.shrink_to_fit();
    posOf_.clear();
    DropPage();
    CloseCursor();
}

void Table::FlushBuffers() {
    if (Active())
        CheckBrowseMode();
}

std::vector<std::string> Table::OrderNames() const {
    if (!indexFieldNames_.empty())
        return SplitFieldList(indexFieldNames_);
    return primaryKey_;
}

std::string Table::OrderClause() const {
    std::string o = " ORDER BY ";
    for (const auto& n : orderNames_)
        o += Col(n) + ", ";
    return o + "rowid";
}

std::string Table::RangeClause() const {
    if (rangeStart_.empty() && rangeEnd_.empty())
        return {};
    auto tuple = [&](size_t k) {
        std::string l = "(", r = "(";
        for (size_t i = 0; i < k; ++i) {
            l += (i ? ", " : "") + Col(orderNames_[i]);
            r += i ? ", ?" : "?";
        }
        return std::make_pair(l + ")", r + ")");
    };
    std::string w = " WHERE 1";
    if (!rangeStart_.empty()) {
        auto [l, r] = tuple(rangeStart_.size());
        w += " AND " + l + " >= " + r;
    }
    if (!rangeEnd_.empty()) {
        auto [l, r] = tuple(rangeEnd_.size());
        w += " AND " + l + " <= " + r;
    }
    return w;
}

void Table::LoadOrder() const {
    Statement st(*db_, "SELECT rowid FROM " + quoted_ + RangeClause() + OrderClause());
    int p = 1;
    for (const auto& v : rangeStart_)
        st.Bind(p++, v);
    for (const auto& v : rangeEnd_)
        st.Bind(p++, v);
    DropPage();
    ids_.clear();
    while (st.Step())
        ids_.push_back(st.ColumnInt(0));
    posOf_.clear();
    orderStale_ = false;
}

int Table::RawCount() const {
    if (orderStale_)
        LoadOrder();
    return static_cast<int>(ids_.size());
}

int64_t Table::RawId(int pos) const {
    if (orderStale_)
        LoadOrder();
    return ids_.at(static_cast<size_t>(pos));
}

int Table::RawFind(int64_t id) const {
    if (orderStale_)
        LoadOrder();
    if (posOf_.empty() && !ids_.empty()) {
        posOf_.reserve(ids_.size());
        for (size_t i = 0; i < ids_.size(); ++i)
            posOf_.emplace(ids_[i], static_cast<int>(i));
    }
    auto it = posOf_.find(id);
    return it == posOf_.end() ? -1 : it->second;
}

namespace {
constexpr int kPageRows = 256;
}

void Table::ReadPage(int from, int to) const {
    page_.clear();
    pageStart_ = from;
    Statement& st = Prepared(selStmt_, selectSql_);
    sqlite3_stmt* s = st.Handle();
    const int n = DataFieldCount();
    // One read transaction for the page: one lock instead of one per row.
    sqlite3* h = db_->Handle();
    bool own = sqlite3_get_autocommit(h) != 0;
    if (own)
        db_->Exec("BEGIN");
    try {
        for (int p = from; p < to; ++p) {
            sqlite3_bind_int64(s, 1, ids_[static_cast<size_t>(p)]);
            std::vector<Value> row(static_cast<size_t>(n));
            if (st.Step()) // else deleted by another workstation since the order was read: empty
                for (int i = 0; i < n; ++i)
                    row[static_cast<size_t>(i)] = st.Column(i, DataFieldType(i));
            st.Reset();
            page_.push_back(std::move(row));
        }
    } catch (const EngineError& e) {
        st.Reset();
        page_.clear();
        if (own)
            sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        Rethrow(e);
    }
    if (own)
        db_->Exec("COMMIT");
}

void Table::RawRead(int pos, std::vector<Value>& out) const {
    if (orderStale_)
        LoadOrder();
    if (pos < 0 || pos >= static_cast<int>(ids_.size()))
        throw DatabaseError(tableName_ + ": record position out of range");
    if (page_.empty() || pos < pageStart_ || pos >= pageStart_ + static_cast<int>(page_.size())) {
        // A walk (the first read, or the row next to the page) reads a page ahead in its direction;
        // a jump (a key search, a bookmark) reads the one row.
        int count = static_cast<int>(ids_.size());
        bool forwards = page_.empty() || pos == pageStart_ + static_cast<int>(page_.size());
        bool backwards = !page_.empty() && pos == pageStart_ - 1;
        int from = backwards ? std::max(0, pos - kPageRows + 1) : pos;
        int to = forwards || backwards ? std::min(count, from + kPageRows) : pos + 1;
        ReadPage(from, to);
    }
    const auto& row = page_[static_cast<size_t>(pos - pageStart_)];
    std::copy(row.begin(), row.end(), out.begin());
}

int64_t Table::RawInsert(const std::vector<Value>& row, int) {
    DropPage();
    Statement& st = Prepared(insStmt_, insertSql_);
    for (size_t i = 0; i < static_cast<size_t>(DataFieldCount()); ++i)
        st.Bind(static_cast<int>(i) + 1, row[i]);
    try {
        st.Exec();
    } catch (const EngineError& e) {
        Rethrow(e);
    }
    orderStale_ = true;
    return sqlite3_last_insert_rowid(db_->Handle());
}

void Table::RawUpdate(int64_t id, const std::vector<Value>& row) {
    DropPage();
    // Only a change of the ordering fields (or a range) moves the row: then the order is re-read.
    bool moves = !rangeStart_.empty() || !rangeEnd_.empty();
    if (!moves && !orderNames_.empty()) {
        if (keySql_.empty()) {
            keySql_ = "SELECT ";
            for (size_t i = 0; i < orderNames_.size(); ++i)
                keySql_ += (i ? ", " : "") + Col(orderNames_[i]);
            keySql_ += " FROM " + quoted_ + " WHERE rowid = ?";
        }
        Statement& k = Prepared(keyStmt_, keySql_);
        k.Bind(1, Value(id));
        if (k.Step()) {
            for (size_t i = 0; i < orderNames_.size() && !moves; ++i) {
                int f = -1;
                for (int j = 0; j < DataFieldCount(); ++j)
                    if (AsciiUpper(DataFieldName(j)) == AsciiUpper(orderNames_[i]))
                        f = j;
                if (f < 0)
                    continue;
                Value stored = k.Column(static_cast<int>(i), DataFieldType(f));
                if (CompareValues(stored, row[static_cast<size_t>(f)]) != 0)
                    moves = true;
            }
        }
        k.Reset();
    }
    Statement& st = Prepared(updStmt_, updateSql_);
    const int n = DataFieldCount();
    for (int i = 0; i < n; ++i)
        st.Bind(i + 1, row[static_cast<size_t>(i)]);
    st.Bind(n + 1, Value(id));
    int changed = 0;
    try {
        changed = st.Exec();
    } catch (const EngineError& e) {
        Rethrow(e);
    }
    // The row is gone (another workstation deleted it while it was edited here): nothing was
    // stored, and the post must not return as if it had been.
    if (changed == 0)
        throw EngineError(ecRecordDeleted, "Record/Key deleted. (table " + tableName_ + ")", tableName_);
    if (moves)
        orderStale_ = true;
}

void Table::RawDelete(int64_t id) {
    DropPage();
    Statement& st = Prepared(delStmt_, "DELETE FROM " + quoted_ + " WHERE rowid = ?");
    st.Bind(1, Value(id));
    try {
        st.Exec();
    } catch (const EngineError& e) {
        Rethrow(e);
    }
    if (orderStale_)
        return;
    int p = -1;
    if (!posOf_.empty()) {
        auto it = posOf_.find(id);
        if (it != posOf_.end())
            p = it->second;
    } else {
        auto it = std::find(ids_.begin(), ids_.end(), id);
        if (it != ids_.end())
            p = static_cast<int>(it - ids_.begin());
    }
    if (p >= 0)
        ids_.erase(ids_.begin() + p);
    posOf_.clear();
}

void Table::RawRefresh() {
    LoadOrder();
}

int Table::RawLocate(const std::vector<int>& fieldIdx, const std::vector<Value>& values,
                     unsigned options) const {
    if (options != 0)
        return -2;
    std::string sql = "SELECT rowid FROM " + quoted_ + RangeClause();
    sql += RangeClause().empty() ? " WHERE " : " AND ";
    for (size_t i = 0; i < fieldIdx.size(); ++i)
        sql += (i ? " AND " : "") + Col(DataFieldName(fieldIdx[i])) + " IS ?";
    sql += OrderClause() + " LIMIT 1";
    Statement st = db_->Cached(sql);
    int p = 1;
    for (const auto& v : rangeStart_)
        st.Bind(p++, v);
    for (const auto& v : rangeEnd_)
        st.Bind(p++, v);
    for (const auto& v : values)
        st.Bind(p++, v);
    if (!st.Step())
        return -1;
    int64_t id = st.ColumnInt(0);
    st.Reset();
    return RawFind(id);
}

void Table::SetIndexFieldNames(const std::string& names) {
    if (names == indexFieldNames_)
        return;
    indexFieldNames_ = names;
    if (Active()) {
        CheckBrowseMode();
        for (const auto& n : SplitFieldList(names))
            FieldByName(n);
        orderNames_ = OrderNames();
        keySql_.clear();
        keyStmt_.reset();
        Refresh();
    }
}

bool Table::FindKey(const std::vector<Value>& keyValues) {
    std::vector<std::string> names = OrderNames();
    if (keyValues.empty() || keyValues.size() > names.size())
        throw DatabaseError(tableName_ + ": FindKey needs 1 to " + std::to_string(names.size()) + " values");
    std::string fields;
    for (size_t i = 0; i < keyValues.size(); ++i)
        fields += (i ? ";" : "") + names[i];
    return Locate(fields, keyValues);
}

void Table::SetRange(const std::vector<Value>& start, const std::vector<Value>& end) {
    std::vector<std::string> names = OrderNames();
    if (start.size() > names.size() || end.size() > names.size())
        throw DatabaseError(tableName_ + ": too many range values");
    auto norm = [&](const std::vector<Value>& vs) {
        std::vector<Value> out;
        for (size_t i = 0; i < vs.size(); ++i)
            out.push_back(Normalize(FieldByName(names[i]).Def(), vs[i]));
        return out;
    };
    rangeStart_ = norm(start);
    rangeEnd_ = norm(end);
    if (Active()) {
        CheckBrowseMode();
        LoadOrder();
        First();
        NotifyDataSetChanged();
    }
}

void Table::CancelRange() {
    rangeStart_.clear();
    rangeEnd_.clear();
    if (Active()) {
        CheckBrowseMode();
        Refresh();
    }
}

void Table::EmptyTable() {
    if (ReadOnly)
        throw DatabaseError("Cannot modify a read-only dataset");
    if (!db_)
        throw DatabaseError(tableName_ + ": no database");
    if (Active())
        CheckBrowseMode();
    try {
        db_->Exec("DELETE FROM " + QuoteTableName(tableName_));
    } catch (const EngineError& e) {
        Rethrow(e);
    }
    if (Active())
        Refresh();
}

} // namespace engine
