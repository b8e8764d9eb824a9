#include "common/DbSetup.h"
#include "common/Szoveg.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "engine/Database.h"
#include "engine/EngineConfig.h"

#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace common {

namespace {

std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::map<std::string, engine::Database*>& Registry() {
    static std::map<std::string, engine::Database*> r;
    return r;
}

// An index beyond an array, as the checked arrays of the original report it.
[[noreturn]] void RangeCheck() {
    throw std::out_of_range("Az index kívül esik a tömb határain.");
}

} // namespace

void RegisterAliasDatabase(const std::string& aliasName, engine::Database* db) {
    if (db)
        Registry()[Upper(aliasName)] = db;
    else
        Registry().erase(Upper(aliasName));
}

bool LocalShareVizsgal() {
    engine::EngineConfig cfg = engine::EngineConfig::Load();
    for (const auto& e : cfg.Values("\\SYSTEM\\INIT"))
        if (Upper(e.name) == "LOCAL SHARE") {
            std::string v = common::Trim(e.value);
            for (char& c : v)
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
            return v == "TRUE";
        }
    return false;
}

BeallitasAllapot BeallitasVizsgal(const std::string& aliasNev,
                                  const std::vector<std::string>& ismertAliasok) {
    BeallitasAllapot a;
    engine::EngineConfig cfg;
    try {
        cfg = engine::EngineConfig::Load();
    } catch (const std::exception&) {
        return a; // a file that cannot be read at all is told where it is first read
    }
    // A folder that is no full path would be looked for under whichever folder the program was
    // started in.
    try {
        a.evMegvan = cfg.AliasPath(aliasNev).rfind('/', 0) == 0;
    } catch (const engine::DatabaseError&) {
        a.evMegvan = false;
    }
    int sor = cfg.HibasSor();
    std::string szoveg = cfg.HibasSorSzovege(), ok = cfg.HibasSorOka();
    // A file of aliases without the year's: the program would make a year of the clerk's own, while
    // the office's is likely behind a name mistyped.
    if (sor == 0 && !cfg.AliasExists(aliasNev))
        for (const std::string& nev : cfg.AliasNames()) {
            bool ismert = false;
            for (const std::string& i : ismertAliasok)
                ismert = ismert || Upper(i) == Upper(nev);
            if (ismert || cfg.AliasSora(nev).first == 0)
                continue;
            std::tie(sor, szoveg) = cfg.AliasSora(nev);
            ok = "A program a(z) " + aliasNev +
                 " adatbázisnevet keresi, ez a sor egy másikat ad meg: ha ez az "
                 "év mappája, írja át a nevet " +
                 aliasNev + " névre.";
            a.evMegvan = false;
            break;
        }
    if (sor == 0)
        return a;
    a.hiba = "A program beállítófájljának (" + cfg.Path() + ") " + std::to_string(sor) +
             ". sorát a program nem tudja értelmezni:\r" + szoveg + "\r" + ok +
             "\rA program ezt a fájlt nem írja felül";
    a.hiba += a.evMegvan
                  ? ", a beállításait most csak erre a futásra jegyzi meg. Javítsa ki a sort, és indítsa "
                    "újra a programot."
                  : ", és az év mappáját (a(z) " + aliasNev +
                        " adatbázisnév PATH beállítását) nem találja "
                        "benne, ezért most befejeződik. Javítsa ki a sort, és indítsa újra a programot.";
    return a;
}

void BdeKonfigBeallit(const std::string& entry, const std::string& value) {
    try {
        size_t semi = entry.find(';');
        if (semi == std::string::npos)
            throw std::runtime_error("A beállítás neve pontosvesszővel tagolt útvonal és név kell legyen: " +
                                     entry);
        std::string path = entry.substr(0, semi);
        std::string name = entry.substr(semi + 1);
        engine::EngineConfig cfg = engine::EngineConfig::Load();
        if (!cfg.HasSection(path))
            throw std::runtime_error("Nincs ilyen beállítási útvonal: " + path);
        if (!cfg.SetValue(path, name, value))
            throw std::runtime_error("A(z) " + entry + " bejegyzés nincs a beállítások között.");
        cfg.Save();
    } catch (const std::exception& e) {
        Dlg().Error(HibaSzoveg(e));
    }
}

void AliasLetrehoz(const std::string& aliasName, const std::string& folder) {
    try {
        engine::EngineConfig cfg = engine::EngineConfig::Load();
        if (cfg.AliasExists(aliasName))
            return;
        cfg.AddAlias(aliasName, "PARADOX", folder);
        cfg.Save();
        if (!engine::EngineConfig::Load(cfg.Path()).AliasExists(aliasName))
            Dlg().Warning("Az \"Alias\" létrehozása nem sikerült!");
    } catch (const std::exception& e) {
        Dlg().Error(std::string("HIBA történt az \"Alias\" létrehozásakor! \r") + HibaSzoveg(e));
    }
}

std::string AliasUtvonal(const std::string& aliasName) {
    return engine::EngineConfig::Load().AliasPath(aliasName);
}

bool ParadoxTablaLetrehoz(const std::string& databaseName, const std::string& tableName,
                          const std::vector<std::string>& names, const std::string& indexFields,
                          const std::vector<uint8_t>& types, const std::vector<int32_t>& sizes) {
    try {
        engine::TableDef def;
        def.name = tableName;
        for (size_t k = 0; k < names.size(); ++k) {
            if (k >= types.size())
                RangeCheck();
            engine::FieldDef f;
            f.name = names[k];
            switch (types[k]) {
            case ftString:
                if (k >= sizes.size())
                    RangeCheck();
                if (sizes[k] < 1 || sizes[k] > 255)
                    throw engine::EngineError(engine::ecInvalidStructure,
                                              "A(z) '" + names[k] + "' mező mérete érvénytelen", tableName,
                                              names[k]);
                f.type = engine::FieldType::String;
                f.size = sizes[k];
                break;
            case ftSmallint:
                f.type = engine::FieldType::SmallInt;
                break;
            case ftInteger:
                f.type = engine::FieldType::Integer;
                break;
            case ftBoolean:
                f.type = engine::FieldType::Boolean;
                break;
            case ftFloat:
                f.type = engine::FieldType::Float;
                break;
            case 7:
                f.type = engine::FieldType::Float;
                break; // currency
            case ftDate:
                f.type = engine::FieldType::Date;
                break;
            case 16:
                f.type = engine::FieldType::Memo;
                break; // memo
            default:
                throw engine::EngineError(engine::ecInvalidStructure,
                                          "A(z) '" + names[k] + "' mező típusa érvénytelen", tableName,
                                          names[k]);
            }
            def.fields.push_back(f);
        }
        if (!common::Trim(indexFields).empty()) {
            std::string cur;
            for (char c : indexFields + ";") {
                if (c == ';') {
                    if (!common::Trim(cur).empty())
                        def.primaryKey.push_back(common::Trim(cur));
                    cur.clear();
                } else {
                    cur += c;
                }
            }
        }
        auto it = Registry().find(Upper(databaseName));
        if (it != Registry().end()) {
            it->second->CreateTable(def);
        } else {
            engine::Database db(engine::DatabasePathInFolder(AliasUtvonal(databaseName)));
            db.CreateTable(def);
        }
        return true;
    } catch (const std::exception& e) {
        Dlg().Error(std::string("HIBA történt a tábla létrehozásakor! \r") + HibaSzoveg(e));
        return false;
    }
}

} // namespace common
