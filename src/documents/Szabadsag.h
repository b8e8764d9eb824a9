// The leave lists: the days of leave and of sick leave an employee took, counted from the payroll
// items whose pay item code is an absence (JC_SZABTIP "1" leave, "2" sick leave), and the statements
// that read those items for the leave list (one workplace's items) and for the leave quota list (one
// employee's absence items).
#pragma once

#include <cstdint>
#include <string>

namespace documents {

// The absence kinds of a pay item code (JC_SZABTIP) that the leave lists count.
inline constexpr const char* kSzabadsagTipus = "1";
inline constexpr const char* kBetegszabadsagTipus = "2";

// The days taken, signed 32-bit each: a correction item with negative days lowers them, even below
// zero; a sum that leaves the range raises common::OverflowError.
struct SzabadsagNapok {
    int32_t szabadsag = 0;
    int32_t betegszabadsag = 0;
    // Adds an item's days by its absence kind; any other kind (empty, "0", "3", a pay item code
    // missing from the code table) adds nothing. Returns whether the item counted.
    bool Hozzaad(const std::string& szabTip, int64_t nap);
};

// The leave list's items of one workplace (":SF_DGMHKOD", the workplace stored on the item), every
// month and payment date of the year, with the absence kind of their code (JC_SZABTIP, NULL for a
// code missing from the code table). One employee's items stand together (employee code first),
// then in the payroll table's key order.
std::string MunkahelySzabadsagTetelei(const std::string& szamfejtTabla, const std::string& jogcimTabla);

// The leave quota list's items of one employee (":pDOLGOZO"): the items whose code has an absence
// kind above "0", every month and payment date of the year, with the code's name and absence kind,
// in the order of their first day (then their last day, then the payroll table's key), so that the
// list reads as the absences followed each other.
std::string DolgozoTavolletTetelei(const std::string& szamfejtTabla, const std::string& jogcimTabla);

} // namespace documents
