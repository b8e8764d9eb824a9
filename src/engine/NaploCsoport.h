// The journal of a write takes its database file's group. SQLite makes the journal with the
// database file's mode, but with the group the system gives a new file: the writer's primary group,
// unless the folder has the setgid bit (SQLite hands the database's group over only when run as
// root). A year shared with an office's group (0660) in a folder without the setgid bit would then
// open the journal, the pages the write changes, to every account of the writer's primary group
// (`users`, as useradd -N and directory services set accounts up). The program's SQLite file system
// lays a journal down itself first, as its owner's alone, gives it the database file's group and
// only then lets SQLite open it; where the group cannot be given (the writer is no member of it) the
// write is refused instead of the journal being opened to another group. Plain C++: no Qt.
#pragma once

namespace engine {

// Makes the program's file system SQLite's default, once, before the first connection is opened.
void NaploCsoportBeallit();

} // namespace engine
