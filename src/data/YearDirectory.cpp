#include "data/YearDirectory.h"

#include "common/Dialogs.h"
#include "common/EvSajatFajlok.h"
#include "data/HatarKivonat.h"
#include "data/Jelenlet.h"
#include "data/Mentes.h"
#include "data/PrivateFiles.h"
#include "data/TableDefs.h"
#include "data/TemplateRows.h"
#include "engine/Errors.h"
#include "engine/IdegenFajl.h"
#include "engine/MutatottUt.h"
#include "engine/Names.h"
#include "engine/Table.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

namespace {
bool EvAdatbazisLetrehoz(const std::string& folder);
}

bool EnsureYearDatabase(const std::string& folder) {
    // What the system refused on the way (a folder this account may not search, say) is told in the
    // clerk's words, naming the file or folder; never the library's English text.
    try {
        return EvAdatbazisLetrehoz(folder);
    } catch (const fs::filesystem_error& e) {
        throw engine::EngineError(engine::ecCannotOpen,
                                  "Az év adatbázisa nem érhető el: " +
                                      (e.path1().empty() ? engine::DatabasePathInFolder(folder)
                                                         : engine::MutatottUt(e.path1().string())) +
                                      " (" + engine::FajlHibaOka(e.code().value()) + ")");
    }
}

namespace {

bool EvAdatbazisLetrehoz(const std::string& folder) {
    const fs::path target = engine::DatabasePathInFolder(folder);
    // An interrupted restore comes first: one of an earlier build may have moved the live database
    // aside, and an empty database must never be laid down in its place.
    FelbeszakadtMuveletekRendezese(folder, engine::kDatabaseFileName);
    if (fs::exists(target))
        return false;
    // The year's folder, when the program makes it, is as closed as the data it holds.
    if (const int h = common::MappaKeszit(folder); h != 0)
        throw fs::filesystem_error("create_directories", folder, std::error_code(h, std::generic_category()));

    // Built in a private work folder beside the target: a killed set-up leaves nothing that the next
    // start would take for a database, and the next start removes what it left.
    // A folder this account may not write in (a root's 0755 folder, a group's the clerk is not in yet)
    // is told as what it is, naming the folder, before any work folder is tried in it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw fs::filesystem_error("access", folder, std::error_code(errno, std::generic_category()));
    const char* prefix = ".uj-";
    RemoveStaleWorkFolders(folder, prefix);
    WorkFolder work(folder, prefix);
    const fs::path building = work.path() / engine::kDatabaseFileName;
    {
        engine::Database db(building.string());
        engine::Database::Transaction tx(db);
        CreateYearTables(db);
        LoadTemplateRows(db);
        db.Exec("PRAGMA user_version = " + std::to_string(kEvValtozat)); // made as this build makes a year
        tx.Commit();
    }
    // Shared as the year's folder is: the clerks of an office's other accounts open it too.
    common::EvAdatFajl(folder, building.string());
    SyncToDisk(building);
    const bool made = PutInPlace(building, target);
    SyncToDisk(folder);
    return made;
}

} // namespace

namespace {

// Reads the file once from start to end. The quick check visits every page in the order of the
// trees, which on a cold start means a random read per page; read in order first, the same pages
// come from the system's cache (a 200 MB year: about 1 s instead of 5 s, docs/PERFORMANCE.md).
// Opened by its name, as every file of the year is: only where a regular file of the clerk's or the
// office's stands there, never through a link nor waiting on a pipe another account laid at the name
// after SQLite's own opening. Whatever else stands there is left to SQLite's check to tell.
void ReadThrough(const std::string& path) {
    const int fd = engine::HasznalhatoFajlNyit(AT_FDCWD, path.c_str(), O_RDONLY, 0,
                                               fs::path(path).parent_path().string());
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
    // check as well: without the tables the set-up lays down it is no year database either. The
    // optional templates are not among them: a year of an earlier build lacks those that later
    // builds define, and its opening makes them (AddMissingYearTables).
    if (whole)
        for (const TableInfo& info : TablaLista())
            if (info.defined && info.scope != TableScope::CompanyFromDefinition &&
                info.scope != TableScope::CompanyOptional &&
                !db.TableExists(TablaDefinicio(info.base).name)) {
                whole = false;
                break;
            }
    if (!whole)
        throw engine::EngineError(engine::ecCorruptFile, DamagedYear(db.Path()));
}

namespace {

// What an opening says while it makes the year ready for this build, and while it waits for another
// workstation doing so.
constexpr const char* kFelkeszites =
    "Az év adatbázisát a program most készíti fel a mostani változatára. Ez csak az első megnyitáskor "
    "történik, nagy adatállománynál több percig is tarthat.";
// What it says instead when the year, of this build's version already, needs its record of payments
// repaired (another program's write left it wanting; whatever else it took is made again with it):
// no first opening's work, and any later opening may do it.
constexpr const char* kKivonatJavitas =
    "A program most helyreállítja az év adatbázisában a számfejtés kifizetéseinek kivonatát a számfejtés "
    "tételeiből; nagy adatállománynál több percig is tarthat.";
constexpr const char* kMasikIr =
    "Egy másik munkaállomás most ír az év adatbázisába; a program megvárja, amíg befejezi.";
constexpr const char* kMasikFelkeszit =
    "Egy másik munkaállomás most készíti fel az év adatbázisát a program mostani változatára; a program "
    "megvárja, amíg befejezi.";

// The year's opening lock, the file ".pelonar/evnyitas.zar" of the year's data directory. An opening
// holds it shared from before its first read of the year until it is ready; the one that makes the
// year ready for this build holds it alone while it writes. So a workstation that opens the year
// while another one makes it ready waits for it, saying so, instead of reading into its long write
// and being told after the engine's wait that the database is taken. A folder where the file cannot
// be made (read only) or a file system without locks leaves it unheld. What another account laid at
// the file's or the program's folder's place (a link, a pipe, a folder, a file of its own), or a file
// there this account may not open, refuses the opening, naming it: whoever holds that file's lock
// would hold every opening of the year, and an opening without the lock would upgrade the year under
// another workstation's opening.
class EvNyitasZar {
  public:
    explicit EvNyitasZar(const common::EvSajatMappa& sajat) : fd_(EvNyitasZarNyitas(sajat)) {
        if (fd_ < 0 && Elutasitja(sajat, -fd_))
            throw engine::EngineError(engine::ecCannotOpen, Uzenet(sajat, -fd_));
    }
    ~EvNyitasZar() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    EvNyitasZar(const EvNyitasZar&) = delete;
    EvNyitasZar& operator=(const EvNyitasZar&) = delete;

    void Megosztott() { Vesz(LOCK_SH); }
    void Kizarolagos() {
        if (fd_ >= 0)
            ::flock(fd_, LOCK_UN); // two openers asking for it alone at once must not hold each other up
        Vesz(LOCK_EX);
    }

  private:
    // Whether the failure `hiba` is what stands at the place rather than a folder where nothing can
    // be made: the latter (a year kept read-only) is opened without the lock, as ever.
    static bool Elutasitja(const common::EvSajatMappa& sajat, int hiba) {
        if (hiba == EROFS || hiba == ENOENT)
            return false;
        if (hiba != EACCES && hiba != EPERM)
            return true;
        struct stat st {};
        return sajat.Fd() >= 0 && ::fstatat(sajat.Fd(), kEvNyitasZarNev, &st, AT_SYMLINK_NOFOLLOW) == 0;
    }
    // The file named, or the program's folder where that is what failed, with why and what to do.
    static std::string Uzenet(const common::EvSajatMappa& sajat, int hiba) {
        const bool aMappa = sajat.Fd() < 0;
        return "Az év nem nyitható meg, mert a megnyitás zárja nem használható: " +
               (aMappa ? sajat.Ut() : EvNyitasZarFajl(sajat.Ev())) + " (" + engine::SajatFajlHibaOka(hiba) +
               (hiba == EACCES || hiba == EPERM ? "; a fájlt egy másik felhasználó hozta létre: ő, vagy a "
                                                  "rendszergazda (root) törölje, a "
                                                  "program a következő megnyitáskor újra létrehozza"
                                                : "") +
               ").\rA zár nélkül a program nem veheti észre, ha egy másik munkaállomás éppen megnyitja vagy "
               "felkészíti az évet, ezért addig nem nyitja meg.";
    }

    void Vesz(int mod) {
        if (fd_ < 0 || ::flock(fd_, mod | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return;
        const common::Varjon varj(kMasikFelkeszit);
        while (::flock(fd_, mod) != 0 && errno == EINTR) {
        }
    }
    int fd_ = -1;
};

// The optional templates the year lacks (see AddMissingYearTables).
std::vector<const TableInfo*> HianyzoEvTablak(engine::Database& db) {
    std::vector<const TableInfo*> missing;
    for (const TableInfo& info : TablaLista())
        if (info.defined && info.scope == TableScope::CompanyOptional && !db.TableExists(info.base))
            missing.push_back(&info);
    return missing;
}

// The stored tables whose definition has indexes: the templates and every company's copy.
std::vector<engine::TableDef> IndexesTablak(engine::Database& db) {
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
    return tablak;
}

// The year's payroll tables: the template's and every company's.
std::vector<std::string> SzamfejtTablak(engine::Database& db) {
    std::vector<std::string> t;
    for (const engine::TableDef& d : IndexesTablak(db))
        if (SzamfejtTabla(d.name))
            t.push_back(d.name);
    return t;
}

// The indexes the defaults were read from before the record, where a payroll table has them: each
// cost every store. A build before the record on another workstation makes them again at its opening.
std::vector<std::string> KorabbiIndexekOlvasasa(engine::Database& db) {
    std::vector<std::string> v;
    engine::Statement van(db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE");
    for (const std::string& t : SzamfejtTablak(db))
        for (const std::string& i : KorabbiHatarIndexek()) {
            van.Reset();
            van.Bind(1, engine::Value(t + "#" + i));
            const bool megvan = van.Step();
            van.Reset(); // no read left open on the schema the write changes
            if (megvan)
                v.push_back(t + "#" + i);
        }
    return v;
}

// The year's version: how many steps of the upgrade below it has had (SQLite's user version of the
// file; a year of a build before the steps has none, 0, and so has one whose version another program
// set below 0).
int EvValtozata(engine::Database& db) {
    engine::Statement st(db, "PRAGMA user_version");
    return st.Step() ? std::max(0, static_cast<int>(st.ColumnInt(0))) : 0;
}

// The steps by which a year of an earlier build becomes one of this build, in their order. Each runs
// once, in a transaction of its own that also records it as the year's version. A shipped step keeps
// its number and its purpose: a field or a fix of the data that a later build makes in a year is a new
// step at the end (and kEvValtozat the number of steps). What follows from the definitions alone (a
// template, an index, the record of payments with its triggers) is made as the build that runs the
// step makes it: steps 1 and 3 to 7 make it for a year of an earlier version (so a step of the record
// made by a later build does what the last one does, and the ones after it make nothing new), and
// every opening of a year of this version makes again what is missing or differs (JavitasKell). A new
// step of the record's make-up still counts: it is what an earlier build refuses the year by.
struct FelkeszitesLepes {
    const char* mit; // what the clerk is told when it cannot run now
    void (*fut)(engine::Database&);
};

// 1. The optional templates and the indexes of the tables' definitions that the year lacks.
void HianyzoTablakEsIndexek(engine::Database& db) {
    AddMissingYearTables(db);
    for (const engine::TableDef& t : IndexesTablak(db))
        db.CreateMissingIndexes(t);
}

// 2. The builds before the record of payments shipped the parent's working-time allowance (108) as
// not wage-type: the pay codes beside a payroll table without a record get the shipped flag.
void Jogcim108(engine::Database& db) {
    for (const std::string& t : SzamfejtTablak(db))
        if (!VanKivonat(db, t))
            KorabbiJogcimekJavitasa(db, t);
}

// 3. Every payroll table's record of payments with the triggers that keep it, as this build makes it,
// made of its rows; the indexes the defaults were read from before dropped. Steps 4 to 7 run it again.
void Kivonatok(engine::Database& db) {
    for (const std::string& i : KorabbiIndexekOlvasasa(db))
        db.Exec("DROP INDEX IF EXISTS " + engine::QuoteIdentifier(i));
    for (const std::string& t : SzamfejtTablak(db))
        if (!KivonatRendben(db, t))
            KivonatEpites(db, t);
}

// The fields of the payroll table's definition that a payroll table of an earlier build lacks (a
// year before step 8, a company's tables restored from its backup): those added to the definition
// since, all texts, at its end.
std::vector<const engine::FieldDef*> HianyzoSzamfejtMezok(engine::Database& db, const std::string& tabla) {
    std::set<std::string> van;
    engine::Statement st(db, "SELECT name FROM pragma_table_info(?1)");
    st.Bind(1, engine::Value(tabla));
    while (st.Step())
        van.insert(engine::AsciiUpper(st.Column(0).AsString()));
    std::vector<const engine::FieldDef*> hianyzik;
    for (const engine::FieldDef& f : TablaDefinicio("Szamfejt").fields)
        if (!van.count(engine::AsciiUpper(f.name)))
            hianyzik.push_back(&f);
    return hianyzik;
}

// 8. The marks of the payroll items: the figures the clerk typed (SF_BEIRT) and the recurring items he
// deleted from a payment (SF_TOROLTRJ). A row stored before has neither: the payroll reads its figures
// as the build that stored it read them (KorabbiJelolesek, payroll/KorabbiJelek.h), which a row of
// this build, whose mark is never empty, is told apart from; no recurring item was deleted from its
// payment.
void SzamfejtJelek(engine::Database& db) {
    for (const std::string& t : SzamfejtTablak(db))
        for (const engine::FieldDef* f : HianyzoSzamfejtMezok(db, t)) {
            if (f->type != engine::FieldType::String)
                throw engine::EngineError(
                    engine::ecInvalidStructure,
                    "A(z) " + t + " táblához a(z) " + f->name + " mező nem adható hozzá", t, f->name);
            db.Exec("ALTER TABLE " + engine::QuoteTableName(t) + " ADD COLUMN " +
                    engine::QuoteIdentifier(f->name) + " VARCHAR(" + std::to_string(f->size) + ")");
        }
}

} // namespace

std::string UjabbValtozatUzenet(const std::string& path) {
    return "Az év adatbázisát a program egy újabb változata használta: " + path +
           "\rEzzel a változattal nem nyitható meg. Frissítse a programot a legújabb változatra!";
}

bool EvUjabbValtozatu(engine::Database& db) {
    try {
        return EvValtozata(db) > kEvValtozat;
    } catch (const engine::DatabaseError&) {
        return false;
    }
}

std::string MasikFrissitetteUzenet(const std::string& path) {
    return "Az év adatbázisát egy másik munkaállomás közben a program egy újabb változatára frissítette: " +
           path + "\rEzzel a változattal nem írható tovább. Frissítse a programot a legújabb változatra!";
}

namespace {

constexpr FelkeszitesLepes kLepesek[] = {
    {"a hiányzó sablontáblák és indexek", HianyzoTablakEsIndexek},
    {"a 108-as jogcím bérjellege", Jogcim108},
    {"a számfejtés kifizetéseinek kivonata", Kivonatok},
    // 4. The record with its table of marks, which every form of write keeps (REPLACE included): the
    // record of step 3 made anew. A build of version 3 refuses the year from then on, so the two
    // never make each other's record again by turns.
    {"a számfejtés kifizetéseinek kivonata minden írásfajta alatt", Kivonatok},
    // 5. The record with fewer index rows a payment (a field's largest values indexed where they
    // differ from its smallest, the payments with an empty row alone): made anew. A build of version
    // 4 refuses the year from then on, so the two never make each other's record again by turns.
    {"a számfejtés kifizetéseinek kivonata kevesebb indexszel", Kivonatok},
    // 6. The record without indexes, the defaults read from its months' rows of ranges: made anew. A
    // build of version 5 refuses the year from then on.
    {"a számfejtés kifizetéseinek kivonata hónapok szerint", Kivonatok},
    // 7. The months' rows kept by the record's own triggers, whoever writes the record's rows, and a
    // write that gives a row the id of another row marking that row's payment: made anew. A build of
    // version 6 refuses the year from then on. The builds of versions 4 to 6 still open on the year
    // when the step runs need no wait: their stores write the record's rows, which the triggers follow
    // into the months; one of version 3 fails its stores (its record's column of marks is gone),
    // rolled back.
    {"a számfejtés kifizetéseinek kivonata, hónapjait az adatbázis vezeti", Kivonatok},
    {"a számfejtési tételek kézzel beírt értékeinek jele", SzamfejtJelek},
};
static_assert(std::size(kLepesek) == kEvValtozat);
static_assert(kLepesek[kJogcim108Valtozat - 1].fut == Jogcim108);

// Whether the record of the payroll table `t` needs a repair: not in order, a row of it left behind
// by a write, or no longer accounting for its table's first and last rows (KivonatEgyezik: emptied,
// say). Reads only.
bool KivonatJavitasKell(engine::Database& db, const std::string& t) {
    return !KivonatRendben(db, t) || VanElavultSor(db, t) || !KivonatEgyezik(db, t);
}

// What a year of this version may still lack, because another build or program touched its
// structure after its steps: a template, an index of a definition, a payroll table's record
// (KivonatJavitasKell); or what it holds of a build before the record (its indexes, which such a build
// makes again at its opening). Reads only.
bool JavitasKell(engine::Database& db) {
    if (!HianyzoEvTablak(db).empty() || !KorabbiIndexekOlvasasa(db).empty())
        return true;
    for (const engine::TableDef& t : IndexesTablak(db)) {
        if (!db.MissingIndexes(t).empty())
            return true;
        if (SzamfejtTabla(t.name) &&
            (KivonatJavitasKell(db, t.name) || !HianyzoSzamfejtMezok(db, t.name).empty()))
            return true;
    }
    return false;
}

// What the clerk is told while the year is made ready: the steps of a year of an earlier version, or
// the repair of a record of payments another program's write left wanting, which any later opening may
// find too.
const char* FelkeszitesSzovege(engine::Database& db) {
    if (EvValtozata(db) < kEvValtozat)
        return kFelkeszites;
    for (const std::string& t : SzamfejtTablak(db))
        if (KivonatJavitasKell(db, t))
            return kKivonatJavitas;
    return kFelkeszites;
}

// Whether the year needs a write to be ready for this build; reads only. A year of a later build is
// refused: this build does not know what its steps made, and must not write it.
bool FelkeszitesKell(engine::Database& db) {
    const int v = EvValtozata(db);
    if (v > kEvValtozat)
        throw engine::EngineError(engine::ecInvalidStructure, UjabbValtozatUzenet(db.Path()));
    return v < kEvValtozat || JavitasKell(db);
}

// Every month's row of ranges compared with the one the record's rows make now, and those that differ
// (left to the record's rows by a write, or written past the record's triggers) made again: a read of
// the record, and a write only where a month differs. It waits for no other workstation: a year
// another one is writing, or one opened read-only, keeps such a month for a later opening, untold;
// meanwhile the defaults read its row as it stands (a month left to the record's rows, from those
// rows; a row written past the triggers, as written).
void HonapokPontositasaNyitaskor(engine::Database& db) {
    struct Varakozas {
        engine::Database& db;
        const int korabbi = db.BusyTimeout();
        ~Varakozas() { db.SetBusyTimeout(korabbi); }
    } varakozas{db};
    db.SetBusyTimeout(0);
    try {
        for (const std::string& t : SzamfejtTablak(db))
            if (KivonatRendben(db, t))
                HonapokPontositasa(db, t);
    } catch (const engine::DatabaseError&) {
    }
}

// What the opening says while it waits for the other workstations that have the year open before it
// upgrades it (their names between), and what it says when the clerk gives the wait up.
constexpr const char* kFelkeszitesreVar = "Az évet más munkaállomáson is megnyitották: ";
constexpr const char* kFelkeszitesreVarVege =
    ". A program mostani változata csak akkor készítheti fel az év adatbázisát, ha ott kiléptek a "
    "programból; a program megvárja, amíg kilépnek. A Mégse gombbal a program csökkentett módban indul, "
    "az adatok nem változnak.";
constexpr const char* kFelkeszitesElmaradt =
    "Az év adatbázisát a program nem készítette fel a mostani változatára, mert más munkaállomáson is "
    "megnyitották az évet. Az adatok nem változtak; a program a következő indításkor újra megpróbálja.";

// The other workstations that have the year open, named as the wait tells them; empty when none.
std::optional<std::string> FelkeszitesreVar(const common::EvSajatMappa& sajat) {
    const std::vector<std::string> kik = EvetHasznalok(sajat);
    if (kik.empty())
        return std::nullopt;
    std::string nevek;
    for (const auto& kit : kik)
        nevek += (nevek.empty() ? "" : ", ") + kit;
    return kFelkeszitesreVar + nevek + kFelkeszitesreVarVege;
}

void NemSikerult(const char* mit, const engine::DatabaseError& e) {
    common::Dlg().Warning("Az év adatbázisát a program nem tudta felkészíteni a mostani változatára (" +
                          std::string(mit) + "): " + e.what() +
                          "\rA program az év következő megnyitásakor újra megpróbálja.");
}

} // namespace

std::unique_ptr<engine::Database> OpenYearDatabase(const common::EvSajatMappa& sajat,
                                                   std::unique_ptr<EvJelenlet>* jelenlet) {
    const std::string& folder = sajat.Ev();
    const std::string path = engine::DatabasePathInFolder(folder);
    EvNyitasZar zar(sajat);
    zar.Megosztott();
    // The opener's own database is given the rights of the year's data (common::EvAdatFajl says whom
    // it is open to): what an earlier build gave it otherwise is mended at its owner's next opening.
    common::EvAdatFajl(folder, path);
    // A statement of this workstation that waits for another one's write says so once the wait has
    // lasted a second, until it gets the database or is told that the other one holds it: from the
    // connection's first read on, the opening's own included.
    auto varj = std::make_shared<std::optional<common::Varjon>>();
    engine::BusyWaitNotifier ertesites{[varj] { varj->emplace(kMasikIr); },
                                       [varj] {
                                           if (*varj)
                                               (*varj)->Tart();
                                       },
                                       [varj] { varj->reset(); }};
    std::unique_ptr<engine::Database> db;
    bool felkeszites = false;
    try {
        db = std::make_unique<engine::Database>(path, std::move(ertesites));
        CheckYearDatabase(*db);
        felkeszites = FelkeszitesKell(*db);
    } catch (const engine::EngineError& e) {
        if (e.Code() == engine::ecCorruptFile)
            throw engine::EngineError(engine::ecCorruptFile, DamagedYear(path));
        // A year another workstation holds past the wait is busy, not damaged: the refusal names it.
        if (e.Code() == engine::ecLocked)
            throw engine::EngineError(engine::ecLocked,
                                      std::string(e.what()) + " (az év adatbázisa: " + path + ")");
        throw;
    }
    // The year made ready for this build: a step that may write for minutes at a large year (every
    // company's payroll record built anew, say) happens once, by one workstation, with "Várjon" and why.
    // A step of the upgrade runs only while no other workstation has the year open: one of an earlier
    // build would go on writing into the year the step changed, as that build writes it. Under the
    // lock held alone no workstation is half way through its opening, and each one that has the year
    // open has its presence; one of an earlier build that opens the year after the step refuses it by
    // its version. The wait names them and lets the clerk give it up; meanwhile the lock is held
    // shared, so that an earlier build's opening under way ends and is waited for in its turn, while
    // another one of this build waits for the lock and finds the year ready after.
    if (felkeszites) {
        zar.Kizarolagos();
        while (FelkeszitesKell(*db) && EvValtozata(*db) < kEvValtozat) {
            std::optional<std::string> masok;
            try {
                masok = FelkeszitesreVar(sajat);
            } catch (const JelenletHiba& e) {
                throw engine::EngineError(engine::ecLocked,
                                          std::string(e.what()) + "\r" + kFelkeszitesElmaradt);
            }
            if (!masok)
                break;
            zar.Megosztott();
            bool kileptek = false;
            try {
                kileptek = common::Dlg().VarakozasAmig([&sajat] { return FelkeszitesreVar(sajat); });
            } catch (const JelenletHiba& e) {
                throw engine::EngineError(engine::ecLocked,
                                          std::string(e.what()) + "\r" + kFelkeszitesElmaradt);
            }
            if (!kileptek)
                throw engine::EngineError(engine::ecLocked, std::string(kFelkeszitesElmaradt) +
                                                                " (az év adatbázisa: " + path + ")");
            zar.Kizarolagos();
        }
        if (FelkeszitesKell(*db)) {
            const common::Varjon varj(FelkeszitesSzovege(*db));
            UpgradeYearDatabase(*db);
        }
    }
    HonapokPontositasaNyitaskor(*db);
    // Made while the opening lock is still held: a restore that finds the lock free finds it too. Not
    // before, or two workstations of this build opening a year to upgrade would wait for each other.
    if (jelenlet)
        *jelenlet = std::make_unique<EvJelenlet>(sajat);
    return db;
}

void KorabbiJogcimekJavitasa(engine::Database& db, const std::string& szamfejtTabla) {
    const std::string jogcim = "Jogcim" + szamfejtTabla.substr(std::string_view("Szamfejt").size());
    if (!db.TableExists(jogcim))
        return;
    db.Exec("UPDATE " + engine::QuoteTableName(jogcim) +
            " SET JC_BERJELL = 'I' WHERE JC_KOD = '108' AND JC_BERJELL = 'N'");
}

void UpgradeYearDatabase(engine::Database& db) {
    // A step that cannot run now (another workstation writing past the engine's wait, a read-only
    // folder) is told, and it and the steps after it are left to the next opening.
    for (;;) {
        int v = 0;
        try {
            v = EvValtozata(db);
            if (v >= kEvValtozat)
                break;
            engine::Database::Transaction tx(db);
            if (EvValtozata(db) == v) { // read again inside: the step is done once
                kLepesek[v].fut(db);
                db.Exec("PRAGMA user_version = " + std::to_string(v + 1));
            }
            tx.Commit();
        } catch (const engine::DatabaseError& e) {
            NemSikerult(kLepesek[v].mit, e);
            return;
        }
    }
    // A year of this version that another build or program touched since: the structure of the
    // steps made again where it is missing, the record's rows left behind made again. The 108 flag
    // is not: a code the clerk changed since keeps the clerk's value.
    try {
        if (JavitasKell(db)) {
            engine::Database::Transaction tx(db);
            HianyzoTablakEsIndexek(db);
            SzamfejtJelek(db);
            Kivonatok(db);
            for (const std::string& t : SzamfejtTablak(db)) {
                if (VanElavultSor(db, t))
                    ElavultSorokEpitese(db, t);
                // Its rows written past its triggers (emptied, say, and a payment stored since by an
                // earlier build, which never checks): made anew of the table's rows.
                if (!KivonatEgyezik(db, t))
                    KivonatEpites(db, t);
            }
            tx.Commit();
        }
    } catch (const engine::DatabaseError& e) {
        NemSikerult("az év táblái, indexei és kivonatai", e);
    }
}

void AddMissingYearTables(engine::Database& db) {
    const std::vector<const TableInfo*> missing = HianyzoEvTablak(db);
    if (missing.empty())
        return;
    engine::Database::Transaction tx(db);
    for (const TableInfo* info : missing) {
        db.CreateTable(TablaDefinicio(info->base));
    }
    tx.Commit();
}

} // namespace data
