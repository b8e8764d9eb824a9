// The engine configuration: our own small text file in place of the original engine's
// configuration file. It keeps named values in sections ("\SYSTEM\INIT" → "LOCAL SHARE") and the
// aliases (name → driver and the folder named by PATH). Location: $PELONAR_CONFIG when set, else
// $XDG_CONFIG_HOME/Pelonar/engine.cfg, else ~/.config/Pelonar/engine.cfg. Saved atomically.
//
// File format, one entry a line (UTF-8):
//   [\SYSTEM\INIT]
//   LOCAL SHARE=TRUE
//   [ALIAS PELONAR2015]
//   TYPE=PARADOX
//   PATH=/home/user/Pelonar/2015
//
// It is read as people write it: section and setting names in any case, blanks before a line and
// around the "=", a value in quotes ("/srv/pelonar/2015") without them, CRLF line ends, a UTF-8
// byte-order mark at the start, lines beginning with ";" or "#" as comments, the alias's settings in
// any order. The settings it knows are those of the engine it stands in for: under "\SYSTEM\INIT"
// "LOCAL SHARE" and the engine's other system settings (kept, not used), in an alias "TYPE", "PATH",
// "DEFAULT DRIVER" and "ENABLE BCD".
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
    // A line it does not understand is passed over and the first such is kept (HibasSor): one that is
    // neither a section nor a setting of one (no "=", or before the first section), a section or a
    // setting the engine does not know (a typo: "PTH=", "[ALIAS]"), a setting given twice in its
    // section, an alias given twice, an alias without PATH (its header is named), a PATH that is
    // empty or not a full path (not starting with "/"), a value with an opening quote and no closing
    // one, a value not in quotes with a comment after it (" ; ..." or " # ..."), which would be read as
    // part of the value. Such a PATH is told and kept: AliasPath gives it as written.
    static EngineConfig Load(const std::string& path = {});
    // Writes the file back through a temp file and rename; DatabaseError on failure. The file's own
    // lines stay as they were (comments, blanks, quotes, order, line ends): only a setting whose
    // value changed is written anew in its line, a new one after its section's last line, a new
    // section or alias at the end. A file the program could not read all of (HibasSor) is never
    // written over: the changes are kept for the rest of the run instead, and Load of the same path
    // gives them back.
    void Save() const;

    // The number of the first line Load could not read (1-based), 0 when it read them all; its text
    // (as written, without its line end and a byte-order mark); what is wrong with it and what to do,
    // in the clerk's words.
    int HibasSor() const { return hibasSor_; }
    const std::string& HibasSorSzovege() const { return hibasSorSzovege_; }
    const std::string& HibasSorOka() const { return hibasSorOka_; }

    const std::string& Path() const { return path_; }

    // Sections ("\SYSTEM\INIT"); section and setting names compare ignoring ASCII case, a trailing
    // backslash of a section's name left out.
    bool HasSection(const std::string& section) const;
    std::vector<ConfigEntry> Values(const std::string& section) const; // empty when missing
    bool SetValue(const std::string& section, const std::string& name, const std::string& value);
    // Adds the entry when missing (creating the section).
    void PutValue(const std::string& section, const std::string& name, const std::string& value);

    // Aliases (names compare ignoring ASCII case, like the original engine's).
    bool AliasExists(const std::string& name) const;
    void AddAlias(const std::string& name, const std::string& driver, const std::string& path);
    // The alias's folder: the value of its PATH setting, wherever it stands among the alias's
    // settings; DatabaseError when the alias is unknown or has no PATH.
    std::string AliasPath(const std::string& name) const;
    std::string AliasDriver(const std::string& name) const;
    std::vector<std::string> AliasNames() const;
    // The line of the alias's header ("[ALIAS QX15]"), 1-based, 0 for one the program added; its text.
    std::pair<int, std::string> AliasSora(const std::string& name) const;
    // The line of the alias's PATH setting and its text (blanks around it cut), 0 where it has none
    // in the file.
    std::pair<int, std::string> AliasPathSora(const std::string& name) const;

  private:
    // Where an entry stands in the file: its line (-1 when the program added it), and whether its
    // value changed since the file was read.
    struct Hely {
        int sor = -1;
        bool valtozott = false;
    };
    struct Section {
        std::string name;
        std::vector<ConfigEntry> entries;
        std::vector<Hely> helyek;
        int fejSor = -1;    // the header's line, -1 when added
        int utolsoSor = -1; // the section's last line that is its own
    };
    struct Alias {
        std::string name;
        std::vector<ConfigEntry> entries; // TYPE, PATH, ... as read, the values unquoted
        int fejSor = -1;
        std::string fejSzoveg;
        int pathSor = -1;
        std::string pathSzoveg;
    };
    const Alias* FindAlias(const std::string& name) const;
    Section* FindSection(const std::string& section);
    const Section* FindSection(const std::string& section) const;
    void Hibas(int sor, const std::string& szoveg, const std::string& ok);
    std::string path_;
    int hibasSor_ = 0;
    std::string hibasSorSzovege_;
    std::string hibasSorOka_;
    std::vector<Section> sections_;
    std::vector<Alias> aliases_;
    // The file as read: its lines without their "\n" (a "\r" before it kept), and whether the last
    // one ended with "\n".
    std::vector<std::string> sorok_;
    bool vegenUjsor_ = true;
};

} // namespace engine
