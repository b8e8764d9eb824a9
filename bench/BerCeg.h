// The payroll benchmarks' company: employees of one workplace made as the company window and the
// employee window make them; one in ten paid by the hour, one in six with children, one in eight with
// a union fee; recurring bonus, SZÉP card, other deduction and garnishment on every third, fourth,
// fifth and twentieth.
#pragma once

#include "data/CegTablak.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

inline std::string Torzsszam(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "2%010d", i);
    return b;
}

// A tax identification number of its own for employee i that passes its check: the writers refuse a
// file that would carry a wrong one. "8", eight digits and the check digit; a number whose check
// would be 10 has none, and the next one is taken (its check is then 8: no two employees meet).
inline std::string Adoazonosito(int i) {
    for (long long p = 810000000LL + 2LL * i;; ++p) {
        const std::string s = std::to_string(p);
        int osszeg = 0;
        for (int k = 0; k < 9; ++k)
            osszeg += (k + 1) * (s[static_cast<std::size_t>(k)] - '0');
        if (osszeg % 11 != 10)
            return s + std::to_string(osszeg % 11);
    }
}

// Company `ceg` with its tables, one workplace `munkahely` and `dolgozok` employees in it.
inline void BerCegLetrehozas(engine::Database& db, const std::string& ceg, const std::string& munkahely,
                             int dolgozok) {
    const auto tabla = [&](const std::string& alap) { return data::CegTablaNev(alap, ceg); };
    // The company's tables as the company window makes them.
    data::CegTablakLetrehoz(db, ceg);
    data::FillTable(db, "Cegek",
                    {"CG_KOD", "CG_NEV", "CG_RNEV", "CG_ADOSZAM", "CG_POTLSZAMFIX", "CG_KIVA", "CG_NYITMOD"},
                    {{ceg, "Mérő Kft.", "Mérő", "12345676213", "N", "N", "M"}});
    data::FillTable(db, tabla("KifHely"), {"KH_KOD", "KH_NEV"}, {{"01", "Központi pénztár"}});
    data::FillTable(db, tabla("MHely"), {"MH_KOD", "MH_NEV", "MH_KHKOD", "MH_MUNKSZAM", "MH_GYUJTO"},
                    {{munkahely, "Központ", "01", "100", "200"}});

    const std::vector<std::string> alap = {
        "DG_ADOAZ=8123456786", "DG_NAPIKOTORA=8",    "DG_HETIKOTORA=40", "DG_NAPIATL=0",
        "DG_MUNKAREND=1",      "DG_BETEGSZABKER=15", "DG_SZABKER=25",    "DG_JSORSZADATSZ=1",
        "DG_EHOLEV=I",         "DG_CSJARKEDVERV=I",  "DG_NYUGJAR=I",     "DG_EGBIZJARTERM=I",
        "DG_EGBIZJARPENZ=I",   "DG_MPJDOLG=I",       "DG_SZHA=I",        "DG_NYUGDIJAS=N",
        "DG_BALJAR=N",         "DG_EVA=N",           "DG_FOGYKEDV=N",    "DG_KOZFOGL=N",
        "DG_GYGONDKEDV=N",     "DG_SZAKKEPZETLEN=N", "DG_REHAB=N",       "DG_IDOSKORU=N",
        "DG_PKEZDO=N",         "DG_ALLASKER=N",      "DG_GYESUTAN=N",    "DG_SZABADVALL=N",
        "DG_EKHOVALTELJ=N",    "DG_NYITMOD=M",       "DG_ALKMIN=1",      "DG_BELEPDAT=2010.01.01"};
    std::vector<std::string> oszlopok = {"DG_TORZSSZAM", "DG_NEV",       "DG_BERFORM", "DG_ALAPBER",
                                         "DG_CSALKEDV",  "DG_ERDEKTAGD", "DG_MNYP",    "DG_MHKOD"};
    for (const std::string& a : alap)
        oszlopok.push_back(a.substr(0, a.find('=')));
    std::vector<std::vector<std::optional<std::string>>> sorok, rjogcimek;
    for (int i = 0; i < dolgozok; ++i) {
        const bool orabe = i % 10 == 9;
        std::vector<std::optional<std::string>> sor = {
            Torzsszam(i),
            "Dolgozó " + std::to_string(i),
            orabe ? "2" : "1",
            std::to_string(orabe ? 1000 + i : 105000 + (i % 40) * 12500),
            i % 6 == 0 ? std::optional<std::string>(std::to_string(62500 * (1 + i % 3))) : std::nullopt,
            i % 8 == 0 ? "I" : "N",
            i % 7 == 0 ? std::optional<std::string>("0001") : std::nullopt,
            munkahely};
        for (const std::string& a : alap)
            sor.push_back(a.substr(a.find('=') + 1));
        sorok.push_back(std::move(sor));
        const auto rj = [&](const char* kod, std::optional<std::string> osszeg,
                            std::optional<std::string> szaz) {
            rjogcimek.push_back({Torzsszam(i), kod, "1", "Dolgozó " + std::to_string(i), osszeg, szaz});
        };
        if (i % 3 == 0)
            rj("120", "10000", std::nullopt);
        if (i % 4 == 0)
            rj("273", "10000", std::nullopt);
        if (i % 5 == 0)
            rj("410", "3000", std::nullopt);
        if (i % 20 == 0)
            rj("400", std::nullopt, "33");
    }
    data::FillTable(db, tabla("Dolgozo"), oszlopok, sorok);
    data::FillTable(db, tabla("RJogcim"),
                    {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_DGNEV", "RJ_OSSZEG", "RJ_SZAZ"},
                    rjogcimek);
}

} // namespace bench
