// The names the clerk is told for paths through a folder's descriptor. The program reaches a work
// folder it made (a new year's, a backup's, a restore's) by /proc/self/fd/N/..., which leads to that
// very folder whatever another account lays at its name meanwhile; such a path means nothing to the
// clerk, who is told the folder by its own name instead. Plain C++: no Qt.
#pragma once

#include <string>

namespace engine {

// Records `nev` (the folder's path as the program made it: the year folder's path and the work
// folder's name) as the name told for paths through the folder open as `fd`, until MutatottNevVege.
void MutatottNev(int fd, std::string nev);
void MutatottNevVege(int fd);

// The path `ut` as the clerk is told it: a path through a descriptor (/proc/self/fd/N, or a file in
// it) by the folder's recorded name, or where none is recorded by the place the system shows for it;
// any other path as it is. Every message and log line naming a file of a work folder goes through it.
std::string MutatottUt(const std::string& ut);

} // namespace engine
