// The rules of the pay item codes (table Jogcim) that the windows, the calculation and the documents
// share: the order of codes and the ranges built on it, the rule on a code entered by hand, the
// defaults of a new code, and the delete of a code.
//
// Codes compare as byte strings, a prefix being the smaller: "1000" < "270" < "2700" < "271",
// "2999" < "300" < "300A" < "301". The ranges rest on that order, not on the codes' numbers:
//
//   below "270"             payments            (a recurring item of such a code is paid)
//   "270" up to "300"       other benefits      ("300" itself is not one)
//   "300" and above         deductions
//   "800" and above         brought-forward data (also deductions by the rule above)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace data {
class TDM1;
}
namespace engine {
class DataSet;
}

namespace masterdata {

// --- order and ranges

// a before b in the order of codes (byte order).
bool KodKisebb(std::string_view a, std::string_view b);

// The kind of a recurring item, by its code.
enum class JogcimTartomany : std::uint8_t { Kifizetes, EgyebJuttatas, Levonas };
JogcimTartomany Tartomanya(std::string_view kod);
bool KifizetesKod(std::string_view kod);     // below "270"
bool EgyebJuttatasKod(std::string_view kod); // from "270" to below "300"
bool LevonasKod(std::string_view kod);       // "300" and above
bool HozottAdatKod(std::string_view kod);    // "800" and above

// The contribution code JC_JARULKOD: "00" is the default and neutral; a code above it (as text) marks
// items whose period is counted apart. An empty code marks nothing.
inline constexpr std::string_view kSemlegesJarulekKod = "00";
bool JarulekKodos(std::string_view jarulekKod);

// --- a code entered in the window

inline constexpr const char* kKodLegalabb100 = "A beírt érték nem lehet kisebb mint 100!";
// The rule on a code typed through the code's mask (unfilled positions read as blanks): without the
// blanks at its end it must have at least three characters and no blank inside (a skipped position).
// An empty code passes (saving needs one anyway).
bool JogcimKodRendben(std::string_view beirt);

// --- a new code

// The 34 yes/no fields ("I"/"N") of a code.
const std::array<const char*, 34>& JogcimIgenNemMezok();
// JC_JARULKOD becomes "00" when it is empty (when adding starts and again before the save).
void JogcimAlapertek(engine::DataSet& jogcim);
// A new code's record: every yes/no field "N", then JogcimAlapertek. The dataset is in insert state.
void UjJogcimAlapertekek(engine::DataSet& jogcim);

// --- deleting a code

inline constexpr const char* kJogcimSzamfejtve =
    "A jogcím nem törölhető! A számfejtett állományban szerepel!";
// True when the company's payroll (the data module's Szamfejt table) holds an item of the code:
// such a code cannot be deleted.
bool JogcimSzamfejtve(data::TDM1& dm, const std::string& kod);
// Deletes the code from the data module's Jogcim table together with every recurring item (RJogcim)
// of the code, of every employee, in one transaction: either all of them go or none does (a code the
// table does not hold deletes nothing). The Jogcim table is open; its cursor ends where a delete
// leaves it, RJogcim's is re-read when open.
void JogcimTorles(data::TDM1& dm, const std::string& kod);

} // namespace masterdata
