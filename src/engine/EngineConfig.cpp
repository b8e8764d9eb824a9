/*
 * Reads a sectioned NAME=VALUE configuration file, answers queries on its sections and aliases,
 * and writes it back. Load splits the file into raw lines in sorok_, then parses each trimmed line
 * into Section and Alias records, noting each entry's source line in a parallel Hely list. The
 * first unreadable line is kept through Hibas, and that one flag decides how Save behaves.
 * SetValue, PutValue and AddAlias change only the in-memory records. Save then replays sorok_,
 * replacing changed lines and inserting new ones, and writes the result through a temp file,
 * unless the load was faulty, in which case the object is kept in Megorzott and later Loads of
 * that path return it.
 */
#include "engine/EngineConfig.h"

#include "engine/Errors.h"
#include "engine/Names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace engine {

namespace {

// Written before a new alias's name when Save appends its header, giving "[ALIAS name]".
constexpr const char* kAliasPrefix = "ALIAS ";

// "\SYSTEM\INIT\" and "\SYSTEM\INIT" name the same section.
std::string SectionKey(std::string s) {
    // Only trailing separators are dropped, and at least one character is kept: "\SYSTEM\INIT\"
    // becomes "\SYSTEM\INIT", while "\" stays "\".
    while (s.size() > 1 && (s.back() == '\\' || s.back() == '/'))
        s.pop_back();
    return s;
}

// Creates each ancestor and then dir itself with mode 0700, ignoring failures such as an already
// existing folder; for "a/b" it calls mkdir on "a/" and then "a/b". A leading "/" alone is
// skipped.
void MakeDirs(const std::string& dir) {
    if (dir.empty())
        return;
    std::string cur;
    for (size_t i = 0; i < dir.size(); ++i) {
        cur += dir[i];
        if ((dir[i] == '/' && i > 0) || i + 1 == dir.size())
            ::mkdir(cur.c_str(), 0700);
    }
}

} // namespace

// An empty environment variable counts as unset, so the search moves on to the next choice, ending
// at the current directory.
std::string EngineConfig::DefaultPath() {
    if (const char* p = std::getenv("PELONAR_CONFIG"); p && *p)
        return p;
    std::string base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        base = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::string(h) + "/.config";
    else
        base = ".";
    return base + "/Pelonar/engine.cfg";
}

namespace {

// What this run keeps of a file it could not read all of: the file is never written over (the
// clerk's own lines would go), the changes live until the program ends.
std::map<std::string, EngineConfig>& Megorzott() {
    // Function-local static keyed by the exact path string: "x.cfg" and "./x.cfg" are different
    // keys. Entries are never removed, so a stored configuration shadows the file until exit.
    static std::map<std::string, EngineConfig> m;
    return m;
}

// Cuts only spaces and tabs at both ends; an all-blank string gives an empty string.
std::string Vagott(const std::string& s) {
    const auto eleje = s.find_first_not_of(" \t");
    if (eleje == std::string::npos)
        return {};
    return s.substr(eleje, s.find_last_not_of(" \t") + 1 - eleje);
}

// Name comparison ignoring case, used for section, setting and alias names alike.
bool Egyforma(const std::string& a, const std::string& b) {
    return AsciiUpper(a) == AsciiUpper(b);
}

constexpr const char* kRendszer = "\\SYSTEM\\INIT";

// The settings of the engine's "\SYSTEM\INIT" that a configuration of it may carry: the program
// reads only LOCAL SHARE; the others are kept as they are.
constexpr const char* kRendszerBeallitasok[] = {
    "LOCAL SHARE",   "VERSION",           "MINBUFSIZE",
    "MAXBUFSIZE",    "LANGDRIVER",        "MAXFILEHANDLES",
    "SYSFLAGS",      "MEMSIZE",           "LOW MEMORY USAGE LIMIT",
    "SHAREDMEMSIZE", "SHAREDMEMLOCATION", "DATA REPOSITORY",
    "AUTO ODBC",     "DEFAULT DRIVER",    "SQLQRYMODE",
    "MTS POOLING"};
// A standard alias's settings: the program reads TYPE and PATH.
constexpr const char* kAliasBeallitasok[] = {"TYPE", "PATH", "DEFAULT DRIVER", "ENABLE BCD"};

// Linear, case-insensitive membership test over one of the two fixed name lists below.
template <size_t N> bool Ismert(const char* const (&lista)[N], const std::string& nev) {
    for (const char* n : lista)
        if (Egyforma(n, nev))
            return true;
    return false;
}

// These texts become HibasSorOka for the first rejected line, each naming the fault together with
// a correct example.
constexpr const char* kSorForma = "Egy sor egy [szakasz] vagy egy NÉV=ÉRTÉK beállítás.";
constexpr const char* kIsmeretlenSzakasz =
    "A program ilyen szakaszt nem ismer; a szakaszai: [\\SYSTEM\\INIT] és [ALIAS adatbázisnév].";
constexpr const char* kIsmeretlenRendszer =
    "A \\SYSTEM\\INIT szakaszban a program ilyen beállítást nem ismer; a munkaállomások közös "
    "adathasználata: LOCAL SHARE=TRUE.";
constexpr const char* kIsmeretlenAlias = "Az adatbázisnév (ALIAS) szakaszában a program ilyen beállítást nem "
                                         "ismer; a beállításai: TYPE, PATH, DEFAULT DRIVER, ENABLE BCD.";
constexpr const char* kKetszerBeallitas =
    "Ez a beállítás a szakaszban már szerepelt: egy beállítás egy szakaszban egyszer álljon.";
constexpr const char* kKetszerAlias =
    "Ez az adatbázisnév (ALIAS) a fájlban már szerepelt: egy adatbázisnév egyszer álljon.";
constexpr const char* kAliasNevNelkul = "Az ALIAS szó után az adatbázis neve áll: [ALIAS QX15].";
constexpr const char* kNincsPath = "Ennek az adatbázisnévnek (ALIAS) nincs PATH beállítása, amely az év "
                                   "mappáját megadja: PATH=/srv/pelonar/2015.";
constexpr const char* kPathForma =
    "A PATH értéke az év mappájának teljes útvonala, / jellel kezdve: PATH=/srv/pelonar/2015.";
constexpr const char* kIdezojel = "Az érték idézőjele nincs lezárva.";
constexpr const char* kMegjegyzesUtana =
    "A megjegyzés a sor végén az érték része volna (egy mappa neve is tartalmazhat ; jelet): a "
    "megjegyzést írja külön sorba, ; jellel kezdve, és a sorban csak a beállítás álljon.";

// A value with a comment after it ("PATH=/srv/pelonar/2015   ; the office's year"): the engine
// took the whole rest of the line for the value, and so would the program. A value in quotes is
// taken as quoted.
bool MegjegyzesUtana(const std::string& v) {
    // Checked on the value before unquoting, so a quoted value holding " ;" is never flagged.
    if (!v.empty() && (v[0] == '"' || v[0] == '\''))
        return false;
    // A ';' or '#' counts only after a blank: "/a;b" passes, while "/srv/x ; note" is flagged.
    // Index 0 is skipped because a marker there has no blank before it.
    for (size_t i = 1; i < v.size(); ++i)
        if ((v[i] == ';' || v[i] == '#') && (v[i - 1] == ' ' || v[i - 1] == '\t'))
            return true;
    return false;
}

// A value as a person means it: quotes around it are not part of it. False when a quote opens and
// does not close.
bool Ertek(std::string& v) {
    // Unquoted values pass through unchanged.
    if (v.empty() || (v[0] != '"' && v[0] != '\''))
        return true;
    // The closing quote must match the opening one: "\"x'" and a lone "\"" both fail.
    if (v.size() < 2 || v.back() != v[0])
        return false;
    // Blanks just inside the quotes are cut too, so "\" /srv/x \"" becomes "/srv/x".
    v = Vagott(v.substr(1, v.size() - 2));
    return true;
}

} // namespace

void EngineConfig::Hibas(int sor, const std::string& szoveg, const std::string& ok) {
    // The first one found is told: a wrong setting of an alias before the alias's missing PATH.
    if (hibasSor_ != 0)
        return;
    // sor is 1-based, so a stored 0 keeps meaning that every line was read.
    hibasSor_ = sor;
    hibasSorSzovege_ = szoveg;
    hibasSorOka_ = ok;
}

EngineConfig EngineConfig::Load(const std::string& path) {
    EngineConfig c;
    c.path_ = path.empty() ? DefaultPath() : path;
    // A configuration kept by a Save that refused to overwrite takes precedence over the file on
    // disk.
    if (const auto it = Megorzott().find(c.path_); it != Megorzott().end())
        return it->second;
    std::ifstream in(c.path_, std::ios::binary);
    if (!in) {
        if (errno != ENOENT)
            throw DatabaseError("Az adatbázis-beállítások fájlja nem olvasható: " + c.path_ + " (hibakód " +
                                std::to_string(errno) + ")");
        // A fresh installation: shared access not yet switched on.
        c.sections_.push_back({kRendszer, {{"LOCAL SHARE", "FALSE"}}, {Hely{}}, -1, -1});
        return c;
    }
    // The whole file is read at once; lines are split from this buffer below.
    const std::string tartalom{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        throw DatabaseError("Az adatbázis-beállítások fájlja nem olvasható: " + c.path_);
    // "a\nb" gives lines {"a","b"} with vegenUjsor_ false; "a\n" gives {"a"} with it true. An
    // empty file gives no lines and leaves vegenUjsor_ true.
    for (size_t eleje = 0; eleje < tartalom.size();) {
        const size_t vege = tartalom.find('\n', eleje);
        c.sorok_.push_back(
            tartalom.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje));
        c.vegenUjsor_ = vege != std::string::npos;
        eleje = vege == std::string::npos ? tartalom.size() : vege + 1;
    }
    Section* sec = nullptr;
    Alias* alias = nullptr;
    // An alias without PATH is told at its header, once the alias has ended.
    const auto aliasVege = [&c](const Alias* a) {
        if (!a)
            return;
        for (const auto& e : a->entries)
            if (Egyforma(e.name, "PATH"))
                return;
        // fejSor is 0-based, so one is added to report the header's line number.
        c.Hibas(a->fejSor + 1, a->fejSzoveg, kNincsPath);
    };
    for (size_t i = 0; i < c.sorok_.size(); ++i) {
        const int sorszam = static_cast<int>(i) + 1;
        // A copy is parsed so that sorok_ keeps the mark and the "\r" for Save to write back
        // unchanged.
        std::string nyers = c.sorok_[i];
        // A byte-order mark, as some editors begin a file, is no part of the first line.
        if (i == 0 && nyers.rfind("\xEF\xBB\xBF", 0) == 0)
            nyers.erase(0, 3);
        if (!nyers.empty() && nyers.back() == '\r')
            nyers.pop_back();
        // As people write it: blanks before a line (a block pasted from a list) or around the "=".
        const std::string line = Vagott(nyers);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[' && line.back() == ']') {
            // A new header ends the previous alias, so its PATH check runs before the new one
            // starts.
            aliasVege(alias);
            std::string name = Vagott(line.substr(1, line.size() - 2));
            sec = nullptr;
            alias = nullptr;
            const std::string felso = AsciiUpper(name);
            // Matches "ALIAS" alone or followed by a blank. "[ALIASX]" falls through to the
            // unknown-section case. felso[5] exists here because a longer name is needed to get
            // past the first test.
            if (felso == "ALIAS" || (felso.rfind("ALIAS", 0) == 0 && (felso[5] == ' ' || felso[5] == '\t'))) {
                // "[alias QX15]" gives the name "QX15", with its original case kept.
                const std::string aliasNev = Vagott(name.substr(5));
                if (aliasNev.empty()) {
                    c.Hibas(sorszam, line, kAliasNevNelkul);
                    continue;
                }
                // A repeated alias leaves both alias and sec null, so its settings fall into the
                // kSorForma branch below and are not read.
                if (c.FindAlias(aliasNev)) {
                    c.Hibas(sorszam, line, kKetszerAlias);
                    continue;
                }
                // The pointer to back() stays valid because aliases_ grows only at the next
                // header, after alias has been reset.
                c.aliases_.push_back({aliasNev, {}, static_cast<int>(i), line});
                alias = &c.aliases_.back();
            } else if (Egyforma(SectionKey(name), kRendszer)) {
                // A second "\SYSTEM\INIT" header continues the same section. Its settings join the
                // first block, and utolsoSor moves to the later block.
                sec = c.FindSection(name);
                if (!sec) {
                    c.sections_.push_back(
                        {SectionKey(name), {}, {}, static_cast<int>(i), static_cast<int>(i)});
                    sec = &c.sections_.back();
                }
            } else {
                c.Hibas(sorszam, line, kIsmeretlenSzakasz);
            }
            continue;
        }
        const size_t eq = line.find('=');
        // A line that has "=" but comes before any section, or after a rejected header, is
        // reported the same way as one without "=".
        if (eq == std::string::npos || (!alias && !sec)) {
            // Neither a section nor a setting of one (or one of a section not read): the first line
            // not understood is told, the rest read.
            c.Hibas(sorszam, line, kSorForma);
            continue;
        }
        const std::string n = Vagott(line.substr(0, eq));
        std::string v = Vagott(line.substr(eq + 1));
        if (!Ertek(v)) {
            c.Hibas(sorszam, line, kIdezojel);
            continue;
        }
        // Told, and kept as written: what the program makes of it must not pass unseen.
        if (MegjegyzesUtana(Vagott(line.substr(eq + 1))))
            c.Hibas(sorszam, line, kMegjegyzesUtana);
        // Points at the current alias's or section's entries, whichever is open, for the duplicate
        // check.
        std::vector<ConfigEntry>& bejegyzesek = alias ? alias->entries : sec->entries;
        bool volt = false;
        for (const auto& e : bejegyzesek)
            volt = volt || Egyforma(e.name, n);
        if (volt) {
            c.Hibas(sorszam, line, kKetszerBeallitas);
            continue;
        }
        if (alias) {
            if (!Ismert(kAliasBeallitasok, n)) {
                c.Hibas(sorszam, line, kIsmeretlenAlias);
                continue;
            }
            // Kept all the same: the alias's folder is what the line says, only it is told.
            if (Egyforma(n, "PATH") && (v.empty() || v[0] != '/'))
                c.Hibas(sorszam, line, kPathForma);
            if (Egyforma(n, "PATH")) {
                // Kept 0-based for AliasPathSora, which adds one.
                alias->pathSor = static_cast<int>(i);
                alias->pathSzoveg = line;
            }
            alias->entries.push_back({n, v});
        } else {
            if (!Ismert(kRendszerBeallitasok, n)) {
                c.Hibas(sorszam, line, kIsmeretlenRendszer);
                continue;
            }
            sec->entries.push_back({n, v});
            // helyek stays index-aligned with entries; Save and SetValue rely on entry k and Hely
            // k describing the same setting.
            sec->helyek.push_back({static_cast<int>(i), false});
            sec->utolsoSor = static_cast<int>(i);
        }
    }
    aliasVege(alias);
    return c;
}

void EngineConfig::Save() const {
    if (hibasSor_ != 0) {
        // A file with a rejected line is not rewritten, since regenerating it would drop the lines
        // that were not understood.
        Megorzott()[path_] = *this;
        return;
    }
    // The file's own lines as they were; what changed in its line; what is new after its section's
    // last line, or at the end.
    const bool crlf = !sorok_.empty() && !sorok_[0].empty() && sorok_[0].back() == '\r';
    const std::string ujsor = crlf ? "\r\n" : "\n";
    std::vector<std::string> sorok = sorok_;
    std::vector<std::vector<std::string>> utana(sorok_.size());
    std::vector<std::string> vegere;
    for (const auto& s : sections_) {
        std::vector<std::string>& uj = s.fejSor < 0 ? vegere : utana[static_cast<size_t>(s.utolsoSor)];
        if (s.fejSor < 0)
            uj.push_back('[' + s.name + ']');
        for (size_t k = 0; k < s.entries.size(); ++k) {
            const std::string sor = s.entries[k].name + '=' + s.entries[k].value;
            if (s.helyek[k].sor < 0)
                uj.push_back(sor);
            else if (s.helyek[k].valtozott)
                sorok[static_cast<size_t>(s.helyek[k].sor)] = sor + (crlf ? "\r" : "");
        }
    }
    for (const auto& a : aliases_) {
        // Aliases read from the file are copied verbatim through sorok_; only aliases added by
        // AddAlias are emitted.
        if (a.fejSor >= 0)
            continue;
        vegere.push_back('[' + std::string(kAliasPrefix) + a.name + ']');
        for (const auto& e : a.entries)
            vegere.push_back(e.name + '=' + e.value);
    }
    std::string text;
    for (size_t i = 0; i < sorok.size(); ++i) {
        text += sorok[i];
        // A final line that had no "\n" gets one only when something is written after it.
        if (i + 1 < sorok.size() || vegenUjsor_ || !utana[i].empty() || !vegere.empty())
            text += '\n';
        for (const auto& u : utana[i])
            text += u + ujsor;
    }
    for (const auto& u : vegere)
        text += u + ujsor;
    size_t slash = path_.rfind('/');
    if (slash != std::string::npos)
        MakeDirs(path_.substr(0, slash));
    // The pid suffix keeps the temp files of concurrent processes apart. rename replaces the
    // target in one step, so readers see either the old file or the new one.
    std::string tmp = path_ + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        throw DatabaseError("Az adatbázis-beállítások fájlja nem írható: " + path_ + " (hibakód " +
                            std::to_string(errno) + ")");
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    // The data is flushed to disk before the rename, so a crash cannot leave the new name pointing
    // at unwritten content.
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        // errno is saved before remove, which could overwrite it.
        int err = errno;
        std::remove(tmp.c_str());
        throw DatabaseError("Az adatbázis-beállítások fájlja nem írható: " + path_ + " (hibakód " +
                            std::to_string(err) + ")");
    }
}

EngineConfig::Section* EngineConfig::FindSection(const std::string& section) {
    for (auto& s : sections_)
        if (Egyforma(s.name, SectionKey(section)))
            return &s;
    return nullptr;
}

const EngineConfig::Section* EngineConfig::FindSection(const std::string& section) const {
    for (const auto& s : sections_)
        if (Egyforma(s.name, SectionKey(section)))
            return &s;
    return nullptr;
}

bool EngineConfig::HasSection(const std::string& section) const {
    return FindSection(section) != nullptr;
}

std::vector<ConfigEntry> EngineConfig::Values(const std::string& section) const {
    const Section* s = FindSection(section);
    return s ? s->entries : std::vector<ConfigEntry>{};
}

bool EngineConfig::SetValue(const std::string& section, const std::string& name, const std::string& value) {
    Section* s = FindSection(section);
    if (!s)
        return false;
    // Returns false when either the section or the entry is missing; PutValue relies on this to
    // decide whether to append.
    for (size_t k = 0; k < s->entries.size(); ++k)
        if (Egyforma(s->entries[k].name, name)) {
            // Only a real change marks the line for rewriting, so setting the same value keeps the
            // original line, quotes and all.
            if (s->entries[k].value != value)
                s->helyek[k].valtozott = true;
            s->entries[k].value = value;
            return true;
        }
    return false;
}

void EngineConfig::PutValue(const std::string& section, const std::string& name, const std::string& value) {
    if (SetValue(section, name, value))
        return;
    if (Section* s = FindSection(section)) {
        s->entries.push_back({name, value});
        // A default Hely has line -1, so Save inserts this entry after the section's last line.
        s->helyek.push_back({});
        return;
    }
    // A missing section is created with header line -1 and written at the end of the file with its
    // header.
    sections_.push_back({SectionKey(section), {{name, value}}, {Hely{}}, -1, -1});
}

const EngineConfig::Alias* EngineConfig::FindAlias(const std::string& name) const {
    for (const auto& a : aliases_)
        if (Egyforma(a.name, name))
            return &a;
    return nullptr;
}

bool EngineConfig::AliasExists(const std::string& name) const {
    return FindAlias(name) != nullptr;
}

void EngineConfig::AddAlias(const std::string& name, const std::string& driver, const std::string& path) {
    // Brackets or line breaks in a name, or line breaks in the path, would not read back as a
    // single header or PATH line.
    if (name.empty() || name.find_first_of("[]\r\n") != std::string::npos)
        throw DatabaseError("Érvénytelen adatbázisnév: '" + name + "'");
    if (path.find_first_of("\r\n") != std::string::npos)
        throw DatabaseError("Érvénytelen adatbázis-útvonal");
    if (AliasExists(name))
        throw DatabaseError("Az adatbázisnév már létezik: " + name);
    // Header and PATH lines stay -1, so AliasSora and AliasPathSora report 0, and Save appends the
    // alias at the end.
    aliases_.push_back({name, {{"TYPE", driver}, {"PATH", path}}, -1, {}});
}

std::string EngineConfig::AliasPath(const std::string& name) const {
    const Alias* a = FindAlias(name);
    if (!a)
        throw DatabaseError("Ismeretlen adatbázis: " + name);
    for (const auto& e : a->entries)
        if (Egyforma(e.name, "PATH"))
            return e.value;
    throw DatabaseError("A(z) " + name + " adatbázisnévnek nincs útvonala.");
}

std::string EngineConfig::AliasDriver(const std::string& name) const {
    const Alias* a = FindAlias(name);
    if (!a)
        throw DatabaseError("Ismeretlen adatbázis: " + name);
    for (const auto& e : a->entries)
        if (Egyforma(e.name, "TYPE"))
            return e.value;
    // Unlike AliasPath, a missing TYPE is not an error and gives an empty string.
    return {};
}

std::vector<std::string> EngineConfig::AliasNames() const {
    std::vector<std::string> out;
    for (const auto& a : aliases_)
        out.push_back(a.name);
    return out;
}

std::pair<int, std::string> EngineConfig::AliasSora(const std::string& name) const {
    const Alias* a = FindAlias(name);
    if (!a || a->fejSor < 0)
        return {0, {}};
    return {a->fejSor + 1, a->fejSzoveg};
}

std::pair<int, std::string> EngineConfig::AliasPathSora(const std::string& name) const {
    const Alias* a = FindAlias(name);
    if (!a || a->pathSor < 0)
        return {0, {}};
    return {a->pathSor + 1, a->pathSzoveg};
}

} // namespace engine
