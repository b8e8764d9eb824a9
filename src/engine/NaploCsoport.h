// The journal of a write takes its database file's group. SQLite makes the journal with the
// database file's mode, but with the group the system gives a new file: the writer's primary group,
// unless the folder has the setgid bit (SQLite hands the database's group over only when run as
// root). A year shared with an office's group (0660) in a folder without the setgid bit would then
// open the journal, the pages the write changes, to every account of the writer's primary group
// (`users`, as useradd -N and directory services set accounts up). The program's SQLite file system
// lays a journal down itself first, as its owner's alone, gives it the database file's group and
// only then lets SQLite open it; where the group cannot be given (the writer is no member of it) the
// write is refused instead of the journal being opened to another group.
//
// Whatever stands at the journal's place is checked on the descriptor SQLite then uses, at every
// opening of the journal (a write's, the look for a hot journal left by a killed write, its playback):
// a link is never followed, a pipe never waited on (SQLite's look opens an existing journal for
// reading, which would block until someone writes into the pipe), a folder is refused, and a file of
// another account's (engine::HasznalhatoFajl) is neither written into nor read back: a hot journal
// that is not the clerk's or the office's group's is never played back into the database, which is
// left as it is. What was refused is told with the journal's name (engine::Database). Plain C++: no
// Qt.
#pragma once

#include <string>

#include <sys/stat.h>

namespace engine {

// Makes the program's file system SQLite's default, once, before the first connection is opened.
// engine::DatabaseError where SQLite does not let it in (no file it opens could be checked).
void NaploCsoportBeallit();

// Why the last opening of the journal `naplo` on this thread was refused (an errno: ELOOP, EISDIR,
// ENXIO, engine::kIdegenFajl, EPERM where it cannot take the database's group, or the system's own);
// 0 where it was not refused.
int NaploElutasitas(const std::string& naplo);

// While an object lives, the database file the next SQLite connection of this thread opens is used
// only where the descriptor SQLite gets is the very file `vart` (the fstat of a descriptor the caller
// checked: the same device and inode, a regular file): what stands at its name is never made, and a
// file put in its place since the check (by rename, or a link) is refused with kCsereltFajl (or
// ELOOP, EISDIR, ENXIO for what is no regular file), never read. One object at a time on a thread.
class VartAdatbazisFajl {
  public:
    explicit VartAdatbazisFajl(const struct stat& vart);
    ~VartAdatbazisFajl();
    VartAdatbazisFajl(const VartAdatbazisFajl&) = delete;
    VartAdatbazisFajl& operator=(const VartAdatbazisFajl&) = delete;
};

} // namespace engine
