// The record of unfinished writes: a folder of the year's data directory
// (<year>/.pelonar/fajlirasok) holding an entry for each write that runs (or that a kill ended),
// naming the workstation and the folders it writes into, so that the start settles those folders
// wherever the user chose them (ElhagyottIrasok.h). Inside pel_files only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace common {
class EvSajatMappa;
}

namespace files::detail {

// The program's folder of the year the start opened (common::ProgramEvSajatMappa), which holds the
// record; null when the start opened none or the year has no data directory (a run without one; the
// program always has it).
std::shared_ptr<const common::EvSajatMappa> IrasNyilvantartasMappaja();
// The record's folder in it, as the clerk is told it.
inline constexpr const char* kIrasok = "fajlirasok";
std::string IrasNyilvantartas(const common::EvSajatMappa& sajat);

inline constexpr std::string_view kIrasFej = "PELONAR-IRAS 1";
inline constexpr std::string_view kIrasElotag = "iras.";

// The workstation an entry belongs to: the year's data directory may be shared, while the folders
// an entry names are this workstation's (a local disk, a removable one).
std::string Gepnev();

// An entry's name: "iras." and six letters or digits.
bool IrasNev(const std::string& nev);

// The mark beside an entry of a set's write (".csere" after its name) while the set's names may hold
// files of two runs: from the set's record on until it is marked done. The start names such a set
// when its folder cannot be reached.
inline constexpr std::string_view kCsereVeg = ".csere";

// One write's entry in the record of unfinished writes, made, flushed and locked before the write
// changes anything, removed when it is over (kept when a set's record could not be settled, for the
// start to finish). It names the workstation, the folders written into (the first holds the others,
// each ending in "/") and a set's files. Nothing is made where the start opened no year.
class NyitottIras {
  public:
    explicit NyitottIras(const std::vector<std::string>& konyvtarak,
                         const std::vector<std::string>& fajlok = {});
    ~NyitottIras();
    NyitottIras(const NyitottIras&) = delete;
    NyitottIras& operator=(const NyitottIras&) = delete;

    // The write left a record it could not settle: the entry stays for the start.
    void Megtart() { megtart_ = true; }

    // The set's names may now hold files of two runs (its record is written): marked, and the mark
    // flushed, before any of them changes. FajlHiba when it cannot be.
    void Csere();
    // The set is marked done: its names hold one run's files again.
    void CsereVege() noexcept;

  private:
    static std::string Szoveg(const std::string& nyilv, int hibaszam);
    [[noreturn]] void Hiba(const std::string& nyilv, int hibaszam);
    void Bezar() noexcept;

    // The year's folder, the record's folder (its descriptor, checked when the entry was made), the
    // entry's name in it and its whole path as the clerk is told it.
    std::string ev_;
    int konyvtar_ = -1;
    std::string nev_;
    std::string ut_;
    int fd_ = -1;
    bool megtart_ = false;
    bool jelolt_ = false;
};

} // namespace files::detail
