// The ground of every payroll test: a 2015 company "001" made from the shipped templates (value sets
// with the year's rates, pay item codes, calendar) in a fresh temporary data directory, two workplaces,
// and the employees of the table below.
//
// To add an employee for a case, add one row to Dolgozok(): the fields a row does not name take the
// values of a regular full-time employee (AlapMezok()), and `egyeb` sets any further field by name.
#pragma once

#include "../support/YearDataFixture.h"

#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "payroll/CegAdatok.h"
#include "payroll/Kornyezet.h"
#include "payroll/TetelLista.h"
#include "payroll/TetelTarolas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace payrolltest {

struct DolgozoSor {
    std::string torzsszam; // DG_TORZSSZAM
    std::string nev;       // DG_NEV
    std::string mhkod;     // DG_MHKOD
    std::string belepes;   // DG_BELEPDAT, "YYYY.MM.DD"
    std::string berform;   // DG_BERFORM: "1" monthly wage, "2" hourly wage, "0" none
    std::string alkmin;    // DG_ALKMIN: employment kind
    std::string alapber;   // DG_ALAPBER
    std::vector<std::pair<std::string, std::string>> egyeb; // further fields as text: {"DG_MNYP", "0001"}
};

// The fixture company's employees.
inline const std::vector<DolgozoSor>& Dolgozok() {
    // clang-format off
    static const std::vector<DolgozoSor> v = {
        // törzsszám     név                   mh   belépés       bf   am   alapbér   egyéb mezők
        {"10000000001", "Minimál Márta",       "1", "2015.01.01", "1", "1", "105000", {}},
        {"10000000002", "Havibéres Henrik",    "1", "2010.03.01", "1", "1", "300000", {{"DG_MNYP", "0001"}}},
        {"10000000003", "Órabéres Ödön",       "2", "2014.05.01", "2", "1", "1000",   {{"DG_MUNKAREND", "3"}}},
        {"10000000004", "Szabados Zsófia",     "1", "2012.01.01", "1", "1", "200000", {{"DG_SZABKER", "20"}}},
        {"10000000005", "Keret Nélküli Kata",  "1", "2013.01.01", "1", "1", "180000", {{"DG_SZABKER", ""}, {"DG_BETEGSZABKER", ""}}},
        {"10000000006", "Belépő Benedek",      "2", "2015.03.10", "1", "1", "150000", {}},
        {"10000000007", "Kilépő Klára",        "2", "2011.06.01", "1", "1", "160000", {{"DG_KILEPDAT", "2015.03.20"}}},
        {"10000000008", "Vállalkozó Viktor",   "1", "2015.01.01", "0", "6", "0",      {{"DG_VALLALKMINBER", "105000"}}},
        {"10000000009", "Eltévedt Elemér",     "9", "2015.01.01", "1", "1", "120000", {}}, // no workplace "9"
        {"10000000010", "Kétgyermekes Kálmán", "1", "2010.01.01", "1", "1", "300000", {{"DG_CSALKEDV", "125000"}}},
        {"10000000011", "Nagycsaládos Nóra",   "1", "2012.09.01", "1", "1", "150000", {{"DG_CSALKEDV", "618750"}}},
        {"10000000012", "Ifjú Házas Ildikó",   "1", "2014.02.01", "1", "1", "200000", {{"DG_ELSOHAZASOSSZ", "31250"}, {"DG_ELSOHAZASVEGE", "2017.01.31"}}},
        {"10000000013", "Kafetériás Kornél",   "2", "2013.04.01", "1", "1", "150000", {}},
        {"10000000014", "Pályakezdő Péter",    "1", "2015.01.05", "1", "1", "150000", {{"DG_PKEZDO", "I"}, {"DG_PKEZDOKEZD", "2015.01.05"}, {"DG_PKEZDOVALT", "2017.01.05"}, {"DG_PKEZDOVEG", "2018.01.04"}}},
    };
    // clang-format on
    return v;
}

// The fields of a regular full-time employee, as the employee window starts a new one (daily hours 8,
// schedule "1", sick-leave limit 15, the allowance flags), with the usual liabilities of an employee.
inline const std::vector<std::pair<std::string, std::string>>& AlapMezok() {
    static const std::vector<std::pair<std::string, std::string>> v = {
        {"DG_ADOAZ", "8123456789"}, {"DG_NAPIKOTORA", "8"},   {"DG_HETIKOTORA", "40"},
        {"DG_NAPIATL", "0"},        {"DG_MUNKAREND", "1"},    {"DG_BETEGSZABKER", "15"},
        {"DG_SZABKER", "25"},       {"DG_JSORSZADATSZ", "1"}, {"DG_MNYPDOLKIEG", "0"},
        {"DG_MNYPVALKIEG", "0"},    {"DG_EHOLEV", "I"},       {"DG_CSJARKEDVERV", "I"},
        {"DG_NYUGJAR", "I"},        {"DG_EGBIZJARTERM", "I"}, {"DG_EGBIZJARPENZ", "I"},
        {"DG_MPJDOLG", "I"},        {"DG_SZHA", "I"},         {"DG_NYUGDIJAS", "N"},
        {"DG_ERDEKTAGD", "N"},      {"DG_BALJAR", "N"},       {"DG_EVA", "N"},
        {"DG_FOGYKEDV", "N"},       {"DG_KOZFOGL", "N"},      {"DG_GYGONDKEDV", "N"},
        {"DG_SZAKKEPZETLEN", "N"},  {"DG_REHAB", "N"},        {"DG_IDOSKORU", "N"},
        {"DG_PKEZDO", "N"},         {"DG_ALLASKER", "N"},     {"DG_GYESUTAN", "N"},
        {"DG_SZABADVALL", "N"},     {"DG_EKHOVALTELJ", "N"},  {"DG_NYITMOD", "M"},
    };
    return v;
}

class SzamfejtesTest : public testsupport::YearDataTest {
  protected:
    static constexpr const char* kCeg = "001";

    void SetUp() override {
        YearDataTest::SetUp();
        CegLetrehozas();
    }

    // The company's copy of a table ("Szamfejt" gives "Szamfejt_001").
    static std::string Tabla(const std::string& alap) { return data::CegTablaNev(alap, kCeg); }

    // What the calculation reads of the company, loaded on first use; Ujratolt after changing master data.
    const payroll::CegAdatok& Ceg() {
        if (!ceg_)
            ceg_ = std::make_unique<payroll::CegAdatok>(payroll::CegAdatok::Betolt(*db_, kCeg));
        return *ceg_;
    }
    void Ujratolt() { ceg_.reset(); }

    // The context of an employee's payment ("2015.03.10").
    payroll::Kornyezet K(const std::string& torzsszam, int honap, const std::string& kifizDat) {
        return payroll::Kornyezet::Betolt(Ceg(), {2015, honap, Datum(kifizDat)}, torzsszam);
    }

    static engine::Date Datum(const std::string& s) {
        engine::Date d;
        EXPECT_TRUE(engine::Date::TryParse(s, d)) << s;
        return d;
    }

    // Sets fields of stored rows: UPDATE tabla SET mezo = ertek WHERE kulcsMezo = kulcs (text "" = NULL).
    void Frissit(const std::string& tabla, const std::string& kulcsMezo, const std::string& kulcs,
                 const std::string& mezo, const std::string& ertek) {
        engine::Table t(db_.get(), tabla);
        t.Open();
        ASSERT_TRUE(t.Locate(kulcsMezo, {engine::Value(kulcs)})) << tabla << " " << kulcs;
        t.Edit();
        t.FieldByName(mezo).SetAsString(ertek);
        t.Post();
        t.Close();
        Ujratolt();
    }
    void DolgozoMezo(const std::string& torzsszam, const std::string& mezo, const std::string& ertek) {
        Frissit(Tabla("Dolgozo"), "DG_TORZSSZAM", torzsszam, mezo, ertek);
    }
    void JogcimMezo(const std::string& kod, const std::string& mezo, const std::string& ertek) {
        Frissit(Tabla("Jogcim"), "JC_KOD", kod, mezo, ertek);
    }

    // A stored-looking item of an employee's payment, for the year-to-date and storing tests.
    static payroll::Tetel TaroltTetel(const std::string& torzsszam, int honap, const std::string& kifizDat,
                                      const std::string& kod, std::optional<double> osszeg = std::nullopt) {
        payroll::Tetel t;
        t.SF_DGTORZSSZAM = torzsszam;
        t.SF_HONAP = honap;
        t.SF_KIFIZDAT = Datum(kifizDat);
        t.SF_JCKOD = kod;
        t.SF_OSSZEG = osszeg;
        return t;
    }
    // Stores the items as one payment (each item's head must name that payment).
    void Rogzit(const std::vector<payroll::Tetel>& tetelek) {
        ASSERT_FALSE(tetelek.empty());
        payroll::TetelLista l;
        for (const auto& t : tetelek)
            l.Hozzaad(t);
        const auto& e = tetelek.front();
        const payroll::TetelKulcs kulcs{e.SF_DGTORZSSZAM, e.SF_HONAP, e.SF_KIFIZDAT};
        payroll::TetelekRogzitese(*db_, Tabla("Szamfejt"), kulcs, l,
                                  payroll::TaroltAllapotOlvasasa(*db_, Tabla("Szamfejt"), kulcs));
    }

  private:
    void CegLetrehozas() {
        testsupport::CegTablakLetrehoz(*db_, kCeg);
        data::FillTable(
            *db_, "Cegek",
            {"CG_KOD", "CG_NEV", "CG_RNEV", "CG_ADOSZAM", "CG_POTLSZAMFIX", "CG_KIVA", "CG_NYITMOD"},
            {{kCeg, "Próba Kft.", "Próba", "12345676213", "N", "N", "M"}});
        data::FillTable(*db_, Tabla("KifHely"), {"KH_KOD", "KH_NEV"}, {{"01", "Központi pénztár"}});
        data::FillTable(*db_, Tabla("MHely"), {"MH_KOD", "MH_NEV", "MH_KHKOD", "MH_MUNKSZAM", "MH_GYUJTO"},
                        {{"1", "Központ", "01", "100", "200"}, {"2", "Telephely", "01", "101", "201"}});
        std::vector<std::string> oszlopok = {"DG_TORZSSZAM", "DG_NEV",    "DG_MHKOD",  "DG_BELEPDAT",
                                             "DG_BERFORM",   "DG_ALKMIN", "DG_ALAPBER"};
        for (const auto& [mezo, ertek] : AlapMezok())
            oszlopok.push_back(mezo);
        std::vector<std::vector<std::optional<std::string>>> sorok;
        for (const DolgozoSor& d : Dolgozok()) {
            std::vector<std::optional<std::string>> sor = {d.torzsszam, d.nev,    d.mhkod,  d.belepes,
                                                           d.berform,   d.alkmin, d.alapber};
            for (const auto& a : AlapMezok())
                sor.push_back(a.second);
            for (const auto& [mezo, ertek] : d.egyeb) {
                auto it = std::find(oszlopok.begin(), oszlopok.end(), mezo);
                const size_t i = static_cast<size_t>(it - oszlopok.begin());
                if (it == oszlopok.end())
                    oszlopok.push_back(mezo);
                sor.resize(oszlopok.size());
                sor[i] = ertek;
            }
            sorok.push_back(std::move(sor));
        }
        for (auto& s : sorok)
            s.resize(oszlopok.size());
        data::FillTable(*db_, Tabla("Dolgozo"), oszlopok, sorok);
    }

    std::unique_ptr<payroll::CegAdatok> ceg_;
};

} // namespace payrolltest
