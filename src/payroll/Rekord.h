// One stored row read once for a calculation (an employee, a pay item code, the company, a recurring
// item), with its fields by their names in the table ("DG_ALKMIN", "JC_SZJAKOT").
//
// The steps read these rows many times and never write them; the field names are the tables' own,
// so a step reads as its description does. Asking for a field the table does not have is a program
// error and raises engine::DatabaseError naming the table and the field.
#pragma once

#include "engine/Database.h"
#include "engine/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace payroll {

class Rekord {
  public:
    // The shape shared by the rows of one read: table name and field names with their positions.
    struct Sema {
        struct Hash {
            using is_transparent = void;
            size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
        };
        std::string tabla;
        std::vector<std::string> mezok;
        std::unordered_map<std::string, int, Hash, std::equal_to<>> index;
        int Index(std::string_view mezo) const; // -1 when missing
    };

    Rekord() = default;
    Rekord(std::shared_ptr<const Sema> sema, std::vector<engine::Value> ertekek);

    bool Ures() const { return !sema_; } // no row read (a default-constructed record)
    const std::string& Tabla() const;

    // The stored value; NULL when the field is empty.
    const engine::Value& Ertek(std::string_view mezo) const;
    bool Null(std::string_view mezo) const { return Ertek(mezo).IsNull(); }
    // Text ("" when empty).
    std::string Szoveg(std::string_view mezo) const { return Ertek(mezo).AsString(); }
    // A yes/no field holds "I".
    bool Igen(std::string_view mezo) const;
    // Number (0 when empty), or nullopt when empty.
    double Szam(std::string_view mezo) const { return Ertek(mezo).AsFloat(); }
    std::optional<double> SzamHaVan(std::string_view mezo) const;
    // Date, or nullopt when empty.
    std::optional<engine::Date> Datum(std::string_view mezo) const;

    bool VanMezo(std::string_view mezo) const { return sema_ && sema_->Index(mezo) >= 0; }
    // Changes a value (tests and callers that build a record by hand; the store is not touched).
    void Beallit(std::string_view mezo, engine::Value v);

  private:
    int Hely(std::string_view mezo) const;
    std::shared_ptr<const Sema> sema_;
    std::vector<engine::Value> ertekek_;
};

// Runs `st` (parameters bound) and returns every row it gives, with the field names and types of its
// columns (a date column comes back as a date). `tabla` names the rows' table in error messages.
std::vector<Rekord> RekordokOlvasasa(engine::Statement& st, const std::string& tabla);

// SELECT * FROM `tabla` WHERE `mezo` = value (one row, or none), with the table name quoted.
std::optional<Rekord> RekordKulcsra(engine::Database& db, const std::string& tabla, const std::string& mezo,
                                    const engine::Value& ertek);

} // namespace payroll
