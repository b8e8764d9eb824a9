// The engine configuration: our own small text file in place of the original engine's
// configuration file. It keeps named values in sections ("\SYSTEM\INIT" → "LOCAL SHARE") and the
// aliases (name → driver and parameters, PATH first). Location: $PELONAR_CONFIG when set, else
// $XDG_CONFIG_HOME/Pelonar/engine.cfg, else ~/.config/Pelonar/engine.cfg. Saved atomically.
//
// File format, one entry a line (UTF-8):
//   [\SYSTEM\INIT]
//   LOCAL SHARE=TRUE
//   [ALIAS PELONAR2015]
//   TYPE=PARADOX
//   PATH=/home/user/Pelonar/2015
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct ConfigEntry {
    std::string name;
    std::string value;
};

class EngineConfig {
  public:
    static std::string DefaultPath();
    // Loads the file at path (DefaultPath() when empty); a missing file is an empty configuration
    // holding "\SYSTEM\INIT" with "LOCAL SHARE=FALSE", as a fresh engine installation would.
    // DatabaseError when the file exists but cannot be read.
    // Blanks before or after a line, a section's name or around the "=" are allowed. A line that is
    // neither a section nor a setting of one (no "=", or before the first section) is passed over and
    // the first such is kept (HibasSor).
    static EngineConfig Load(const std::string& path = {});
    // Temp file + rename; DatabaseError on failure. A file the program could not read all of (HibasSor)
    // is never written over: the changes are kept for the rest of the run instead, and Load of the
    // same path gives them back.
    void Save() const;

    // The number of the first line Load could not read (1-based), 0 when it read them all; its text.
    int HibasSor() const { return hibasSor_; }
    const std::string& HibasSorSzovege() const { return hibasSorSzovege_; }

    const std::string& Path() const { return path_; }

    // Sections ("\SYSTEM\INIT"); names compare exactly.
    bool HasSection(const std::string& section) const;
    std::vector<ConfigEntry> Values(const std::string& section) const; // empty when missing
    bool SetValue(const std::string& section, const std::string& name, const std::string& value);
    // Adds the entry when missing (creating the section).
    void PutValue(const std::string& section, const std::string& name, const std::string& value);

    // Aliases (names compare ignoring ASCII case, like the original engine's).
    bool AliasExists(const std::string& name) const;
    void AddAlias(const std::string& name, const std::string& driver, const std::string& path);
    // The alias's parameter lines ("PATH=/data/2015"); DatabaseError when the alias is unknown.
    std::vector<std::string> AliasParams(const std::string& name) const;
    std::string AliasDriver(const std::string& name) const;
    std::vector<std::string> AliasNames() const;

  private:
    struct Section {
        std::string name;
        std::vector<ConfigEntry> entries;
    };
    struct Alias {
        std::string name;
        std::string driver;
        std::vector<std::string> params;
    };
    const Alias* FindAlias(const std::string& name) const;
    std::string path_;
    int hibasSor_ = 0;
    std::string hibasSorSzovege_;
    std::vector<Section> sections_;
    std::vector<Alias> aliases_;
};

} // namespace engine
