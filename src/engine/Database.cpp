#include "engine/Database.h"

#include "engine/AdatbazisFajlok.h"
#include "engine/Collation.h"
#include "engine/Errors.h"
#include "engine/IdegenFajl.h"
#include "engine/MutatottUt.h"
#include "engine/Names.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>

namespace engine {

namespace {

constexpr const char* kFoglalja =
    "Az adatbázist egy másik munkaállomás foglalja! Próbálja újra néhány másodperc múlva!";

// A table name as the program gives it: the old file name ("NyugP.DB") names the table, and
// "schema.Table" names a table of an attached database.
void SplitTableName(const std::string& name, std::string& schema, std::string& table) {
    table = name;
    if (table.size() > 3 && AsciiUpper(table.substr(table.size() - 3)) == ".DB")
        table.resize(table.size() - 3);
    schema = "main";
    size_t dot = table.find('.');
    if (dot != std::string::npos) {
        schema = table.substr(0, dot);
        table = table.substr(dot + 1);
    }
}

std::string PercentEncode(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string ColumnType(const FieldDef& f) {
    switch (f.type) {
    case FieldType::String:
        return f.size > 0 ? "VARCHAR(" + std::to_string(f.size) + ")" : "VARCHAR";
    case FieldType::SmallInt:
        return "SMALLINT";
    case FieldType::Integer:
        return "INT";
    case FieldType::Float:
        return "FLOAT";
    case FieldType::Date:
        return "DATE";
    case FieldType::Boolean:
        return "BOOLEAN";
    case FieldType::Memo:
        return "TEXT";
    }
    return "TEXT";
}

// The field type of a declared column type (ours or any other SQLite type name).
} // namespace

bool FieldTypeFromDecl(const std::string& declType, FieldType& t, int& size) {
    std::string d = AsciiUpper(declType);
    size = 0;
    if (d.rfind("VARCHAR", 0) == 0 || d.rfind("CHAR", 0) == 0 || d.rfind("NVARCHAR", 0) == 0) {
        t = FieldType::String;
        size_t p = d.find('(');
        if (p != std::string::npos)
            size = std::atoi(d.c_str() + p + 1);
        return true;
    }
    if (d == "SMALLINT") {
        t = FieldType::SmallInt;
        return true;
    }
    if (d == "BOOLEAN" || d == "BOOL" || d == "LOGICAL") {
        t = FieldType::Boolean;
        return true;
    }
    if (d == "DATE") {
        t = FieldType::Date;
        return true;
    }
    if (d.find("INT") != std::string::npos) {
        t = FieldType::Integer;
        return true;
    }
    if (d.find("REAL") != std::string::npos || d.find("FLOA") != std::string::npos ||
        d.find("DOUB") != std::string::npos || d.find("NUM") != std::string::npos ||
        d.find("DEC") != std::string::npos) {
        t = FieldType::Float;
        return true;
    }
    if (d.find("TEXT") != std::string::npos || d.find("CLOB") != std::string::npos || d == "MEMO") {
        t = FieldType::Memo;
        return true;
    }
    if (d.find("CHAR") != std::string::npos) {
        t = FieldType::String;
        return true;
    }
    return false;
}

std::string DatabasePathInFolder(const std::string& folder) {
    if (folder.empty())
        return kDatabaseFileName;
    char last = folder.back();
    return folder + (last == '/' || last == '\\' ? "" : "/") + kDatabaseFileName;
}

// ---------------------------------------------------------------- waits for another connection

// One call into SQLite that may wait for another connection's lock: a wait it told of ends when it
// returns, whatever the outcome. A call made from what a wait tells would enter the waiting call
// again, which SQLite does not allow: it is refused as the lock's holder would be.
class Database::Call {
  public:
    explicit Call(Database& db) : db_(db) {
        db.RefuseInsideWait();
        db.busyLimitReached_ = false;
        db.lastTry_ = false;
    }
    ~Call() {
        db_.lastTry_ = false;
        db_.BusyWaitOver();
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

  private:
    Database& db_;
};

void Database::RefuseInsideWait() const {
    if (inNotifier_)
        throw EngineError(ecLocked, kFoglalja);
}

// SQLite's own busy timeout's steps (short sleeps first, then 100 ms ones), the wait measured by the
// clock from its first retry rather than by the sum of the sleeps asked for: on a busy machine a sleep
// lasts longer than asked, and so does the telling of the wait (painting its window), so the sum
// would tell the wait late and refuse the call long after the limit the clerk was given. The wait is
// told once it has lasted a second and refused once it reaches the limit, both by the clock.
int Database::BusyHandler(void* self, int count) {
    Database& db = *static_cast<Database*>(self);
    if (db.lastTry_)
        return 0;
    const auto most = std::chrono::steady_clock::now();
    if (count == 0)
        db.busyStart_ = most;
    const auto eltelt = std::chrono::duration_cast<std::chrono::milliseconds>(most - db.busyStart_).count();
    static constexpr int kDelays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int kSteps = static_cast<int>(std::size(kDelays));
    int delay = kDelays[std::min(count, kSteps - 1)];
    if (eltelt + delay > db.busyTimeoutMs_) {
        delay = static_cast<int>(db.busyTimeoutMs_ - eltelt);
        if (delay <= 0) {
            db.busyLimitReached_ = true;
            return 0; // the call returns SQLITE_BUSY: "foglalja", unless the last try gets the lock
        }
    }
    if (eltelt >= 1000) {
        if (!db.busyShown_) {
            db.busyShown_ = true;
            db.Notify(db.busyNotifier_.begin);
        } else {
            db.Notify(db.busyNotifier_.during);
        }
    }
    sqlite3_sleep(delay);
    return 1;
}

void Database::Notify(const std::function<void()>& f) noexcept {
    if (!f)
        return;
    inNotifier_ = true;
    try {
        f();
    } catch (...) {
        // the screen's trouble never decides the database's call
    }
    inNotifier_ = false;
}

bool Database::OneMoreTry(int rc) noexcept {
    if ((rc & 0xFF) != SQLITE_BUSY || !busyLimitReached_)
        return false;
    busyLimitReached_ = false;
    BusyWaitOver();
    lastTry_ = true;
    return true;
}

void Database::BusyWaitOver() noexcept {
    if (!busyShown_)
        return;
    busyShown_ = false;
    Notify(busyNotifier_.end);
}

// ---------------------------------------------------------------- Statement

Statement::Statement(Database& db, const std::string& sql) : db_(&db) {
    const Database::Call call(db);
    int rc = sqlite3_prepare_v2(db.Handle(), sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (db.OneMoreTry(rc))
        rc = sqlite3_prepare_v2(db.Handle(), sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK)
        db.Throw(rc, sql);
}

Statement::Statement(Statement&& o) noexcept : db_(o.db_), stmt_(o.stmt_), owned_(o.owned_) {
    o.stmt_ = nullptr;
}

Statement::~Statement() {
    if (!stmt_)
        return;
    if (owned_)
        sqlite3_finalize(stmt_);
    else
        sqlite3_reset(stmt_); // a cached statement must not keep its read lock
}

void Statement::Bind(int index, const Value& v) {
    int rc;
    if (v.IsNull())
        rc = sqlite3_bind_null(stmt_, index);
    else if (v.IsInteger())
        rc = sqlite3_bind_int64(stmt_, index, v.Int());
    else if (v.IsFloat())
        rc = sqlite3_bind_double(stmt_, index, v.Dbl());
    else if (v.IsString())
        rc = sqlite3_bind_text(stmt_, index, v.Str().data(), static_cast<int>(v.Str().size()),
                               SQLITE_TRANSIENT);
    else {
        std::string iso = v.Dt().Iso();
        rc = sqlite3_bind_text(stmt_, index, iso.data(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        db_->Throw(rc, "bind");
}

void Statement::Bind(const std::string& name, const Value& v) {
    std::string n = name.empty() || name[0] == ':' ? name : ":" + name;
    int idx = sqlite3_bind_parameter_index(stmt_, n.c_str());
    if (idx == 0)
        throw DatabaseError("A(z) '" + name + "' paraméter nem található");
    Bind(idx, v);
}

void Statement::ClearBindings() {
    sqlite3_clear_bindings(stmt_);
}

bool Statement::Step() {
    const Database::Call call(*db_);
    int rc = sqlite3_step(stmt_);
    if (db_->OneMoreTry(rc)) {
        sqlite3_reset(stmt_);
        rc = sqlite3_step(stmt_);
    }
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(stmt_);
    db_->Throw(rc, sqlite3_sql(stmt_) ? sqlite3_sql(stmt_) : "");
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
}

int Statement::Exec() {
    while (Step()) {
    }
    int changed = sqlite3_changes(db_->Handle());
    sqlite3_reset(stmt_);
    return changed;
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}
std::string Statement::ColumnName(int i) const {
    const char* n = sqlite3_column_name(stmt_, i);
    return n ? n : "";
}
std::string Statement::ColumnDeclType(int i) const {
    const char* n = sqlite3_column_decltype(stmt_, i);
    return n ? n : "";
}
int64_t Statement::ColumnInt(int i) const {
    return sqlite3_column_int64(stmt_, i);
}
bool Statement::ColumnIsNull(int i) const {
    return sqlite3_column_type(stmt_, i) == SQLITE_NULL;
}
int Statement::ParameterCount() const {
    return sqlite3_bind_parameter_count(stmt_);
}
std::string Statement::ParameterName(int i) const {
    const char* n = sqlite3_bind_parameter_name(stmt_, i);
    return n ? n : "";
}

Value Statement::Column(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        return Value();
    case SQLITE_INTEGER:
        return Value(static_cast<int64_t>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(stmt_, i));
    default: {
        const unsigned char* t = sqlite3_column_text(stmt_, i);
        int n = sqlite3_column_bytes(stmt_, i);
        return Value(std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n)));
    }
    }
}

Value Statement::Column(int i, FieldType t) const {
    int kind = sqlite3_column_type(stmt_, i);
    if (kind == SQLITE_NULL)
        return Value();
    switch (t) {
    case FieldType::String:
    case FieldType::Memo:
        if (kind == SQLITE_TEXT || kind == SQLITE_BLOB) {
            const unsigned char* s = sqlite3_column_text(stmt_, i);
            int n = sqlite3_column_bytes(stmt_, i);
            return Value(std::string(reinterpret_cast<const char*>(s), static_cast<size_t>(n)));
        }
        return Value(Column(i).AsString());
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::Boolean:
        if (kind == SQLITE_INTEGER)
            return Value(static_cast<int64_t>(sqlite3_column_int64(stmt_, i)));
        if (kind == SQLITE_FLOAT)
            return Value(Value(sqlite3_column_double(stmt_, i)).AsInteger());
        return Column(i);
    case FieldType::Float:
        if (kind == SQLITE_TEXT)
            return Column(i);
        return Value(sqlite3_column_double(stmt_, i));
    case FieldType::Date: {
        if (kind == SQLITE_INTEGER)
            return Value(Date(static_cast<int32_t>(sqlite3_column_int64(stmt_, i))));
        if (kind == SQLITE_TEXT && sqlite3_column_bytes(stmt_, i) == 10) {
            // The stored form "YYYY-MM-DD", read without making a text first (a walk reads many).
            const unsigned char* t = sqlite3_column_text(stmt_, i);
            auto digits = [t](int from, int n) {
                int v = 0;
                for (int k = from; k < from + n; ++k) {
                    if (t[k] < '0' || t[k] > '9')
                        return -1;
                    v = v * 10 + (t[k] - '0');
                }
                return v;
            };
            int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
            if (t[4] == '-' && t[7] == '-' && Date::ValidYmd(y, m, d))
                return Value(Date::FromYmd(y, m, d));
        }
        Value v = Column(i);
        Date d;
        if (v.IsString() && Date::TryParse(v.Str(), d))
            return Value(d);
        return v;
    }
    }
    return Column(i);
}

// ---------------------------------------------------------------- Database

namespace {

// SQLite counts the memory it holds, under a lock every allocation of every statement takes: a store
// allocates for each value of each row it writes. Nothing in the program reads the count. The setting
// is SQLite's own before it starts; once it has started (a connection opened elsewhere first) it is
// refused and nothing changes.
void SqliteIndulasElott() {
    static const bool kesz = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)kesz;
    AdatbazisFajlokBeallit();
}

// The file as SQLite is given it: a work folder's through the folder's descriptor as it is, any other by
// its folder as the system finds it (a folder reached through a link,
// as a mounted share often is, is the clerk's or the administrator's choice), the file's own name
// not followed. SQLite refuses a link anywhere in the name it is given; a link laid down in the
// year's folder in place of the database would make a restore write the year into whatever file it
// names.
std::string NyitasiUt(const std::string& path) {
    // A file of a work folder reached through the folder's descriptor is opened through it, as given.
    if (path.rfind("/proc/self/fd/", 0) == 0)
        return path;
    const auto per = path.rfind('/');
    const std::string mappa = Mappaja(path);
    char valodi[PATH_MAX];
    if (!::realpath(mappa.c_str(), valodi))
        return path;
    const std::string m = valodi;
    return (m == "/" ? m : m + "/") + (per == std::string::npos ? path : path.substr(per + 1));
}

// Why the database file could not be opened, in the program's words: the system's cause, or a
// link or something other than a file at its place.
std::string NyitasiOk(const std::string& path, sqlite3* db, int rc) {
    if (!db || (rc & 0xFF) == SQLITE_NOMEM)
        return "elfogyott a memória";
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0)
        if (const int hiba = NemFajlOka(st.st_mode))
            return SajatFajlHibaOka(hiba);
    const int hibaszam = sqlite3_system_errno(db);
    return hibaszam != 0 ? SajatFajlHibaOka(hibaszam) : std::string();
}

} // namespace

Database::Database(const std::string& path, BusyWaitNotifier notifier)
    : path_(path), busyNotifier_(std::move(notifier)) {
    SqliteIndulasElott();
    struct stat st {};
    bool existed = ::stat(path.c_str(), &st) == 0;
    // A connection is only ever used by the thread that made it (the program's own code runs on
    // the main thread), so SQLite's per-call mutex is not needed: every column read took it.
    // Never through a link at the file's own place (SQLite's journal is never followed either).
    int rc = sqlite3_open_v2(NyitasiUt(path).c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI |
                                 SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
    if (rc != SQLITE_OK) {
        // The store's own words are English: the clerk is told the system's cause (no rights to the
        // file or its folder, a missing folder, a link at its place) in the program's words.
        const std::string ok = NyitasiOk(path, db_, rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw EngineError(ecCannotOpen, "Az adatbázis nem nyitható meg: " + MutatottUt(path) +
                                            (ok.empty() ? "" : " (" + ok + ")"));
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_handler(db_, &Database::BusyHandler, this);
    RegisterHuCollation(db_);
    try {
        // Rollback journal and full sync: a returned write is on disk, also on a shared folder.
        Exec("PRAGMA journal_mode=DELETE");
        Exec("PRAGMA synchronous=FULL");
        Exec("SELECT count(*) FROM sqlite_master");
    } catch (...) {
        for (auto& [sql, s] : cache_)
            sqlite3_finalize(s);
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
    // Payroll data: readable by its owner only. The year's database is shared as its folder is
    // (data::EnsureYearDatabase, data::OpenYearDatabase).
    if (!existed) {
        // Through a descriptor of the file just made, never through whatever stands at its name now;
        // only this account's own is given rights.
        const int fd = HasznalhatoFajlNyit(AT_FDCWD, path.c_str(), O_RDONLY, 0, Mappaja(path), &st);
        if (fd >= 0) {
            if (st.st_uid == ::geteuid())
                ::fchmod(fd, 0600);
            ::close(fd);
        }
    }
}

Database::~Database() {
    BusyWaitOver();
    for (auto& [sql, s] : cache_)
        sqlite3_finalize(s);
    if (db_) {
        if (txDepth_ > 0)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(db_);
    }
}

namespace {

// What a failure of the store no sentence of its own tells means to the clerk, by SQLite's primary
// result code: the program's words, never SQLite's English.
const char* TaroloHibaja(int elsodleges) {
    switch (elsodleges) {
    case SQLITE_ERROR:
        return "Az adatbázis a műveletet nem tudta végrehajtani";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "Az adatbázis ezt a műveletet nem engedi";
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT:
        return "Az adatbázis-művelet megszakadt, nem írt semmit";
    case SQLITE_SCHEMA:
        return "Az adatbázis szerkezete a művelet közben megváltozott, a művelet nem írt semmit";
    case SQLITE_TOOBIG:
        return "Az adat túl nagy ahhoz, hogy az adatbázis tárolja";
    case SQLITE_CONSTRAINT:
        return "Az adat nem felel meg az adatbázis szabályainak";
    case SQLITE_MISMATCH:
        return "Az adat típusa nem egyezik a mezőével";
    case SQLITE_NOLFS:
        return "A lemez ekkora adatbázist nem tud tárolni";
    default: // SQLITE_INTERNAL, SQLITE_MISUSE, SQLITE_RANGE and the codes SQLite no longer gives
        return "Az adatbázis kezelése belső hibába ütközött";
    }
}

} // namespace

void Database::Throw(int rc, const std::string& context, const std::string& table) const {
    // The store's own words are English and technical; what reaches the clerk is the program's
    // Hungarian sentence, with the store's words kept only where no sentence fits (ecSql).
    std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    // A database of a work folder is named by the folder's own name, not by the descriptor's path.
    const std::string nev = MutatottUt(path_);
    int code = ecSql;
    std::string field;
    switch (rc) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        code = ecKeyViolation;
        msg = "Ez a rekord már szerepel a nyilvántartásban! (kulcsismétlődés)";
        break;
    case SQLITE_CONSTRAINT_NOTNULL: {
        code = ecRequiredFieldMissing;
        size_t dot = msg.rfind('.');
        if (dot != std::string::npos)
            field = msg.substr(dot + 1);
        msg = "Nem adott meg egy mezőt, ami kötelező!" + (field.empty() ? "" : " (" + field + ")");
        break;
    }
    default:
        switch (rc & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            code = ecCorruptFile;
            msg = "Az adatbázis sérült: " + nev;
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            code = ecLocked;
            msg = kFoglalja;
            break;
        case SQLITE_READONLY:
            code = ecReadOnlyDatabase;
            // The file the connection opened is no longer at its name (renamed, removed, replaced by
            // another): SQLite writes into none of the two.
            msg = rc == SQLITE_READONLY_DBMOVED
                      ? "Az adatbázis nem írható: " + nev +
                            " (a fájlt a program megnyitása óta kicserélték, átnevezték vagy eltávolították, "
                            "ezért a program nem ír bele; lépjen ki a programból, és indítsa újra, és ha "
                            "ismétlődik, kérje meg a rendszergazdát, hogy nézze meg, ki cseréli le)"
                      : "Az adatbázis csak olvasható, nem írható: " + nev;
            break;
        case SQLITE_CANTOPEN: {
            // A journal the folder refuses, say: the system's cause in the program's words.
            code = ecCannotOpen;
            const int hibaszam = db_ ? sqlite3_system_errno(db_) : 0;
            // The database itself is open and a file SQLite opened for it was refused (a link, a
            // pipe, a folder or another account's file at its place, or a group its journal cannot
            // take): the clerk is told which file it is, one of the database's by the name the
            // database was given, another (an attached database) by its own.
            const char* fajl = db_ ? sqlite3_db_filename(db_, "main") : nullptr;
            std::string elutasitott;
            if (const int ok = ElutasitottFajl(elutasitott); ok != 0) {
                const std::size_t n = fajl ? std::strlen(fajl) : 0;
                const bool sajat = n > 0 && elutasitott.compare(0, n, fajl) == 0;
                const std::string utotag = sajat ? elutasitott.substr(n) : std::string();
                msg = std::string(utotag == "-journal" ? "Az adatbázis naplója"
                                  : utotag.empty()     ? "Az adatbázis"
                                                       : "Az adatbázis egyik fájlja") +
                      " nem nyitható meg: " + (sajat ? nev + utotag : MutatottUt(elutasitott)) + " (" +
                      SajatFajlHibaOka(ok) + ")";
                break;
            }
            msg = "Az adatbázis nem nyitható meg: " + nev +
                  (hibaszam ? " (" + SajatFajlHibaOka(hibaszam) + ")" : "");
            break;
        }
        case SQLITE_NOMEM:
            msg = kNincsMemoria;
            break;
        case SQLITE_FULL:
            msg = "Betelt a lemez, az adatbázis nem írható: " + nev;
            break;
        case SQLITE_IOERR: {
            // The system refused a read or a write of one of the database's files (the disk, a file
            // or folder put away meanwhile): its cause in the program's words, never SQLite's English.
            code = ecIoError;
            const int hibaszam = db_ ? sqlite3_system_errno(db_) : 0;
            msg = "Az adatbázis olvasása vagy írása nem sikerült: " + nev + " (" +
                  (hibaszam ? SajatFajlHibaOka(hibaszam)
                            : std::string("lemezhiba (írási vagy olvasási hiba)")) +
                  ")";
            break;
        }
        case SQLITE_PROTOCOL: // the lock of a WAL taken by another connection meanwhile, again and again
            code = ecLocked;
            msg = kFoglalja;
            break;
        case SQLITE_ERROR:
            // A statement on a table that is not there (a company table lost from the file).
            if (msg.rfind("no such table: ", 0) == 0) {
                code = ecTableNotFound;
                msg = "A tábla nem létezik: " + msg.substr(15);
                break;
            }
            [[fallthrough]];
        default:
            msg = std::string(TaroloHibaja(rc & 0xFF)) + ": " + nev;
            break;
        }
    }
    if (!table.empty())
        msg += " (tábla: " + table + ")";
    // The store's own words and the statement are the developer's: for the log, never the clerk's text.
    throw EngineError(code, msg, table, field,
                      std::string(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) +
                          (context.empty() ? "" : " [" + context + "]"));
}

void Database::Exec(const std::string& sql) {
    const Call call(*this);
    // Statement by statement, so that the last try after a wait repeats only the one that waited.
    const char* p = sql.c_str();
    const char* const end = p + sql.size();
    while (p < end) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = end;
        int rc = sqlite3_prepare_v2(db_, p, static_cast<int>(end - p), &raw, &tail);
        if (OneMoreTry(rc))
            rc = sqlite3_prepare_v2(db_, p, static_cast<int>(end - p), &raw, &tail);
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> s(raw, &sqlite3_finalize);
        if (rc != SQLITE_OK)
            Throw(rc, sql);
        if (!s || tail <= p) // only blanks or a comment were left
            break;
        p = tail;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        }
        if (OneMoreTry(rc)) {
            sqlite3_reset(s.get());
            while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            }
        }
        if (rc != SQLITE_DONE)
            Throw(rc, sql);
    }
}

int Database::Exec(const std::string& sql, const std::vector<Value>& params) {
    Statement st(*this, sql);
    for (size_t i = 0; i < params.size(); ++i)
        st.Bind(static_cast<int>(i) + 1, params[i]);
    return st.Exec();
}

Statement Database::Cached(const std::string& sql) {
    auto it = cache_.find(sql);
    sqlite3_stmt* s;
    if (it == cache_.end()) {
        const Call call(*this);
        int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &s, nullptr);
        if (OneMoreTry(rc))
            rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &s, nullptr);
        if (rc != SQLITE_OK)
            Throw(rc, sql);
        cache_.emplace(sql, s);
    } else {
        s = it->second;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    return Statement(*this, s, false);
}

bool Database::SchemaCheck(const std::string& key, const std::string& schema,
                           const std::function<bool()>& check) {
    int64_t cookie = 0;
    {
        Statement st = Cached("PRAGMA " + QuoteIdentifier(schema) + ".schema_version");
        if (st.Step())
            cookie = st.ColumnInt(0);
        st.Reset();
    }
    const auto known = schemaChecks_.find(key);
    if (known != schemaChecks_.end() && known->second.first == cookie)
        return known->second.second;
    const bool result = check();
    if (sqlite3_get_autocommit(db_))
        schemaChecks_[key] = {cookie, result};
    return result;
}

bool Database::TableExists(const std::string& name) {
    std::string schema, n;
    SplitTableName(name, schema, n);
    if (n.empty())
        return false;
    Statement st(*this, "SELECT 1 FROM " + QuoteIdentifier(schema) +
                            ".sqlite_master WHERE type='table' AND name=? COLLATE NOCASE");
    st.Bind(1, Value(n));
    return st.Step();
}

void Database::DropTable(const std::string& name) {
    Exec("DROP TABLE IF EXISTS " + QuoteTableName(name));
}

void Database::CreateTable(const TableDef& def) {
    std::string q = QuoteTableName(def.name);
    if (def.fields.empty())
        throw EngineError(ecInvalidStructure, "A(z) " + def.name + " táblának nincsenek mezői", def.name);
    std::set<std::string> names;
    std::string sql = "CREATE TABLE " + q + " (";
    for (size_t i = 0; i < def.fields.size(); ++i) {
        const FieldDef& f = def.fields[i];
        if (f.name.empty() || f.name.find('"') != std::string::npos)
            throw EngineError(ecInvalidStructure, "Érvénytelen mezőnév: '" + f.name + "'", def.name, f.name);
        if (!names.insert(AsciiUpper(f.name)).second)
            throw EngineError(ecInvalidStructure, "A(z) '" + f.name + "' mezőnév kétszer szerepel", def.name,
                              f.name);
        if (f.type == FieldType::String && f.size < 0)
            throw EngineError(ecInvalidStructure, "A(z) '" + f.name + "' mező mérete érvénytelen", def.name,
                              f.name);
        sql += (i ? ", " : "") + QuoteIdentifier(f.name) + " " + ColumnType(f);
        if (f.huOrder)
            sql += " COLLATE HU";
        if (f.storageRequired)
            sql += " NOT NULL";
    }
    if (!def.primaryKey.empty()) {
        sql += ", PRIMARY KEY (";
        for (size_t i = 0; i < def.primaryKey.size(); ++i) {
            const std::string& k = def.primaryKey[i];
            if (!names.count(AsciiUpper(k)))
                throw EngineError(ecInvalidStructure, "Az index '" + k + "' mezője nem a tábla mezője",
                                  def.name, k);
            sql += (i ? ", " : "") + QuoteIdentifier(k);
        }
        sql += ")";
    }
    sql += ")";
    Transaction tx(*this);
    DropTable(def.name);
    Exec(sql);
    CreateMissingIndexes(def);
    tx.Commit();
}

std::string Database::IndexName(const std::string& table, const IndexDef& index) {
    return table + "#" + index.name;
}

namespace {
// An index's statement after "CREATE INDEX " and the schema: its name, the table and the
// expressions.
std::string IndexSqlVege(const std::string& table, const IndexDef& index) {
    std::string lista;
    for (const std::string& e : index.expressions)
        lista += (lista.empty() ? "" : ", ") + e;
    return QuoteIdentifier(Database::IndexName(table, index)) + " ON " + QuoteIdentifier(table) + " (" +
           lista + ")";
}
} // namespace

std::string Database::StoredIndexSql(const std::string& table, const IndexDef& index) {
    return "CREATE INDEX " + IndexSqlVege(table, index);
}

std::vector<const IndexDef*> Database::MissingIndexes(const TableDef& def) {
    std::vector<const IndexDef*> missing;
    if (def.indexes.empty())
        return missing;
    std::string schema, n;
    SplitTableName(def.name, schema, n);
    Statement st(*this, "SELECT 1 FROM " + QuoteIdentifier(schema) +
                            ".sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE");
    for (const IndexDef& i : def.indexes) {
        if (i.name.empty() || i.expressions.empty())
            throw EngineError(ecInvalidStructure, "Érvénytelen index: " + def.name, def.name);
        st.Reset();
        st.Bind(1, Value(IndexName(n, i)));
        if (!st.Step())
            missing.push_back(&i);
    }
    return missing;
}

void Database::CreateMissingIndexes(const TableDef& def) {
    const std::vector<const IndexDef*> missing = MissingIndexes(def);
    if (missing.empty())
        return;
    std::string schema, n;
    SplitTableName(def.name, schema, n);
    Transaction tx(*this);
    for (const IndexDef* i : missing)
        Exec("CREATE INDEX " + QuoteIdentifier(schema) + "." + IndexSqlVege(n, *i));
    tx.Commit();
}

TableDef Database::StoredStructure(const std::string& name) {
    if (!TableExists(name))
        throw EngineError(ecTableNotFound, "A tábla nem létezik: " + name, name);
    std::string schema, n;
    SplitTableName(name, schema, n);
    TableDef def;
    def.name = n;
    Statement st(*this, "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?, ?) ORDER BY cid");
    st.Bind(1, Value(n));
    st.Bind(2, Value(schema));
    std::vector<std::pair<int64_t, std::string>> pk;
    while (st.Step()) {
        FieldDef f;
        f.name = st.Column(0).AsString();
        FieldType t = FieldType::Memo;
        int size = 0;
        FieldTypeFromDecl(st.Column(1).AsString(), t, size);
        f.type = t;
        f.size = size;
        f.storageRequired = st.ColumnInt(2) != 0;
        const char* collation = nullptr;
        if (sqlite3_table_column_metadata(db_, schema.c_str(), n.c_str(), f.name.c_str(), nullptr, &collation,
                                          nullptr, nullptr, nullptr) == SQLITE_OK &&
            collation && std::string(collation) == "HU")
            f.huOrder = true;
        if (st.ColumnInt(3) > 0)
            pk.emplace_back(st.ColumnInt(3), f.name);
        def.fields.push_back(f);
    }
    std::sort(pk.begin(), pk.end());
    for (auto& [i, k] : pk)
        def.primaryKey.push_back(k);
    return def;
}

void Database::CopyTable(const std::string& from, const std::string& to) {
    TableDef def = StoredStructure(from);
    def.name = to;
    Transaction tx(*this);
    CreateTable(def);
    std::string cols;
    for (size_t i = 0; i < def.fields.size(); ++i)
        cols += (i ? ", " : "") + QuoteIdentifier(def.fields[i].name);
    Exec("INSERT INTO " + QuoteTableName(to) + " (" + cols + ") SELECT " + cols + " FROM " +
         QuoteTableName(from));
    tx.Commit();
}

std::vector<std::string> Database::TableNames() {
    std::vector<std::string> out;
    Statement st(
        *this, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
               "ORDER BY name");
    while (st.Step())
        out.push_back(st.Column(0).AsString());
    return out;
}

void Database::Attach(const std::string& path, const std::string& schemaName) {
    if (schemaName.empty() || !std::all_of(schemaName.begin(), schemaName.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        }))
        throw EngineError(ecInvalidStructure, "Érvénytelen adatbázisnév: '" + schemaName + "'");
    // The attached file is told by its own name, never by the name of the database attached to: SQLite
    // refuses a link at its place (the connection's no-follow holds for what it attaches) before it
    // opens anything, and its words would name the connection's file with a stale system error.
    const auto nemNyithato = [&](const std::string& ok) {
        return EngineError(ecCannotOpen,
                           "Az adatbázis nem nyitható meg: " + MutatottUt(path) + " (" + ok + ")");
    };
    const auto helyeIdegen = [&]() {
        struct stat l {};
        return ::lstat(path.c_str(), &l) == 0 ? NemFajlOka(l.st_mode) : 0;
    };
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        throw nemNyithato(errno == ENOENT ? "nincs ilyen fájl" : SajatFajlHibaOka(errno));
    if (const int ok = NemFajlOka(st.st_mode))
        throw nemNyithato(SajatFajlHibaOka(ok));
    Statement a(*this, "ATTACH DATABASE ? AS " + QuoteIdentifier(schemaName));
    a.Bind(1, Value("file:" + PercentEncode(NyitasiUt(path)) + "?mode=ro"));
    bool csatolva = false;
    try {
        a.Exec();
        csatolva = true;
        Exec("SELECT count(*) FROM " + QuoteIdentifier(schemaName) + ".sqlite_master");
    } catch (const EngineError& e) {
        if (csatolva)
            Exec("DETACH DATABASE " + QuoteIdentifier(schemaName));
        // Laid at its place since the look above.
        if (const int ok = helyeIdegen())
            throw nemNyithato(SajatFajlHibaOka(ok));
        // What the store said of the attached file, under the attached file's name.
        std::string uzenet = e.what();
        const std::string sajat = MutatottUt(path_);
        const std::string csatolt = MutatottUt(path);
        if (const auto hol = uzenet.find(sajat);
            hol != std::string::npos && uzenet.find(csatolt) == std::string::npos)
            uzenet.replace(hol, sajat.size(), csatolt);
        throw EngineError(e.Code(), uzenet, e.TableName(), e.FieldName(), e.Reszlet());
    }
}

bool Database::Kicserelve() const {
    int elmozdult = 0;
    return db_ && sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &elmozdult) == SQLITE_OK &&
           elmozdult != 0;
}

std::string Database::CsatolasHibaja(const std::string& megnevezes, const std::string& path,
                                     const std::string& uzenet) {
    const std::string fajl = MutatottUt(path);
    static const std::string kAdatbazis = "Az adatbázis ";
    if (uzenet.rfind(kAdatbazis, 0) == 0 && uzenet.find(fajl) != std::string::npos)
        return megnevezes + " " + uzenet.substr(kAdatbazis.size());
    return megnevezes + " nem olvasható: " + fajl + " (" + uzenet + ")";
}

void Database::Detach(const std::string& schemaName) {
    Statement d(*this, "DETACH DATABASE ?");
    d.Bind(1, Value(schemaName));
    d.Exec();
}

// ---------------------------------------------------------------- ReadLock

ReadLock::ReadLock(Database& db) : db_(db), own_(sqlite3_get_autocommit(db.Handle()) != 0) {
    if (own_)
        db_.Exec("BEGIN");
}

ReadLock::~ReadLock() {
    if (!own_)
        return;
    // Reads only: COMMIT just lets the shared lock go. Should it fail, the transaction is rolled
    // back, so that the connection is never left inside one.
    if (sqlite3_exec(db_.Handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void ReadLock::Done() {
    if (own_) {
        own_ = false;
        db_.Exec("COMMIT");
    }
}

// ---------------------------------------------------------------- Transaction

Database::Transaction::Transaction(Database& db) : db_(db), level_(db.txDepth_) {
    if (level_ == 0) {
        db_.Exec("BEGIN IMMEDIATE");
        ++db_.txSerial_;
    } else
        db_.Exec("SAVEPOINT sp" + std::to_string(level_));
    ++db_.txDepth_;
}

Database::Transaction::~Transaction() {
    if (!done_) {
        try {
            Rollback();
        } catch (...) {
        }
    }
}

void Database::Transaction::Commit() {
    if (done_)
        return;
    if (level_ == 0)
        db_.Exec("COMMIT");
    else
        db_.Exec("RELEASE sp" + std::to_string(level_));
    done_ = true;
    --db_.txDepth_;
}

void Database::Transaction::Rollback() {
    if (done_)
        return;
    done_ = true;
    --db_.txDepth_;
    if (level_ == 0)
        db_.Exec("ROLLBACK");
    else
        db_.Exec("ROLLBACK TO sp" + std::to_string(level_) + "; RELEASE sp" + std::to_string(level_));
}

} // namespace engine
