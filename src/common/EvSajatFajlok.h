// The folders and files the program makes in a year's data directory to share the year between
// workstations (its own folder, the presences, the opening lock, the record of unfinished writes)
// are as open to the year folder's group as the folder itself: a clerk of another account of the
// office who can open the year must be able to leave a presence and take the locks there, or a
// restore would not see that clerk. So each takes the year folder's group bits (a folder with its
// setgid and sticky bits, a file with its read and write bits; the owner keeps full rights to its
// own) and its group. The year's data (its database, its backups, the log) take them by the same
// means, where the group may write in the folder only. Nothing of it is ever open to the others,
// whatever the folder's rights and the clerk's umask: a year folder every account of the machine may
// write in (0777, 1777) must not hand them the payroll. Plain C++: no Qt.
#pragma once

#include <memory>
#include <string>

namespace common {

// Makes the folder `konyvtar` of the year `evKonyvtar` when it is missing, as open to the group as
// the year's folder (where the group may write in it; otherwise its owner's alone); one this account
// made earlier under other rights (an earlier build's 0700 or 0750, or one open to every account) is
// given them. Each level below the year's folder is opened from the descriptor of the one above it,
// never through a link, and used only where it is a folder of this account's or, in a group folder,
// of the group's (engine::HasznalhatoFajl); only this account's own is ever given rights. Returns 0,
// or the errno of the failure: ELOOP where a link stands at a level's place, engine::kIdegenFajl
// another account's folder, ENOENT a level above it missing (only the folder itself is made).
int EvKozosKonyvtar(const std::string& evKonyvtar, const std::string& konyvtar);
// The same, leaving the folder open: its descriptor, in which the caller makes its files by their
// names (openat), or minus the errno. With `keszit` false a missing folder is not made (ENOENT).
int EvKozosKonyvtarNyit(const std::string& evKonyvtar, const std::string& konyvtar, bool keszit = true);

// `elotag` and six random letters or digits: the name of a new file or folder that the program makes
// where nothing may stand yet (O_EXCL, mkdirat), tried again at another name where something does.
std::string VeletlenNev(const std::string& elotag);

// Makes a new file in the folder `konyvtarFd` (a descriptor EvKozosKonyvtarNyit gave) at a name of
// `elotag` and six random letters or digits that nothing stood at (O_EXCL: never a link, a pipe or a
// file another account laid down), its owner's alone. Returns the descriptor and the name in `nev`,
// or minus the errno.
int EvUjFajl(int konyvtarFd, const std::string& elotag, std::string& nev);

// Opens the file `nev` of the folder `konyvtarFd` of the year `evKonyvtar` with the open(2) flags
// `jelzok` (with O_CREAT it is made its owner's alone), never through a link and never waiting on a
// pipe, and only where it is a regular file of this account's or, in a group folder, of the group's
// (engine::HasznalhatoFajlNyit, against the year's folder). Returns the descriptor, or minus the
// errno: ELOOP for a link, EISDIR a folder, ENXIO anything else that is no regular file,
// engine::kIdegenFajl another account's file, or the system's own refusal.
int EvFajlNyitAt(const std::string& evKonyvtar, int konyvtarFd, const std::string& nev, int jelzok);

// The program's own folder of a year (`.pelonar`, common::EvSajatKonyvtar), opened once and checked
// as EvKozosKonyvtarNyit opens a folder: made when missing (with `keszit`), never through a link, only
// this account's or, in a group folder, the group's. The presences, the opening lock and the record of
// unfinished writes open their folders and files from its descriptor: a start walks the year's path
// to it once, and a link another account lays at its place meanwhile is never followed.
class EvSajatMappa {
  public:
    explicit EvSajatMappa(const std::string& evKonyvtar, bool keszit = true);
    ~EvSajatMappa();
    EvSajatMappa(const EvSajatMappa&) = delete;
    EvSajatMappa& operator=(const EvSajatMappa&) = delete;

    // The year's folder, and the program's folder in it as the clerk is told it.
    const std::string& Ev() const { return ev_; }
    const std::string& Ut() const { return ut_; }
    // Its descriptor, or minus the errno of its opening (ENOENT: missing, not made).
    int Fd() const { return fd_; }
    // The folder `nev` in it, opened (with `keszit` made when missing) on EvKozosKonyvtarNyit's terms:
    // its descriptor, or minus the errno; the program's folder's own failure where that failed.
    int MappaNyit(const std::string& nev, bool keszit) const;
    // The file `nev` in it, opened as EvFajlNyitAt opens one: its descriptor, or minus the errno.
    int FajlNyit(const std::string& nev, int jelzok) const;

  private:
    std::string ev_, ut_;
    int fd_ = -1;
};

// The program's folder of the year the start opened (ProgramEvSajatMappaNyit), held for the run: the
// record of unfinished writes is kept in it. Null before the start opened it.
std::shared_ptr<const EvSajatMappa> ProgramEvSajatMappa();
// Opens the program's folder of the year `evKonyvtar` (made when missing) in place of the one held,
// as each opening of a year does; an empty `evKonyvtar` lets the one held go.
void ProgramEvSajatMappaNyit(const std::string& evKonyvtar);

// Makes the folder `mappa` the program keeps its own files in (the year's folder, an export's) and
// the missing folders above it, each as EvKozosKonyvtar makes one in the folder above it: its
// owner's, with that folder's group bits where it is of that folder's group, nothing for the others,
// whatever the umask. Folders that are there are left as they are. Returns 0, or the errno of the
// failure (ENOTDIR where a file stands in place of the folder).
int MappaKeszit(const std::string& mappa);

// Gives the open file `fd`, when it is this account's own, its owner's read and write bits, the
// year folder group's read and write bits, and its group; one its owner made read-only gets the
// read bits only; the others' bits are taken away. The group's bits only ever go with the year
// folder's group: where this account is no member of it (the system refuses the change of group),
// the file is its owner's alone. Nothing is reported: the file stays as it was where it cannot be
// changed. The same rule holds for every folder and file below.
void EvKozosFajl(const std::string& evKonyvtar, int fd);

// The same for a file of the year's data (the year's database, a backup of it, the log): it is
// shared only with the group and only where the group may write in the year's folder, as working on
// the year needs (SQLite writes its journal there). A year folder of a single clerk (0755 under the
// usual umask) keeps the data readable by the clerk alone; an office's group folder (2770) opens
// them to the group. SQLite gives a journal the database's rights (and, in a setgid folder, the
// folder's group).
void EvAdatFajl(const std::string& evKonyvtar, int fd);
// The same for the file at `fajl` (not followed when a symbolic link).
void EvAdatFajl(const std::string& evKonyvtar, const std::string& fajl);
// Opens the file `fajl` of the year's data (the log) with the open(2) flags `jelzok` (O_CREAT makes it
// its owner's alone), never through a link, and gives it the year's rights as above. Returns the
// descriptor, or -1 with errno: ELOOP where a link stands at the place, EISDIR a folder, ENXIO
// anything else that is no regular file (a pipe, a device), or the system's own refusal. Nothing
// outside the year's folder is opened, created or given rights through the name.
int EvAdatFajlNyit(const std::string& evKonyvtar, const std::string& fajl, int jelzok);

// What stands at the place of a file the program is about to put in the year's folder (a backup):
// 0 where nothing or a regular file stands there, otherwise ELOOP for a link, EISDIR for a folder,
// ENXIO for anything else. And the same for the place of a folder of the year (its backup folder): 0
// where nothing or a folder stands there, ELOOP for a link, ENXIO for anything else; given the year's
// folder `evKonyvtar`, engine::kIdegenFajl for a folder another account's that its rules do not let
// through (engine::HasznalhatoFajl).
int EvHelyeIdegen(const std::string& utvonal);
int EvMappaHelyeIdegen(const std::string& utvonal, const std::string& evKonyvtar = {});

// The same for the folder `konyvtar` of the year (its backup folder), as EvKozosKonyvtar gives it, and
// for every file of this account's in it: what an earlier build made otherwise is mended at the next
// opening. Only a file whose rights or group differ is opened; links and folders in it are passed
// over. A folder that is missing is not made.
void EvAdatFajlok(const std::string& evKonyvtar, const std::string& konyvtar);

} // namespace common
