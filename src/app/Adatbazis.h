// The year's database connection of the run: opened by the start-up on the alias's folder and
// given to the data module; closed after the data module when the program ends.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Database;
}

namespace common {
struct TulajdonosNelkuliCsatolas;
}

namespace app {

// Sets up the year's data directory when needed, opens its database, checks that it is whole
// (data::OpenYearDatabase), gives it to the data module and registers it as the alias's
// connection; holds this workstation's presence in the year meanwhile, and the program's folder of
// the year (common::ProgramEvSajatMappa), opened once for the run, until AdatbazisZar. Throws the engine's or
// the file system's error; a damaged database is then not opened. A year's folder that lies open to an
// account of the machine outside its owner and its group (common::EvMappaNyitott) is never opened:
// AdatbazisNyit throws engine::EngineError (ecCannotOpen) with the text EvMappaElutasitas gives before it
// opens or makes anything in it.
engine::Database& AdatbazisNyit(const std::string& adatkonyvtar);
// Why the program will not work in the year's folder `adatkonyvtar`: the folder open to every
// account, named, with what root types to close it; empty where it may.
std::string EvMappaElutasitas(const std::string& adatkonyvtar);
// The same for a year's folder open to every account on the disk `lemez` that keeps no Unix owners
// and rights (common::TulajdonosNelkuliLemez: a stick, a Windows disk), where chgrp and chmod fail:
// root's commands that mount it again as the clerk's and the office group's with nothing for the
// others, or that copy the year to a folder of the machine and hand it to the office.
std::string TulajdonosNelkuliLemezElutasitas(const std::string& adatkonyvtar,
                                             const common::TulajdonosNelkuliCsatolas& lemez);
// Where the system empties the year's folder `adatkonyvtar` of its own accord (common::RendszerUriti:
// /tmp at every restart, a memory file system, old files of /var/tmp): why the year is lost there,
// where it belongs and what root types to move it, the configuration file `beallitoFajl`'s PATH line
// to write. Empty where the system keeps the folder.
std::string EvMappaUrul(const std::string& adatkonyvtar, const std::string& beallitoFajl);
engine::Database* Adatbazis();
// Closes the connection (the data module's tables must be closed, or the module gone).
void AdatbazisZar();
// The presence file (data/Jelenlet.h) by which the other workstations know that this one has the
// year open, held from the opening until AdatbazisZar; empty without one.
std::filesystem::path Jelenlet();

} // namespace app
