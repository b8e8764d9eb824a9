#include "data/MentesAdatbazis.h"

#include "common/EvSajatFajlok.h"
#include "data/HatarKivonat.h"
#include "data/PrivateFiles.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/AdatbazisFajlok.h"
#include "engine/Database.h"
#include "engine/Errors.h"
#include "engine/Names.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

namespace data {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCegek = "Cegek";

std::string Damaged(const std::string& name) {
    return "A mentésben lévő adatbázis sérült: " + name;
}

// Why SQLite's copy of a database into another (`db`'s connection) failed with `rc`, in the program's
// words: the system's cause where SQLite had one (a disk error, a full disk, a file refused), never
// SQLite's English text.
std::string MasolasHibaja(sqlite3* db, int rc) {
    const int hibaszam = db ? sqlite3_system_errno(db) : 0;
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return engine::FajlHibaOka(ENOSPC);
    case SQLITE_NOMEM:
        return "nincs elég memória";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "az adatbázis sérült";
    case SQLITE_READONLY:
        return "az adatbázis csak olvasható";
    default:
        return hibaszam != 0 ? engine::FajlHibaOka(hibaszam) : "az SQLite hibakódja " + std::to_string(rc);
    }
}

// A database from an archive is outside input: its schema may run nothing (no function of its own
// making, no write through a shadow table), whatever it declares.
void Distrust(engine::Database& db) {
    sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

std::uint32_t BigEndian32(std::string_view h, std::size_t at) {
    auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(h[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

std::string ReadHeader(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(100, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

// "CREATE TABLE" at the start of a stored definition, blanks and case aside (not a virtual table).
bool IsPlainTableSql(const std::string& sql) {
    std::string words;
    for (char c : sql) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!words.empty() && words.back() != ' ')
                words += ' ';
        } else {
            words += c;
        }
        if (words.size() >= 13)
            break;
    }
    return engine::AsciiUpper(words) == "CREATE TABLE ";
}

// The tables the program's definitions know in a year database whose companies are `codes`:
// name → (base, company code).
std::map<std::string, std::pair<std::string, std::string>> KnownTables(const std::set<std::string>& codes) {
    std::map<std::string, std::pair<std::string, std::string>> known;
    for (const TableInfo& info : TablaLista()) {
        if (!FindTablaDefinicio(info.base))
            continue;
        if (info.scope != TableScope::CompanyFromDefinition)
            known[info.base] = {info.base, ""}; // a year table or a company template
        if (info.scope != TableScope::Year)
            for (const auto& code : codes)
                known[CegTablaNev(info.base, code)] = {info.base, code};
    }
    return known;
}

// One of the indexes the definition of a known table makes (engine::TableDef::indexes), stored under
// the very text the program makes it with: an index of a defined name over anything else (another
// expression, a condition) is not the program's.
bool DefinedIndex(const std::map<std::string, std::pair<std::string, std::string>>& known,
                  const std::string& table, const std::string& index, const std::string& sql) {
    const auto k = known.find(table);
    if (k == known.end())
        return false;
    const engine::TableDef& def = TablaDefinicio(k->second.first);
    const auto sajat = [&](const engine::IndexDef& i) {
        return engine::Database::IndexName(table, i) == index &&
               engine::Database::StoredIndexSql(table, i) == sql;
    };
    if (std::any_of(def.indexes.begin(), def.indexes.end(), sajat))
        return true;
    // A backup made while the payroll's range defaults were read from indexes holds those.
    const std::vector<engine::IndexDef>& korabbi = KorabbiHatarIndexDefek();
    return SzamfejtTabla(table) && std::any_of(korabbi.begin(), korabbi.end(), sajat);
}

// The payroll's record of its payments (data/HatarKivonat.h) of a known payroll table: made again
// from the restored rows, never taken from the archive.
bool PayrollRecord(const std::map<std::string, std::pair<std::string, std::string>>& known,
                   const std::string& name) {
    return std::any_of(known.begin(), known.end(), [&](const auto& k) {
        return SzamfejtTabla(k.first) &&
               (KivonatNev(k.first) == name || ElavultNev(k.first) == name || HonapokNev(k.first) == name);
    });
}

// A trigger of a known payroll table that keeps that record, stored under the very text the program
// makes it with, or an index or trigger of the record as an earlier build kept it, under that build's
// text: made again with the record.
bool PayrollRecordObject(const std::map<std::string, std::pair<std::string, std::string>>& known,
                         const std::string& type, const std::string& name, const std::string& sql) {
    return std::any_of(known.begin(), known.end(), [&](const auto& k) {
        if (!SzamfejtTabla(k.first))
            return false;
        const std::vector<KivonatObjektum> sajat = KivonatObjektumok(k.first);
        return std::any_of(sajat.begin(), sajat.end(),
                           [&](const KivonatObjektum& o) {
                               return o.tipus == type && o.nev == name && o.sql == sql;
                           }) ||
               KorabbiKivonatObjektum(k.first, type, name, sql);
    });
}

std::string CopySql(const ArchivedTable& t) {
    std::string into, from;
    for (const auto& [field, column] : t.columns) {
        into += (into.empty() ? "" : ", ") + engine::QuoteIdentifier(field);
        from += (from.empty() ? "" : ", ") + engine::QuoteIdentifier(column);
    }
    return "INSERT INTO " + engine::QuoteTableName("main." + t.name) + " (" + into + ") SELECT " + from +
           " FROM " + engine::QuoteTableName("ment." + t.name);
}

// The version of the archive attached as "ment"; one of a later build is refused.
int ArchiveVersion(engine::Database& db) {
    engine::Statement st(db, "PRAGMA ment.user_version");
    const int v = st.Step() ? static_cast<int>(st.ColumnInt(0)) : 0;
    if (v > kEvValtozat)
        throw std::runtime_error(UjabbValtozatUzenet(sqlite3_db_filename(db.Handle(), "ment")));
    return v;
}

// Creates each table from its definition and copies its archived rows, in the caller's transaction.
void RebuildTables(engine::Database& db, const std::vector<ArchivedTable>& tables) {
    const int valtozat = ArchiveVersion(db);
    for (const auto& t : tables) {
        try {
            // Named with its schema: an unqualified name would find the archive's table as long as
            // the live database lacks one.
            engine::TableDef def = t.def;
            def.name = "main." + t.name;
            db.CreateTable(def);
            if (!t.columns.empty())
                db.Exec(CopySql(t));
            if (SzamfejtTabla(t.name))
                KivonatEpites(db, def.name);
        } catch (const engine::DatabaseError& e) {
            throw std::runtime_error("A tábla nem tölthető vissza: " + t.name + " (" + e.what() + ")");
        }
    }
    // An archive of a build before the record of payments whose year had not had the 108 step yet:
    // its pay codes get what the year's opening gives such a year (after every table is back, the
    // pay codes' own included). A year that had the step keeps the clerk's later choice.
    if (valtozat < kJogcim108Valtozat)
        for (const auto& t : tables)
            if (SzamfejtTabla(t.name) && !db.TableExists("ment." + KivonatNev(t.name)))
                KorabbiJogcimekJavitasa(db, t.name);
}

// Attaches the checked archive read-only as "ment" for as long as the object lives.
class AttachedArchive {
  public:
    AttachedArchive(engine::Database& db, const fs::path& archived) : db_(db) {
        Distrust(db_);
        db_.Attach(archived.string(), "ment");
    }
    ~AttachedArchive() {
        try {
            db_.Detach("ment");
        } catch (...) {
        }
    }
    AttachedArchive(const AttachedArchive&) = delete;
    AttachedArchive& operator=(const AttachedArchive&) = delete;

  private:
    engine::Database& db_;
};

// The live file is no database that SQLite can read (its header is gone): nobody can be working in
// it, and SQLite's own copy cannot write into it. The new file is renamed over it in one step; its
// side files go first, since SQLite would play a stale journal back into the new file.
void RenameInPlace(const fs::path& live, const fs::path& fresh, const fs::path& workDir) {
    std::error_code ec;
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        fs::path from = live.string() + side;
        if (!fs::exists(fs::symlink_status(from, ec)))
            continue;
        fs::rename(from, workDir / (std::string("elozo") + side), ec);
        if (ec)
            throw std::runtime_error("Nem törölhető: " + from.string() + " (" +
                                     engine::FajlHibaOka(ec.value()) + ")");
    }
    // Made private in the work folder: it takes the year folder's rights as the live one has them.
    common::EvAdatFajl(live.parent_path().string(), fresh.string());
    SyncToDisk(fresh);
    fs::rename(fresh, live, ec);
    if (ec)
        throw std::runtime_error("Az adatbázis nem cserélhető: " + live.string() + " (" +
                                 engine::FajlHibaOka(ec.value()) + ")");
    SyncToDisk(live.parent_path());
}

bool Unreadable(const engine::EngineError& e) {
    return e.Code() == engine::ecCorruptFile;
}

} // namespace

int AdatbazisValtozata(std::string_view h) {
    return h.size() < 64 ? 0 : static_cast<int>(static_cast<std::int32_t>(BigEndian32(h, 60)));
}

void CheckDatabaseHeader(std::string_view h, std::uint64_t fileSize, const std::string& name) {
    if (h.size() < 100 || std::memcmp(h.data(), "SQLite format 3", 16) != 0)
        throw std::runtime_error(Damaged(name));
    std::uint32_t pageSize = static_cast<unsigned char>(h[16]) << 8 | static_cast<unsigned char>(h[17]);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        throw std::runtime_error(Damaged(name));
    // The page count of the header counts only when the header vouches for it (the change counter
    // it was written with is the current one); every database SQLite wrote since 2010 does.
    const std::uint32_t pages = BigEndian32(h, 28);
    // No build writes a year of a version below 0.
    if (AdatbazisValtozata(h) < 0 || pages == 0 || BigEndian32(h, 92) != BigEndian32(h, 24) ||
        static_cast<std::uint64_t>(pageSize) * pages != fileSize)
        throw std::runtime_error(Damaged(name));
}

void SnapshotDatabase(const fs::path& source, const fs::path& target, int timeoutMs,
                      const struct stat* ellenorzott) {
    try {
        std::unique_ptr<engine::Database> forras;
        {
            // SQLite reads the very file the caller checked through its descriptor, not whatever
            // another account put at its name since.
            std::optional<engine::VartAdatbazisFajl> vart;
            if (ellenorzott)
                vart.emplace(*ellenorzott);
            forras = std::make_unique<engine::Database>(source.string());
        }
        engine::Database& src = *forras;
        CreatePrivateFile(target);
        engine::Database dst(target.string());
        sqlite3_backup* b = sqlite3_backup_init(dst.Handle(), "main", src.Handle(), "main");
        if (!b)
            throw std::runtime_error(MasolasHibaja(dst.Handle(), sqlite3_errcode(dst.Handle())));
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
            throw std::runtime_error(MasolasHibaja(dst.Handle(), rc));
        }
        if (const int vege = sqlite3_backup_finish(b); vege != SQLITE_OK)
            throw std::runtime_error(MasolasHibaja(dst.Handle(), vege));
    } catch (const std::exception& e) {
        throw std::runtime_error("Az adatbázis nem menthető: " + source.string() + " (" + e.what() + ")");
    }
}

int RestorableTableCount(const fs::path& file) {
    engine::Database db(file.string());
    Distrust(db);
    std::set<std::string> tables;
    {
        engine::Statement s(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (s.Step())
            tables.insert(s.Column(0).AsString());
    }
    if (!tables.count(kCegek))
        return 0; // not the program's year database: nothing a restore would take from it
    std::set<std::string> codes;
    {
        engine::Statement s(db, "SELECT CG_KOD FROM " + engine::QuoteTableName(kCegek));
        while (s.Step())
            if (!s.ColumnIsNull(0))
                codes.insert(s.Column(0).AsString());
    }
    const auto known = KnownTables(codes);
    return static_cast<int>(std::count_if(tables.begin(), tables.end(),
                                          [&](const std::string& t) { return known.count(t) > 0; }));
}

namespace {

struct StoredObject {
    std::string type, name, sql, table;
};

// An archived table the program knows, with the columns it copies: refused unless it is a plain
// table of a known name whose every column is a field of its definition (no generated column).
// Reads the schema only.
ArchivedTable KnownTable(engine::Database& db,
                         const std::map<std::string, std::pair<std::string, std::string>>& known,
                         const StoredObject& o, const std::string& name) {
    auto k = known.find(o.name);
    if (k == known.end() || !IsPlainTableSql(o.sql))
        throw std::runtime_error(Damaged(name) + " (ismeretlen tábla: " + o.name + ")");
    ArchivedTable t;
    t.name = o.name;
    t.cegKod = k->second.second;
    t.def = TablaDefinicio(k->second.first);
    t.def.name = o.name;
    std::map<std::string, std::string> fields; // upper-case name → the definition's name
    for (const auto& f : t.def.fields)
        fields[engine::AsciiUpper(f.name)] = f.name;
    try {
        engine::Statement c(db, "SELECT name, hidden FROM pragma_table_xinfo(?)");
        c.Bind(1, engine::Value(o.name));
        while (c.Step()) {
            const std::string column = c.Column(0).AsString();
            auto f = fields.find(engine::AsciiUpper(column));
            if (f == fields.end() || c.ColumnInt(1) != 0)
                throw std::runtime_error(Damaged(name) + " (a(z) " + o.name +
                                         " tábla ismeretlen mezője: " + column + ")");
            t.columns.emplace_back(f->second, column);
        }
    } catch (const engine::DatabaseError&) {
        throw std::runtime_error(Damaged(name));
    }
    return t;
}

} // namespace

std::vector<ArchivedTable> CheckBackupDatabase(const fs::path& file) {
    const std::string name = file.filename().string();
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec)
        throw std::runtime_error(Damaged(name));
    CheckDatabaseHeader(ReadHeader(file), size, name);

    // The archive's schema is compared with the program's definitions before anything of it runs:
    // SQLite only parses it to list it, while its integrity check would evaluate every index
    // expression and table condition over every row, and an expression of megabytes keeps it busy
    // for minutes before the refusal.
    std::vector<StoredObject> schema;
    std::unique_ptr<engine::Database> db;
    try {
        db = std::make_unique<engine::Database>(file.string());
        Distrust(*db);
        engine::Statement s(*db, "SELECT type, name, sql, tbl_name FROM sqlite_master ORDER BY type, name");
        while (s.Step())
            schema.push_back({s.Column(0).AsString(), s.Column(1).AsString(),
                              s.ColumnIsNull(2) ? std::string() : s.Column(2).AsString(),
                              s.Column(3).AsString()});
    } catch (const engine::DatabaseError&) {
        throw std::runtime_error(Damaged(name));
    }

    // The companies come from Cegek's rows: its own columns are checked before they are read.
    const auto cegek = std::find_if(schema.begin(), schema.end(), [](const StoredObject& o) {
        return o.type == "table" && o.name == kCegek;
    });
    if (cegek == schema.end())
        throw std::runtime_error("A mentés nem a program adatállományának mentése: " + name);
    KnownTable(*db, KnownTables({}), *cegek, name);
    std::set<std::string> codes;
    try {
        engine::Statement s(*db, "SELECT CG_KOD FROM " + engine::QuoteTableName(kCegek));
        while (s.Step())
            if (!s.ColumnIsNull(0))
                codes.insert(s.Column(0).AsString());
    } catch (const engine::DatabaseError&) {
        throw std::runtime_error("A mentés nem a program adatállományának mentése: " + name);
    }

    const auto known = KnownTables(codes);
    std::vector<ArchivedTable> tables;
    for (const auto& o : schema) {
        const std::string internal = "sqlite_";
        if (o.type == "table" && o.name.compare(0, internal.size(), internal) == 0)
            continue; // SQLite's own bookkeeping, never restored
        if (o.type == "index" && o.sql.empty() && o.name.compare(0, internal.size(), internal) == 0)
            continue; // the index of a primary key
        if (o.type == "index" && DefinedIndex(known, o.table, o.name, o.sql))
            continue; // an index the table's definition makes, made again by the restore
        if (o.type == "table" && PayrollRecord(known, o.name))
            continue; // made again from the payroll rows restored
        if ((o.type == "index" || o.type == "trigger") && PayrollRecordObject(known, o.type, o.name, o.sql))
            continue; // the record's own, made again with it
        if (o.type == "view")
            throw std::runtime_error(Damaged(name) + " (ismeretlen nézet: " + o.name + ")");
        if (o.type == "trigger")
            throw std::runtime_error(Damaged(name) + " (ismeretlen trigger: " + o.name + ")");
        if (o.type != "table")
            throw std::runtime_error(Damaged(name) + " (ismeretlen index: " + o.name + ")");
        tables.push_back(KnownTable(*db, known, o, name));
    }

    // Only now the pages and records: every index left is the program's own, and a table's own
    // conditions are not run (the restore builds each table from its definition, without them).
    try {
        db->Exec("PRAGMA ignore_check_constraints = ON");
        engine::Statement check(*db, "PRAGMA integrity_check");
        if (!check.Step() || check.Column(0).AsString() != "ok")
            throw std::runtime_error(Damaged(name));
    } catch (const engine::DatabaseError&) {
        throw std::runtime_error(Damaged(name));
    }
    return tables;
}

void BuildDatabase(const fs::path& target, const fs::path& archived,
                   const std::vector<ArchivedTable>& tables) {
    CreatePrivateFile(target);
    engine::Database db(target.string());
    AttachedArchive ment(db, archived);
    engine::Database::Transaction tx(db);
    RebuildTables(db, tables);
    db.Exec("PRAGMA main.user_version = " + std::to_string(ArchiveVersion(db)));
    tx.Commit();
}

int CopyTables(const fs::path& live, const fs::path& archived, const std::vector<ArchivedTable>& tables) {
    if (tables.empty())
        return 0;
    engine::Database db(live.string());
    AttachedArchive ment(db, archived);
    engine::Database::Transaction tx(db);
    RebuildTables(db, tables);
    tx.Commit();
    return static_cast<int>(tables.size());
}

void ReplaceDatabase(const fs::path& live, const fs::path& fresh, const fs::path& workDir, int lockTimeoutMs,
                     const std::function<void(int percent)>& progress) {
    const std::string inUse = "Nem törölhető: " + live.string() +
                              "\rAz adatbázist egy másik munkaállomás használja; próbálja újra, amikor ott "
                              "befejezték a munkát.";
    std::unique_ptr<engine::Database> dst;
    try {
        dst = std::make_unique<engine::Database>(live.string());
        dst->SetBusyTimeout(lockTimeoutMs);
        // The database taken exclusively once: waits for the writes and reads of other
        // workstations to end, and refuses when one goes on for too long.
        dst->Exec("BEGIN EXCLUSIVE");
        dst->Exec("COMMIT");
    } catch (const engine::EngineError& e) {
        dst.reset();
        if (Unreadable(e)) {
            RenameInPlace(live, fresh, workDir);
            if (progress)
                progress(100);
            return;
        }
        if (e.Code() == engine::ecLocked)
            throw std::runtime_error(inUse);
        throw std::runtime_error("Az adatbázis nem cserélhető: " + live.string() + " (" + e.what() + ")");
    }
    if (progress)
        progress(0);

    engine::Database src(fresh.string());
    sqlite3_backup* b = sqlite3_backup_init(dst->Handle(), "main", src.Handle(), "main");
    if (!b)
        throw std::runtime_error("Az adatbázis nem cserélhető: " + live.string() + " (" +
                                 MasolasHibaja(dst->Handle(), sqlite3_errcode(dst->Handle())) + ")");
    // In steps, for the progress bar. From the first step to the last the copy holds the write lock
    // of the live database: other workstations read the old year until the last step commits the
    // new one, and none writes in between. Should one start a write before the first step, or keep
    // reading past the last, the copy stops, rolled back, and the restore is refused as above.
    int rc;
    while ((rc = sqlite3_backup_step(b, 256)) == SQLITE_OK) {
        const int total = sqlite3_backup_pagecount(b);
        if (progress && total > 0)
            progress(static_cast<int>(100LL * (total - sqlite3_backup_remaining(b)) / total));
    }
    const int finish = sqlite3_backup_finish(b); // rolls the live database back unless the copy was complete
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        throw std::runtime_error(inUse);
    if (rc != SQLITE_DONE || finish != SQLITE_OK)
        throw std::runtime_error("Az adatbázis nem cserélhető: " + live.string() + " (" +
                                 MasolasHibaja(dst->Handle(), rc != SQLITE_DONE ? rc : finish) + ")");
    if (progress)
        progress(100);
}

} // namespace data
