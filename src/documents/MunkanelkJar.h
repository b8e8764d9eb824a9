// The job-seeker's certificate ("Igazolólap az álláskeresési járadék és az álláskeresési segély
// megállapításához"): per employee one row of the work table "List_MunkanelkJar" with every line of
// the certificate as text, computed from this year's payroll and, for a company brought over from the
// previous year, last year's payroll too.
//
// The heart of it is the reference period, the four calendar quarters before the quarter in which the
// employment ended (an employee still employed: before the quarter of the run date); the labour-market
// contribution base earned in it (the bases of the "306" items whose date falls in it) and the months
// with contribution base (the months employed in it, less the absences of insured-period code "10" or
// above, each as days over the days of its month). Overrides kept on the employee's exit page replace
// lines 15, 16 and 17.
#pragma once

#include "data/MunkaTabla.h"
#include "documents/Munkig.h"
#include "engine/Database.h"
#include "engine/Value.h"

#include <functional>
#include <memory>
#include <string>

namespace documents {

inline constexpr const char* kMunkanelkJarTabla = "List_MunkanelkJar";

// Creates the empty work table: 26 text fields, key DOLGOZO_KOD. A failure is shown and gives nullptr.
std::unique_ptr<data::MunkaTabla> MunkanelkJarTablaLetrehoz(engine::Database& db);

// --- the rules, each a plain function

struct Idoszak {
    engine::Date kezdet, veg;
    bool operator==(const Idoszak&) const = default;
};
// The reference period: the four calendar quarters before the quarter of the exit date; without an
// exit date (0), before the quarter of `futasNapja`.
Idoszak MunkanelkJarIdoszak(engine::Date kilepDat, engine::Date futasNapja);

// The months of the period from the later of its start and the entry date (0: none) to its end:
// whole months, plus the days of the first month over that month's days; 0 when the employee entered
// after the period.
double MunkanelkJarHonapok(const Idoszak& idoszak, engine::Date belepDat);
// The month count as line 17 prints it: the whole months, and as many decimals as five characters
// hold ("1,677", "10,67", "7,5").
std::string MunkanelkJarHonapokSzoveg(double honapok);

// The date an item counts on: the last day of its month in the year it belongs to, or its payment date
// when that is earlier. The item belongs to the year of its payment, but December paid in January to
// the year before; an item without a payment date belongs to `forrasEv`, the year of its table.
engine::Date TetelDatuma(int honap, engine::Date kifizDat, int forrasEv);
// The year the item belongs to, by the same rule.
int TetelEve(int honap, engine::Date kifizDat, int forrasEv);

// The days of an absence item as a part of its month (its days over the days of month `honap` of
// `ev`); 0 without both dates.
double TavolletHonapResz(engine::Date tol, engine::Date ig, int honap, int ev);

// Line 20: the contractual gross pay and its estimated net (34.5 % deducted), as whole numbers; both
// empty for a wage form other than "1" (monthly) and "2" (hourly: 174 hours, scaled by the daily hours
// over 8 when they are above 0).
struct KilepesiBer {
    std::string brutto, netto;
};
KilepesiBer MunkanelkJarBer(const std::string& berForma, double alapBer, double napiKotOra);

// --- the run

class MunkanelkJarGyujto {
  public:
    using Folyamat = std::function<void(int kesz, int osszes)>;

    // elozoEviAdatbazis: the previous year's database file ("" none); programEv: the tax year;
    // futasNapja: the run's date (the period of an employee without exit date).
    MunkanelkJarGyujto(engine::Database& db, std::string cegKod, MunkigBeallitas beallitas,
                       const data::MunkaTabla& tabla, std::string elozoEviAdatbazis, int programEv,
                       engine::Date futasNapja);
    ~MunkanelkJarGyujto();

    // Fills the work table. Without last year's tables (a company not brought over, or a table
    // missing) the income certificate's warning kElozoEviAdatokNemElerhetok is shown once after the
    // rows are written, when an employee's period reaches into last year while he was employed
    // then and the clerk gave no base of his own (DG_ATLAGKER); such an employee's months (line 17)
    // are counted from 1 January of the program year, the months his base has data for, unless the
    // clerk gave them (DG_ATLAGHONAP). Any error is shown ("HIBA történt az adatok
    // felgyűjtésekor! " and the reason) and gives false.
    bool MunkanelkJarFelgyujt(const Folyamat& folyamat = {});

  private:
    engine::Database& db_;
    std::string cegKod_;
    MunkigBeallitas b_;
    std::string tabla_;
    std::string elozoEviAdatbazis_;
    int programEv_;
    engine::Date futasNapja_;
};

} // namespace documents
