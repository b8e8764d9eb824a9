#include "annualtax/CsaladiKedvezmeny.h"

#include "common/Errors.h"
#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "common/Szoveg.h"

#include <algorithm>

namespace annualtax {

int64_t JarulekbolErvenyesitettResz(const std::string& adatlSor, const std::string& adatlOszlop,
                                    int64_t osszeg) {
    if (common::Trim(adatlSor) != "900")
        return 0;
    const std::string oszlop = common::Trim(adatlOszlop);
    if (oszlop == "B" || oszlop == "b")
        return osszeg;
    if (oszlop == "D" || oszlop == "d")
        return -osszeg;
    return 0;
}

int32_t CsaladiKedvezmenyAdoalap(int32_t kedvezmeny, int64_t jarulekbol) {
    const int64_t alap =
        static_cast<int64_t>(kedvezmeny) - common::KulcsbolAlap(jarulekbol, common::ev::kSzjaKulcs);
    return common::CheckedInt32(std::max<int64_t>(alap, 0));
}

} // namespace annualtax
