/*
 * Attaches the previous year's database of a company brought over from last year, and names that
 * company's tables in it; a free function finds that database file from an engine alias. The
 * constructor makes its checks in order: a path is given, the company row exists and is marked
 * "E", the previous code is valid, and the file exists. Any failed check leaves csatolas_ empty,
 * and Tabla then gives "" for every table.
 */
#include "documents/ElozoEviTablak.h"

#include "common/DbSetup.h"
#include "data/TableDefs.h"
#include "engine/EngineConfig.h"
#include "engine/Query.h"
#include "masterdata/ElozoEviCeg.h"
#include "payroll/CegAdatok.h"

#include <filesystem>

namespace documents {

ElozoEviTablak::ElozoEviTablak(engine::Database& db, const std::string& cegKod, const std::string& adatbazis)
    : db_(db) {
    if (adatbazis.empty())
        return;
    engine::Query ceg(&db);
    ceg.SetSQL("SELECT CG_NYITMOD, CG_ELOZOEVIKOD FROM Cegek WHERE CG_KOD = :kod");
    ceg.ParamByName("kod") = engine::Value(cegKod);
    ceg.Open();
    // Eof means the company is not in Cegek.
    if (ceg.Eof() || ceg.FieldByName("CG_NYITMOD").AsString() != "E")
        return;
    const std::string kod = ceg.FieldByName("CG_ELOZOEVIKOD").AsString();
    ceg.Close();
    // The code becomes part of table names: only three digits are one.
    if (!payroll::ErvenyesCegKod(kod))
        return;
    // The error_code overload gives false for a missing or unreadable path instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(adatbazis, ec))
        return;
    // elozoKod_ is set only after attaching succeeds, so Tabla never joins a code without a
    // schema.
    csatolas_ = std::make_unique<masterdata::ElozoEviCsatolas>(db, adatbazis);
    elozoKod_ = kod;
}

ElozoEviTablak::~ElozoEviTablak() = default;

std::string ElozoEviTablak::Tabla(const std::string& alap) const {
    if (!csatolas_)
        return {};
    // With schema "elozoev", alap "Szamfejt" and code "004", this gives "elozoev.Szamfejt_004".
    const std::string nev = csatolas_->Sema() + "." + data::CegTablaNev(alap, elozoKod_);
    // A previous-year database that lacks the table gives "", so no statement is built against a
    // table that is not there.
    return db_.TableExists(nev) ? nev : std::string();
}

std::string ElozoEviAdatbazis(const std::string& elozoEviAlias) {
    try {
        // An empty or unknown alias gives "" before any path is built.
        if (elozoEviAlias.empty() || !engine::EngineConfig::Load().AliasExists(elozoEviAlias))
            return {};
        const std::string utvonal = engine::DatabasePathInFolder(common::AliasUtvonal(elozoEviAlias));
        std::error_code ec;
        return std::filesystem::is_regular_file(utvonal, ec) ? utvonal : std::string();
    } catch (const std::exception&) {
        // an unreadable configuration or an alias without a folder: no previous year
        return {};
    }
}

} // namespace documents
