// A previous year's data directory beside the fixture's own year: a database laid down as the
// program lays one down, with one company of last year ("003") and the rows its tests need.
#pragma once

#include "data/CegTablak.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mdtest {

class ElozoEv {
  public:
    // folder: the previous year's data directory (created).
    explicit ElozoEv(const std::filesystem::path& folder) : folder_(folder) {
        data::EnsureYearDatabase(folder_.string());
        db_ = std::make_unique<engine::Database>(engine::DatabasePathInFolder(folder_.string()));
        // Last year's minimum wage, as last year's value sets carried it.
        db_->Exec("UPDATE Ertekkeszlet SET EK_ERTEKNUM = 101500 WHERE EK_TIPUS = '0' AND EK_ERTEK = '32'");
    }
    const std::filesystem::path& Folder() const { return folder_; }
    std::string Utvonal() const { return engine::DatabasePathInFolder(folder_.string()); }
    engine::Database& Db() { return *db_; }

    // Last year's company with its tables, its record filled beyond the required fields.
    void Ceg(const std::string& kod, const std::string& nev, const std::string& adoszam) {
        db_->Exec("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_RNEV, CG_ADOSZAM, CG_VAROS, CG_KIVA, CG_NYITMOD, "
                  "CG_TSTR1, CG_TNUM1) VALUES (?, ?, ?, ?, 'Szeged', 'I', 'M', 'tartalék', 5)",
                  {engine::Value(kod), engine::Value(nev), engine::Value(nev.substr(0, 10)),
                   engine::Value(adoszam)});
        data::CegTablakLetrehoz(*db_, kod);
        db_->Exec("UPDATE Ertekkeszlet_" + kod +
                  " SET EK_ERTEKNUM = 101500 WHERE EK_TIPUS = '0' AND EK_ERTEK = '32'");
    }

    struct Dolgozo {
        std::string torzsszam;
        std::string kilep;  // "" or ISO date
        std::string alkmin; // employment kind
        std::string szuldat;
        double vallalkMinber = 0; // 0: empty
        double potszab = 0;
    };
    void AddDolgozo(const std::string& kod, const Dolgozo& d) {
        auto v = [](const std::string& s) { return s.empty() ? engine::Value() : engine::Value(s); };
        db_->Exec(
            "INSERT INTO Dolgozo_" + kod +
                " (DG_TORZSSZAM, DG_NEV, DG_KILEPDAT, DG_ALKMIN, DG_SZULDAT, DG_VALLALKMINBER, DG_POTSZAB, "
                "DG_ELOSZAB, DG_CSALKEDV, DG_EKHOVALTELJ, DG_STARTNORMAL, DG_VEGZDAT, DG_BERFORM, DG_TSTR1) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, 5, 62500, 'I', 'I', '2014-06-30', '1', 'tartalék')",
            {engine::Value(d.torzsszam), engine::Value("Dolgozó " + d.torzsszam), v(d.kilep), v(d.alkmin),
             v(d.szuldat), d.vallalkMinber ? engine::Value(d.vallalkMinber) : engine::Value(),
             d.potszab ? engine::Value(d.potszab) : engine::Value()});
    }
    void AddRJogcim(const std::string& kod, const std::string& torzsszam, const std::string& jckod,
                    int sorszam) {
        db_->Exec("INSERT INTO RJogcim_" + kod +
                      " (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_OSSZEG) VALUES (?, ?, ?, 1000)",
                  {engine::Value(torzsszam), engine::Value(jckod), engine::Value(int64_t{sorszam})});
    }

  private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Database> db_;
};

} // namespace mdtest
