#include "dataservices/PenztarAdatok.h"

#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace dataservices {

namespace {

// The day of a stored date when it lies in the month, else kulso.
int NapAHonapban(const MnypSor& s, const std::string& mezo, int ev, int honap, int kulso) {
    engine::Date d;
    const std::string t = common::Trim(MnypSzoveg(s, mezo));
    if (t.empty() || !engine::Date::TryParse(t, d))
        return kulso;
    int y = 0, m = 0, n = 0;
    d.ToYmd(y, m, n);
    return y == ev && m == honap ? n : kulso;
}

} // namespace

MnypSor MnypEgySor(engine::Database& db, const std::string& sql, const std::vector<engine::Value>& p) {
    return EgySor(db, sql, p);
}

std::string MnypSzoveg(const MnypSor& s, const std::string& mezo) {
    return SorSzoveg(s, mezo);
}

double MnypSzam(const MnypSor& s, const std::string& mezo) {
    return SorSzam(s, mezo);
}

std::string MnypCim(const MnypSor& s, const std::string& elotag) {
    std::string cim;
    const char* reszek[] = {"KOZTER", "KOZTERJEL", "HAZSZ", "EPULET", "LEPCSOHAZ", "EMELET", "AJTO"};
    for (size_t i = 0; i < std::size(reszek); ++i)
        cim += (i ? " " : "") + MnypSzoveg(s, elotag + reszek[i]);
    return cim;
}

std::string MnypDatumSzoveg(const std::string& ertek) {
    engine::Date d;
    const std::string t = common::Trim(ertek);
    if (t.empty() || !engine::Date::TryParse(t, d))
        return {};
    int y = 0, m = 0, n = 0;
    d.ToYmd(y, m, n);
    char b[16];
    std::snprintf(b, sizeof b, "%04d.%02d.%02d", y, m, n);
    return b;
}

MnypJogviszony MnypJogviszonyHonapban(const MnypSor& dg, int ev, int honap) {
    MnypJogviszony j;
    j.kezdet = std::max(NapAHonapban(dg, "DG_MNYPBEDAT", ev, honap, 0),
                        NapAHonapban(dg, "DG_BELEPDAT", ev, honap, 0));
    const int vege = std::min(NapAHonapban(dg, "DG_ELOZOMNYPKIDAT", ev, honap, 99),
                              NapAHonapban(dg, "DG_KILEPDAT", ev, honap, 99));
    j.vege = vege == 99 ? 0 : vege;
    return j;
}

void MnypOsszeg::Hozzaad(double forint) {
    common::Hozzaad(filler_, common::Kerekit(static_cast<long double>(forint) * 100));
}

int64_t MnypOsszeg::Forint() const {
    const int64_t forint = filler_ / 100, maradek = filler_ % 100;
    return forint + (maradek >= 50 ? 1 : maradek <= -50 ? -1 : 0);
}

} // namespace dataservices
