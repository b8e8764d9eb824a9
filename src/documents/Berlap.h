// The payslip lines: every line of every selected employee's payslip, computed from the stored
// payroll and written as a row of the work table "List_Berlap", which the payslip report prints row
// by row in key order.
//
// Per employee, block by block: B01 earnings (title with the base wage, captions, one row per
// earning), B02 deductions, B03 totals (earnings, deductions, the rounding difference, the amount to
// pay, or what the employee owes; a monthly payslip's the cash its payments paid out and, on a line of
// its own, a debt one of them left), B04 employer's charges, B05 information items (241 to 244, the
// family allowance 314A that reduced the tax, and, by each contribution's code, the family
// contribution allowance the payment takes of it or gives back), B06 leave (an option), then the end
// mark "LAP"/"VEGE". Item rows are numbered
// per employee ("IR_0000001", ...); captions, titles and totals are text rows ("CIM", "FEJ",
// "IR_OSSZ_01" .. "IR_OSSZ_04", "LAB"). Every value is text; numbers are written in the program's
// general number text (common/SzamSzoveg.h).
//
// The employees and their rows are read by a master/detail walk (data/ReszletLekerdezes.h): the
// employees of the selection in code order, and for each one its rows of the month (and payment
// date) in pay item order, by the payroll table's key.
#pragma once

#include "data/MunkaTabla.h"
#include "engine/Database.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "payroll/Vegosszeg.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace documents {

// The selection of a payslip run, as the payslip window gathers it (codes trimmed).
struct BerlapBeallitas {
    int honap = 0;
    engine::Date kifizDat; // the payment date; not used for a monthly payslip
    std::string munkahelyTol, munkahelyIg;
    std::string kifizetohelyTol, kifizetohelyIg;
    std::string dolgozoTol, dolgozoIg;
    bool haviBerlap = false;     // "Havi bérlap :": every payment of the month summed per pay item
    bool szabadsagAdatok = true; // "Szabadság adatok :": the leave rows of block B06
    bool nevsorban = false;      // "Névsorba rendezve :": employees in name order
};

// The start of the message that names the employees left out of a run.
inline constexpr const char* kBerlapKimaradt =
    "A következő dolgozók bérlapja nem készült el, mert egy összegük nem fér el a bérlapon:";

// The work table's stem.
inline constexpr const char* kBerlapTabla = "List_Berlap";

// The marks (TH_JC) of the last line of the totals: the amount paid out in cash ("Kifizetendő"), or,
// for a negative one, what the employee owes ("A dolgozó tartozása", as a positive figure): no cash is
// paid out for it.
inline constexpr const char* kKifizetendoJel = "KIF";
inline constexpr const char* kTartozasJel = "TART";

// The captions of the information lines that name the family contribution allowance a payment takes
// of a contribution (the contribution's code, the allowance) or gives back of what an earlier payment
// of the month took, so that the contribution's rate times its base and the charge printed can be
// followed line by line.
inline constexpr const char* kJarulekkedvezmeny = "Családi járulékkedvezmény";
inline constexpr const char* kJarulekkedvezmenyVissza = "Családi járulékkedvezmény visszafizetése";

// Creates the empty work table: 19 text fields, key DOLGOZO_KOD; BLOKK; SOR; TH_JC, or, in name
// order, DOLGOZO_NEV (in Hungarian order) before them. A failure is shown and gives nullptr.
std::unique_ptr<data::MunkaTabla> BerlapTablaLetrehoz(engine::Database& db, bool nevsorban);

// The number of the employee's item rows is written with this many digits after "IR_", so that
// item rows sort in the order written and before the "IR_OSSZ_" rows.
inline constexpr int kSorszamJegyek = 7;

// One run's filling of the work table.
class BerlapGyujto {
  public:
    // Progress: the employees done so far and their number.
    using Folyamat = std::function<void(int kesz, int osszes)>;

    // cegKod: the company whose tables are read ("001").
    BerlapGyujto(engine::Database& db, std::string cegKod, BerlapBeallitas beallitas,
                 const data::MunkaTabla& tabla);
    ~BerlapGyujto();

    // Fills the work table. Any error is shown ("HIBA történt a tárgyhavi adatok felgyűjtésekor! "
    // and the reason) and gives false; the rows of the employees finished before it stay. An
    // employee whose amounts do not fit the payslip (an overflow, an amount to pay beyond 32 bits)
    // gets no payslip rows; the others are written, and the left-out ones are named in one message
    // (kBerlapKimaradt) at the end.
    bool BerlapFelgyujt(const Folyamat& folyamat = {});

    // The texts of a row's columns.
    struct Szovegek {
        std::string jc, megn, th1, th2, th3, th4, th5, th6;
    };
    // Fills the common fields of the item row just appended: employee code and name, block and row
    // code, month, payment date (not for a monthly payslip), and the current payroll row's pay item
    // code and name.
    void BerlapTetelSor(const std::string& blokk, const std::string& sor);
    // Appends, fills and posts one text row of the current employee.
    void BerlapSzovegSor(const std::string& blokk, const std::string& sor, const Szovegek& sz = {});
    // The days of the employee's items whose pay item has the leave type ("1" leave, "2" sick
    // leave), over every month in the payroll table, as text. A failure is shown and gives "".
    std::string KiesoNapokSzamol(const std::string& torzsszam, const std::string& szabTip);

  private:
    struct Jogcim {
        std::string nev, tipus, kifiz, szjakot, elkulado;
    };
    struct Dolgozo {
        std::string kod, nev;
        double alapber = 0, szabker = 0, betegszabker = 0;
        bool jarulekkedvezmeny = false; // DG_CSJARKEDVERV: takes the family allowance against contributions
    };
    void JogcimekBetolt();
    Dolgozo DolgozoBetolt(const std::string& torzsszam, const std::string& szamfejtettNev);
    void DolgozoBerlapja(const Dolgozo& d, engine::Query& tetelek);
    // An item row: with the current payroll row's code and name, or (kodNevvel) with those of `sz`.
    void TetelSor(const std::string& blokk, const Szovegek& sz, bool kodNevvel = false);
    // The information rows of the family contribution allowance, from the contributions due and
    // withheld summed in `jarulekok_`, for an employee who takes it.
    void JarulekkedvezmenySorok();
    // The fields every row of the employee shares, and the value columns (with the code and name
    // columns, or without them for an item row, which takes those from its pay item).
    void Fej(const std::string& blokk, const std::string& sor);
    void Oszlopok(const Szovegek& sz, bool kodNevvel);
    void SzovegSorok(const Dolgozo& d);
    // The last lines of a monthly payslip's totals, from its payments' net pay items: the cash under
    // "Kifizetendő" and what the employee owes on a line of its own.
    void HaviKifizetesSorok(const payroll::KeszpenzOsszesito& honap);

    engine::Database& db_;
    std::string szamfejt_, jogcimTabla_, dolgozoTabla_;
    BerlapBeallitas b_;
    std::unique_ptr<engine::Table> munka_;
    std::map<std::string, Jogcim> jogcimek_;

    // The employee being written and the payroll row being read.
    const Dolgozo* dolgozo_ = nullptr;
    engine::Query* tetel_ = nullptr;
    const Jogcim* jogcim_ = nullptr;
    int sorszam_ = 0;
    double juttatas_ = 0, levonas_ = 0, netto_ = 0, adoalap_ = 0;
    std::map<std::string, double> jarulekok_; // the contributions due and withheld, by code
    // The net pay items (payroll::kNettoJogcim) the employee's rows hold, each payment's on its own;
    // none when no row is one.
    std::optional<payroll::KeszpenzOsszesito> kifizetve_;
};

} // namespace documents
