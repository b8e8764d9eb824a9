// The sample company every document, summary, declaration and certificate test can share: company
// "001" ("Minta Kft.") made only from the shipped templates (value sets, pay item codes, calendar),
// with the employees a payroll office meets, and January to March 2015 calculated and stored by the
// program's own calculation, as the payroll window does it: the full calculation, then each item the
// clerk enters (pay item entry rules and the partial recalculation), then the store. The brought-
// forward data are stored through the brought-forward routine after the months are calculated.
//
// The company is calculated once per test binary into a year database of its own (MintaCegFajl);
// every test gets a fresh year directory with company "001" current, whose tables are copied from
// it: a test may change anything without touching the next one. Plain code derives its tests from
// MintaCegAdatTest (below), windows and report forms from MintaCegTest (MintaCegAblak.h).
//
//   code         name                   wp  entered     what the office meets
//   10000000001  Gyermekes Gábor         1   2010.01.01  monthly 300 000, two children (family
//                                                        allowance 125 000 within the tax)
//   10000000002  Nagycsaládos Nóra       1   2012.09.01  monthly 150 000, three children, the rest of
//                                                        the allowance against her contributions;
//                                                        working-time allowance 108: 2 days in March
//                                                        (2-3), so 100 is 20 of 22 days, 136 364,
//                                                        and 108 13 636: 150 000 as every month
//   10000000003  Családos Csilla         1   2013.05.01  monthly 150 000, three children, no allowance
//                                                        against contributions
//   10000000004  Órabéres Ödön           2   2014.05.01  hourly 1 000 Ft; overtime 110: 10 hours,
//                                                        15 000 Ft in March
//   10000000005  Részmunkaidős Réka      1   2014.01.01  part time, 4 hours a day, monthly 60 000
//   10000000006  Belépő Benedek          2   2015.02.01  entered in February, monthly 150 000
//   10000000007  Kilépő Klára            2   2011.06.01  left on 2015.03.31, monthly 160 000; sick
//                                                        leave 103: 3 days in February (10-12), so
//                                                        100 is 17 days, 136 000, and 103 16 800;
//                                                        a court-ordered garnishment 400 (33 %)
//   10000000008  Szabados Zsófia         1   2012.01.01  monthly 200 000, union member (280); leave
//                                                        111: 2 days in February (16-17), so 100 is
//                                                        18 days, 180 000, and 111 20 000; bonus
//                                                        120: 50 000 in March
//   10000000009  Pályakezdő Péter        1   2015.01.01  career starter (327T/328T), monthly 150 000
//   10000000010  Ekhós Emese             1   2014.03.01  monthly 105 000 and EKHO income 282A of
//                                                        100 000 every month
//   10000000011  Kafetériás Kornél       2   2013.04.01  monthly 180 000 and a SZÉP card 273 of
//                                                        10 000 a month (recurring)
//   10000000012  Hozott Hugó             1   2015.02.01  monthly 200 000; income from his earlier
//                                                        employer in January (800 450 000, 802
//                                                        72 000, 803 45 000), recorded 2015.02.03
//   10000000013  Alkalmi Aladár          2   2015.02.02  simplified employment (EFO): 281A 3 days
//                                                        (7 500) in February, 1 day (2 500) in March
//   10000000014  Pénztártag Pál          1   2008.01.01  monthly 200 000, member of private pension
//                                                        fund "0001": his pension contribution is 301
//
// Months 1 to 3 are paid on the 10th of the next month (2015.02.10, 2015.03.10, 2015.04.10). Every
// employee in the register on a payment date is calculated for that month; nobody enters or leaves
// inside a month, so no base wage is a part month's. February 2015 has 20 workdays and no paid holiday;
// an absence's workdays come off the base wage item (payroll/TavolletiNapok.h), and no correction of
// the absence pay arises (no item of the earlier months counts in its average), so a day of leave pays
// the wage of a workday and a day of sick leave 70 % of it. Addresses and birth data are filled for the
// certificates. Every employee has a tax identifier and a TAJ number of his own (Azonositok) and the
// relation code and serial the monthly return reads, so the return over the company is one a real
// employer files: one header per person. The payment place "01" ("Központi pénztár") pays workplaces
// "1" ("Központ") and "2" ("Üzem").
#pragma once

#include "YearDataFixture.h"

#include "data/CegTablak.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "payroll/CegAdatok.h"
#include "payroll/HozottAdatok.h"
#include "payroll/Kornyezet.h"
#include "payroll/Szamf.h"
#include "payroll/TetelBevitel.h"
#include "payroll/TetelLista.h"
#include "payroll/TetelTarolas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testsupport {

namespace minta {

inline constexpr const char* kCeg = "001";
inline constexpr const char* kGabor = "10000000001";
inline constexpr const char* kNora = "10000000002";
inline constexpr const char* kCsilla = "10000000003";
inline constexpr const char* kOdon = "10000000004";
inline constexpr const char* kReka = "10000000005";
inline constexpr const char* kBenedek = "10000000006";
inline constexpr const char* kKlara = "10000000007";
inline constexpr const char* kZsofia = "10000000008";
inline constexpr const char* kPeter = "10000000009";
inline constexpr const char* kEmese = "10000000010";
inline constexpr const char* kKornel = "10000000011";
inline constexpr const char* kHugo = "10000000012";
inline constexpr const char* kAladar = "10000000013";
inline constexpr const char* kPal = "10000000014";

// The payment date of month 1..3: the 10th of the next month.
inline std::string KifizDatum(int honap) {
    return "2015.0" + std::to_string(honap + 1) + ".10";
}

struct Dolgozo {
    std::string torzsszam, nev, mhkod, belepes;
    std::string berform, alapber;
    std::vector<std::pair<std::string, std::string>> egyeb; // further fields as text
};

// The fields of an ordinary full-time employee, as the employee window starts one, with the
// register data the certificates print.
inline const std::vector<std::pair<std::string, std::string>>& AlapMezok() {
    static const std::vector<std::pair<std::string, std::string>> v = {
        {"DG_ALKMIN", "1"},
        {"DG_NAPIKOTORA", "8"},
        {"DG_HETIKOTORA", "40"},
        {"DG_NAPIATL", "0"},
        {"DG_MUNKAREND", "1"},
        {"DG_BETEGSZABKER", "15"},
        {"DG_SZABKER", "25"},
        {"DG_ALKMINADATSZ", "20"},
        {"DG_JSORSZADATSZ", "1"},
        {"DG_MNYPDOLKIEG", "0"},
        {"DG_MNYPVALKIEG", "0"},
        {"DG_EHOLEV", "I"},
        {"DG_CSJARKEDVERV", "I"},
        {"DG_NYUGJAR", "I"},
        {"DG_EGBIZJARTERM", "I"},
        {"DG_EGBIZJARPENZ", "I"},
        {"DG_MPJDOLG", "I"},
        {"DG_SZHA", "I"},
        {"DG_NYUGDIJAS", "N"},
        {"DG_ERDEKTAGD", "N"},
        {"DG_BALJAR", "N"},
        {"DG_EVA", "N"},
        {"DG_FOGYKEDV", "N"},
        {"DG_KOZFOGL", "N"},
        {"DG_GYGONDKEDV", "N"},
        {"DG_SZAKKEPZETLEN", "N"},
        {"DG_REHAB", "N"},
        {"DG_IDOSKORU", "N"},
        {"DG_PKEZDO", "N"},
        {"DG_ALLASKER", "N"},
        {"DG_GYESUTAN", "N"},
        {"DG_SZABADVALL", "N"},
        {"DG_EKHOVALTELJ", "N"},
        {"DG_NYITMOD", "M"},
        {"DG_JOGIALL", "N"},
        {"DG_ALLAMP", "HUN"},
        {"DG_FEOR", "4112"},
        {"DG_SZULHELY", "Szeged"},
        {"DG_SZULDAT", "1980.05.17"},
        {"DG_ANYJANEV", "Kiss Mária"},
        {"DG_IRSZ", "6720"},
        {"DG_VAROS", "Szeged"},
        {"DG_KOZTER", "Kárász"},
        {"DG_KOZTERJEL", "utca"},
        {"DG_HAZSZ", "5"},
        {"DG_CSALKEDV", "0"},
    };
    return v;
}

inline const std::vector<Dolgozo>& Dolgozok() {
    // clang-format off
    static const std::vector<Dolgozo> v = {
        {kGabor,   "Gyermekes Gábor",    "1", "2010.01.01", "1", "300000", {{"DG_CSALKEDV", "125000"}, {"DG_FEOR", "2511"}, {"DG_LEANYKNEV", "Gyermekes Gábor"}}},
        {kNora,    "Nagycsaládos Nóra",  "1", "2012.09.01", "1", "150000", {{"DG_CSALKEDV", "618750"}, {"DG_LEANYKNEV", "Szép Nóra"}}},
        {kCsilla,  "Családos Csilla",    "1", "2013.05.01", "1", "150000", {{"DG_CSALKEDV", "618750"}, {"DG_CSJARKEDVERV", "N"}}},
        {kOdon,    "Órabéres Ödön",      "2", "2014.05.01", "2", "1000",   {{"DG_FEOR", "8211"}}},
        {kReka,    "Részmunkaidős Réka", "1", "2014.01.01", "1", "60000",  {{"DG_NAPIKOTORA", "4"}, {"DG_HETIKOTORA", "20"}, {"DG_FEOR", "9111"}}},
        {kBenedek, "Belépő Benedek",     "2", "2015.02.01", "1", "150000", {{"DG_FEOR", "8211"}}},
        {kKlara,   "Kilépő Klára",       "2", "2011.06.01", "1", "160000", {{"DG_KILEPDAT", "2015.03.31"}, {"DG_FEOR", "8211"}, {"DG_LEANYKNEV", "Nagy Klára"}, {"DG_SZULDAT", "1975.02.28"}}},
        {kZsofia,  "Szabados Zsófia",    "1", "2012.01.01", "1", "200000", {{"DG_ERDEKTAGD", "I"}, {"DG_SZABKER", "20"}}},
        {kPeter,   "Pályakezdő Péter",   "1", "2015.01.01", "1", "150000", {{"DG_PKEZDO", "I"}, {"DG_PKEZDOKEZD", "2015.01.01"}, {"DG_PKEZDOVALT", "2017.01.01"}, {"DG_PKEZDOVEG", "2017.12.31"}, {"DG_SZULDAT", "1995.06.01"}}},
        {kEmese,   "Ekhós Emese",        "1", "2014.03.01", "1", "105000", {{"DG_FEOR", "2652"}}},
        {kKornel,  "Kafetériás Kornél",  "2", "2013.04.01", "1", "180000", {}},
        {kHugo,    "Hozott Hugó",        "1", "2015.02.01", "1", "200000", {}},
        {kAladar,  "Alkalmi Aladár",     "2", "2015.02.02", "0", "0",      {{"DG_FEOR", "9310"}, {"DG_FOGLJELL", "1"}}},
        {kPal,     "Pénztártag Pál",     "1", "2008.01.01", "1", "200000", {{"DG_MNYP", "0001"}, {"DG_MNYPBEDAT", "2000.01.01"}}},
    };
    // clang-format on
    return v;
}

// Each employee's own identifiers, as the declarations need them: the tax identifier (its digits
// 2-6 the days from 1867.01.01 to DG_SZULDAT, then a serial of three digits, then the check digit)
// and the TAJ number, both with valid check digits. Every relation is an employment ("20" in value
// set "G", the relation's serial "1" in AlapMezok): so is Aladár's simplified employment, whose
// return rows the 281A item and DG_FOGLJELL make, and Emese's, whose EKHO is a way of paying the tax
// and contributions, not a relation of its own.
struct Azonosito {
    const char* torzsszam;
    const char* adoaz;
    const char* taj;
};

inline const std::vector<Azonosito>& Azonositok() {
    static const std::vector<Azonosito> v = {
        {kGabor, "8414090109", "100000371"},  {kNora, "8414090206", "100000742"},
        {kCsilla, "8414090303", "100001110"}, {kOdon, "8414090400", "100001488"},
        {kReka, "8414090508", "100001859"},   {kBenedek, "8414090605", "100002227"},
        {kKlara, "8395040709", "100002595"},  {kZsofia, "8414090818", "100002966"},
        {kPeter, "8469020900", "100003334"},  {kEmese, "8414091008", "100003705"},
        {kKornel, "8414091105", "100004070"}, {kHugo, "8414091202", "100004441"},
        {kAladar, "8414091318", "100004812"}, {kPal, "8414091407", "100005187"},
    };
    return v;
}

// The employee's tax identifier.
inline std::string Adoazonosito(const std::string& torzsszam) {
    for (const Azonosito& a : Azonositok())
        if (torzsszam == a.torzsszam)
            return a.adoaz;
    throw std::invalid_argument("törzsszám " + torzsszam);
}

// An item the clerk enters in the payroll window after the calculation of the month.
struct Bevitel {
    std::string torzsszam;
    int honap = 0;
    std::string kod;
    std::optional<double> osszeg{};
    std::optional<int> nap{};
    std::optional<double> ora{};
    std::string tol{}, ig{}; // "YYYY.MM.DD"
};

inline const std::vector<Bevitel>& Bevitelek() {
    static const std::vector<Bevitel> v = {
        {kKlara, 2, "103", std::nullopt, 3, std::nullopt, "2015.02.10", "2015.02.12"},
        {kZsofia, 2, "111", std::nullopt, 2, std::nullopt, "2015.02.16", "2015.02.17"},
        {kZsofia, 3, "120", 50000},
        {kOdon, 3, "110", 15000, std::nullopt, 10},
        {kNora, 3, "108", std::nullopt, 2, std::nullopt, "2015.03.02", "2015.03.03"},
        {kEmese, 1, "282A", 100000},
        {kEmese, 2, "282A", 100000},
        {kEmese, 3, "282A", 100000},
        {kAladar, 2, "281A", 7500, 3, std::nullopt, "2015.02.02", "2015.02.04"},
        {kAladar, 3, "281A", 2500, 1, std::nullopt, "2015.03.16", "2015.03.16"},
    };
    return v;
}

inline engine::Date Datum(const std::string& s) {
    engine::Date d;
    if (!engine::Date::TryParse(s, d))
        throw std::invalid_argument("date " + s);
    return d;
}

inline std::string Tabla(const std::string& alap) {
    return data::CegTablaNev(alap, kCeg);
}

// The company's master data: the company row, payment place, workplaces, employees and their
// recurring items.
inline void Torzsadatok(engine::Database& db) {
    db.Exec("DELETE FROM Cegek WHERE CG_KOD = ?", {engine::Value(kCeg)});
    data::FillTable(db, "Cegek",
                    {"CG_KOD", "CG_NEV", "CG_RNEV", "CG_ADOSZAM", "CG_TBTORZSSZAM", "CG_IRSZ", "CG_VAROS",
                     "CG_KOZTER", "CG_KOZTERJEL", "CG_HAZSZ", "CG_POTLSZAMFIX", "CG_KIVA", "CG_NYITMOD"},
                    {{kCeg, "Minta Kft.", "Minta", "12345676213", "987654321", "6720", "Szeged", "Fő", "utca",
                      "1", "N", "N", "M"}});
    data::FillTable(db, Tabla("KifHely"), {"KH_KOD", "KH_NEV"}, {{"01", "Központi pénztár"}});
    data::FillTable(db, Tabla("MHely"), {"MH_KOD", "MH_NEV", "MH_KHKOD", "MH_MUNKSZAM", "MH_GYUJTO"},
                    {{"1", "Központ", "01", "100", "200"}, {"2", "Üzem", "01", "101", "201"}});
    std::vector<std::string> oszlopok = {"DG_TORZSSZAM", "DG_NEV",     "DG_MHKOD", "DG_BELEPDAT",
                                         "DG_BERFORM",   "DG_ALAPBER", "DG_ADOAZ", "DG_TAJSZ"};
    for (const auto& [mezo, ertek] : AlapMezok())
        oszlopok.push_back(mezo);
    for (const Dolgozo& d : Dolgozok())
        for (const auto& [mezo, ertek] : d.egyeb)
            if (std::find(oszlopok.begin(), oszlopok.end(), mezo) == oszlopok.end())
                oszlopok.push_back(mezo);
    std::vector<std::vector<std::optional<std::string>>> sorok;
    for (const Dolgozo& d : Dolgozok()) {
        std::vector<std::optional<std::string>> sor(oszlopok.size());
        const auto tesz = [&](const std::string& mezo, const std::string& ertek) {
            sor[static_cast<size_t>(std::find(oszlopok.begin(), oszlopok.end(), mezo) - oszlopok.begin())] =
                ertek;
        };
        tesz("DG_TORZSSZAM", d.torzsszam);
        tesz("DG_NEV", d.nev);
        tesz("DG_MHKOD", d.mhkod);
        tesz("DG_BELEPDAT", d.belepes);
        tesz("DG_BERFORM", d.berform);
        tesz("DG_ALAPBER", d.alapber);
        const auto azonosito = std::find_if(Azonositok().begin(), Azonositok().end(),
                                            [&](const Azonosito& a) { return d.torzsszam == a.torzsszam; });
        tesz("DG_ADOAZ", azonosito->adoaz);
        tesz("DG_TAJSZ", azonosito->taj);
        for (const auto& [mezo, ertek] : AlapMezok())
            tesz(mezo, ertek);
        for (const auto& [mezo, ertek] : d.egyeb)
            tesz(mezo, ertek);
        sorok.push_back(std::move(sor));
    }
    data::FillTable(db, Tabla("Dolgozo"), oszlopok, sorok);
    data::FillTable(db, Tabla("RJogcim"),
                    {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_DGNEV", "RJ_OSSZEG", "RJ_SZAZ",
                     "RJ_TELJOSSZ", "RJ_EDDIGLEVONT", "RJ_HATAROZAT", "RJ_HATRALEK", "RJ_KEZD", "RJ_KEDVNEV",
                     "RJ_KEDVSZAMLASZ"},
                    {{kKlara, "400", "1", "Kilépő Klára", std::nullopt, "33", "500000", "0", "12.P.345/2014",
                      "0", "2015.01.01", "Kovács Béla", "11773016-11111111-00000000"},
                     {kKornel, "273", "1", "Kafetériás Kornél", "10000", std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}});
}

// One employee's month as the payroll window calculates it: the full calculation, each entered
// item with the entry dialog's rules and the partial recalculation, the store.
inline void HonapSzamfejtese(engine::Database& db, const payroll::CegAdatok& ceg, const std::string& id,
                             int honap) {
    const engine::Date kifiz = Datum(KifizDatum(honap));
    payroll::Kornyezet k = payroll::Kornyezet::Betolt(ceg, {2015, honap, kifiz}, id);
    payroll::TetelLista l;
    payroll::Szamf(k, l);
    for (const Bevitel& b : Bevitelek()) {
        if (b.torzsszam != id || b.honap != honap)
            continue;
        payroll::TetelBevitel e(k, l);
        e.KodKilepes(b.kod);
        if (b.nap) {
            e.tetel.SF_NAP = *b.nap;
            e.NapKilepes();
        }
        if (b.ora) {
            e.tetel.SF_ORA = *b.ora;
            e.OraKilepes();
        }
        if (b.osszeg) {
            e.tetel.SF_OSSZEG = *b.osszeg;
            e.OsszegKilepes();
        }
        if (!b.tol.empty())
            e.tetel.SF_TOL = Datum(b.tol);
        if (!b.ig.empty())
            e.tetel.SF_IG = Datum(b.ig);
        const payroll::TetelLista elozo = l;
        l.Hozzaad(e.tetel);
        payroll::UjraSzamol(k, l, b.kod);
    }
    const payroll::TetelKulcs kulcs{id, honap, kifiz};
    payroll::TetelekRogzitese(db, Tabla("Szamfejt"), kulcs, l,
                              payroll::TaroltAllapotOlvasasa(db, Tabla("Szamfejt"), kulcs));
}

// The whole company into a year database whose company tables exist: master data, months 1 to 3,
// the brought-forward data.
inline void MintaCegEpitese(engine::Database& db) {
    Torzsadatok(db);
    const payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(db, kCeg);
    for (int honap = 1; honap <= 3; ++honap) {
        for (const Dolgozo& d : Dolgozok()) {
            // Everybody in the register during the month; Klára, who left on its last day, the
            // window calculates in single mode.
            const std::string elso = "2015.0" + std::to_string(honap) + ".01";
            const std::string utolso = honap == 2 ? "2015.02.28" : "2015.0" + std::to_string(honap) + ".31";
            if (Datum(d.belepes) > Datum(utolso))
                continue;
            if (d.torzsszam == kKlara && Datum("2015.03.31") < Datum(elso))
                continue;
            HonapSzamfejtese(db, ceg, d.torzsszam, honap);
        }
    }
    const std::optional<payroll::HozottDolgozo> hugo =
        payroll::HozottDolgozoOlvasas(db, Tabla("Dolgozo"), Tabla("MHely"), kHugo);
    if (!hugo)
        throw std::runtime_error("Hozott Hugó");
    const engine::Date rogzites = Datum("2015.02.03");
    std::vector<payroll::Tetel> lista = payroll::HozottLista(db, Tabla("Jogcim"), *hugo, 1, rogzites);
    for (payroll::Tetel& t : lista) {
        if (t.SF_JCKOD == "800")
            t.SF_OSSZEG = 450000;
        else if (t.SF_JCKOD == "802")
            t.SF_OSSZEG = 72000;
        else if (t.SF_JCKOD == "803")
            t.SF_OSSZEG = 45000;
    }
    payroll::HozottAdatokRogzitese(db, Tabla("Szamfejt"), {kHugo, 1, rogzites}, lista, false);
}

// Builds the sample company into a new year directory `dir` and returns its database's path.
inline std::string MintaCegEpiteseMappaba(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    data::EnsureYearDatabase(dir.string());
    const std::string path = engine::DatabasePathInFolder(dir.string());
    engine::Database db(path);
    data::CegTablakLetrehoz(db, kCeg);
    MintaCegEpitese(db);
    return path;
}

// The year database of the sample company, built at the first call of the test binary and removed
// when it ends. CTest runs every test in a process of its own, and the company's three months
// cost more than most tests; scripts/test.sh therefore names a folder for one run
// (PELONAR_MINTACEG_MAPPA) where the first process of each test binary leaves the company for the
// others of that run: it is built beside it and renamed into place whole, so a process sees either
// none or a complete one, and only read (Atvetel copies its rows).
inline const std::string& MintaCegFajl() {
    static const std::string fajl = [] {
        const char* megosztott = std::getenv("PELONAR_MINTACEG_MAPPA");
        const std::string sajat = "pelonar_mintaceg_" + std::to_string(::getpid());
        if (megosztott != nullptr && *megosztott != '\0') {
            const std::filesystem::path kesz = std::filesystem::path(megosztott) /
                                               std::filesystem::read_symlink("/proc/self/exe").filename();
            if (!std::filesystem::exists(kesz)) {
                const std::filesystem::path epulo = std::filesystem::path(megosztott) / sajat;
                MintaCegEpiteseMappaba(epulo);
                std::error_code hiba; // another process of the run was first: take its company
                std::filesystem::rename(epulo, kesz, hiba);
                std::filesystem::remove_all(epulo, hiba);
            }
            return engine::DatabasePathInFolder(kesz.string());
        }
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / sajat;
        const std::string path = MintaCegEpiteseMappaba(dir);
        static const std::string torlendo = dir.string();
        std::atexit([] { std::filesystem::remove_all(torlendo); });
        return path;
    }();
    return fajl;
}

// Replaces company "001"'s rows in db (company row, payment place, workplaces, employees, recurring
// items, payroll) with the sample company's; the value sets and pay item codes are the shipped ones
// in both.
inline void Atvetel(engine::Database& db) {
    db.Attach(MintaCegFajl(), "minta");
    for (const char* alap : {"KifHely", "MHely", "Dolgozo", "RJogcim", "Szamfejt"}) {
        const std::string t = Tabla(alap);
        db.Exec("DELETE FROM main." + t);
        db.Exec("INSERT INTO main." + t + " SELECT * FROM minta." + t);
    }
    db.Exec("DELETE FROM main.Cegek WHERE CG_KOD = '001'");
    db.Exec("INSERT INTO main.Cegek SELECT * FROM minta.Cegek WHERE CG_KOD = '001'");
    db.Detach("minta");
}

// The sum of a field of the stored items with the code, of one employee (all when empty) and month
// (all when none).
inline double Osszeg(engine::Database& db, const std::string& torzsszam, const std::string& kod,
                     const std::string& mezo = "SF_OSSZEG", std::optional<int> honap = std::nullopt) {
    std::string sql = "SELECT COALESCE(SUM(" + mezo + "), 0) FROM Szamfejt_001 WHERE SF_JCKOD = ?";
    std::vector<engine::Value> p = {engine::Value(kod)};
    if (!torzsszam.empty()) {
        sql += " AND SF_DGTORZSSZAM = ?";
        p.emplace_back(torzsszam);
    }
    if (honap) {
        sql += " AND SF_HONAP = ?";
        p.emplace_back(*honap);
    }
    engine::Statement st(db, sql);
    for (size_t i = 0; i < p.size(); ++i)
        st.Bind(static_cast<int>(i + 1), p[i]);
    st.Step();
    return st.Column(0).AsFloat();
}

} // namespace minta

// A test of plain code over the sample company: YearDataTest with company "001" current.
class MintaCegAdatTest : public YearDataTest {
  protected:
    void SetUp() override {
        YearDataTest::SetUp();
        Ceg(minta::kCeg, "Minta Kft.");
        minta::Atvetel(*db_);
    }
    double Osszeg(const std::string& torzsszam, const std::string& kod, const std::string& mezo = "SF_OSSZEG",
                  std::optional<int> honap = std::nullopt) {
        return minta::Osszeg(*db_, torzsszam, kod, mezo, honap);
    }
};

} // namespace testsupport
