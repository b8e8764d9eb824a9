// The file system a folder lies on, where it keeps no Unix owners and rights: FAT, exFAT and NTFS (a
// stick, a memory card, a Windows disk). Every file and folder there shows the owner, group and rights
// the mount gave all of them (a stick mounted for the desktop: every account may write, `umask=000`),
// and chgrp or chmod fail on them ("Function not implemented", "Operation not permitted"): the rights
// are given by the mount's options, or the year is kept on a Linux folder. Plain C++: no Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace common {

// The mount of such a file system: its type as the system names it ("vfat", "exfat", "ntfs3",
// "fuseblk" for NTFS or exFAT through FUSE), the device it was mounted from and the folder it was
// mounted on.
struct TulajdonosNelkuliCsatolas {
    std::string tipus;
    std::string eszkoz;
    std::string hely;
};

// Whether the file system of `statfsTipus` (statfs's f_type) mounted as `csatolasTipus` (its type in
// the system's mount table) keeps no Unix owners and rights. FUSE (one magic for all) only where
// mounted from a block device (fuseblk): a FUSE file system of files (sshfs) may keep them.
bool TulajdonosNelkuliTipus(long statfsTipus, const std::string& csatolasTipus);

// The mount the folder `mappa` lies on where its file system keeps no Unix owners and rights;
// nothing otherwise (or where it cannot be told).
std::optional<TulajdonosNelkuliCsatolas> TulajdonosNelkuliLemez(const std::string& mappa);

} // namespace common

namespace common {

// Where the system empties a folder of its own accord: a file system kept in memory (tmpfs, ramfs),
// lost at every restart; /tmp, emptied at every restart (systemd-tmpfiles' "D /tmp" on Debian, or a
// tmpfs); /var/tmp, from which systemd-tmpfiles removes the files unused for a while where the system
// asks it to (30 days upstream). No place for a year's payroll, nor for its backups.
enum class UrulesModja { Nem, Ujrainditaskor, Memoria, Regi };
struct UrulesOka {
    UrulesModja mod = UrulesModja::Nem;
    std::string mappa; // the folder the system empties (a mount point for a memory file system)
};

// The folders the system empties at a restart (`ujrainditaskor`, "/tmp" as the system comes) and of
// old files (`regi`, "/var/tmp"), and whether a file system kept in memory counts: the process's
// settings, which the tests of the start point at folders of their own.
struct UruloMappak {
    std::vector<std::string> ujrainditaskor{"/tmp"};
    std::vector<std::string> regi{"/var/tmp"};
    bool memoria = true;
};
void UruloMappakBeallit(UruloMappak m);

// Why the system empties the folder `valodiUt` (a path without links, "." or ".."), on the file system
// of statfs's f_type `statfsTipus` mounted on `csatolas`, given the folders `m`: a memory file system
// first, then the folders in `m`.
UrulesOka UrulesOkaSzerint(const std::string& valodiUt, long statfsTipus, const std::string& csatolas,
                           const UruloMappak& m);

// The same of the folder `mappa` as it lies on this machine (judged by the nearest folder of it that
// is there, for a year's folder not made yet), by the process's settings.
UrulesOka RendszerUriti(const std::string& mappa);

} // namespace common
