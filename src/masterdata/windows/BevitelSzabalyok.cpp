#include "masterdata/windows/BevitelSzabalyok.h"

#include "masterdata/DolgozoSzabalyok.h"
#include "masterdata/ErtekHatarok.h"
#include "ui/Bevitel.h"

#include <algorithm>

namespace masterdata {

void BevitelSzabalyokTelepit() {
    ui::SetMezoSzabalyok([](const std::string& mezo) {
        ui::MezoSzabaly sz;
        if (const ErtekHatar* h = MezoErtekHatar(mezo))
            sz.hatar = *h;
        sz.bankszamla = BankszamlaMezo(mezo);
        const auto& tartomanyos = TartomanyosMezok();
        if (std::find(tartomanyos.begin(), tartomanyos.end(), mezo) != tartomanyos.end())
            sz.ellenorzes = [mezo](const std::string& szoveg) -> std::string {
                const char* hiba = SzamTartomanyHiba(mezo, szoveg);
                return hiba ? hiba : "";
            };
        return sz;
    });
}

} // namespace masterdata
