// The year parameter reader: a company's value sets (`Ertekkeszlet`), read by type and key.
//
// Under type "0" the value sets carry the year's parameters (rates, amounts, the pay day) that the
// calculation, the documents and the declarations read by key; the other types are the code lists
// of the coded fields. The reader loads the whole table once (a few hundred rows) and answers from
// memory, so a calculation step can ask for its rates as often as it likes.
//
// A parameter that a reader needs and that is missing, empty or not a number is an error that names
// the type and the key (ParameterHiba), never a silent 0 and never a bare conversion error. Only the
// pay day has a fallback, "31", as the payroll window always had.
#pragma once

#include "engine/Database.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace data {

// A value-set parameter that cannot be read. The text says which row and why, in the program's words.
class ParameterHiba : public std::runtime_error {
  public:
    enum class Ok { Hianyzik, Ures, NemSzam, Tobb };
    ParameterHiba(Ok ok, std::string tipus, std::string kulcs, const std::string& szoveg);
    Ok Oka() const { return ok_; }
    const std::string& Tipus() const { return tipus_; } // for Tobb: the first offending row
    const std::string& Kulcs() const { return kulcs_; }

  private:
    Ok ok_;
    std::string tipus_;
    std::string kulcs_;
};

// Keys of type "0" that the application core reads: the user name (EK_ERTEKCHAR, printed in every
// report header) and the pay day of the month (EK_ERTEKCHAR).
inline constexpr std::string_view kFelhasznaloNevKulcs = "02";
inline constexpr std::string_view kFizetesiNapKulcs = "30";

class EvParameterek {
  public:
    // The pay day when the value sets do not give one.
    static constexpr const char* kAlapFizetesiNap = "31";

    EvParameterek() = default; // no rows: every read is "missing"

    // Reads every row of the value-set table `tabla` ("Ertekkeszlet_001", or the template
    // "Ertekkeszlet" before any company is chosen). Engine errors (no such table) go to the caller.
    static EvParameterek Betolt(engine::Database& db, const std::string& tabla);

    // One row as the table holds it.
    struct Sor {
        std::string tipus;      // EK_TIPUS
        std::string ertek;      // EK_ERTEK, the key within the type
        std::string tipusNev;   // EK_TIPUSNEV
        std::string ertekNev;   // EK_ERTEKNEV
        std::string ertekChar;  // EK_ERTEKCHAR ("" when empty)
        engine::Value ertekNum; // EK_ERTEKNUM as stored (NULL when empty)
    };
    // Adds or replaces a row (the reader of a table being edited, and tests).
    void Beallit(Sor sor);

    // The number parameter (EK_ERTEKNUM) of type "0" and `kulcs` ("17", "19p").
    // ParameterHiba when the row is missing, its number is empty or it is not a number.
    double Szam(std::string_view kulcs) const { return Szam("0", kulcs); }
    double Szam(std::string_view tipus, std::string_view kulcs) const;
    // The text parameter (EK_ERTEKCHAR) of type "0"; an empty text is "". ParameterHiba when the
    // row is missing.
    std::string Szoveg(std::string_view kulcs) const { return Szoveg("0", kulcs); }
    std::string Szoveg(std::string_view tipus, std::string_view kulcs) const;
    // The pay day ("0"/"30", EK_ERTEKCHAR): "31" when the row is missing or its text is empty.
    std::string FizetesiNap() const;
    // The year text the documents print ("0"/"04", EK_ERTEKCHAR, "2015"); "" when the row is
    // missing, so that a document prints its date lines empty rather than failing.
    std::string EvSzoveg() const;
    // The name (EK_ERTEKNEV) of code `kod` in the code list of `tipus`; nullopt when the list has
    // no such code. An existing code with no name gives "".
    std::optional<std::string> KodNev(std::string_view tipus, std::string_view kod) const;

    bool Van(std::string_view tipus, std::string_view kulcs) const { return Keres(tipus, kulcs) != nullptr; }
    const Sor* Keres(std::string_view tipus, std::string_view kulcs) const;
    // The rows of one type in table order (a code list, or the parameters under "0").
    std::vector<const Sor*> Tipus(std::string_view tipus) const;

    // Checks that every number parameter of type "0" named in `kulcsok` can be read; one
    // ParameterHiba (Ok::Tobb when more than one) names every row that cannot.
    void SzamokEllenorzese(const std::vector<std::string>& kulcsok) const;

  private:
    static std::string Kulcs(std::string_view tipus, std::string_view kulcs);
    std::vector<Sor> sorok_; // in table (key) order
    std::unordered_map<std::string, size_t> index_;
};

} // namespace data
