// Backup and restore of the year's data directory: the archive name and its rule, the backup into
// one ZIP archive and the restore of the whole year or of one or all companies' tables.
// Plain C++: the backup window (forms/MentesZipForm) asks the questions and shows the
// results; everything that touches files and the database is here.
#pragma once

#include "data/MentesAdatbazis.h"
#include "data/ZipArchive.h"

#include <atomic>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace data {

// Where the year's data are and how to reach them.
struct MentesKornyezet {
    std::filesystem::path adatkonyvtar; // the year's data directory
    std::string aliasNev;               // "QX15": archive names begin with it
    std::string adatbazisNev;           // file name of the year database inside adatkonyvtar
    // Writes through and closes every table of the data module before data are replaced
    // (the data module's TablaBezar). Empty: nothing to close.
    std::function<void()> tablaBezar;
    // How long a full restore waits for another workstation to finish its write before it refuses.
    int zarolasVarakozasMs = 5000;
    // The presence of the workstation that restores (data/Jelenlet.h): a restore waits for every
    // other workstation that has the year open, not for itself. Empty: it has none, and the restore
    // makes one for as long as it runs.
    std::filesystem::path sajatJelenlet;
    // Whether the year's database the program has open is no longer the file at its name (another
    // file put there while the program runs): a backup archives only the database the program works
    // in. Empty: the program has none open.
    std::function<bool()> adatbazisKicserelve;
};

// The prefix of the private work folders of restores inside the data directory.
inline constexpr const char* VisszatoltesMunkaElotag = ".visszatoltes-";

// The companies table: every year database has it, and no company restore touches it.
inline constexpr const char* CegekTabla = "Cegek";

// The backup folder: "Ment" inside the data directory.
std::filesystem::path MentesKonyvtar(const std::filesystem::path& adatkonyvtar);
// The backup folder, made when missing as open to the year folder's group as the year's folder, and
// to nobody else (common::EvKozosKonyvtar): the office's other accounts keep and restore their
// backups there as well. One this account made otherwise earlier is given those rights. A link, a
// file or another account's folder at its place is never used: std::runtime_error naming the folder
// and why (a backup into it is refused the same way by AdatkonyvtarMentes).
std::filesystem::path MentesKonyvtarKeszit(const std::filesystem::path& adatkonyvtar);

// "YY-MM-DD_HH-NN-SS" of the given local time, every part two digits.
std::string MentesIdobelyeg(const std::tm& most);
// The proposed archive name: alias + "_" + stamp + ".zip".
std::string MentesJavasoltNev(const std::string& aliasNev, const std::tm& most);

enum class FajlnevEredmeny { Jo, RosszHossz, Rossz };
// The archive name rule on a file name without its folder. Checks digits only, not real dates.
FajlnevEredmeny MentesFajlnevEllenoriz(const std::string& fajlnev, const std::string& aliasNev);
// The rule with its messages: a wrong length first shows "(#03)"; any failure then shows the
// rule's message ending in `kod` ("(#01)" for a backup, "(#02)" for a restore). True when good.
bool MentesFajlnevUzenettel(const std::string& fajlnev, const std::string& aliasNev, const std::string& kod);

enum class MuveletAllapot { Kesz, NemFejezodottBe, Megszakitva, Hiba };
struct MuveletEredmeny {
    MuveletAllapot allapot = MuveletAllapot::Kesz;
    int fajlok = 0;   // files packed into the archive, or tables restored (the "Fájl" of the messages)
    std::string hiba; // the error's text (Hiba)
    // A full restore put the archive's year in place of the live one. Only then does the program end:
    // a restore given up, refused or failed has changed nothing, and the program goes on.
    bool evCserelve = false;
    // A restore had begun to unpack the archive. A restore that fails before it is refused: the
    // archive, the year's folder or the workstations that have the year open were judged, and
    // nothing was unpacked.
    bool kicsomagolasKezdodott = false;
};

// Progress events and the cancel flag of one backup or restore run.
struct MentesFolyamat {
    ZipEvents events;
    std::atomic<bool> megszakit{false}; // set to cancel (from an event handler or another thread)
};

// Packs the files of the data directory (no subfolders) into `celFajl`; every SQLite database
// among them is packed as a consistent snapshot under its own name. The count is the files the
// archive holds; without a year database that has restorable tables no archive is made. The
// snapshots and the archive are built in a private work folder beside `celFajl` (what a killed backup left
// there is removed first); the archive is readable by its owner only, but in the year's backup folder
// (or the year's folder), where it is as open as the year's database (common::EvAdatFajl), and the
// year's database after a full restore is again.
MuveletEredmeny AdatkonyvtarMentes(const MentesKornyezet& k, const std::filesystem::path& celFajl,
                                   MentesFolyamat* folyamat = nullptr);

enum class VisszatoltesMod { Teljes, Ceg };

// Restores from `archivum`. The year database is taken from the archive only after its declared
// size is checked against its own header and the free space, unpacked into a private work folder
// of the data directory, and checked whole (CheckBackupDatabase: nothing but tables the program
// knows). Full mode builds a new year database from the program's definitions with the archive's
// rows and puts it in place of the live one (ReplaceDatabase). It replaces the year under no other
// workstation: while one has the year open (data/Jelenlet.h), before it unpacks and again before it
// replaces, it waits, naming them, until they have left or the clerk gives up (common::Dialogs::
// VarakozasAmig; given up: Megszakitva), and it holds the year's opening lock alone while it
// replaces, so that none opens the year meanwhile. Company mode rebuilds the company's tables (every
// company's with an empty code) in the live database in one transaction, after the same wait and
// under the same lock. Either mode is refused, naming why, where the year's folder does not tell who
// has the year open (data/Jelenlet.h: JelenletHiba, or no presence of the restoring workstation could
// be made), and so is the backup of a year that a later build used (its version, data/YearDirectory.h:
// kEvValtozat), before anything is unpacked. A full restore's year carries the backup's version, so
// that the next opening runs the steps that the backup's year had not had, and only those. Other
// files of the archive are never restored. A failure changes nothing.
MuveletEredmeny MentesVisszatoltes(const MentesKornyezet& k, const std::filesystem::path& archivum,
                                   VisszatoltesMod mod, const std::string& cegKod,
                                   MentesFolyamat* folyamat = nullptr);

// Run before the year database is opened: puts back the live database that a restore of an
// earlier build had moved aside when it was killed before the new one was in place (so that no
// empty database is created over it), then removes the work folders that killed restores and
// backups left in the data directory and its backup folder, unless a running one still holds them.
void FelbeszakadtMuveletekRendezese(const std::filesystem::path& adatkonyvtar,
                                    const std::string& adatbazisNev);

// The result boxes (caption "Üzenetkezelő"). A failed restore that had changed no data says so
// (VisszatoltesElmarad); one refused before it unpacked gives only its reason, naming the file or
// folder, not an unpacking error.
std::string MentesUzenet(const MuveletEredmeny& e);
std::string VisszatoltesUzenet(const MuveletEredmeny& e);
void MentesEredmenyMutat(const MuveletEredmeny& e);
void VisszatoltesEredmenyMutat(const MuveletEredmeny& e);

inline constexpr const char* UzenetkezeloCim = "Üzenetkezelő";
// Said with the question before a full restore.
inline constexpr const char* TeljesVisszatoltesUtanLeall =
    "A visszatöltés után a program leáll; a visszatöltött adatokkal indítsa újra!";
// Said after a full restore, when the program ends: it is the program that starts again on the
// restored data, not the computer.
inline constexpr const char* ProgramLeallUzenet = "A program most automatikusan le fogja magát állítani!\rA "
                                                  "program leállása után indítsa újra a programot!";
// What a restore says while it waits for the other workstations that have the year open (their
// names follow), and while one of them is opening the year.
inline constexpr const char* EvetMasokHasznaljak = "Az évet más munkaállomáson is megnyitották: ";
inline constexpr const char* EvetMasokHasznaljakVege =
    ". A visszatöltés csak akkor cserélheti le az év adatait, ha ott kiléptek a programból; a program "
    "megvárja, amíg kilépnek. A Mégse gombbal a visszatöltés elmarad, az adatok nem változnak.";
inline constexpr const char* EvetMasikMegnyitja =
    "Egy másik munkaállomás most nyitja meg az évet; a visszatöltés megvárja, amíg befejezi.";
// Said after the reason when a restore failed with the year as it was: refused before it unpacked
// (the archive, the year's folder, or who has the year open cannot be told), or failed after.
inline constexpr const char* VisszatoltesElmarad = "A visszatöltés elmaradt, az adatok nem változtak.";

} // namespace data
