// Who has a year open. A workstation that opens a year leaves its presence file in the year's own
// folder (.pelonar/jelenlet/) and holds a lock on it for as long as it keeps the year open; the file
// names the computer and its user. The lock is the kernel's and goes with the process, so a
// workstation that crashed or was killed stops counting at once, whatever its file still says. The
// folders and files are as open to the group as the year's folder, never to the others
// (common/EvSajatFajlok.h), so that the clerks of every account that can open the year see each other.
// Plain C++: no Qt.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace common {
class EvSajatMappa;
}

namespace data {

// The program cannot tell who has the year open: a presence folder it cannot list, a presence or the
// opening lock it cannot open or lock. The text names the folder or file and why.
class JelenletHiba : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The presence of this workstation in a year, for as long as the object lives. A folder where the
// file cannot be made (read only) leaves no presence, as it leaves the year's opening lock unheld.
// Made in the presence folder opened from the program's folder of the year `sajat` (the one the
// opening holds).
class EvJelenlet {
  public:
    explicit EvJelenlet(const common::EvSajatMappa& sajat);
    ~EvJelenlet();
    EvJelenlet(const EvJelenlet&) = delete;
    EvJelenlet& operator=(const EvJelenlet&) = delete;

    // The presence file; empty when none could be made.
    const std::filesystem::path& Fajl() const { return fajl_; }
    // Why none could be made (the JelenletHiba text); empty when it was.
    const std::string& Hiba() const { return hiba_; }

  private:
    void Bezar();

    std::filesystem::path fajl_;
    std::string hiba_;
    // The presence folder, checked when the presence was made; the file is removed from it.
    int konyvtar_ = -1;
    std::string nev_;
    int fd_ = -1;
};

// The workstations that have the year open now, each as "<computer> (<user>)", sorted, each once;
// the presence `kiveve` (the asking workstation's own) is not counted. A presence file whose lock
// nobody holds is what a crashed workstation left: it is removed. JelenletHiba when the folder is
// there but cannot be listed, or a presence in it cannot be opened or its lock tried: one of another
// account, say, which this one cannot tell from a crashed one. A year without the folder has none.
std::vector<std::string> EvetHasznalok(const common::EvSajatMappa& sajat,
                                       const std::filesystem::path& kiveve = {});

// The name of the year's opening lock in the program's folder of the year.
inline constexpr const char* kEvNyitasZarNev = "evnyitas.zar";
// The file of the year's opening lock, "<year>/.pelonar/evnyitas.zar": every opening holds it
// (data/YearDirectory.cpp), a restore holds it alone.
std::string EvNyitasZarFajl(const std::string& evKonyvtar);

// Opens the file of the year's opening lock, made (with the program's folder) when missing, as open
// to the group as the year's folder. The descriptor, or minus the errno of the failure.
int EvNyitasZarNyitas(const common::EvSajatMappa& sajat);

// The year's opening lock (data/YearDirectory.cpp), held alone for as long as the object lives: no
// workstation opens the year meanwhile, each one waits at its opening. Taken only when free at
// once: Megvan() tells whether it was (another workstation may be opening the year just now).
// JelenletHiba when the file cannot be made or opened, or the lock not tried (a file system without
// locks): the openings of other workstations could not be seen then.
class EvNyitasTiltas {
  public:
    explicit EvNyitasTiltas(const common::EvSajatMappa& sajat);
    ~EvNyitasTiltas();
    EvNyitasTiltas(const EvNyitasTiltas&) = delete;
    EvNyitasTiltas& operator=(const EvNyitasTiltas&) = delete;

    bool Megvan() const { return megvan_; }

  private:
    int fd_ = -1;
    bool megvan_ = false;
};

} // namespace data
