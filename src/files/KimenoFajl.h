// Writing one file that leaves the program, so that its name never holds a half-written file: the
// bytes go to a temporary file in the target folder, which is flushed to the disk and renamed over
// the final name only when it is complete. A run that fails anywhere (a full disk, a record that
// does not fit, an error of the data) removes the temporary file; an existing file of the final
// name stays as it was.
//
// Every file these writers make carries personal data (names, tax and social security numbers,
// pay), so it is created readable and writable by its owner only (0600), whatever the umask.
//
// The temporary file is named ".<name>.XXXXXX" and holds a lock for as long as its write runs. A
// write killed half-way leaves it behind unlocked; the next write into that folder removes every
// such leftover of this writer (its own name pattern, owned by this user, mode 0600, no lock held).
// The folder itself is locked while leftovers are looked for and a new temporary file is made, so a
// temporary file is never seen before its lock is taken.
#pragma once

#include "files/Ertesitesek.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace files {

// A failure of the file itself; the text is the cause in the user's words ("Nincs elég hely a
// lemezen.").
struct FajlHiba : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class KimenoFajl {
  public:
    // Creates the temporary file in the folder of utvonal; FajlHiba when it cannot.
    explicit KimenoFajl(std::string utvonal);
    // Removes the temporary file unless Befejez put it in place.
    ~KimenoFajl();
    KimenoFajl(const KimenoFajl&) = delete;
    KimenoFajl& operator=(const KimenoFajl&) = delete;

    // Appends bytes (already in the file's code page); written out in blocks.
    void Ir(std::string_view bajtok);
    // Writes the rest, flushes the file to the disk and renames it over the final name (replacing
    // a file of that name). FajlHiba on failure; the temporary file is removed then.
    void Befejez() {
        Lezar();
        Elhelyez();
    }
    // The two halves of Befejez, for files that are put in place together (FajlokIrasa): Lezar
    // writes the rest, flushes and closes the temporary file, which stays locked under its
    // temporary name; Elhelyez renames it over the final name. FajlHiba on failure (the temporary
    // file is removed then).
    void Lezar();
    void Elhelyez();

    const std::string& Utvonal() const { return utvonal_; }
    const std::string& Ideiglenes() const { return ideiglenes_; }
    std::size_t Meret() const { return irt_ + puffer_.size(); }

  private:
    void Kiir();
    void Eldob() noexcept;

    std::string utvonal_;
    std::string ideiglenes_;
    int fd_ = -1;
    int zarFd_ = -1; // holds the temporary file's lock until it is renamed or removed
    std::string puffer_;
    std::size_t irt_ = 0;
};

// The user's words for a system error number ("Nincs elég hely a lemezen.").
std::string RendszerHibaSzoveg(int hibaszam);

// One run of a file writer: iro writes the file through the open KimenoFajl and reports what it had
// to change into the notices. On success the file is put in place, the notices (when there are any)
// are shown in one warning, and the result is true. On any failure the temporary file is removed and
// the error box of the data services is shown, captioned "Üzenet": "Hiba történt a(z) ", the file
// name, " fájl írása során...", a line break and the cause; the result is false.
bool FajlIrasa(const std::string& utvonal, const std::function<void(KimenoFajl&, Ertesitesek&)>& iro);

// One file of a set that is written together.
struct KeszletFajl {
    std::string utvonal;
    std::function<void(KimenoFajl&, Ertesitesek&)> iro;
};

// Files that only belong together (a fund's item, header and control file): each is written in
// turn under its temporary name, and only when every one is whole are they put in place, one after
// the other; a rename that fails puts the files already replaced back as they were. On a failure
// no file of the set is changed, the temporary files are removed and the error box names the file
// that failed ("Hiba történt a(z) <file> fájl írása során...", the cause, and that none of the
// files was changed); the result is false. The notices of every file are shown in one warning.
bool FajlokIrasa(const std::vector<KeszletFajl>& fajlok);

// Removes the leftovers of killed writes in the folder (see above); what cannot be removed stays.
// Every KimenoFajl calls it on its folder before it makes its own temporary file.
void ElhagyottIdeiglenesekTorlese(const std::string& konyvtar);

// The save dialog of a window that lets the user name its file: proposes konyvtar + javasolt, adds
// kiterjesztes (".xml") to a chosen name that has no extension, and asks before an existing file is
// replaced. nullopt when the user cancels or keeps the existing file.
std::optional<std::string> CelFajlValasztas(const std::string& cim, const std::string& konyvtar,
                                            const std::string& javasolt, const std::string& szuro,
                                            const std::string& kiterjesztes = {});

} // namespace files
