// The allowance claimed on employer contributions through the pay codes of family 328. The codes
// fall into three groups; for one employee and one period only the larger of the sums of groups A
// and B counts (B when they are equal), and group C always counts. Each document or summary chooses
// the period (a month on the wage card, the year on the employer's certificate) and the sign with
// which the allowance enters its own figures; the groups and the rule are here, once.
//
//   documents::Kod328Osszeg k;
//   for (each payroll row of the employee and period) k.Hozzaad(row.SF_JCKOD, row.SF_OSSZEG);
//   double kedvezmeny = k.Kedvezmeny();
#pragma once

#include <cstdint>
#include <string_view>

namespace documents {

enum class Kod328Csoport { Nincs, A, B, C };

// The group of a pay item code, compared exactly: A "328A".."328D"; B "328L", "328M", "328P",
// "328R"; C "328E".."328K", "328N", "328O", "328S".."328Y", "3281", "3282"; any other code
// (also "328Q", "328Z" or "328a") belongs to none.
Kod328Csoport Kod328CsoportOf(std::string_view jcKod);

// The allowance of one period from the sums of its groups: the larger of A and B (B on a tie), plus C.
// A group with a sum of 0 does not compete: a negative sum of the other (a relief given back by a
// payment that took pay back) counts.
double Kod328Kedvezmeny(double a, double b, double c);
// The same over whole forints of a work table's 32-bit cells; OverflowError when it leaves them.
int32_t Kod328Kedvezmeny(int32_t a, int32_t b, int32_t c);

// The group sums of one employee and period, filled row by row.
struct Kod328Osszeg {
    double a = 0, b = 0, c = 0;
    // Adds the amount to the group of the code; a code of no group adds nothing.
    void Hozzaad(std::string_view jcKod, double osszeg);
    double Kedvezmeny() const { return Kod328Kedvezmeny(a, b, c); }
};

} // namespace documents
