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
#include <map>
#include <sstream>

namespace engine {

namespace {

constexpr const char* kAliasPrefix = "ALIAS ";

// "\SYSTEM\INIT\" and "\SYSTEM\INIT" name the same section.
std::string SectionKey(std::string s) {
    while (s.size() > 1 && (s.back() == '\\' || s.back() == '/'))
        s.pop_back();
    return s;
}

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
    static std::map<std::string, EngineConfig> m;
    return m;
}

std::string Vagott(const std::string& s) {
    const auto eleje = s.find_first_not_of(" \t");
    if (eleje == std::string::npos)
        return {};
    return s.substr(eleje, s.find_last_not_of(" \t") + 1 - eleje);
}

} // namespace

EngineConfig EngineConfig::Load(const std::string& path) {
    EngineConfig c;
    c.path_ = path.empty() ? DefaultPath() : path;
    if (const auto it = Megorzott().find(c.path_); it != Megorzott().end())
        return it->second;
    std::ifstream in(c.path_, std::ios::binary);
    if (!in) {
        if (errno != ENOENT)
            throw DatabaseError("Az adatbázis-beállítások fájlja nem olvasható: " + c.path_ + " (hibakód " +
                                std::to_string(errno) + ")");
        // A fresh installation: shared access not yet switched on.
        c.sections_.push_back({"\\SYSTEM\\INIT", {{"LOCAL SHARE", "FALSE"}}});
        return c;
    }
    std::string sor;
    Section* sec = nullptr;
    Alias* alias = nullptr;
    int sorszam = 0;
    while (std::getline(in, sor)) {
        ++sorszam;
        // As people write it: blanks before a line (a block pasted from a list) or around the "=".
        const std::string line =
            Vagott(sor.size() && sor.back() == '\r' ? sor.substr(0, sor.size() - 1) : sor);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[' && line.back() == ']') {
            std::string name = Vagott(line.substr(1, line.size() - 2));
            sec = nullptr;
            alias = nullptr;
            if (name.rfind(kAliasPrefix, 0) == 0) {
                c.aliases_.push_back({Vagott(name.substr(std::strlen(kAliasPrefix))), "", {}});
                alias = &c.aliases_.back();
            } else {
                c.sections_.push_back({SectionKey(name), {}});
                sec = &c.sections_.back();
            }
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos || (!alias && !sec)) {
            // Neither a section nor a setting of one: the first such line is told, the rest read.
            if (c.hibasSor_ == 0) {
                c.hibasSor_ = sorszam;
                c.hibasSorSzovege_ = line;
            }
            continue;
        }
        const std::string n = Vagott(line.substr(0, eq));
        const std::string v = Vagott(line.substr(eq + 1));
        if (alias) {
            if (n == "TYPE")
                alias->driver = v;
            else
                alias->params.push_back(n + "=" + v);
        } else {
            sec->entries.push_back({n, v});
        }
    }
    return c;
}

void EngineConfig::Save() const {
    if (hibasSor_ != 0) {
        Megorzott()[path_] = *this;
        return;
    }
    std::ostringstream out;
    for (const auto& s : sections_) {
        out << '[' << s.name << "]\n";
        for (const auto& e : s.entries)
            out << e.name << '=' << e.value << '\n';
    }
    for (const auto& a : aliases_) {
        out << '[' << kAliasPrefix << a.name << "]\n";
        out << "TYPE=" << a.driver << '\n';
        for (const auto& p : a.params)
            out << p << '\n';
    }
    size_t slash = path_.rfind('/');
    if (slash != std::string::npos)
        MakeDirs(path_.substr(0, slash));
    std::string tmp = path_ + ".tmp" + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        throw DatabaseError("Az adatbázis-beállítások fájlja nem írható: " + path_ + " (hibakód " +
                            std::to_string(errno) + ")");
    std::string text = out.str();
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(::fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        int err = errno;
        std::remove(tmp.c_str());
        throw DatabaseError("Az adatbázis-beállítások fájlja nem írható: " + path_ + " (hibakód " +
                            std::to_string(err) + ")");
    }
}

bool EngineConfig::HasSection(const std::string& section) const {
    for (const auto& s : sections_)
        if (s.name == SectionKey(section))
            return true;
    return false;
}

std::vector<ConfigEntry> EngineConfig::Values(const std::string& section) const {
    for (const auto& s : sections_)
        if (s.name == SectionKey(section))
            return s.entries;
    return {};
}

bool EngineConfig::SetValue(const std::string& section, const std::string& name, const std::string& value) {
    for (auto& s : sections_)
        if (s.name == SectionKey(section))
            for (auto& e : s.entries)
                if (e.name == name) {
                    e.value = value;
                    return true;
                }
    return false;
}

void EngineConfig::PutValue(const std::string& section, const std::string& name, const std::string& value) {
    if (SetValue(section, name, value))
        return;
    for (auto& s : sections_)
        if (s.name == SectionKey(section)) {
            s.entries.push_back({name, value});
            return;
        }
    sections_.push_back({SectionKey(section), {{name, value}}});
}

const EngineConfig::Alias* EngineConfig::FindAlias(const std::string& name) const {
    for (const auto& a : aliases_)
        if (AsciiUpper(a.name) == AsciiUpper(name))
            return &a;
    return nullptr;
}

bool EngineConfig::AliasExists(const std::string& name) const {
    return FindAlias(name) != nullptr;
}

void EngineConfig::AddAlias(const std::string& name, const std::string& driver, const std::string& path) {
    if (name.empty() || name.find_first_of("[]\r\n") != std::string::npos)
        throw DatabaseError("Érvénytelen adatbázisnév: '" + name + "'");
    if (path.find_first_of("\r\n") != std::string::npos)
        throw DatabaseError("Érvénytelen adatbázis-útvonal");
    if (AliasExists(name))
        throw DatabaseError("Az adatbázisnév már létezik: " + name);
    aliases_.push_back({name, driver, {"PATH=" + path}});
}

std::vector<std::string> EngineConfig::AliasParams(const std::string& name) const {
    const Alias* a = FindAlias(name);
    if (!a)
        throw DatabaseError("Ismeretlen adatbázis: " + name);
    return a->params;
}

std::string EngineConfig::AliasDriver(const std::string& name) const {
    const Alias* a = FindAlias(name);
    if (!a)
        throw DatabaseError("Ismeretlen adatbázis: " + name);
    return a->driver;
}

std::vector<std::string> EngineConfig::AliasNames() const {
    std::vector<std::string> out;
    for (const auto& a : aliases_)
        out.push_back(a.name);
    return out;
}

} // namespace engine
