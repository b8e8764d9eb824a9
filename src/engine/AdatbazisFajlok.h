// The database's files: the program's SQLite file system, under which SQLite opens every file of a
// database (the database itself, its journal, a WAL and its shared-memory file, a super-journal,
// a temporary file). In a folder other accounts may write in, any of them can lay something at one of
// those names: SQLite would read a WAL it finds beside the database and write its pages into the
// database at the next opening, play back a hot journal, write the pages a write changes into another
// account's file, or open another account's database as the clerk's. So every file SQLite opens is
// checked on the very descriptor SQLite then reads and writes (engine::HasznalhatoFajlNyit): a link is
// never followed, a pipe never waited on, a folder refused, and a file of another account's (that is
// not, in a group folder, the folder's group's with nothing for the others) is neither read nor
// written. What was refused is told with the file's name (engine::Database).
//
// The journal of a write also takes its database file's group. SQLite makes the journal with the
// database file's mode, but with the group the system gives a new file: the writer's primary group,
// unless the folder has the setgid bit (SQLite hands the database's group over only when run as
// root). A year shared with an office's group (0660) in a folder without the setgid bit would then
// open the journal, the pages the write changes, to every account of the writer's primary group
// (`users`, as useradd -N and directory services set accounts up). The journal is laid down first, as
// its owner's alone, given the database file's group and only then opened by SQLite; where the group
// cannot be given (the writer is no member of it) the write is refused instead. Plain C++: no Qt.
#pragma once

#include <string>

#include <sys/stat.h>

namespace engine {

// Makes the program's file system SQLite's default, once, before the first connection is opened.
// engine::DatabaseError where SQLite does not let it in (no file it opens could be checked).
void AdatbazisFajlokBeallit();

// Why the last checked opening on this thread was refused: an errno (ELOOP, EISDIR, ENXIO,
// engine::kIdegenFajl, engine::kCsereltFajl, EPERM where a journal cannot take the database's group,
// or the system's own), and the file's name as SQLite gave it in `fajl` (a database's own, one named
// after it: `-journal`, `-wal`, `-shm`, a super-journal; or another database, an attached one); 0
// where that opening was not refused.
int ElutasitottFajl(std::string& fajl);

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
