// Writing one file that leaves the program, so that its name never holds a half-written file: the
// bytes go to a temporary file in the target folder, which is flushed to the disk and renamed over
// the final name only when it is complete. A run that fails anywhere (a full disk, a record that
// does not fit, an error of the data) removes the temporary file; an existing file of the final
// name stays as it was.
//
// Every file these writers make carries personal data (names, tax and social security numbers,
// pay), so it is created readable and writable by its owner only (0600), whatever the umask.
//
// The writer's hidden files end in a mark no other program uses, so that cleaning up after a
// killed write never touches a file of the user's or of another program (an editor's backup, a
// copy tool's temporary file):
//   .<name>.XXXXXX.pelonar-uj       a file being written (XXXXXX: six random letters or digits)
//   .<name>.XXXXXX.pelonar-elozo    the file a set replaces, kept until the whole set is in place
//   .<name>.XXXXXX.pelonar-keszlet  the record of a set being put in place (FajlokIrasa)
//   .<name>.XXXXXX.pelonar-kesz     the same record once the whole set is in place
//   .<name>.pelonar-zar             the lock of a final name while a file or a set that holds it is
//                                   written
// A temporary file and a record hold a lock for as long as their write runs. A write killed
// half-way leaves them behind unlocked; the next write into that folder (and the program's start:
// AdatszolgKonyvtarakRendezese) removes such a temporary file (its own name mark, owned by this
// user, mode 0600, no lock held) and settles such a record: the set it describes goes back to the
// files it replaced, or, when it was already in place, its kept files are removed. The folder
// itself is locked while this is done and while a new temporary file or record is made, so neither
// is ever seen before its lock is taken.
//
// Every write is on the program's own record while it runs: an entry in the year's data directory
// (<year>/.pelonar/fajlirasok/iras.XXXXXX, locked, naming the workstation and the folders written
// into, and a set's files) made and flushed before anything is changed and removed when the write is
// over; while a set's names may hold files of two runs the entry carries a mark beside it
// (iras.XXXXXX.csere). The start settles every folder that an entry of a killed write of this
// workstation names, wherever the user chose it, so that no set stays mixed until someone happens to
// write into that folder again; a set it cannot settle (its folder unreachable, removed or
// read-only) it names at every start until it can.
#pragma once

#include "files/Ertesitesek.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
// to change into the notices. One writer of the name at a time, whichever workstation runs it: the
// name is locked as a set's names are (see FajlokIrasa), a second writer waits or is refused in the
// same words, so that no one is told "done" about a file another one replaced. On success the file is
// put in place, the notices (when there are any) are shown in one warning, and the result is true. On any
// failure the temporary file is removed and the error box of the data services is shown, captioned "Üzenet":
// "Hiba történt a(z) ", the file name, " fájl írása során...", a line break and the cause; the result is
// false.
bool FajlIrasa(const std::string& utvonal, const std::function<void(KimenoFajl&, Ertesitesek&)>& iro);

// One file of a set that is written together.
struct KeszletFajl {
    std::string utvonal;
    std::function<void(KimenoFajl&, Ertesitesek&)> iro;
};

// Files that only belong together (a fund's item, header and control file), possibly in different
// folders: each is written in turn under its temporary name; only when every one is whole is the
// set put in place, under a record, so that neither a failure nor a kill leaves a mix of two runs:
//   1. the record of the set (each final name, its temporary file and the name its present file is
//      kept under) is written, flushed and locked in the folder that holds all of the set's folders;
//   2. each present file is kept under a second name (moved aside on a file system without them);
//   3. the temporary files are renamed over the final names;
//   4. the record is marked done (renamed, the commit of the set), then the kept files and the
//      record are removed.
// A failure before 4 puts every file back as it was at once. After a kill the names show the step
// it interrupted until the record is settled by the next write into that folder or the program's
// next start: before 4 every file is put back, from 4 on the set is the new one. Where a folder of
// the set cannot be written then (made read-only, a disk mounted so), the names that can be changed
// follow those that cannot (back, or on to the new files, which were whole before the first rename);
// when those disagree, the names that can be changed are emptied (their earlier files kept for
// later), so that what is left is never a whole-looking set. So the names hold
// the whole earlier set or the whole new one, and no file of the earlier set is removed before the
// new set is in place. One set is written by one process at a time: each final name is locked
// (".<name>.pelonar-zar") from before the clean-up to the end, also across workstations, so that
// two writers of the same files never interleave their renames; the second waits ("Várjon" with the
// reason once it waits longer than a second) and, should the first not finish within
// KeszletVarakozasMs, is refused naming the file, with nothing changed. On a failure the error
// box names the file that failed ("Hiba történt a(z) <file> fájl írása során...", the cause, and
// that none of the files was changed) and the result is false. The notices of every file are shown
// in one warning.
bool FajlokIrasa(const std::vector<KeszletFajl>& fajlok);

// Removes the leftovers of killed writes in the folder and settles the records of sets killed there
// (see above); what cannot be removed stays. Every KimenoFajl calls it on its folder before it
// makes its own temporary file; FajlokIrasa on the folder of its record before anything else, and a
// writer that reads files of an earlier set before it writes calls it on that set's folder first.
void ElhagyottIdeiglenesekTorlese(const std::string& konyvtar);

// At the program's start: the same for the program year's output folders (ADATSZLG/<year> and three
// levels below it: each kind, a fund's month, a company's folder in it; where the writers put their
// files unless the user chooses another folder) and for every folder that the record of unfinished
// writes names for a write of this workstation that a kill ended (a folder the user chose), so that
// a set a kill interrupted is whole again before anyone takes the files. Nothing is made; a folder
// that is missing is passed over (a named one stays on record for a later start). A set it could not
// settle (its folder unreachable, removed or read-only, where its names hold or may hold files of two
// runs) is told in one warning, a paragraph a set: "A(z) <folder> mappában a(z) <files> fájlok egy
// megszakadt írás félbemaradt változatai; nem szabad beküldeni őket, a fájlokat újra el kell
// készíteni." and the cause on the next line; again at every start until it is settled.
void AdatszolgKonyvtarakRendezese();

// For tests: called after every step of FajlokIrasa that changes a folder, with the step's name
// ("ideiglenes", "naplo", "elozo", "csere", "kesz", "takaritas", "vege"); it may throw to stand for a
// failure at that point or end the process to stand for a kill there. Empty in the program.
extern std::function<void(std::string_view lepes)> KeszletLepesFigyelo;

// How long a set waits for another writer of its files before it is refused: 60 000 ms in the
// program; tests shorten it.
extern int KeszletVarakozasMs;

// The save dialog of a window that lets the user name its file: proposes konyvtar + javasolt, adds
// kiterjesztes (".xml") to a chosen name that has no extension, and asks before an existing file is
// replaced. nullopt when the user cancels or keeps the existing file.
std::optional<std::string> CelFajlValasztas(const std::string& cim, const std::string& konyvtar,
                                            const std::string& javasolt, const std::string& szuro,
                                            const std::string& kiterjesztes = {});

} // namespace files
