#include "common/DbSetup.h"
#include "common/Szoveg.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "engine/Database.h"
#include "engine/EngineConfig.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// What the clerk writes at the end of the file for the office's year (README.md, step 4), a line of
// the box each: only what the file lacks. The system section a file already holds is never listed
// again, nor its shared-access setting (the start switches that on itself where the file lacks it):
// pasted at the end, after an alias's section, the setting would fall into the alias's section, and a
// second system section would be the one told as already there, on every start.
std::string IrodaSorai(const engine::EngineConfig& cfg, const std::string& aliasNev) {
    return (cfg.HasSection("\\SYSTEM\\INIT") ? std::string() : "[\\SYSTEM\\INIT]\rLOCAL SHARE=TRUE\r") +
           "[ALIAS " + aliasNev + "]\rTYPE=PARADOX\rPATH=/srv/pelonar/2015";
}

constexpr const char* kVege = "\rA program ezt a fájlt nem írja át, évet nem hoz létre, és most befejeződik.";

// A file that names no folder for the year (no alias of it, last year's only, nothing at all).
std::string NincsEvUzenet(const engine::EngineConfig& cfg, const std::string& aliasNev,
                          const std::vector<std::string>& ismertAliasok, const std::string& sajatEv) {
    std::string s = "A program beállítófájljában (" + cfg.Path() + ") nincs meg az év mappája: ";
    std::string mas;
    for (const std::string& nev : cfg.AliasNames())
        if (cfg.AliasSora(nev).first != 0)
            mas += (mas.empty() ? "" : ", ") + std::to_string(cfg.AliasSora(nev).first) +
                   ". sor: " + cfg.AliasSora(nev).second;
    if (cfg.AliasNames().empty() && !cfg.HasSection("\\SYSTEM\\INIT"))
        s += "a fájl üres, ";
    s += "hiányzik belőle a(z) [ALIAS " + aliasNev + "] szakasz a PATH beállítással";
    if (!mas.empty()) {
        bool elozo = true;
        for (const std::string& nev : cfg.AliasNames())
            elozo = elozo && ismertAliasok.size() > 1 && Upper(nev) == Upper(ismertAliasok[1]);
        s += elozo ? " (a fájlban csak az előző év adatbázisneve áll: " + mas + ")"
                   : " (a fájlban más adatbázisnév áll: " + mas + ")";
    }
    return s +
           ".\rHa az iroda közös évén dolgozik, írja a fájl végére ezeket a sorokat, a PATH után az év "
           "mappájával, ahogy a rendszergazda létrehozta:\r" +
           IrodaSorai(cfg, aliasNev) +
           "\rHa egyedül, a saját évén dolgozik, törölje a fájlt: a program akkor a(z) " + sajatEv +
           " mappában hozza létre az évet." + kVege;
}

// Whose an account or group is, by its name where it has one.
std::string FiokNeve(uid_t uid) {
    const passwd* p = ::getpwuid(uid);
    return p ? p->pw_name : std::to_string(uid);
}
std::string CsoportNeve(gid_t gid) {
    const group* g = ::getgrgid(gid);
    return g ? g->gr_name : std::to_string(gid);
}

// What stands at the year's folder's full path: a folder the clerk may reach (`hianya` empty), or why
// not, in words: no folder at all, something else than a folder, or a folder on the way that the
// clerk's account may not enter (`jog`: the folder may well be there, only the rights keep the
// clerk out, and the words name the folder and whose it is).
struct MappaAllapot {
    std::string hianya;
    bool jog = false;
};

MappaAllapot MappaHianya(const std::string& ut) {
    struct stat st {};
    if (::stat(ut.c_str(), &st) == 0)
        return {S_ISDIR(st.st_mode) ? std::string() : "Ezen a néven nem mappa áll (" + ut + ")."};
    if (errno != EACCES)
        return {"Ez a mappa nem létezik (" + ut + ")."};
    // The first folder of the path the account may not enter: the one whose rights keep the clerk out.
    std::string tiltott;
    for (std::size_t per = 0; per != std::string::npos; per = ut.find('/', per + 1)) {
        const std::string eddig = per == 0 ? std::string("/") : ut.substr(0, per);
        if (::faccessat(AT_FDCWD, eddig.c_str(), X_OK, AT_EACCESS) != 0) {
            tiltott = eddig;
            break;
        }
    }
    std::string s = "Ehhez a mappához (" + ut + ") ennek a felhasználónak (" + FiokNeve(::geteuid()) +
                    ") nincs hozzáférése";
    if (!tiltott.empty()) {
        s += ": a(z) " + tiltott + " mappába nem léphet be";
        if (::stat(tiltott.c_str(), &st) == 0) {
            char jogok[8];
            std::snprintf(jogok, sizeof jogok, "%04o", static_cast<unsigned>(st.st_mode & 07777));
            s += " (tulajdonosa " + FiokNeve(st.st_uid) + ", csoportja " + CsoportNeve(st.st_gid) +
                 ", jogai " + jogok + ")";
        }
    }
    return {s + ". Ha ez az iroda közös évének mappája, a rendszergazda (root) vegye fel a felhasználót a "
                "mappa csoportjába, vagy adja meg a csoportnak a belépés jogát a mappába (README.md); a "
                "felhasználó utána jelentkezzen be újra.",
            true};
}

// A file whose PATH names a folder that is not there (a typo, a folder not made yet), or one the
// clerk's account may not reach.
std::string NincsMappaUzenet(const engine::EngineConfig& cfg, const std::string& aliasNev,
                             const MappaAllapot& m) {
    const auto [sor, szoveg] = cfg.AliasPathSora(aliasNev);
    return "A program beállítófájljának (" + cfg.Path() + ") " + std::to_string(sor) +
           ". sora az év mappáját adja meg:\r" + szoveg + "\r" + m.hianya +
           (m.jog ? " Ha a sor elírás, javítsa ki: a PATH után az iroda közös évének mappája álljon, ahogy a "
                    "rendszergazda létrehozta."
                  : " Javítsa ki a sort: a PATH után az iroda közös évének mappája álljon, ahogy a "
                    "rendszergazda létrehozta, például:\rPATH=/srv/pelonar/2015\rHa a mappa még nincs meg, a "
                    "rendszergazda (root) hozza létre (README.md). A beállítófájl szerinti mappát a program "
                    "nem hozza létre maga.") +
           kVege;
}

} // namespace

BeallitasAllapot BeallitasVizsgal(const std::string& aliasNev, const std::vector<std::string>& ismertAliasok,
                                  const std::string& sajatEv) {
    BeallitasAllapot a;
    engine::EngineConfig cfg;
    try {
        cfg = engine::EngineConfig::Load();
    } catch (const std::exception&) {
        return a; // a file that cannot be read at all is told where it is first read
    }
    // Without a file the clerk works alone: the year is made in the base folder, and the file with it.
    std::error_code ec;
    a.fajlVan = std::filesystem::exists(std::filesystem::symlink_status(cfg.Path(), ec));
    if (!a.fajlVan)
        return a;
    // A folder that is no full path would be looked for under whichever folder the program was
    // started in; one that is not there is never made in the file's name: the line holds a typo as
    // likely as a folder to make.
    std::string ut;
    try {
        ut = cfg.AliasPath(aliasNev);
    } catch (const engine::DatabaseError&) {
    }
    const bool teljes = ut.rfind('/', 0) == 0;
    const MappaAllapot hely = teljes ? MappaHianya(ut) : MappaAllapot{};
    const bool mappa = teljes && hely.hianya.empty();
    a.evMegvan = mappa;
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
            break;
        }
    if (sor == 0) {
        if (!cfg.AliasExists(aliasNev))
            a.hiba = NincsEvUzenet(cfg, aliasNev, ismertAliasok, sajatEv);
        else if (!mappa)
            a.hiba = NincsMappaUzenet(cfg, aliasNev, hely);
        return a;
    }
    a.hiba = "A program beállítófájljának (" + cfg.Path() + ") " + std::to_string(sor) +
             ". sorát a program nem tudja értelmezni:\r" + szoveg + "\r" + ok +
             "\rA program ezt a fájlt nem írja felül";
    if (a.evMegvan)
        a.hiba += ", a beállításait most csak erre a futásra jegyzi meg. Javítsa ki a sort, és indítsa "
                  "újra a programot.";
    else if (teljes && cfg.AliasPathSora(aliasNev).first != sor)
        a.hiba += ", és az év mappáját, amelyet a(z) " + std::to_string(cfg.AliasPathSora(aliasNev).first) +
                  ". sor ad meg, nem használhatja, ezért most befejeződik. " + hely.hianya +
                  " Javítsa ki a sorokat, és indítsa újra a programot.";
    else
        a.hiba += ", és az év mappáját (a(z) " + aliasNev +
                  " adatbázisnév PATH beállítását) nem találja "
                  "benne, ezért most befejeződik. Javítsa ki a sort, és indítsa újra a programot.";
    return a;
}

std::string LocalShareBekapcsol() {
    try {
        engine::EngineConfig cfg = engine::EngineConfig::Load();
        std::error_code ec;
        const bool fajlVan = std::filesystem::exists(std::filesystem::symlink_status(cfg.Path(), ec));
        std::string volt;
        for (const auto& e : cfg.Values("\\SYSTEM\\INIT"))
            if (Upper(e.name) == "LOCAL SHARE")
                volt = e.name + "=" + e.value;
        cfg.PutValue("\\SYSTEM\\INIT", "LOCAL SHARE", "TRUE");
        cfg.Save();
        if (!LocalShareVizsgal())
            throw std::runtime_error("A beállítás a fájl újraolvasásakor sem TRUE.");
        // The file the program itself makes at a first start is its own: nothing of the clerk's changed.
        if (!fajlVan)
            return {};
        return "A program beállítófájljában (" + cfg.Path() +
               ") a munkaállomások közös adathasználata ki volt kapcsolva (" +
               (volt.empty() ? std::string("a \\SYSTEM\\INIT szakaszban nem volt LOCAL SHARE beállítás")
                             : volt) +
               "). A program bekapcsolta, és a fájlba beírta: LOCAL SHARE=TRUE\rEnélkül a munkaállomások "
               "egymás "
               "írásait nem vennék észre. Ha a fájlt több gépen is használják, ott is így írják.";
    } catch (const std::exception& e) {
        return "A program beállítófájljában a munkaállomások közös adathasználata (\\SYSTEM\\INIT, LOCAL "
               "SHARE) "
               "nincs bekapcsolva, és a program nem tudta bekapcsolni!\r" +
               HibaSzoveg(e) + "\r\rAz értéket (TRUE) kézzel kell beállítani!";
    }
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
