// The ground of the bank transfer tests: the payroll fixture's company "001" (shipped templates, the
// employees of payrolltest::Dolgozok()) made the current company, the program's base folder in the
// test's year directory, a fixed clock, and the shipped pay item code for the net pay sent to the
// bank: "420" "Bankszámlára utalás", a deduction of formula kind 07 (a percentage of the net before
// it), which each employee paid by transfer has as a recurring item of 100 % with their account.
#pragma once

#include "../payroll/SzamfejtesFixture.h"

#include "common/Clock.h"
#include "common/ProgramAdatok.h"
#include "payroll/MunkahelySzamfejtes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace dataservicestest {

inline constexpr const char* kUtalas = "420";
inline constexpr const char* kCegSzamla = "11773016-01234565";

// Employees of the fixture paid by transfer.
inline constexpr const char* kMinimal = "10000000001";  // Minimál Márta, 105 000
inline constexpr const char* kSzabados = "10000000004"; // Szabados Zsófia, 200 000
inline constexpr const char* kIfju = "10000000012";     // Ifjú Házas Ildikó, 200 000, first marriage

class BankiUtalasTest : public payrolltest::SzamfejtesTest {
  protected:
    void SetUp() override {
        SzamfejtesTest::SetUp();
        for (const data::TDM1::CegesTabla& c : dm_->CegesTablak())
            if (db_->TableExists(data::CegTablaNev(c.alap, kCeg)))
                c.tabla->SetTableName(data::CegTablaNev(c.alap, kCeg));
        dm_->SetCegKod(kCeg);
        common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", dir_.string(), 2015});
        common::Clock::Set({2015, 4, 9, 14, 0, 0});
        Frissit("Cegek", "CG_KOD", kCeg, "CG_BANKSZLA", kCegSzamla);
    }
    void TearDown() override {
        common::Clock::Reset();
        common::SetProgramAdatok({});
        SzamfejtesTest::TearDown();
    }

    // An employee paid by transfer: the recurring item 420/serial of 100 % to the account, with the
    // beneficiary's name when it is not the employee's; the address for the transfer's records.
    void Utalas(const std::string& id, const std::string& szamla, const std::string& kedvezmenyezett = {},
                int sorszam = 1) {
        const std::string nev = Nev(id);
        data::FillTable(*db_, Tabla("RJogcim"),
                        {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_DGNEV", "RJ_OSSZEG", "RJ_SZAZ",
                         "RJ_KEDVSZAMLASZ", "RJ_KEDVNEV"},
                        {{id, kUtalas, std::to_string(sorszam), nev, "0", "100", szamla,
                          kedvezmenyezett.empty() ? std::nullopt : std::optional(kedvezmenyezett)}});
        Ujratolt();
    }
    void Cim(const std::string& id, const std::string& irsz, const std::string& varos,
             const std::string& kozter, const std::string& hazsz) {
        DolgozoMezo(id, "DG_IRSZ", irsz);
        DolgozoMezo(id, "DG_VAROS", varos);
        DolgozoMezo(id, "DG_KOZTER", kozter);
        DolgozoMezo(id, "DG_HAZSZ", hazsz);
    }
    static std::string Nev(const std::string& id) {
        for (const payrolltest::DolgozoSor& d : payrolltest::Dolgozok())
            if (d.torzsszam == id)
                return d.nev;
        return {};
    }

    // The three employees paid by transfer, with their addresses.
    void HaromDolgozo() {
        Utalas(kMinimal, "11773016-11111111");
        Cim(kMinimal, "1051", "Budapest", "Nádor utca", "7.");
        Utalas(kSzabados, "10700024-22222222-33333333", "Szabados Péter");
        Cim(kSzabados, "6720", "Szeged", "Kárász utca", "12/B");
        Utalas(kIfju, "11600006-44444444");
        Cim(kIfju, "9021", "Győr", "Széchenyi tér", "1.");
    }

    // March 2015 of workplace "1", paid on 2015.04.10, calculated and stored by the program.
    void Marcius() {
        const payroll::MunkahelyEredmeny m =
            payroll::MunkahelySzamfejtes(Ceg(), {2015, 3, Datum("2015.04.10")}, "1");
        ASSERT_FALSE(m.megszakadt);
        for (const payroll::DolgozoSzamfejtes& d : m.dolgozok)
            ASSERT_NE(d.eredmeny, payroll::DolgozoSzamfejtes::Eredmeny::Hiba)
                << d.torzsszam << " " << d.uzenet;
    }

    // The folder of a bank's files and the save dialog's answer: the proposed name.
    std::string Konyvtar(const std::string& bank) const {
        return (dir_ / "ADATSZLG" / "2015" / bank).string() + "/";
    }
    void Mentes(const std::optional<std::string>& utvonal) { dialogs_->textAnswers.push_back(utvonal); }
    std::vector<std::string> Mentesek() const {
        std::vector<std::string> v;
        for (const auto& s : dialogs_->shown)
            if (s.kind == "save")
                v.push_back(s.text);
        return v;
    }

    static std::string Olvas(const std::string& fajl) {
        std::ifstream in(fajl, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The records of a file, each without its CR LF; a record without one ends the list with "?".
    static std::vector<std::string> Rekordok(const std::string& bajtok) {
        std::vector<std::string> v;
        std::size_t i = 0;
        while (i < bajtok.size()) {
            const std::size_t vege = bajtok.find("\r\n", i);
            if (vege == std::string::npos) {
                v.push_back("?" + bajtok.substr(i));
                break;
            }
            v.push_back(bajtok.substr(i, vege - i));
            i = vege + 2;
        }
        return v;
    }
};

// Golden records are written field by field: text already in code page 852 bytes padded on the
// right, numbers padded with zeros in front.
inline std::string L(const std::string& bajtok, std::size_t szelesseg) {
    EXPECT_LE(bajtok.size(), szelesseg) << bajtok;
    return bajtok + std::string(szelesseg - std::min(bajtok.size(), szelesseg), ' ');
}
inline std::string N(int64_t szam, std::size_t szelesseg) {
    const std::string s = std::to_string(szam);
    return std::string(szelesseg - std::min(s.size(), szelesseg), '0') + s;
}
inline std::string Sp(std::size_t n) {
    return std::string(n, ' ');
}

} // namespace dataservicestest
