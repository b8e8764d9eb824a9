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

} // namespace dataservices
