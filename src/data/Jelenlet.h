// Who has a year open. A workstation that opens a year leaves its presence file in the year's own
// folder (.pelonar/jelenlet/) and holds a lock on it for as long as it keeps the year open; the file
// names the computer and its user. The lock is the kernel's and goes with the process, so a
// workstation that crashed or was killed stops counting at once, whatever its file still says.
// Plain C++: no Qt.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace data {

// The presence of this workstation in a year, for as long as the object lives. A folder where the
// file cannot be made (read only) leaves no presence, as it leaves the year's opening lock unheld.
class EvJelenlet {
  public:
    explicit EvJelenlet(const std::string& evKonyvtar);
    ~EvJelenlet();
    EvJelenlet(const EvJelenlet&) = delete;
    EvJelenlet& operator=(const EvJelenlet&) = delete;

    // The presence file; empty when none could be made.
    const std::filesystem::path& Fajl() const { return fajl_; }

  private:
    std::filesystem::path fajl_;
    int fd_ = -1;
};

// The workstations that have the year open now, each as "<computer> (<user>)", sorted, each once;
// the presence `kiveve` (the asking workstation's own) is not counted. A presence file whose lock
// nobody holds is what a crashed workstation left: it is removed.
std::vector<std::string> EvetHasznalok(const std::string& evKonyvtar,
                                       const std::filesystem::path& kiveve = {});

// The file of the year's opening lock, "<year>/.pelonar/evnyitas.zar": every opening holds it
// (data/YearDirectory.cpp), the full restore holds it alone.
std::string EvNyitasZarFajl(const std::string& evKonyvtar);

// The year's opening lock (data/YearDirectory.cpp), held alone for as long as the object lives: no
// workstation opens the year meanwhile, each one waits at its opening. Taken only when free at
// once: Megvan() tells whether it was (another workstation may be opening the year just now).
class EvNyitasTiltas {
  public:
    explicit EvNyitasTiltas(const std::string& evKonyvtar);
    ~EvNyitasTiltas();
    EvNyitasTiltas(const EvNyitasTiltas&) = delete;
    EvNyitasTiltas& operator=(const EvNyitasTiltas&) = delete;

    bool Megvan() const { return megvan_; }

  private:
    int fd_ = -1;
    bool megvan_ = false;
};

} // namespace data
