#include "data/MentesAdatbazis.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace data {

namespace fs = std::filesystem;

namespace {

class Db {
  public:
    Db(const fs::path& file, int flags, const ConnectionSetup& setup, int timeoutMs) {
        int rc = sqlite3_open_v2(file.c_str(), &h_, flags, nullptr);
        if (rc != SQLITE_OK) {
            std::string msg = h_ ? sqlite3_errmsg(h_) : sqlite3_errstr(rc);
            sqlite3_close_v2(h_);
            h_ = nullptr;
            throw std::runtime_error("Az adatbázis nem nyitható meg: " + file.string() + " (" + msg + ")");
        }
        sqlite3_extended_result_codes(h_, 1);
        sqlite3_busy_timeout(h_, timeoutMs);
        if (setup)
            setup(h_);
    }
    ~Db() { sqlite3_close_v2(h_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    sqlite3* get() const { return h_; }

    void Exec(const std::string& sql, const std::string& context) {
        char* err = nullptr;
        if (sqlite3_exec(h_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : sqlite3_errmsg(h_);
            sqlite3_free(err);
            throw std::runtime_error(context + " (" + msg + ")");
        }
    }

  private:
    sqlite3* h_ = nullptr;
};

class Stmt {
  public:
    Stmt(sqlite3* db, const std::string& sql) : db_(db) {
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s_, &tail) != SQLITE_OK)
            throw std::runtime_error(std::string("Adatbázis hiba: ") + sqlite3_errmsg(db));
    }
    ~Stmt() { sqlite3_finalize(s_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    sqlite3_stmt* get() const { return s_; }
    bool Step() {
        int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw std::runtime_error(std::string("Adatbázis hiba: ") + sqlite3_errmsg(db_));
    }
    std::string Text(int col) const {
        auto* p = sqlite3_column_text(s_, col);
        return p ? reinterpret_cast<const char*>(p) : std::string();
    }
    bool IsNull(int col) const { return sqlite3_column_type(s_, col) == SQLITE_NULL; }

  private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

std::string Quote(const std::string& name) {
    // Only names that passed IsSafeTableName reach here; the quotes keep keywords harmless.
    return "\"" + name + "\"";
}

// While a definition from an archive is prepared, the connection may do nothing but create the
// one table (or an index on it) in the live database: a crafted definition cannot reach anything
// else (no other table, no attach, no select).
struct CreateGuard {
    std::string table;
};

int CreateAuthorizer(void* ud, int action, const char* a1, const char* a2, const char* dbName, const char*) {
    const auto* g = static_cast<const CreateGuard*>(ud);
    auto is = [](const char* p, const std::string& s) { return p && s == p; };
    bool inMain = is(dbName, "main");
    bool schemaTable = is(a1, "sqlite_master") || is(a1, "sqlite_schema");
    switch (action) {
    case SQLITE_CREATE_TABLE:
        return inMain && is(a1, g->table) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_CREATE_INDEX:
        return inMain && a1 && IsSafeTableName(a1) && is(a2, g->table) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        return inMain && schemaTable ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_READ:
        return inMain && (schemaTable || is(a1, g->table)) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_REINDEX: // the new index is filled
        return inMain && a1 && IsSafeTableName(a1) ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_FUNCTION: // default values and checks of a column definition
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

bool StartsWithWords(const std::string& sql, std::initializer_list<const char*> prefixes) {
    std::string norm;
    for (char c : sql) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!norm.empty() && norm.back() != ' ')
                norm += ' ';
        } else {
            norm += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if (norm.size() > 24)
            break;
    }
    for (const char* p : prefixes)
        if (norm.rfind(p, 0) == 0)
            return true;
    return false;
}

void CreateFromArchive(sqlite3* db, const std::string& table, const std::string& sql) {
    if (!StartsWithWords(sql, {"CREATE TABLE ", "CREATE INDEX ", "CREATE UNIQUE INDEX "}))
        throw std::runtime_error("Érvénytelen tábla leírás a mentésben: " + table);
    CreateGuard guard{table};
    sqlite3_set_authorizer(db, CreateAuthorizer, &guard);
    sqlite3_stmt* s = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &s, &tail);
    sqlite3_set_authorizer(db, nullptr, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(s, sqlite3_finalize);
    bool singleStatement = tail && std::all_of(tail, tail + std::strlen(tail), [](char c) {
                               return std::isspace(static_cast<unsigned char>(c));
                           });
    if (rc != SQLITE_OK || !s || !singleStatement)
        throw std::runtime_error("Érvénytelen tábla leírás a mentésben: " + table +
                                 (rc != SQLITE_OK ? " (" + std::string(sqlite3_errmsg(db)) + ")" : ""));
    if (sqlite3_step(s) != SQLITE_DONE)
        throw std::runtime_error("A tábla nem hozható létre: " + table + " (" + sqlite3_errmsg(db) + ")");
}

} // namespace

bool IsSafeTableName(const std::string& name) {
    if (name.empty() || name.size() > 64 || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

bool IsSqliteDatabase(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    return in.gcount() == 16 && std::memcmp(head, "SQLite format 3", 16) == 0;
}

void SnapshotDatabase(const fs::path& source, const fs::path& target, const ConnectionSetup& setup,
                      int timeoutMs) {
    // Read-write, so that a transaction another connection left half done is rolled back first.
    Db src(source, SQLITE_OPEN_READWRITE, setup, timeoutMs);
    Db dst(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, setup, timeoutMs);
    sqlite3_backup* b = sqlite3_backup_init(dst.get(), "main", src.get(), "main");
    if (!b)
        throw std::runtime_error("Az adatbázis nem menthető: " + source.string() + " (" +
                                 sqlite3_errmsg(dst.get()) + ")");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int rc;
    // One step copies every page under one read lock: the copy is one committed state.
    while ((rc = sqlite3_backup_step(b, -1)) != SQLITE_DONE) {
        int primary = rc & 0xff;
        if ((primary == SQLITE_BUSY || primary == SQLITE_LOCKED) &&
            std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        sqlite3_backup_finish(b);
        throw std::runtime_error("Az adatbázis nem menthető: " + source.string() + " (" + sqlite3_errstr(rc) +
                                 ")");
    }
    if (sqlite3_backup_finish(b) != SQLITE_OK)
        throw std::runtime_error("Az adatbázis nem menthető: " + source.string() + " (" +
                                 sqlite3_errmsg(dst.get()) + ")");
}

void CheckBackupDatabase(const fs::path& file, const std::string& requiredTable,
                         const ConnectionSetup& setup) {
    const std::string damaged = "A mentésben lévő adatbázis sérült: " + file.filename().string();
    if (!IsSqliteDatabase(file))
        throw std::runtime_error(damaged);
    Db db(file, SQLITE_OPEN_READONLY, setup, 5000);
    try {
        Stmt check(db.get(), "PRAGMA integrity_check");
        if (!check.Step() || check.Text(0) != "ok")
            throw std::runtime_error(damaged);
        Stmt t(db.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
        sqlite3_bind_text(t.get(), 1, requiredTable.c_str(), -1, SQLITE_TRANSIENT);
        if (!t.Step())
            throw std::runtime_error("A mentés nem a program adatállományának mentése: " +
                                     file.filename().string());
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).rfind("Adatbázis hiba", 0) == 0)
            throw std::runtime_error(damaged);
        throw;
    }
}

std::vector<std::string> TableNames(const fs::path& file, const ConnectionSetup& setup) {
    Db db(file, SQLITE_OPEN_READONLY, setup, 5000);
    Stmt s(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                     "ESCAPE '\\' ORDER BY name");
    std::vector<std::string> out;
    while (s.Step())
        out.push_back(s.Text(0));
    return out;
}

int CopyTables(const fs::path& live, const fs::path& archived,
               const std::function<bool(const std::string&)>& select, const ConnectionSetup& setup,
               int timeoutMs) {
    Db db(live, SQLITE_OPEN_READWRITE, setup, timeoutMs);
    {
        Stmt attach(db.get(), "ATTACH DATABASE ? AS ment");
        std::string p = archived.string();
        sqlite3_bind_text(attach.get(), 1, p.c_str(), -1, SQLITE_TRANSIENT);
        attach.Step();
    }

    struct Table {
        std::string name, sql;
        std::vector<std::string> indexSql;
    };
    std::vector<Table> tables;
    {
        Stmt s(db.get(), "SELECT name, sql FROM ment.sqlite_master WHERE type = 'table' ORDER BY name");
        while (s.Step()) {
            std::string name = s.Text(0);
            if (!select(name))
                continue;
            if (!IsSafeTableName(name) || s.IsNull(1))
                throw std::runtime_error("Érvénytelen táblanév a mentésben: " + name);
            tables.push_back({name, s.Text(1), {}});
        }
    }
    for (auto& t : tables) {
        Stmt s(db.get(), "SELECT name, sql FROM ment.sqlite_master WHERE type = 'index' AND tbl_name = ? "
                         "AND sql IS NOT NULL ORDER BY name");
        sqlite3_bind_text(s.get(), 1, t.name.c_str(), -1, SQLITE_TRANSIENT);
        while (s.Step()) {
            if (!IsSafeTableName(s.Text(0)))
                throw std::runtime_error("Érvénytelen indexnév a mentésben: " + s.Text(0));
            t.indexSql.push_back(s.Text(1));
        }
    }

    db.Exec("BEGIN IMMEDIATE", "Az adatbázis foglalt");
    try {
        for (const auto& t : tables) {
            db.Exec("DROP TABLE IF EXISTS main." + Quote(t.name), "A tábla nem törölhető: " + t.name);
            CreateFromArchive(db.get(), t.name, t.sql);
            db.Exec("INSERT INTO main." + Quote(t.name) + " SELECT * FROM ment." + Quote(t.name),
                    "A tábla nem tölthető vissza: " + t.name);
            for (const auto& ix : t.indexSql)
                CreateFromArchive(db.get(), t.name, ix);
        }
        db.Exec("COMMIT", "A visszatöltés nem írható az adatbázisba");
    } catch (...) {
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_exec(db.get(), "DETACH DATABASE ment", nullptr, nullptr, nullptr);
        throw;
    }
    sqlite3_exec(db.get(), "DETACH DATABASE ment", nullptr, nullptr, nullptr);
    return static_cast<int>(tables.size());
}

} // namespace data
