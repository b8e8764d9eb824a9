// Whose a file or folder at a place of the year is. In a folder other accounts may write in (an
// office's group folder, or one every account of the machine may write in) any of them can lay
// something of its own at a name the program uses: a file of its own it reads back (the pages a write
// puts in a journal, the log's lines), or one the program would take for its own (a hot journal,
// played back into the database). The program uses only what is the clerk's own or, in a group
// folder, of the folder's group with nothing for the others: what the office's clerks share anyway.
// Plain C++: no Qt.
#pragma once

#include <cerrno>

#include <sys/stat.h>

namespace engine {

// The errno by which the program tells a file or folder of another account at a place of its own. No
// errno of the system says it; EOWNERDEAD is never a file's.
inline constexpr int kIdegenFajl = EOWNERDEAD;
// The errno by which the program tells that the file at a name is no longer the one it checked there
// (another was put in its place meanwhile, or it was removed). No errno of the system says it either.
inline constexpr int kCsereltFajl = ENOTRECOVERABLE;

// Whether the file or folder `f` (its fstat) in the year's folder `mappa` (its stat) may be used: this
// account's own, or of the folder's group with none of the others' bits where the folder is a group
// folder (the group may write in it, and no account outside the group may lay down a file that takes
// the folder's group: a setgid folder every account may write in gives its group to anyone's file).
bool HasznalhatoFajl(const struct stat& mappa, const struct stat& f);

} // namespace engine
