// The income certificate ("Jövedelemigazolás", "Egészségbiztosítási ellátás megállapításához"): per
// employee the rows of the work table "List_JovedelemIg", block by block, for the previous year and
// the program year:
//
//   B01 / B02  regular income by month (IR_OSSZ_01 .. IR_OSSZ_12) and the year's total (IR_OSSZ_N)
//   B03 / B04  non-regular income items (IR_0000001 ...) and their total (IR_OSSZ_N)
//   B05 / B06  absences item by item
//
// each with its title ("CIM"), captions ("FEJ") and closing rule ("LAB"); "VEGE" after B02 and B06
// ends a page. Keys sort as text, so every block prints as title, captions, items, months and total,
// rule, page end. The item serial counts both item blocks of a pass (seven digits: no item row is
// ever lost to a repeated key).
//
// An item counts for an employee of employment kind below "6" (an empty kind is below) whose pay item
// carries health insurance contribution: non-regular income by its contribution base, regular income
// by its amount in its month. For kind "6" and above only the contribution bases of "307" count, by
// month. An item whose insured-period code is above "00" is an absence too. This year's pay item codes
// and register decide for both years; last year's items are matched to this year's employees by a
// non-empty tax identifier.
#pragma once

#include "data/MunkaTabla.h"
#include "documents/Munkig.h"
#include "engine/Database.h"
#include "engine/Table.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace documents {

inline constexpr const char* kJovedelemIgTabla = "List_JovedelemIg";

// The warning when last year's data cannot be used.
inline constexpr const char* kElozoEviAdatokNemElerhetok =
    "Az előző évi adatok nem elérhetőek. A lista nem teljes!";

// Creates the empty work table: text fields DOLGOZO_KOD, BLOKK, SOR, DOLGOZO_NEV, DOLGOZO_ADOAZON,
// M01 .. M10; key DOLGOZO_KOD; BLOKK; SOR. A failure is shown and gives nullptr.
std::unique_ptr<data::MunkaTabla> JovIgTablaLetrehoz(engine::Database& db);

class JovIgGyujto {
  public:
    using Folyamat = std::function<void(int kesz, int osszes)>;

    JovIgGyujto(engine::Database& db, std::string cegKod, MunkigBeallitas beallitas,
                const data::MunkaTabla& tabla, std::string elozoEviAdatbazis, int programEv);
    ~JovIgGyujto();

    // This year's rows of the selection's employees (the workplace range is tested on the workplace
    // stored with each item) with every title, caption and rule row. An error is shown
    // ("HIBA történt a tárgyévi rendszeres jövedelem felgyűjtésekor! ") and gives false.
    bool JovIgTargyevFelgyujt(const Folyamat& folyamat = {});
    // Last year's rows of the employees already in the table. Without last year's data the warning
    // kElozoEviAdatokNemElerhetok is shown once and the result is true. An error is shown
    // ("HIBA történt az előző évi rendszeres jövedelem felgyűjtésekor! ") and gives false.
    bool JovIgElozoEvFelgyujt(const Folyamat& folyamat = {});

    // One row of the employee: nothing when the employee already has a row of that block and key.
    using Oszlopok = std::array<std::string, 10>; // M01 .. M10
    void JovIgDolgozoFej(const std::string& kod, const std::string& blokk, const std::string& sor,
                         const Oszlopok& m = {});

  private:
    struct Jogcim {
        std::string ebjkot, rendsz, jarulkod;
    };
    struct Dolgozo {
        std::string nev, adoaz, alkmin;
    };
    void Betolt();
    const Dolgozo* DolgozoOf(const std::string& kod);
    // Classifies the employee's rows of one pass (q stands on the first; it is left on the next
    // employee's first row) into the item block, the absence block and the month totals.
    void DolgozoSorai(engine::DataSet& q, const std::string& kodMezo, const std::string& kod, bool elozoEv,
                      int& kesz, int osszes, const Folyamat& folyamat);

    engine::Database& db_;
    std::string cegKod_;
    MunkigBeallitas b_;
    std::string tabla_;
    std::string elozoEviAdatbazis_;
    int programEv_;
    std::unique_ptr<engine::Table> munka_;
    std::map<std::string, Jogcim> jogcimek_;
    std::map<std::string, std::optional<Dolgozo>> dolgozok_;
    std::set<std::tuple<std::string, std::string, std::string>> irtSorok_;
};

} // namespace documents
