// One SQLite connection per year data directory: every table of the year lives in one file.
//
// Durability is the point of this class: with synchronous=FULL and a rollback journal, a write that
// returned is on disk and visible to another process that opens the same file (also on a shared
// network folder, where WAL would not work). Each post is its own transaction unless a Transaction
// scope groups many writes, which bulk writers use for speed and for all-or-nothing saves.
#pragma once

#include "engine/Dataset.h"
#include "engine/Value.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Database;

// What a connection tells while it waits for another connection's lock (another workstation
// writing the year): begin once the wait has lasted a second (by the clock), during at each retry after that,
// end when the call that waited returns (with the lock, or refused at the limit). The engine knows
// no screen: the layer that opened the database installs what shows it. They run inside the
// waiting SQLite call: they must not use the connection (such a call is refused, ecLocked).
struct BusyWaitNotifier {
    std::function<void()> begin;
    std::function<void()> during;
    std::function<void()> end;
};

// A prepared statement with Value binding. Owned ones finalize on destruction; cached ones
// (Database::Cached) are only reset.
class Statement {
  public:
    Statement(Database& db, const std::string& sql); // owned
    Statement(Statement&& o) noexcept;
    Statement& operator=(Statement&&) = delete;
    ~Statement();

    void Bind(int index, const Value& v);               // 1-based
    void Bind(const std::string& name, const Value& v); // ":name"
    void ClearBindings();
    bool Step(); // true: a row is ready; false: done. Throws EngineError.
    void Reset();
    int Exec(); // step to the end; returns the rows changed
    int ColumnCount() const;
    std::string ColumnName(int i) const;
    std::string ColumnDeclType(int i) const; // "" for expressions
    Value Column(int i) const;               // by stored kind
    Value Column(int i, FieldType t) const;  // converted to a field's type
    int64_t ColumnInt(int i) const;
    bool ColumnIsNull(int i) const;
    int ParameterCount() const;
    std::string ParameterName(int i) const; // ":name", 1-based
    sqlite3_stmt* Handle() const { return stmt_; }

  private:
    friend class Database;
    Statement(Database& db, sqlite3_stmt* s, bool owned) : db_(&db), stmt_(s), owned_(owned) {}
    Database* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool owned_ = true;
};

class Database {
  public:
    // Opens (creating when missing) the database file. EngineError ecCannotOpen / ecCorruptFile, or
    // ecLocked when another connection holds it past the wait. `notifier` tells of the waits from the
    // connection's first read on (SetBusyWaitNotifier).
    explicit Database(const std::string& path, BusyWaitNotifier notifier = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::string& Path() const { return path_; }
    sqlite3* Handle() const { return db_; }

    void Exec(const std::string& sql);                                  // no parameters
    int Exec(const std::string& sql, const std::vector<Value>& params); // ?-parameters; rows changed
    // A statement prepared once per connection and kept (reset before reuse).
    Statement Cached(const std::string& sql);

    // --- tables
    bool TableExists(const std::string& name); // "schema.name" looks into an attached one
    void DropTable(const std::string& name);   // nothing when missing
    void CreateTable(const TableDef& def);     // replaces a table of the same name, with its indexes
    // Makes those of the definition's indexes that the stored table lacks (a table made before they
    // were defined, or copied from a template); the table must exist. Nothing is written when none
    // is missing.
    void CreateMissingIndexes(const TableDef& def);
    std::vector<const IndexDef*> MissingIndexes(const TableDef& def);              // of def's; a read only
    static std::string IndexName(const std::string& table, const IndexDef& index); // "table#name"
    // The text SQLite keeps in sqlite_master for the index as CreateMissingIndexes makes it on the
    // table (its name without a schema): an index stored under another text is not the program's.
    static std::string StoredIndexSql(const std::string& table, const IndexDef& index);
    void CopyTable(const std::string& from, const std::string& to); // structure, key and rows; replaces
    std::vector<std::string> TableNames();                          // of the main database, sorted
    TableDef StoredStructure(const std::string& name);              // EngineError ecTableNotFound
    // What `check` (a read of the schema of `schema`: "main" or an attached one) found under the name
    // `key`, kept for as long as that schema stays as it is (SQLite's schema cookie, which every
    // change of it by any connection moves): a check asked for at each use reads the schema once.
    // A result found inside a transaction is not kept, as the transaction's changes may be undone.
    bool SchemaCheck(const std::string& key, const std::string& schema, const std::function<bool()>& check);

    // Whether the file at the database's name is no longer the one this connection opened (renamed,
    // removed, or another file put at its name since): SQLite's own comparison of the two.
    bool Kicserelve() const;

    // --- another year's database, read-only, under a schema name ("elozo")
    void Attach(const std::string& path, const std::string& schemaName);
    void Detach(const std::string& schemaName);
    // A failure of Attach (`uzenet`) told of the attached file as the clerk knows it (`megnevezes`,
    // "Az előző évi adatbázis"), the file named once: Attach's words name the attached file already.
    static std::string CsatolasHibaja(const std::string& megnevezes, const std::string& path,
                                      const std::string& uzenet);

    // Groups writes into one transaction: commits with Commit(), rolls back when destroyed without
    // (an exception unwinding). Nests: an inner scope is a savepoint of the outer one.
    class Transaction {
      public:
        explicit Transaction(Database& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();
        void Rollback();

      private:
        Database& db_;
        int level_;
        bool done_ = false;
    };
    bool InTransaction() const { return txDepth_ > 0; }
    // Counts the outermost transactions begun: equal serials mean the same transaction.
    uint64_t TransactionSerial() const { return txSerial_; }

    // The longest a statement waits for another connection's lock before it is refused with
    // ecLocked ("foglalja"), by the clock; 10 s unless set. Retries as SQLite's own busy timeout does; a wait
    // that reaches the limit tells its end and tries once more before the refusal, so that a holder that
    // finished meanwhile lets the work go on.
    void SetBusyTimeout(int ms) { busyTimeoutMs_ = ms; }
    int BusyTimeout() const { return busyTimeoutMs_; }
    // What the waits of this connection tell (see BusyWaitNotifier); none by default.
    void SetBusyWaitNotifier(BusyWaitNotifier n) { busyNotifier_ = std::move(n); }

    // Builds an EngineError from the connection's last error (codes 9729/9732 for constraints).
    [[noreturn]] void Throw(int rc, const std::string& context, const std::string& table = {}) const;

  private:
    friend class Statement;
    class Call;
    static int BusyHandler(void* self, int count);
    void Notify(const std::function<void()>& f) noexcept;
    void BusyWaitOver() noexcept;
    // After a wait that reached its limit (rc SQLITE_BUSY): the wait's end told, then true for one
    // more try without a wait, since the holder may have finished meanwhile.
    bool OneMoreTry(int rc) noexcept;
    void RefuseInsideWait() const;

    std::string path_;
    sqlite3* db_ = nullptr;
    int busyTimeoutMs_ = 10000;
    BusyWaitNotifier busyNotifier_;
    std::chrono::steady_clock::time_point busyStart_; // the present wait's first retry
    bool busyShown_ = false;                          // begin told, end not yet
    bool inNotifier_ = false;                         // a call now would enter the waiting one
    bool busyLimitReached_ = false;                   // the present call's wait reached its limit
    bool lastTry_ = false; // the present call tries once more after its wait, without one
    int txDepth_ = 0;
    uint64_t txSerial_ = 0;
    std::unordered_map<std::string, sqlite3_stmt*> cache_;
    std::unordered_map<std::string, std::pair<int64_t, bool>> schemaChecks_; // key: cookie, result
};

} // namespace engine

namespace engine {
// One short read transaction around several reads, so that they take one shared lock instead of
// one each (and see one state of the data), when no transaction is open already; inside one it
// does nothing. It ends when it goes out of scope: hold it only around the reads it groups, never
// while a window waits, or another workstation cannot write.
class ReadLock {
  public:
    explicit ReadLock(Database& db);
    ~ReadLock();
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;
    // Ends it now; EngineError when that fails.
    void Done();

  private:
    Database& db_;
    bool own_;
};

// The field type of a declared column type ("VARCHAR(30)" → String 30); false when unknown.
bool FieldTypeFromDecl(const std::string& declType, FieldType& type, int& size);
// The file in a year's data directory that holds every table of that year.
inline constexpr const char* kDatabaseFileName = "pelonar.db";
// folder + "/" + kDatabaseFileName (a trailing "/" or "\" of folder is not doubled).
std::string DatabasePathInFolder(const std::string& folder);
} // namespace engine
