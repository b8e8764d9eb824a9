// The derived cells of an annual tax certificate (M30): from the cells totalled from the payroll or
// typed in the editor, the cost-free amounts, the totals, the 16 % tax of the separately taxed
// incomes, the tax on the consolidated base, the difference between the tax withheld and the tax
// due, and the mark of row 655 (whether the certificate entitles the employee to a tax statement).
//
// The cap of the disabled persons' allowance and the entitlement limit belong to the form version the
// certificate prints (see M30Lap.h), not to the program year.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace data {
class TDM1;
}
namespace engine {
class DataSet;
}

namespace annualtax {

// S34B is at most this much (the disabled persons' allowance of a year).
inline constexpr int32_t kM30FogyatekosKedvMax = 58800;
// A difference of withheld and due tax up to this much (either way) entitles to a tax statement.
inline constexpr int32_t kM30NyilatkozatHatar = 1000;
// The mark of row 655 in M30_S655A (not entitled) or M30_S655B (entitled).
inline constexpr const char* kM30Jel = "X";

// The employee's kind of employment (DG_ALKMIN) in the company's register; nullopt when he is not in
// it.
std::optional<std::string> M30Alkalmazas(data::TDM1& dm, const std::string& torzsszam);

// Completes the current record of m30 (the company's M30, in edit or insert state) in this order:
//   rows 2, 3, 6, 7, 13, 15, 16: D := B - C;  S17D := the sum of column D of rows 1 to 16;
//   rows 165, 167, 168, 173, 175: C := B, D := round(B * 16 %), E := D;
//   S176C, S57E: the sums of those C and E cells;  S42A := round(S42B * 16 %);
//   S34B := min(58800, S34B);  S650B := S17D + S176C;  S651B := round((S650B - S21B) * 16 %) - S34B;
//   S652B := S55D + S57E;  the difference S652B - S651B in S653B for the kinds of employment "1", "2"
//   and "5" (the employer's advance), in S654B for the others (a payer's), the other one cleared,
//   both cleared when the employee is not in the register;  "X" in S655B when |S653B| <= 1000,
//   else in S655A.
// A null cell reads as 0; every cell computed is written as a value. S1D is taken as stored: the
// union fee S41B is taken off it once, by the totalling (M30Osszesites), so that a record saved
// twice in the editor keeps its figures. The 16 % is the year's income tax rate (common/Ev2015.h),
// applied through common/Kulcs.h: the exact decimal product rounded, halves away from zero. A sum, a
// difference or a product that leaves the 32-bit cells raises common's checked-arithmetic error and leaves
// the rest of the record as it was computed so far, unposted.
void M30SorokSzamol(data::TDM1& dm, engine::DataSet& m30);

// What the editor tells before the save caps S34B: a figure above the allowance of a year is stored
// as the cap, and the clerk who typed it hears so, the cell named by its row of the printed
// certificate. "" when S34B is within the cap.
std::string M30KorlatUzenet(engine::DataSet& m30);

} // namespace annualtax
