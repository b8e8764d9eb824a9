#include "data/YearDirectory.h"

#include "data/TableDefs.h"
#include "engine/Errors.h"
#include "engine/Table.h"

#include "data/TemplateRows.h"

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace data {

void CreateYearTables(engine::Database& db) {
    for (const TableInfo& info : TablaLista()) {
        if (!info.defined || info.scope == TableScope::CompanyFromDefinition)
            continue;
        db.CreateTable(TablaDefinicio(info.base));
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

// The rows the templates start with: the shipped template rows of the year (value sets, pay item
// codes, calendar, occupation codes, import mapping) where the build carries them. The value-set row
// that start-up needs, the user name (type "0", code "02"), is made empty when the rows lack it, so
// that the first start asks for the name.
void LoadTemplateRows(engine::Database& db) {
    for (const TemplateTable& t : ShippedTemplates())
        FillTable(db, t.table, t.columns, t.rows);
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
    if (fs::exists(target))
        return false;
    fs::create_directories(folder);

    const fs::path building = target.string() + ".new." + std::to_string(::getpid());
    fs::remove(building);
    try {
        engine::Database db(building.string());
        engine::Database::Transaction tx(db);
        CreateYearTables(db);
        LoadTemplateRows(db);
        tx.Commit();
    } catch (...) {
        std::error_code ec;
        fs::remove(building, ec);
        fs::remove(building.string() + "-journal", ec);
        throw;
    }
    return PutInPlace(building, target);
}

} // namespace data
