// The employees the pension insurance data service and its record sheet leave out although they have
// payroll items in the year and fall in the chosen ranges: those without a pension insurance legal
// relation code. Both name every one of them and why, so that an empty file or page is never silent.
#pragma once

#include <string>
#include <vector>

namespace dataservices {

struct NyenyiKimaradt {
    std::string torzsszam, nev, ok;
};

// Why an employee with this legal relation code (DG_NYENYIJOGVKOD, trimmed) is left out; "" when the
// code takes him (above "00").
std::string NyenyiKimaradasOka(const std::string& jogvKod);

// "2 dolgozó kimaradt:" and a line per employee: number, name, reason.
std::string NyenyiKimaradtakUzenet(const std::vector<NyenyiKimaradt>& kimaradtak);

// The employees the data service and the record sheet take although their TAJ number (DG_TAJSZ) is
// empty: the authority keeps the records under it, so each is named (ok stays empty):
// "2 dolgozó \"TAJ szám\" mezője nincs kitöltve, az adatai TAJ szám nélkül szerepelnek:" and a line per
// employee: number, name.
std::string NyenyiTajNelkulUzenet(const std::vector<NyenyiKimaradt>& tajNelkul);

} // namespace dataservices
