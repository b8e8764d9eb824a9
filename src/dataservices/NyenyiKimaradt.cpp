#include "dataservices/NyenyiKimaradt.h"

namespace dataservices {

std::string NyenyiKimaradasOka(const std::string& jogvKod) {
    if (jogvKod > "00")
        return {};
    if (jogvKod.empty())
        return "üres az \"Adatsz. NYENYI jogv. kód.\" mezője";
    return "az \"Adatsz. NYENYI jogv. kód.\" mezője \"" + jogvKod + "\"";
}

std::string NyenyiKimaradtakUzenet(const std::vector<NyenyiKimaradt>& kimaradtak) {
    std::string s = std::to_string(kimaradtak.size()) + " dolgozó kimaradt:";
    for (const NyenyiKimaradt& k : kimaradtak)
        s += "\r" + k.torzsszam + " " + k.nev + ": " + k.ok;
    return s;
}

std::string NyenyiTajNelkulUzenet(const std::vector<NyenyiKimaradt>& tajNelkul) {
    std::string s = std::to_string(tajNelkul.size()) +
                    " dolgozó \"TAJ szám\" mezője nincs kitöltve, az adatai TAJ szám nélkül szerepelnek:";
    for (const NyenyiKimaradt& k : tajNelkul)
        s += "\r" + k.torzsszam + " " + k.nev;
    return s;
}

} // namespace dataservices
