// Whose a file or folder at a place of the year is, and what stands at a name the program uses. In a
// folder other accounts may write in (an office's group folder, or one every account of the machine
// may write in) any of them can lay something of its own at a name the program uses: a file of its
// own it reads back (the pages a write puts in a journal, the log's lines), one the program would take
// for its own (a hot journal or a WAL, played back into the database; a database), a link to a file
// of the clerk's, a pipe that holds whoever opens it. The program uses only a regular file, never
// reached through a link, that is the clerk's own or, in a group folder, of the folder's group with
// nothing for the others: what the office's clerks share anyway. Every place that opens a shared name
// asks the two functions below. Plain C++: no Qt.
#pragma once

#include <cerrno>
#include <string>

#include <sys/stat.h>

namespace engine {

// The errno by which the program tells a file or folder of another account at a place of its own. No
// errno of the system says it; EOWNERDEAD is never a file's.
inline constexpr int kIdegenFajl = EOWNERDEAD;
// The errno by which the program tells that the file at a name is no longer the one it checked there
// (another was put in its place meanwhile, or it was removed). No errno of the system says it either.
inline constexpr int kCsereltFajl = ENOTRECOVERABLE;

// Whose a file may be. Whether the file or folder `f` (its fstat) in the year's folder `mappa` (its
// stat) may be used: this account's own, or of the folder's group with none of the others' bits where
// the folder is a group folder (the group may write in it, and no account outside the group may lay
// down a file that takes the folder's group: a setgid folder every account may write in gives its
// group to anyone's file).
bool HasznalhatoFajl(const struct stat& mappa, const struct stat& f);
// The same against the folder at the path `mappa`, looked at only where `f` is not this account's
// own; where no folder is named (`mappa` empty) or none can be looked at there, only this account's
// own may be used.
bool HasznalhatoFajl(const std::string& mappa, const struct stat& f);

// The folder of the file at the path `nev`, as the path names it: what stands before its last "/",
// "/" for a file of the root, "." for a bare name (a file of the working folder).
std::string Mappaja(const std::string& nev);

// What stands at a name, by its mode (an lstat's, or the fstat of what was opened): 0 for a regular
// file, ELOOP a link, EISDIR a folder, ENXIO anything else (a pipe, a socket, a device).
int NemFajlOka(mode_t mod);

// What stands at the name `nev` (of the folder `konyvtarFd`, or AT_FDCWD) and whether the program may
// use it, opened with the open(2) flags `jelzok` (with O_CREAT a missing file is made with the mode
// `mod`): never through a link, never waiting on a pipe, and kept only where it is a regular file that
// HasznalhatoFajl lets through against the folder `mappa`. The checks are made on the descriptor
// returned, so nothing laid down in between is used. Returns the descriptor (blocking again unless
// `jelzok` asks O_NONBLOCK; `st`, where given, gets its fstat), or minus why not: ELOOP a link, EISDIR
// a folder, ENXIO anything else that is no regular file, kIdegenFajl another account's file, or the
// system's own refusal.
int HasznalhatoFajlNyit(int konyvtarFd, const char* nev, int jelzok, mode_t mod, const std::string& mappa,
                        struct stat* st = nullptr);

} // namespace engine
