#include "common/Bankszamla.h"

#include "common/Dialogs.h"
#include "common/FileKezelesUnit.h"

#include <cctype>
#include <string>

namespace common {

namespace {

bool ReszHelyes(std::string_view jegyek) {
    static const int sulyok[] = {9, 7, 3, 1};
    int osszeg = 0;
    for (std::size_t i = 0; i < jegyek.size(); ++i)
        osszeg += (jegyek[i] - '0') * sulyok[i % 4];
    return osszeg % 10 == 0;
}

} // namespace

std::string BankszamlaHiba(std::string_view szamla) {
    // Digits and the marks between their groups; a letter, or a digit of another script, is no
    // part of an account, and a text of them is no "empty account" either.
    for (const char c : szamla) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 || std::isalpha(b))
            return "A bankszámlaszám csak számjegyekből állhat (a csoportok között kötőjellel).";
    }
    const std::string jegyek = SzamjegySzur(szamla);
    if (jegyek.empty())
        return {};
    if (jegyek.size() != 16 && jegyek.size() != 24)
        return "A bankszámlaszám " + std::to_string(jegyek.size()) + " számjegyű; 16 vagy 24 számjegy kell.";
    if (!ReszHelyes(std::string_view(jegyek).substr(0, 8)) || !ReszHelyes(std::string_view(jegyek).substr(8)))
        return "A bankszámlaszám ellenőrző számjegye hibás.";
    return {};
}

bool BankszamlaElfogadhato(std::string_view szamla) {
    const std::string hiba = BankszamlaHiba(szamla);
    if (hiba.empty())
        return true;
    Dlg().ShowMessage(hiba);
    return false;
}

bool BankszamlaHelyes(std::string_view szamla) {
    return !SzamjegySzur(szamla).empty() && BankszamlaHiba(szamla).empty();
}

} // namespace common
