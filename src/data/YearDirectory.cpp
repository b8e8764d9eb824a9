#include "data/YearDirectory.h"

#include "data/HatarKivonat.h"
#include "data/Mentes.h"
#include "data/PrivateFiles.h"
#include "data/TableDefs.h"
#include "data/TemplateRows.h"
#include "engine/Errors.h"
#include "engine/Names.h"
#include "engine/Table.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace data {

void CreateYearTables(engine::Database& db) {
    for (const TableInfo& info : TablaLista()) {
        if (!info.defined || info.scope == TableScope::CompanyFromDefinition)
            continue;
        db.CreateTable(TablaDefinicio(info.base));
        if (SzamfejtTabla(info.base))
            KivonatEpites(db, info.base);
    }
}

void FillTable(engine::Database& db, const std::string& table, const std::vector<std::string>& columns,
               const std::vector<std::vector<std::optional<std::string>>>& rows) {
    engine::Table t(&db, table);
    t.Open();
    std::vector<engine::Field*> fields;
    for (const auto& c : columns)
        fields.push_back(&t.FieldByName(c));
    for (const auto& row : rows) {
        t.Append();
        for (size_t i = 0; i < fields.size() && i < row.size(); ++i)
            if (row[i])
                fields[i]->SetAsString(*row[i]);
        t.Post();
    }
    t.Close();
}

namespace {

// The fields of a pay item code that place it on the forms: monthly declaration, data sheet, annual
// certificate. The rest of a code (type, formula, liabilities) is the pay item template's own.
const char* const kElhelyezesMezok[] = {"JC_HAVIBEVSOR", "JC_HAVIBEVOSZL", "JC_ADATLSOR", "JC_ADATLOSZL",
                                        "JC_ADOELSOR",   "JC_ADOELOSZ",    "JC_ADOELKTG"};

// Gives the pay item template the year's standard placement, so that a new company's codes, copied
// from the template, start placed, as the forms' own refresh would leave them. A code of the
// template that the standard table lacks keeps its empty placement.
void JogcimElhelyezes(engine::Database& db) {
    if (!db.TableExists(kJogcimMintaTabla) || !db.TableExists("Jogcim"))
        return;
    engine::Table minta(&db, kJogcimMintaTabla);
    engine::Table jogcim(&db, "Jogcim");
    minta.Open();
    jogcim.Open();
    for (minta.First(); !minta.Eof(); minta.Next()) {
        if (!jogcim.Locate("JC_KOD", {minta.FieldByName("JC_KOD").AsValue()}))
            continue;
        jogcim.Edit();
        for (const char* m : kElhelyezesMezok)
            jogcim.FieldByName(m).SetValue(minta.FieldByName(m).AsValue());
        jogcim.Post();
    }
    jogcim.Close();
    minta.Close();
}

} // namespace

// The rows the templates start with: the shipped template rows of the year (value sets, pay item
// codes, standard placement, calendar, occupation codes, import mapping, declaration captions) where
// the build carries them. The value-set row that start-up needs, the user name (type "0", code "02"),
// is made empty when the rows lack it, so that the first start asks for the name.
void LoadTemplateRows(engine::Database& db) {
    for (const TemplateTable& t : ShippedTemplates())
        FillTable(db, t.table, t.columns, t.rows);
    JogcimElhelyezes(db);
    engine::Table ek(&db, "Ertekkeszlet");
    ek.Open();
    const bool hasUserRow = ek.Locate("EK_TIPUS;EK_ERTEK", {engine::Value("0"), engine::Value("02")});
    ek.Close();
    if (!hasUserRow)
        FillTable(db, "Ertekkeszlet", {"EK_TIPUS", "EK_ERTEK", "EK_TIPUSNEV", "EK_ERTEKNEV"},
                  {{"0", "02", "Paraméterek", "Felhasználó neve"}});
}

namespace {

// Puts the finished file in place unless another workstation was quicker: a hard link never
// replaces an existing file. Where the file system has no hard links, a rename does the job.
bool PutInPlace(const fs::path& from, const fs::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        fs::remove(from);
        return true;
    }
    if (errno == EEXIST) {
        fs::remove(from);
        return false;
    }
    fs::rename(from, to);
    return true;
}

} // namespace

bool EnsureYearDatabase(const std::string& folder) {
    const fs::path target = engine::DatabasePathInFolder(folder);
    // An interrupted restore comes first: one of an earlier build may have moved the live database
    // aside, and an empty database must never be laid down in its place.
    FelbeszakadtMuveletekRendezese(folder, engine::kDatabaseFileName);
    if (fs::exists(target))
        return false;
    fs::create_directories(folder);

    // Built in a private work folder beside the target: a killed set-up leaves nothing that the next
    // start would take for a database, and the next start removes what it left.
    const char* prefix = ".uj-";
    RemoveStaleWorkFolders(folder, prefix);
    WorkFolder work(folder, prefix);
    const fs::path building = work.path() / engine::kDatabaseFileName;
    {
        engine::Database db(building.string());
        engine::Database::Transaction tx(db);
        CreateYearTables(db);
        LoadTemplateRows(db);
        tx.Commit();
    }
    SyncToDisk(building);
    const bool made = PutInPlace(building, target);
    SyncToDisk(folder);
    return made;
}

namespace {

// Reads the file once from start to end. The quick check visits every page in the order of the
// trees, which on a cold start means a random read per page; read in order first, the same pages
// come from the system's cache (a 200 MB year: about 1 s instead of 5 s, docs/PERFORMANCE.md).
void ReadThrough(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    std::vector<char> buf(1 << 20);
    while (::read(fd, buf.data(), buf.size()) > 0) {
    }
    ::close(fd);
}

std::string DamagedYear(const std::string& path) {
    return "Az év adatbázisa sérült: " + path +
           "\rA Szerviz menü Mentés ablakában visszatölthető egy korábbi mentés.";
}

} // namespace

void CheckYearDatabase(engine::Database& db) {
    bool whole = false;
    ReadThrough(db.Path());
    try {
        // One problem is enough to know: the check stops at the first.
        engine::Statement check(db, "PRAGMA quick_check(1)");
        whole = check.Step() && check.Column(0).AsString() == "ok";
    } catch (const engine::EngineError&) {
        whole = false;
    }
    // A file of no bytes is an empty database to SQLite, and one whose tables are gone passes the
    // check as well: without the tables the set-up lays down it is no year database either.
    if (whole)
        for (const TableInfo& info : TablaLista())
            if (info.defined && info.scope != TableScope::CompanyFromDefinition &&
                !db.TableExists(TablaDefinicio(info.base).name)) {
                whole = false;
                break;
            }
    if (!whole)
        throw engine::EngineError(engine::ecCorruptFile, DamagedYear(db.Path()));
}

std::unique_ptr<engine::Database> OpenYearDatabase(const std::string& folder) {
    const std::string path = engine::DatabasePathInFolder(folder);
    std::unique_ptr<engine::Database> db;
    try {
        db = std::make_unique<engine::Database>(path);
    } catch (const engine::EngineError& e) {
        if (e.Code() == engine::ecCorruptFile)
            throw engine::EngineError(engine::ecCorruptFile, DamagedYear(path));
        throw;
    }
    CheckYearDatabase(*db);
    AddMissingYearTables(*db);
    AddMissingIndexes(*db);
    return db;
}

void AddMissingIndexes(engine::Database& db) {
    std::vector<std::string> kodok;
    if (db.TableExists("Cegek")) {
        engine::Statement st(db, "SELECT CG_KOD FROM " + engine::QuoteTableName("Cegek"));
        while (st.Step())
            if (!st.ColumnIsNull(0))
                kodok.push_back(st.Column(0).AsString());
    }
    // The stored tables with indexes in their definition, and the payroll tables.
    std::vector<engine::TableDef> tablak;
    for (const TableInfo& info : TablaLista()) {
        const engine::TableDef* def = FindTablaDefinicio(info.base);
        if (!def || (def->indexes.empty() && !SzamfejtTabla(info.base)))
            continue;
        if (info.scope != TableScope::CompanyFromDefinition && db.TableExists(info.base))
            tablak.push_back(*def);
        if (info.scope != TableScope::Year)
            for (const std::string& kod : kodok)
                if (db.TableExists(CegTablaNev(info.base, kod)))
                    tablak.push_back(CegTablaDefinicio(info.base, kod));
    }
    // These only speed reads up: a database this workstation cannot write now (read-only, or another
    // one writing) opens without them, and the next opening tries again. The usual opening, with
    // everything there, only reads: it never waits for another workstation's write.
    try {
        std::vector<const engine::TableDef*> indexek, kivonatok;
        std::vector<std::string> korabbiak;
        engine::Statement van(db,
                              "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE");
        for (const engine::TableDef& t : tablak) {
            if (!db.MissingIndexes(t).empty())
                indexek.push_back(&t);
            if (!SzamfejtTabla(t.name))
                continue;
            if (!VanKivonat(db, t.name))
                kivonatok.push_back(&t);
            // The indexes the defaults were read from before the record: each cost every store.
            for (const std::string& i : KorabbiHatarIndexek()) {
                van.Reset();
                van.Bind(1, engine::Value(t.name + "#" + i));
                const bool megvan = van.Step();
                van.Reset(); // no read left open on the schema the write changes
                if (megvan)
                    korabbiak.push_back(t.name + "#" + i);
            }
        }
        if (indexek.empty() && kivonatok.empty() && korabbiak.empty())
            return;
        engine::Database::Transaction tx(db);
        for (const engine::TableDef* t : indexek)
            db.CreateMissingIndexes(*t);
        for (const std::string& i : korabbiak)
            db.Exec("DROP INDEX IF EXISTS " + engine::QuoteIdentifier(i));
        for (const engine::TableDef* t : kivonatok)
            KivonatEpites(db, t->name);
        tx.Commit();
    } catch (const engine::DatabaseError&) {
    }
}

void AddMissingYearTables(engine::Database& db) {
    std::vector<const TableInfo*> missing;
    for (const TableInfo& info : TablaLista())
        if (info.defined && info.scope == TableScope::CompanyOptional && !db.TableExists(info.base))
            missing.push_back(&info);
    if (missing.empty())
        return;
    engine::Database::Transaction tx(db);
    for (const TableInfo* info : missing) {
        db.CreateTable(TablaDefinicio(info->base));
    }
    tx.Commit();
}

} // namespace data
